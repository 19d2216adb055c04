// PALSHIFT meeting bad inputs and bad places: truncated and garbage bitmaps
// of every size up to a few hundred bytes, directories and files where the
// other is needed. Each run ends with a documented outcome, and a refused
// bitmap never creates or changes an output file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "tests/bmpconvert/bitmap_fixture.h"
#include "tests/support/fifo_input.h"
#include "tests/support/program_runner.h"
#include "tests/support/shared_texts.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::ProgramResult;
using dlgtest::ReadFileBytes;
using dlgtest::TempDir;
using dlgtest::WriteFileBytes;

const std::string& kBanner = dlgtest::kConverterBanner;

ProgramResult Palshift(const TempDir& dir, const std::vector<std::string>& args) {
  return dlgtest::RunProgram(PALSHIFT_PROGRAM, args, dir.Path());
}

// A converted bitmap, or a refusal with one of the four reasons and no
// output file; an existing output is then left as it was.
void ExpectDocumentedOutcome(const TempDir& dir, const std::string& input,
                             const ProgramResult& result, const std::string& what) {
  EXPECT_EQ(result.err, "") << what;
  if (result.exitCode == 0) {
    EXPECT_EQ(result.out, kBanner + "  Reading  PIC.BMP\r\n  Writing  PIC.KVX\r\n") << what;
    const std::string output = ReadFileBytes(dir / "PIC.KVX");
    EXPECT_LE(output.size(), 65535u) << what;
    // Everything before the pixels passes unchanged (zeros past the input).
    std::uint32_t offBits = 0;
    for (int i = 3; i >= 0; --i) {
      offBits =
          offBits << 8 | (input.size() > 10u + i ? static_cast<std::uint8_t>(input[10 + i]) : 0);
    }
    for (std::size_t p = 0; p < output.size() && p < offBits; ++p) {
      ASSERT_EQ(output[p], p < input.size() ? input[p] : '\0') << what << " at byte " << p;
    }
    return;
  }
  EXPECT_EQ(result.exitCode, 1) << what;
  static const std::string kRefusals[] = {"  Error: PIC.BMP,Not standard .BMP file.\r\n",
                                          "  Error: Can't read PIC.BMP,Not 4 bits per pixel.\r\n",
                                          "  Error: Can't read PIC.BMP,Compressed format.\r\n",
                                          "  Error: Can't read PIC.BMP,Size over 64K bytes.\r\n"};
  const bool framed = result.out.starts_with(kBanner);
  EXPECT_TRUE(framed) << what;
  if (framed) {
    const std::string rest = result.out.substr(kBanner.size());
    EXPECT_NE(std::find(std::begin(kRefusals), std::end(kRefusals), rest), std::end(kRefusals))
        << what << ": " << result.out;
  }
  EXPECT_EQ(ReadFileBytes(dir / "PIC.KVX"), "previous output") << what;
}

void RunOn(const std::string& input, const std::string& what) {
  TempDir dir;
  WriteFileBytes(dir / "pic.bmp", input);
  WriteFileBytes(dir / "PIC.KVX", "previous output");
  ExpectDocumentedOutcome(dir, input, Palshift(dir, {"pic"}), what);
}

TEST(ConverterDamagedInput, EveryTruncationOfBothLayouts) {
  const std::string layouts[] = {
      palshift_test::BitmapFile(palshift_test::InfoHeader(8, 2), 118,
                                {0x12, 0x9F, 0x78, 0x00, 0x01, 0x23, 0x45, 0x67}),
      palshift_test::BitmapFile(palshift_test::CoreHeader(8, 2), 74,
                                {0x12, 0x9F, 0x78, 0x00, 0x01, 0x23, 0x45, 0x67}),
  };
  for (const std::string& bitmap : layouts) {
    for (std::size_t size = 0; size <= bitmap.size(); ++size) {
      RunOn(bitmap.substr(0, size), "cut at " + std::to_string(size));
    }
  }
}

