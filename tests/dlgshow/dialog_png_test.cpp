// A dialog's PNG, drawn through a console font: small fonts made here, in
// each PSF form, give pictures whose every pixel is known from the glyph
// bits; the installed default font gives the screen's size in pixels.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/dlgshow/image_files.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::Colour;
using dlgtest::Image;
using dlgtest::ReadFileBytes;
using dlgtest::RunProgram;
using dlgtest::WriteFileBytes;

const std::string kExamplesDir = std::string(TEST_DATA_DIR) + "/../../examples/";

// Glyphs 8 pixels wide and 4 high, '#' for a set pixel.
using Glyph = std::vector<std::string>;
const Glyph kDoubleDownRight = {"........", "..######", "..#.....", "..#..###"};  // ╔
const Glyph kDoubleAcross = {"........", "########", "........", "########"};     // ═
const Glyph kDoubleDownLeft = {"........", "######..", ".....#..", "###..#.."};   // ╗
// What a character the font lacks becomes: an open box.
const Glyph kReplacement = {".######.", ".#....#.", ".#....#.", ".######."};

std::string GlyphBytes(const Glyph& glyph) {
  std::string bytes;
  for (const std::string& row : glyph) {
    unsigned char bits = 0;
    for (std::size_t x = 0; x < 8; ++x) bits |= row[x] == '#' ? 0x80 >> x : 0;
    bytes += static_cast<char>(bits);
  }
  return bytes;
}

void Put32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// Version 2: three glyphs, a Unicode table in UTF-8.
std::string Psf2Font() {
  std::string bytes = "\x72\xb5\x4a\x86";
  Put32(bytes, 0);   // version
  Put32(bytes, 32);  // header size
  Put32(bytes, 1);   // has a Unicode table
  Put32(bytes, 3);   // glyphs
  Put32(bytes, 4);   // bytes per glyph
  Put32(bytes, 4);   // height
  Put32(bytes, 8);   // width
  bytes += GlyphBytes(kDoubleDownRight) + GlyphBytes(kDoubleAcross) + GlyphBytes(kDoubleDownLeft);
  bytes += "\xe2\x95\x94\xff\xe2\x95\x90\xff\xe2\x95\x97\xff";  // U+2554, U+2550, U+2557
  return bytes;
}

// Version 1 with a table of 16-bit units; ═ is left out of the font.
std::string Psf1FontWithoutAcross() {
  std::string bytes = "\x36\x04\x02\x04";  // mode 2: a Unicode table; 4 bytes a glyph
  bytes += GlyphBytes(kDoubleDownRight) + GlyphBytes(kDoubleDownLeft);
  bytes += std::string(254 * 4, '\0');
  std::string table = "\x54\x25\xff\xff\x57\x25\xff\xff";
  for (int glyph = 2; glyph < 256; ++glyph) table += "\xff\xff";
  return bytes + table;
}

// Version 1 without a table: the glyphs in the display character set's order.
std::string Psf1FontInDisplayOrder() {
  std::string bytes("\x36\x04\x00\x04", 4);
  std::string glyphs(256 * 4, '\0');
  glyphs.replace(0xC9 * 4, 4, GlyphBytes(kDoubleDownRight));
  glyphs.replace(0xCD * 4, 4, GlyphBytes(kDoubleAcross));
  glyphs.replace(0xBB * 4, 4, GlyphBytes(kDoubleDownLeft));
  return bytes + glyphs;
}

std::string Gzipped(const fs::path& path, const std::string& bytes) {
  gzFile file = gzopen(path.c_str(), "wb");
  EXPECT_NE(file, nullptr);
  EXPECT_EQ(gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size())),
            static_cast<int>(bytes.size()));
  EXPECT_EQ(gzclose(file), Z_OK);
  return path.string();
}

