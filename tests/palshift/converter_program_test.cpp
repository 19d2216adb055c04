// The built palshift run in a scratch directory: console bytes, exit code and
// the files left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/package_version.h"
#include "tests/bmpconvert/bitmap_fixture.h"
#include "tests/support/program_runner.h"
#include "tests/support/shared_texts.h"

namespace {

namespace fs = std::filesystem;
using palshift_test::BitmapFile;
using palshift_test::InfoHeader;
using palshift_test::Put16;

const std::string& kBanner = dlgtest::kConverterBanner;
const std::string kSyntax =
    "Syntax :\r\n"
    " PALSHIFT  <source[.BMP]>  <optional - destination[.KVX]>\r\n";

// 8 by 2 pixels, rows of 4 bytes, 126 bytes in all, the example palette of
// docs/kvx-format.md ("The colour classification"); the pixels remapped by
// hand through 0 4 2 6 1 5 3 8 7 12 10 14 9 13 11 15.
const std::string kBitmap =
    BitmapFile(InfoHeader(8, 2), 118, {0x12, 0x9F, 0x78, 0x00, 0x01, 0x23, 0x45, 0x67});
// Each byte holds two pixels, and each half goes through the list on its own: in 0x12, 1 becomes 4
// and 2 stays 2, giving 0x42; in 0x9F, 9 becomes 12 and 15 stays, giving 0xCF. Header and palette
// must come out unchanged, so both constants share them.
const std::string kConverted =
    BitmapFile(InfoHeader(8, 2), 118, {0x42, 0xCF, 0x87, 0x00, 0x04, 0x26, 0x15, 0x38});

// Every file and link below `root`, as relative paths.
std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // is_directory() follows links, so a link to a directory needs the second test to be listed.
    // Real directories are left out: a test that makes one need not expect it, but an empty one
    // left behind would go unnoticed.
    if (!entry.is_directory() || entry.is_symlink()) {
      files.insert(entry.path().lexically_relative(root).string());
    }
  }
  return files;
}

class ConverterRun : public ::testing::Test {
 protected:
  // The scratch directory is the working directory, so names in `args` are relative to it. The
  // check on standard error covers each run made here; being an EXPECT, it records a failure and
  // still hands back the result. A test that expects a message there can't use this helper.
  dlgtest::ProgramResult Run(const std::vector<std::string>& args) {
    dlgtest::ProgramResult result = dlgtest::RunProgram(PALSHIFT_PROGRAM, args, dir_.Path());
    EXPECT_EQ(result.err, "");
    return result;
  }
  void Put(const std::string& name, const std::string& bytes) {
    dlgtest::WriteFileBytes(dir_ / name, bytes);
  }
  std::string Get(const std::string& name) { return dlgtest::ReadFileBytes(dir_ / name); }
  std::set<std::string> Files() { return FilesUnder(dir_.Path()); }

  // GoogleTest builds a new fixture object for each test, so runs share this directory only within
  // one test body.
  dlgtest::TempDir dir_;
};