TEST(ConverterDamagedInput, GarbageBitmaps) {
  std::mt19937 random(20261222);
  for (std::size_t size = 0; size <= 300; size += 3) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    // Most of them with the signature and 4 bits per pixel, to get past
    // the first checks.
    if (size >= 30 && random() % 4 != 0) {
      bytes[0] = 'B';
      bytes[1] = 'M';
      const bool core = random() % 2;
      if (core) bytes.replace(14, 4, std::string("\x0c\0\0\0", 4));
      bytes[core ? 24 : 28] = 4;
      bytes[core ? 25 : 29] = 0;
      if (!core && random() % 2) bytes.replace(30, 4, std::string(4, '\0'));
    }
    RunOn(bytes, "garbage of " + std::to_string(size) + " bytes");
  }
}

TEST(ConverterFaults, DirectoriesAndFilesInTheWrongPlace) {
  const std::string bitmap = palshift_test::BitmapFile(palshift_test::InfoHeader(8, 2), 118,
                                                       {0x12, 0x9F, 0, 0, 0, 0, 0, 0});
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {"a directory named like the bitmap", {"dir"}, "Can't open file dir.BMP\r\n"},
      {"the bitmap below a file", {"note.txt\\pic"}, "Can't open file note.txt\\pic.BMP\r\n"},
      {"the bitmap in a missing directory", {"nodir/pic"}, "Can't open file nodir/pic.BMP\r\n"},
      {"a directory named like the output",
       {"pic", "dir"},
       "  Reading  PIC.BMP\r\nCan't open output file dir.KVX\r\n"},
      {"the output below a file",
       {"pic", "note.txt/out"},
       "  Reading  PIC.BMP\r\nCan't open output file note.txt/out.KVX\r\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFileBytes(dir / "pic.bmp", bitmap);
    WriteFileBytes(dir / "note.txt", "note");
    fs::create_directory(dir / "dir.bmp");
    fs::create_directory(dir / "dir.kvx");
    const ProgramResult result = Palshift(dir, c.args);
    EXPECT_EQ(result.exitCode, 1) << c.what;
    EXPECT_EQ(result.out, kBanner + c.out) << c.what;
    EXPECT_EQ(dlgtest::ListDirectory(dir.Path()),
              (std::vector<std::string>{"dir.bmp", "dir.kvx", "note.txt", "pic.bmp"}))
        << c.what;
  }
}

// A bitmap that stalls inside its header (a FIFO nobody writes more to):
// the keyboard break ends the run with 255 and no output file.
TEST(ConverterFaults, KeyboardBreakWhileReading) {
  TempDir dir;
  const ProgramResult result =
      dlgtest::BreakWhileReading(PALSHIFT_PROGRAM, {"pic"}, dir, "pic.bmp", "BM");
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_EQ(result.out, kBanner);
  EXPECT_EQ(dlgtest::ListDirectory(dir.Path()), std::vector<std::string>{"pic.bmp"});
}

// A good bitmap that can be read once but not read again from its start (a
// FIFO): the reopen fails after the Reading line, with the read fault's code
// and no output file.
TEST(ConverterFaults, BitmapThatCannotBeReopened) {
  TempDir dir;
  const std::string bitmap = palshift_test::BitmapFile(
      palshift_test::InfoHeader(8, 2), 118, {0x12, 0x9F, 0x78, 0x00, 0x01, 0x23, 0x45, 0x67});
  const ProgramResult result =
      dlgtest::RunReadingFifo(PALSHIFT_PROGRAM, {"pic"}, dir, "pic.bmp", bitmap);
  EXPECT_EQ(result.exitCode, 100);
  EXPECT_EQ(result.out, kBanner + "  Reading  PIC.BMP\r\n");
  EXPECT_EQ(result.err, "Runtime error 100: cannot reopen pic.BMP\r\n");
  EXPECT_EQ(dlgtest::ListDirectory(dir.Path()), std::vector<std::string>{"pic.bmp"});
}

}  // namespace