// A dialog of three cells in one row, no title, no icons, grey palette:
// its frame is ╔═╗ in white (15) on light grey (7).
std::string ThreeCellDialog() {
  return "SCRIPT1\r\n\"t\" 1 0 \"TDialog\" \"PDialog\" 0 0 3 1 0 0 0 0 0 0 "
         "\"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"Dialog\" 2 0 \"Make\" \"\" \"\"\r\n-1\r\n";
}

// The image of glyphs side by side, each pixel `scale` by `scale`.
Image Expected(const std::vector<Glyph>& cells, int scale) {
  const Colour white{255, 255, 255};
  const Colour grey{192, 192, 192};
  Image image;
  image.width = static_cast<int>(cells.size()) * 8 * scale;
  image.height = 4 * scale;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Glyph& glyph = cells[static_cast<std::size_t>(x / scale / 8)];
      const char bit =
          glyph[static_cast<std::size_t>(y / scale)][static_cast<std::size_t>(x / scale % 8)];
      image.pixels.push_back(bit == '#' ? white : grey);
    }
  }
  return image;
}

TEST(DialogPng, EachFontFormGivesThePixelsOfItsGlyphs) {
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "three.scp", ThreeCellDialog());
  WriteFileBytes(dir / "v2.psf", Psf2Font());
  WriteFileBytes(dir / "plain.psf", Psf1FontInDisplayOrder());
  const std::string gzipped = Gzipped(dir / "v1.psf.gz", Psf1FontWithoutAcross());
  const std::vector<Glyph> frame = {kDoubleDownRight, kDoubleAcross, kDoubleDownLeft};
  struct Case {
    const char* what;
    std::string font;
    int scale;
    std::vector<Glyph> cells;
  };
  const Case cases[] = {
      {"version 2, scale 1", "v2.psf", 1, frame},
      {"version 2, scale 2", "v2.psf", 2, frame},
      {"version 1 gzipped, a glyph missing",
       gzipped,
       1,
       {kDoubleDownRight, kReplacement, kDoubleDownLeft}},
      {"version 1 in display order", "plain.psf", 1, frame},
  };
  for (const Case& c : cases) {
    fs::remove(dir / "out.png");
    const dlgtest::ProgramResult run =
        RunProgram(DLGSHOW_PROGRAM,
                   {"three.scp", "--crop", "--font=" + c.font, "--scale=" + std::to_string(c.scale),
                    "-o", "out.png"},
                   dir.Path());
    ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.err, "") << c.what;
    const Image image = dlgtest::DecodePng((dir / "out.png").string());
    const Image expected = Expected(c.cells, c.scale);
    ASSERT_EQ(image.width, expected.width) << c.what;
    ASSERT_EQ(image.height, expected.height) << c.what;
    EXPECT_TRUE(image.pixels == expected.pixels) << c.what;
  }
}

