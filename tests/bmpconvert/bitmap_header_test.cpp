/*
 * Checks how a 4-bit BMP header block is read: the row and file sizes worked out from it, the
 * choice between its two layouts, and the message that refuses a bitmap. Each group is a table of
 * cases run through one parameterised test. The message cases mostly start from a convertible
 * header and change single fields in a copy, so the expected message can be put down to that
 * change. The size is the last thing checked, which is why its limits turn up both in the geometry
 * table and among the messages.
 */
#include "bmpconvert/bitmap_header.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/bmpconvert/bitmap_fixture.h"

namespace {

using dlg::HeaderBlock;
using palshift_test::CoreHeader;
using palshift_test::InfoHeader;
using palshift_test::Put16;
using palshift_test::Put32;

// The sizes are 64-bit because some expected totals do not fit in 32 bits; a narrower field would
// cut them short and could agree with a wrapped result.
struct GeometryCase {
  const char* what;
  HeaderBlock header;
  std::uint64_t rowSize;
  std::uint64_t totalSize;
};

// googletest finds this by the argument's type and prints the words; without it a failure would
// show the struct as raw bytes.
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.what; }

class Geometry : public ::testing::TestWithParam<GeometryCase> {};

// A row is four bits a pixel, rounded up to a multiple of 4 bytes: width 9 needs 36 bits, so 8
// bytes. The total is the pixel offset plus the rows: 118 + 2 * 8 = 134.
TEST_P(Geometry, RowAndTotalSize) {
  const GeometryCase& c = GetParam();
  EXPECT_EQ(dlg::RowSize(c.header), c.rowSize) << c.what;
  EXPECT_EQ(dlg::TotalSize(c.header), c.totalSize) << c.what;
}

// This height has no positive counterpart in 32 bits, so its magnitude needs a wider type: 320 *
// 2147483648 + 118 = 687194767478.
constexpr std::int32_t kMinHeight = std::numeric_limits<std::int32_t>::min();

// The default pixel offset is 118 in the info layout (54 + 16 * 4) and 74 in the core layout (26 +
// 16 * 3); 118 is all that remains with no columns or no rows. A width of -1 counts as 4294967295
// pixels, which at half a byte each round up to 2147483648 bytes a row.
INSTANTIATE_TEST_SUITE_P(
    Widths, Geometry,
    ::testing::Values(
        GeometryCase{"width 0: no row bytes", InfoHeader(0, 10), 0, 118},
        GeometryCase{"width 1", InfoHeader(1, 1), 4, 122},
        GeometryCase{"width 8", InfoHeader(8, 1), 4, 122},
        GeometryCase{"width 9", InfoHeader(9, 2), 8, 134},
        GeometryCase{"width 100", InfoHeader(100, 1), 52, 170},
        GeometryCase{"320 by 200", InfoHeader(320, 200), 160, 32118},
        GeometryCase{"640 by 204", InfoHeader(640, 204), 320, 65398},
        GeometryCase{"640 by 205", InfoHeader(640, 205), 320, 65718},
        GeometryCase{"height 0", InfoHeader(640, 0), 320, 118},
        GeometryCase{"core 320 by 200", CoreHeader(320, 200), 160, 32074},
        // Wider and taller than the old 16/32-bit arithmetic could hold:
        // nothing wraps round to a small size.
        GeometryCase{"width 65535", InfoHeader(65535, 1), 32768, 32886},
        GeometryCase{"width 65544 keeps its high bits", InfoHeader(65544, 1), 32772, 32890},
        GeometryCase{"width -1 read unsigned", InfoHeader(-1, 1), 2147483648u, 2147483766u},
        GeometryCase{"core 65535 by 65535", CoreHeader(65535, 65535), 32768, 2147450954u},
        GeometryCase{"largest bfOffBits", InfoHeader(0, 1, 0xFFFFFFFFu), 0, 4294967295u},
        GeometryCase{"product past 32 bits", InfoHeader(8, 0x7FFFFFFF), 4, 8589934706u},
        GeometryCase{"top row first: the rows still count", InfoHeader(320, -200), 160, 32118},
        GeometryCase{"lowest height", InfoHeader(640, kMinHeight), 320, 687194767478u}));

