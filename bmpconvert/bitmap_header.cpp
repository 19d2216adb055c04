/*
 * Reads single fields out of a bitmap's header block and decides from that block alone whether the
 * converter takes the file. Fields whose place or width depends on the layout ask IsCoreHeader
 * first, then go through Word16 or Word32. CheckBitmapHeader combines these readers into its
 * checks and builds the message for the first that fails, which FlattenMessage can later turn into
 * one line. No state is kept between calls.
 */
#include "bmpconvert/bitmap_header.h"

#include "common/short_string.h"
#include "common/split_path.h"

namespace dlg {
namespace {

// Offsets within the header block.
constexpr std::size_t kTypeOffset = 0;
// Both layouts share the offsets up to 14; from 18 on they part. The width starts at 18 in both,
// but takes four bytes in one and two in the other.
constexpr std::size_t kOffBitsOffset = 10;
constexpr std::size_t kHeaderSizeOffset = 14;
constexpr std::size_t kInfoWidthOffset = 18;
constexpr std::size_t kInfoHeightOffset = 22;
constexpr std::size_t kInfoBitCountOffset = 28;
constexpr std::size_t kInfoCompressionOffset = 30;
constexpr std::size_t kInfoPaletteOffset = 54;
constexpr std::size_t kCoreWidthOffset = 18;
constexpr std::size_t kCoreHeightOffset = 20;
constexpr std::size_t kCoreBitCountOffset = 24;
constexpr std::size_t kCorePaletteOffset = 26;

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint16_t kConvertedBitsPerPixel = 4;

constexpr char kMessageLineStart = '\x03';
constexpr char kMessageLineBreak = '\r';

// Little-endian fields.
std::uint16_t Word16(const HeaderBlock& header, std::size_t offset) {
  // The low byte comes first: 0x42 then 0x4D gives 0x4D42, which is 19778, kBitmapSignature.
  return static_cast<std::uint16_t>(header[offset] | header[offset + 1] << 8);
}

std::uint32_t Word32(const HeaderBlock& header, std::size_t offset) {
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 128 or more
  // shifted by 24 would reach the sign bit.
  return static_cast<std::uint32_t>(header[offset]) |
         static_cast<std::uint32_t>(header[offset + 1]) << 8 |
         static_cast<std::uint32_t>(header[offset + 2]) << 16 |
         static_cast<std::uint32_t>(header[offset + 3]) << 24;
}

bool HasBitmapSignature(const HeaderBlock& header) {
  return FileSignature(header) == kBitmapSignature;
}

bool HasFourBitsPerPixel(const HeaderBlock& header) {
  return BitsPerPixel(header) == kConvertedBitsPerPixel;
}

// The core layout has no compression field: bytes 30 to 33 are palette there.
bool IsUncompressed(const HeaderBlock& header) {
  return IsCoreHeader(header) || Compression(header) == 0;
}

// The limit itself still fits. With pixels at offset 118, 640 by 200 needs 320 * 200 + 118 = 64118
// bytes and passes; 205 rows need 65718 and fail.
bool FitsInOneBuffer(const HeaderBlock& header) { return TotalSize(header) <= kLargestBitmapSize; }

// The file name as the messages show it: name and extension, no directory.
std::string ShortName(std::string_view fileName) {
  const PathParts parts = SplitPath(fileName);
  return parts.name + parts.ext;
}

std::string TwoLineMessage(std::string_view subject, std::string_view reason) {
  std::string message(1, kMessageLineStart);
  AppendCut(message, subject);
  // The length is given because the constant is a single char with no terminating zero behind it.
  AppendCut(message, std::string_view(&kMessageLineBreak, 1));
  AppendCut(message, std::string_view(&kMessageLineStart, 1));
  AppendCut(message, reason);
  return message;
}

}  // namespace

std::uint16_t FileSignature(const HeaderBlock& header) { return Word16(header, kTypeOffset); }

std::uint32_t PixelDataOffset(const HeaderBlock& header) { return Word32(header, kOffBitsOffset); }

bool IsCoreHeader(const HeaderBlock& header) {
  return Word32(header, kHeaderSizeOffset) == kCoreHeaderSize;
}

std::int32_t ImageWidth(const HeaderBlock& header) {
  // A stored 0xFFFF stays 65535 in the core layout, while 0xFFFFFFFF in the other becomes -1.
  return IsCoreHeader(header) ? Word16(header, kCoreWidthOffset)
                              : static_cast<std::int32_t>(Word32(header, kInfoWidthOffset));
}

std::int32_t ImageHeight(const HeaderBlock& header) {
  return IsCoreHeader(header) ? Word16(header, kCoreHeightOffset)
                              : static_cast<std::int32_t>(Word32(header, kInfoHeightOffset));
}

std::uint16_t BitsPerPixel(const HeaderBlock& header) {
  return Word16(header, IsCoreHeader(header) ? kCoreBitCountOffset : kInfoBitCountOffset);
}

std::uint32_t Compression(const HeaderBlock& header) {
  return IsCoreHeader(header) ? 0 : Word32(header, kInfoCompressionOffset);
}

PaletteColour PaletteEntry(const HeaderBlock& header, int index) {
  // The index is not checked here. Entry 15 ends at byte 116 in the 4-byte layout, just inside the
  // block; the fourth byte of an entry is not read.
  const std::size_t at = IsCoreHeader(header)
                             ? kCorePaletteOffset + 3 * static_cast<std::size_t>(index)
                             : kInfoPaletteOffset + 4 * static_cast<std::size_t>(index);
  return PaletteColour{header[at], header[at + 1], header[at + 2]};
}

std::uint64_t RowSize(const HeaderBlock& header) {
  const std::uint64_t width = static_cast<std::uint32_t>(ImageWidth(header));
  // Two pixels share a byte, so an odd width rounds up: width 9 takes 5 bytes, padded to 8. The
  // sum is 64-bit, so even width 0xFFFFFFFF plus 1 does not wrap.
  const std::uint64_t bytes = (width + 1) / 2;
  return (bytes + 3) / 4 * 4;
}

std::uint64_t TotalSize(const HeaderBlock& header) {
  // Widened before the sign is changed, since -2147483648 has no positive counterpart in 32 bits.
  const std::int64_t height = ImageHeight(header);
  const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
  return RowSize(header) * rows + PixelDataOffset(header);
}

std::string CheckBitmapHeader(const HeaderBlock& header, std::string_view fileName) {
  const std::string shortName = ShortName(fileName);
  // The signature comes first, as the other fields mean nothing without it. The size check comes
  // last because RowSize counts two pixels to a byte, which holds only once the bit count is known
  // to be 4.
  if (!HasBitmapSignature(header)) return TwoLineMessage(shortName, "Not standard .BMP file.");

  const std::string subject = "Can't read " + shortName;
  if (!HasFourBitsPerPixel(header)) return TwoLineMessage(subject, "Not 4 bits per pixel.");
  if (!IsUncompressed(header)) return TwoLineMessage(subject, "Compressed format.");
  if (!FitsInOneBuffer(header)) return TwoLineMessage(subject, "Size over 64K bytes.");
  return {};
}

std::string FlattenMessage(std::string_view message) {
  std::string flat;
  for (const char c : message) {
    if (c == kMessageLineStart) continue;
    // Code 3, "Can't read A.BMP", CR, code 3, "Compressed format." becomes "Can't read
    // A.BMP,Compressed format."
    AppendCut(flat, c == kMessageLineBreak ? std::string_view(",") : std::string_view(&c, 1));
  }
  return flat;
}

}  // namespace dlg