// The cases below fill this by position, so a new or moved field means changing each of them.
struct NameCase {
  const char* what;
  std::vector<std::string> args;
  std::string subdir;     // created first, "" for none
  // Need not match the name in `args`: the cases refused for their extension still have a pic.bmp
  // on disk, so the syntax text can't be put down to a missing file.
  std::string inputFile;  // where kBitmap is put
  std::string stdoutAfterBanner;
  int exitCode;
  // Spelled as on disk, where the typed case is kept, while the console lines show the name in
  // capitals: pic.KVX here, PIC.KVX there.
  std::string outputFile;  // "" when none may exist
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase. Failures then show the case's description instead of a dump of its bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

// ConverterRun already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Names : public ConverterRun, public ::testing::WithParamInterface<NameCase> {};

TEST_P(Names, BuildInputAndOutputNames) {
  const NameCase& c = GetParam();
  // Has to come before Put, as the input may lie inside it, as art/pic.bmp does.
  if (!c.subdir.empty()) fs::create_directory(dir_ / c.subdir);
  Put(c.inputFile, kBitmap);

  const dlgtest::ProgramResult result = Run(c.args);
  EXPECT_EQ(result.out, kBanner + c.stdoutAfterBanner) << c.what;
  EXPECT_EQ(result.exitCode, c.exitCode) << c.what;

  // The input must survive and nothing else may appear, so a stray temporary file fails the case
  // as surely as an unwanted output.
  std::set<std::string> expected = {c.inputFile};
  if (!c.outputFile.empty()) {
    expected.insert(c.outputFile);
    EXPECT_EQ(Get(c.outputFile), kConverted) << c.what;
  }
  EXPECT_EQ(Files(), expected) << c.what;
}

const std::string kConvertsPic = "  Reading  PIC.BMP\r\n  Writing  PIC.KVX\r\n";
const std::string kLongDir(90, 'd');
const std::string kLongDirUpper(90, 'D');

// The input is found whatever its case, but the output takes its base name from the command line:
// PIC.Bmp reads pic.bmp and writes PIC.KVX. With ART\PIC the existing directory art is used, yet
// the file is still PIC.KVX. A destination's extension is replaced by .KVX, and "out/" has an
// empty base name, hence out/.KVX.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Names,
    ::testing::Values(
        NameCase{"no extension", {"pic"}, "", "pic.bmp", kConvertsPic, 0, "pic.KVX"},
        NameCase{"lower-case extension", {"pic.bmp"}, "", "pic.bmp", kConvertsPic, 0, "pic.KVX"},
        NameCase{"mixed-case extension", {"PIC.Bmp"}, "", "pic.bmp", kConvertsPic, 0, "PIC.KVX"},
        // Names are taken whole: a longer extension is no .BMP, a longer
        // name is read and written as typed.
        NameCase{"extension .BMPX", {"PIC.BMPX"}, "", "pic.bmp", kSyntax, 1, ""},
        NameCase{"extension .bmpx", {"photo.bmpx"}, "", "pic.bmp", kSyntax, 1, ""},
        NameCase{"extension .OLD.BMP", {"ARCHIVE.OLD.BMP"}, "", "pic.bmp", kSyntax, 1, ""},
        NameCase{"long name",
                 {"picturesque"},
                 "",
                 "picturesque.bmp",
                 "  Reading  PICTURESQUE.BMP\r\n  Writing  PICTURESQUE.KVX\r\n",
                 0,
                 "picturesque.KVX"},
        NameCase{"long name with extension",
                 {"LONGFILENAME.BMP"},
                 "",
                 "LONGFILENAME.BMP",
                 "  Reading  LONGFILENAME.BMP\r\n  Writing  LONGFILENAME.KVX\r\n",
                 0,
                 "LONGFILENAME.KVX"},
        NameCase{"long destination",
                 {"pic", "converted_picture.pcx"},
                 "",
                 "pic.bmp",
                 "  Reading  PIC.BMP\r\n  Writing  CONVERTED_PICTURE.KVX\r\n",
                 0,
                 "converted_picture.KVX"},
        NameCase{"extension .BM", {"PIC.BM"}, "", "pic.bmp", kSyntax, 1, ""},
        NameCase{"lone full stop", {"PIC."}, "", "pic.bmp", kSyntax, 1, ""},
        NameCase{"extension .TXT", {"PIC.TXT"}, "", "pic.bmp", kSyntax, 1, ""},
        NameCase{"no argument", {}, "", "pic.bmp", kSyntax, 1, ""},
        NameCase{"three arguments", {"pic", "out", "more"}, "", "pic.bmp", kSyntax, 1, ""},
        NameCase{"destination with another extension",
                 {"pic", "out/NEW.PCX"},
                 "out",
                 "pic.bmp",
                 "  Reading  PIC.BMP\r\n  Writing  OUT/NEW.KVX\r\n",
                 0,
                 "out/NEW.KVX"},
        NameCase{"destination that is a directory",
                 {"pic", "out/"},
                 "out",
                 "pic.bmp",
                 "  Reading  PIC.BMP\r\n  Writing  OUT/.KVX\r\n",
                 0,
                 "out/.KVX"},
        NameCase{"source in a directory",
                 {"art/pic"},
                 "art",
                 "art/pic.bmp",
                 "  Reading  ART/PIC.BMP\r\n  Writing  ART/PIC.KVX\r\n",
                 0,
                 "art/pic.KVX"},
        NameCase{"DOS separator and directory case",
                 {"ART\\PIC"},
                 "art",
                 "art/pic.bmp",
                 "  Reading  ART\\PIC.BMP\r\n  Writing  ART\\PIC.KVX\r\n",
                 0,
                 "art/PIC.KVX"},
        NameCase{"long directory shown whole",
                 {kLongDir + "/pic"},
                 kLongDir,
                 kLongDir + "/pic.bmp",
                 "  Reading  " + kLongDirUpper + "/PIC.BMP\r\n  Writing  " + kLongDirUpper +
                     "/PIC.KVX\r\n",
                 0,
                 kLongDir + "/pic.KVX"}));