struct LayoutCase {
  std::uint32_t biSize;
  bool isCore;
  std::int32_t width;
  std::int32_t height;
  std::uint16_t bitsPerPixel;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "biSize " << c.biSize; }

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// The same bytes read in either layout: 18: 02 00 01 00, 22: 03 00,
// 24: 05 00, 28: 04 00.
TEST_P(Layout, SizeFieldSelectsWhichBytesAreRead) {
  const LayoutCase& c = GetParam();
  HeaderBlock block{};
  Put32(block, 14, c.biSize);
  // Stored low byte first, this is a single 32-bit width of 65538 to the info layout, but a 16-bit
  // width of 2 at 18 and a height of 1 at 20 to the core layout.
  Put32(block, 18, 0x00010002);
  // Together with the 5 at 24 this makes the info height 5 * 65536 + 3 = 327683. The core layout
  // takes that 5 as its bit count, while the info layout has its own at 28.
  Put16(block, 22, 3);
  Put16(block, 24, 5);
  Put16(block, 28, 4);
  EXPECT_EQ(dlg::IsCoreHeader(block), c.isCore);
  EXPECT_EQ(dlg::ImageWidth(block), c.width);
  EXPECT_EQ(dlg::ImageHeight(block), c.height);
  EXPECT_EQ(dlg::BitsPerPixel(block), c.bitsPerPixel);
}

// Of these sizes only 12 selects the core layout; the longer headers keep the fields where the
// 40-byte one has them, so they expect the same numbers.
INSTANTIATE_TEST_SUITE_P(HeaderSizes, Layout,
                         ::testing::Values(LayoutCase{12, true, 2, 1, 5},
                                           LayoutCase{40, false, 65538, 327683, 4},
                                           LayoutCase{64, false, 65538, 327683, 4},
                                           LayoutCase{108, false, 65538, 327683, 4},
                                           LayoutCase{124, false, 65538, 327683, 4}));

// Takes the block by value, so kGood stays unchanged and calls can be nested to alter several
// fields.
HeaderBlock With16(HeaderBlock block, std::size_t offset, std::uint16_t value) {
  Put16(block, offset, value);
  return block;
}

HeaderBlock With32(HeaderBlock block, std::size_t offset, std::uint32_t value) {
  Put32(block, offset, value);
  return block;
}

struct CheckCase {
  const char* what;
  HeaderBlock header;
  const char* fileName;
  const char* flattened;  // "" when the bitmap is accepted
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class Checks : public ::testing::TestWithParam<CheckCase> {};

// The order is signature, bit count, compression, size, and the first failure alone decides the
// message. Cases with two faults pin that order: 1 bit with compression 2 reports the bit count.
TEST_P(Checks, FirstFailingCheckGivesTheMessage) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(dlg::FlattenMessage(dlg::CheckBitmapHeader(c.header, c.fileName)), c.flattened)
      << c.what;
}

const HeaderBlock kGood = InfoHeader(320, 200);
// Holds for the info layout only; the core case below writes its bit count at 24.
constexpr std::size_t kBitCount = 28;
constexpr std::size_t kCompression = 30;

