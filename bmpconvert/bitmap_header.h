// The input format of the converter: which bytes of a 16-colour bitmap are
// read, how the two header layouts are told apart, the size of a pixel row
// and of the whole bitmap, and the four checks that decide whether a bitmap
// is converted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dlg {

// The first bytes of a bitmap file: the 14-byte file header, a 40-byte
// bitmap header and a palette of 16 four-byte entries. Every field and the
// palette are read from here, never from the loaded bitmap, so a bitmap
// smaller than this block is never read past its end.
inline constexpr std::size_t kHeaderBlockSize = 118;
using HeaderBlock = std::array<std::uint8_t, kHeaderBlockSize>;

// bfType of a bitmap file: the letters B and M, in that order.
inline constexpr std::uint16_t kBitmapSignature = 19778;

// The largest bitmap the converter holds in its one buffer.
inline constexpr std::uint64_t kLargestBitmapSize = 65535;

struct PaletteColour {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
};

std::uint16_t FileSignature(const HeaderBlock& header);    // bfType
std::uint32_t PixelDataOffset(const HeaderBlock& header);  // bfOffBits

// True when the size field at offset 14 is 12: the 12-byte core header.
// Every other size is read with the 40-byte layout.
bool IsCoreHeader(const HeaderBlock& header);

// Core layout: the 16-bit fields widened without sign; 40-byte layout: the
// signed 32-bit fields as stored.
std::int32_t ImageWidth(const HeaderBlock& header);
std::int32_t ImageHeight(const HeaderBlock& header);
std::uint16_t BitsPerPixel(const HeaderBlock& header);

// biCompression of the 40-byte layout; the core layout has no such field.
std::uint32_t Compression(const HeaderBlock& header);

// Entry `index` (0 to 15) of the palette: 4-byte entries at offset 54, or
// 3-byte entries at offset 26 in the core layout.
PaletteColour PaletteEntry(const HeaderBlock& header, int index);

// Bytes in one row of 4-bit pixels, a multiple of 4. The width is read as
// an unsigned 32-bit value, so no width wraps round to a small row.
std::uint64_t RowSize(const HeaderBlock& header);

// RowSize times the number of rows plus bfOffBits, without wrap-around. A
// negative height is a bitmap stored top row first: its rows still count.
std::uint64_t TotalSize(const HeaderBlock& header);

// Empty when the bitmap can be converted, otherwise the message of the first
// check that fails, in two-line form: code 3 and the subject, a CR, code 3
// and the reason. `fileName` is shown without its directory; the message
// as a whole keeps its first 255 characters.
std::string CheckBitmapHeader(const HeaderBlock& header, std::string_view fileName);

// A check message in one line: every line start (code 3) removed, every line
// break (CR) made a comma.
std::string FlattenMessage(std::string_view message);

}  // namespace dlg