TEST(DialogPng, TheDefaultFontDrawsTheWholeScreenAtEightBySixteen) {
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  if (!fs::exists("/usr/share/consolefonts/Unifont-APL8x16.psf.gz")) {
    if (dlgtest::InContinuousIntegration()) FAIL() << "install the Debian package psf-unifont";
    GTEST_SKIP() << "the default font is not installed (Debian package psf-unifont)";
  }
  dlgtest::TempDir dir;
  const std::pair<std::vector<std::string>, std::pair<int, int>> cases[] = {
      {{}, {640, 400}},
      {{"--scale=2"}, {1280, 800}},
      {{"--screen=132x50"}, {1056, 800}},
      // allkinds.scp's dialog is 60 by 19 cells.
      {{"--crop", "--scale=3"}, {60 * 8 * 3, 19 * 16 * 3}},
  };
  for (const auto& [options, size] : cases) {
    std::vector<std::string> args = {kExamplesDir + "allkinds.scp", "-o", "out.png"};
    args.insert(args.end(), options.begin(), options.end());
    const dlgtest::ProgramResult run = RunProgram(DLGSHOW_PROGRAM, args, dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Image image = dlgtest::DecodePng((dir / "out.png").string());
    EXPECT_EQ(image.width, size.first) << ::testing::PrintToString(options);
    EXPECT_EQ(image.height, size.second) << ::testing::PrintToString(options);
  }
}

TEST(DialogPng, AFontThatCannotBeUsedIsNamed) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "three.scp", ThreeCellDialog());
  WriteFileBytes(dir / "text.psf", "not a font");
  std::string cut = Psf2Font();
  cut.resize(40);
  WriteFileBytes(dir / "cut.psf", cut);
  WriteFileBytes(dir / "broken.psf.gz", std::string("\x1f\x8b\x08\x00garbage", 11));
  WriteFileBytes(dir / "tall.psf",
                 std::string("\x36\x04\x00\x41", 4) + std::string(256 * 65, '\0'));
  const std::pair<std::string, std::string> cases[] = {
      {"none.psf", "dlgshow: cannot use the font none.psf: No such file or directory\n"},
      {"text.psf", "dlgshow: cannot use the font text.psf: it is no PSF font\n"},
      {"cut.psf", "dlgshow: cannot use the font cut.psf: it ends inside its glyphs\n"},
      {"broken.psf.gz", "dlgshow: cannot use the font broken.psf.gz: its gzip data are damaged\n"},
      {"tall.psf",
       "dlgshow: cannot use the font tall.psf: its glyphs are 8x65 pixels (1 to 64 each way are "
       "drawn)\n"},
      {"fifo.psf", "dlgshow: cannot use the font fifo.psf: it is no regular file\n"},
  };
  ASSERT_EQ(::mkfifo((dir / "fifo.psf").c_str(), 0600), 0);  // never opened for writing
  for (const auto& [font, message] : cases) {
    const dlgtest::ProgramResult run =
        RunProgram(DLGSHOW_PROGRAM, {"three.scp", "--font=" + font, "-o", "out.png"}, dir.Path());
    EXPECT_EQ(run.exitCode, 1) << font;
    EXPECT_EQ(run.err, message);
    EXPECT_FALSE(fs::exists(dir / "out.png")) << font;
  }
}

// A version 2 font of 256 blank glyphs of `width` by `height` pixels.
std::string BlankPsf2Font(int width, int height) {
  std::string bytes = "\x72\xb5\x4a\x86";
  const auto glyphBytes = static_cast<std::uint32_t>((width + 7) / 8 * height);
  for (const std::uint32_t field :
       {0u, 32u, 0u, 256u, glyphBytes, static_cast<std::uint32_t>(height),
        static_cast<std::uint32_t>(width)}) {
    Put32(bytes, field);
  }
  return bytes + std::string(256 * glyphBytes, '\0');
}

// A picture beyond the stated limits, 65535 pixels a side and 2^29 in all,
// is refused at once, before its memory is taken.
TEST(DialogPng, APictureBeyondTheLimitsIsRefused) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "three.scp", ThreeCellDialog());
  WriteFileBytes(dir / "big.psf", BlankPsf2Font(64, 64));
  WriteFileBytes(dir / "tall.psf", BlankPsf2Font(16, 32));
  const std::pair<std::string, std::string> cases[] = {
      // 255 cells of 64 pixels at scale 8, each way.
      {"big.psf", "130560x130560 pixels"},
      // Sides within the limit, 32640 by 65280: more than 2^29 in all.
      {"tall.psf", "32640x65280 pixels"},
  };
  for (const auto& [font, size] : cases) {
    const dlgtest::ProgramResult run = RunProgram(
        DLGSHOW_PROGRAM,
        {"three.scp", "--screen=255x255", "--scale=8", "--font=" + font, "-o", "out.png"},
        dir.Path());
    EXPECT_EQ(run.exitCode, 1) << font;
    EXPECT_EQ(run.err, "dlgshow: three.scp: the picture would be " + size +
                           ", more than a PNG may be (65535 a side, 536870912 in all)\n");
    EXPECT_FALSE(fs::exists(dir / "out.png")) << font;
  }
}

}  // namespace