// The size limit is tested to the byte: 640 by 204 has 65280 bytes of rows, so offset 255 gives
// 65535 and passes, while 256 gives 65536 and fails. 0x424D is stored as 4D 42, the two signature
// letters in the wrong order.
INSTANTIATE_TEST_SUITE_P(
    InOrder, Checks,
    ::testing::Values(
        CheckCase{"convertible", kGood, "PIC.BMP", ""},
        CheckCase{"empty file", HeaderBlock{}, "PIC.BMP", "PIC.BMP,Not standard .BMP file."},
        CheckCase{"letters M B", With16(kGood, 0, 0x424D), "PIC.BMP",
                  "PIC.BMP,Not standard .BMP file."},
        CheckCase{"bad signature and 8 bits: only the signature",
                  With16(With16(kGood, 0, 0), kBitCount, 8), "PIC.BMP",
                  "PIC.BMP,Not standard .BMP file."},
        CheckCase{"8 bits", With16(kGood, kBitCount, 8), "PIC.BMP",
                  "Can't read PIC.BMP,Not 4 bits per pixel."},
        CheckCase{"1 bit and compressed: the bit count",
                  With32(With16(kGood, kBitCount, 1), kCompression, 2), "PIC.BMP",
                  "Can't read PIC.BMP,Not 4 bits per pixel."},
        CheckCase{"compressed", With32(kGood, kCompression, 2), "PIC.BMP",
                  "Can't read PIC.BMP,Compressed format."},
        CheckCase{"compressed and too big: compression",
                  With32(InfoHeader(640, 205), kCompression, 2), "PIC.BMP",
                  "Can't read PIC.BMP,Compressed format."},
        CheckCase{"core layout: bytes 30 to 33 are palette",
                  With32(CoreHeader(320, 200), kCompression, 2), "PIC.BMP", ""},
        CheckCase{"core layout reads its bit count at 24", With16(CoreHeader(320, 200), 24, 8),
                  "PIC.BMP", "Can't read PIC.BMP,Not 4 bits per pixel."},
        CheckCase{"64-byte header", InfoHeader(320, 200, 118, 64), "PIC.BMP", ""},
        CheckCase{"124-byte header, compressed",
                  With32(InfoHeader(320, 200, 118, 124), kCompression, 1), "PIC.BMP",
                  "Can't read PIC.BMP,Compressed format."},
        CheckCase{"total exactly 65535", InfoHeader(640, 204, 255), "PIC.BMP", ""},
        CheckCase{"total 65536", InfoHeader(640, 204, 256), "PIC.BMP",
                  "Can't read PIC.BMP,Size over 64K bytes."},
        CheckCase{"640 by 205", InfoHeader(640, 205), "PIC.BMP",
                  "Can't read PIC.BMP,Size over 64K bytes."},
        CheckCase{"product that 32 bits would wrap to 114", InfoHeader(8, 0x7FFFFFFF), "PIC.BMP",
                  "Can't read PIC.BMP,Size over 64K bytes."},
        CheckCase{"top row first, too big", InfoHeader(640, -205), "PIC.BMP",
                  "Can't read PIC.BMP,Size over 64K bytes."},
        CheckCase{"width 65535, one row", InfoHeader(65535, 1), "PIC.BMP", ""},
        CheckCase{"eight-letter name shown whole", HeaderBlock{}, "LANDSCAP.BMP",
                  "LANDSCAP.BMP,Not standard .BMP file."},
        CheckCase{"directory dropped, long name shown whole", HeaderBlock{},
                  "C:\\ART\\LONGFILENAME.BMP", "LONGFILENAME.BMP,Not standard .BMP file."},
        CheckCase{"slash is a separator", With16(kGood, kBitCount, 8), "art/pic.bmp",
                  "Can't read pic.bmp,Not 4 bits per pixel."}));

TEST(CheckBitmapHeader, MessageHasTwoLinesEachStartingWithCode3) {
  // The literal is broken after each \x03 because a hex escape takes in every hex digit that
  // follows it, and the C of both words is one.
  EXPECT_EQ(dlg::CheckBitmapHeader(With32(kGood, kCompression, 2), "PIC.BMP"),
            "\x03"
            "Can't read PIC.BMP\r\x03"
            "Compressed format.");
}

TEST(FlattenMessage, DropsCode3AndTurnsCrIntoComma) {
  EXPECT_EQ(dlg::FlattenMessage("\x03"
                                "Can't read PIC.BMP\r\x03"
                                "Compressed format."),
            "Can't read PIC.BMP,Compressed format.");
  // Each CR gives its own comma, so two in a row give two. Only code 3 is dropped: the line feed,
  // code 4 and the byte above 127 pass through.
  EXPECT_EQ(dlg::FlattenMessage("a\r\rb\n\x03\x04\xE9"), "a,,b\n\x04\xE9");
}

}  // namespace