// --help and --version end their lines with LF alone; every other console
// text keeps CR LF.
TEST_F(ConverterRun, HelpAndVersionOnlyAsTheSoleArgument) {
  dlgtest::ProgramResult result = Run({"--help"});
  // Spelled out because kSyntax carries CR LF and can't be reused here.
  EXPECT_EQ(result.out,
            "Morvane Color conversion utility for .BMP files. Ver2.04\n"
            "  Reads a .BMP bitmap file and creates a corresponding .KVX file.\n"
            "Syntax :\n"
            " PALSHIFT  <source[.BMP]>  <optional - destination[.KVX]>\n");
  EXPECT_EQ(result.exitCode, 0);
  result = Run({"--version"});
  EXPECT_EQ(result.out, "PALSHIFT 2.04\ndlgtools " DLGTOOLS_VERSION "\n");
  EXPECT_EQ(result.exitCode, 0);
  // Beside a destination it is an ordinary bitmap name.
  result = Run({"--help", "out"});
  EXPECT_EQ(result.out, kBanner + "Can't open file --help.BMP\r\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(Files().empty());
}

TEST_F(ConverterRun, MissingFileIsNamedAsBuilt) {
  const dlgtest::ProgramResult result = Run({"pic.bmp"});
  // The typed extension is replaced by .BMP and the rest keeps its case, unlike the Reading line,
  // which is in capitals.
  EXPECT_EQ(result.out, kBanner + "Can't open file pic.BMP\r\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(Files().empty());
}

TEST_F(ConverterRun, RefusedHeaderLeavesNoOutput) {
  dlg::HeaderBlock eightBits = InfoHeader(8, 2);
  // Offset 28 of the file is the bits-per-pixel field of the info header. The refusal comes before
  // the Reading line, so the banner is followed by the error alone.
  Put16(eightBits, 28, 8);
  Put("pic.bmp", BitmapFile(eightBits, 118, std::vector<std::uint8_t>(8, 0x12)));
  const dlgtest::ProgramResult result = Run({"pic.bmp"});
  EXPECT_EQ(result.out, kBanner + "  Error: Can't read PIC.BMP,Not 4 bits per pixel.\r\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(Files(), (std::set<std::string>{"pic.bmp"}));
}

TEST_F(ConverterRun, ExistingOutputOfAnyCaseIsReplaced) {
  Put("pic.bmp", kBitmap);
  // Longer than the 126 bytes of the new output, so any old tail left in place would show. The
  // lower-case name must be reused, with no pic.KVX made beside it.
  Put("pic.kvx", std::string(500, 'x'));
  const dlgtest::ProgramResult result = Run({"pic"});
  EXPECT_EQ(result.out, kBanner + kConvertsPic);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Get("pic.kvx"), kConverted);
  EXPECT_EQ(Files(), (std::set<std::string>{"pic.bmp", "pic.kvx"}));
}

TEST_F(ConverterRun, BytesPastTheTotalAreNotCarriedOver) {
  // The output ends at the 126 bytes the header accounts for; the 17 added here are dropped.
  Put("pic.bmp", kBitmap + "\x12\x34 trailing bytes");
  const dlgtest::ProgramResult result = Run({"pic"});
  EXPECT_EQ(result.out, kBanner + kConvertsPic);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Get("pic.KVX"), kConverted);
}

TEST_F(ConverterRun, ShortInputIsFilledWithZeros) {
  // 120 bytes are the 118 before the pixels and two pixel bytes, 0x12 and 0x9F. The other six read
  // as zeros, and colour 0 maps to 0 with this palette.
  Put("pic.bmp", kBitmap.substr(0, 120));
  const dlgtest::ProgramResult result = Run({"pic"});
  EXPECT_EQ(result.out, kBanner + kConvertsPic);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Get("pic.KVX"), BitmapFile(InfoHeader(8, 2), 118, {0x42, 0xCF, 0, 0, 0, 0, 0, 0}));
}

// A total below the header block: the palette past the 38 bytes of the file
// reads as zeros, so every colour is black and 7 and 8 change places.
TEST_F(ConverterRun, BitmapSmallerThanTheHeaderBlock) {
  // 34 bytes and one row of eight 4-bit pixels make 38. 0x78 becomes 0x87, while colours 1 and 2,
  // black like the rest, both become 0.
  Put("pic.bmp", BitmapFile(InfoHeader(8, 1, 34), 34, {0x78, 0x12, 0x00, 0x00}));
  const dlgtest::ProgramResult result = Run({"pic"});
  EXPECT_EQ(result.out, kBanner + kConvertsPic);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Get("pic.KVX"), BitmapFile(InfoHeader(8, 1, 34), 34, {0x87, 0x00, 0x00, 0x00}));
}

TEST_F(ConverterRun, TotalOfZeroWritesAnEmptyFile) {
  // 30 bytes just reach the end of the bits-per-pixel field at 28 and 29, so the depth can still
  // be checked. An empty result counts as success, Writing line included.
  Put("pic.bmp", BitmapFile(InfoHeader(0, 1, 0), 30, {}));
  const dlgtest::ProgramResult result = Run({"pic"});
  EXPECT_EQ(result.out, kBanner + kConvertsPic);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Get("pic.KVX"), "");
}

TEST_F(ConverterRun, OutputInMissingDirectory) {
  Put("pic.bmp", kBitmap);
  const dlgtest::ProgramResult result = Run({"pic", "nodir/out"});
  // The Reading line shows that the bitmap is accepted before the output is opened. The missing
  // directory is not created.
  EXPECT_EQ(result.out, kBanner + "  Reading  PIC.BMP\r\nCan't open output file nodir/out.KVX\r\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(Files(), (std::set<std::string>{"pic.bmp"}));
}

TEST_F(ConverterRun, FullDiskIsReportedAndFails) {
  Put("pic.bmp", kBitmap);
  // /dev/full can be opened but fails each write with "no space left", so the Writing line still
  // appears and the error follows it.
  fs::create_symlink("/dev/full", dir_ / "pic.KVX");
  const dlgtest::ProgramResult result = Run({"pic"});
  EXPECT_EQ(result.out, kBanner + kConvertsPic + "DOS error writing output file.\r\n");
  EXPECT_EQ(result.exitCode, 1);
}

}  // namespace
