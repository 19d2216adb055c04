#include "bmpconvert/colour_remap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define DLG_NIBBLE_SHUFFLES 1
#endif

namespace dlg {
namespace {

constexpr std::uint8_t kBlueBit = 1;
constexpr std::uint8_t kGreenBit = 2;
constexpr std::uint8_t kRedBit = 4;
constexpr std::uint8_t kBrightBit = 8;
constexpr std::uint8_t kBrightAbove = 128;

constexpr int kLighterGrey = 7;
constexpr int kDarkerGrey = 8;

bool IsBright(const PaletteColour& colour) {
  return colour.blue > kBrightAbove || colour.green > kBrightAbove || colour.red > kBrightAbove;
}

std::uint8_t DisplayIndex(const PaletteColour& colour) {
  std::uint8_t index = 0;
  if (colour.blue > 0) index |= kBlueBit;
  if (colour.green > 0) index |= kGreenBit;
  if (colour.red > 0) index |= kRedBit;
  if (IsBright(colour)) index |= kBrightBit;
  return index;
}

// Both nibbles of every byte value at once: one look-up per pixel byte.
std::array<std::uint8_t, 256> PixelByteTable(const ColourMap& map) {
  std::array<std::uint8_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[static_cast<std::size_t>(byte)] =
        static_cast<std::uint8_t>(map[static_cast<std::size_t>(byte >> 4)] << 4 |
                                  map[static_cast<std::size_t>(byte & 15)]);
  }
  return table;
}

}  // namespace

ColourMap BuildColourMap(const HeaderBlock& header) {
  ColourMap map{};
  for (int i = 0; i < 16; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (i == 0 || i == 15) {
      map[at] = static_cast<std::uint8_t>(i);
    } else if (i == kLighterGrey) {
      // Only the brightness of entry 7 decides which grey is which.
      const bool lighterFirst = IsBright(PaletteEntry(header, i));
      map[kLighterGrey] = lighterFirst ? kLighterGrey : kDarkerGrey;
      map[kDarkerGrey] = lighterFirst ? kDarkerGrey : kLighterGrey;
    } else if (i != kDarkerGrey) {
      map[at] = DisplayIndex(PaletteEntry(header, i));
    }
  }
  return map;
}

namespace {

// Two look-ups per byte, one for each pixel.
void RemapByLookups(const ColourMap& map, std::span<std::uint8_t> bytes) {
  for (std::uint8_t& byte : bytes) {
    byte = static_cast<std::uint8_t>(map[byte >> 4] << 4 | map[byte & 15]);
  }
}

#if DLG_NIBBLE_SHUFFLES
// The colour map applied by byte shuffles: the 16-byte map sits in a
// register (once per 16-byte lane) and one shuffle looks up a nibble of
// every byte at once, the low ones and then the high ones. Each returns how
// many bytes it rewrote; the last few are left to the caller.
__attribute__((target("avx2"))) std::size_t RemapByShuffles32(const ColourMap& map,
                                                              std::span<std::uint8_t> bytes) {
  const __m256i lowMap =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(map.data())));
  const __m256i highMap = _mm256_slli_epi16(lowMap, 4);  // entries below 16: no carry
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  std::size_t done = 0;
  for (; done + 32 <= bytes.size(); done += 32) {
    auto* at = reinterpret_cast<__m256i*>(bytes.data() + done);
    const __m256i in = _mm256_loadu_si256(at);
    const __m256i low = _mm256_shuffle_epi8(lowMap, _mm256_and_si256(in, nibble));
    const __m256i high =
        _mm256_shuffle_epi8(highMap, _mm256_and_si256(_mm256_srli_epi16(in, 4), nibble));
    _mm256_storeu_si256(at, _mm256_or_si256(low, high));
  }
  return done;
}

__attribute__((target("ssse3"))) std::size_t RemapByShuffles16(const ColourMap& map,
                                                               std::span<std::uint8_t> bytes) {
  const __m128i lowMap = _mm_loadu_si128(reinterpret_cast<const __m128i*>(map.data()));
  const __m128i highMap = _mm_slli_epi16(lowMap, 4);
  const __m128i nibble = _mm_set1_epi8(0x0F);
  std::size_t done = 0;
  for (; done + 16 <= bytes.size(); done += 16) {
    auto* at = reinterpret_cast<__m128i*>(bytes.data() + done);
    const __m128i in = _mm_loadu_si128(at);
    const __m128i low = _mm_shuffle_epi8(lowMap, _mm_and_si128(in, nibble));
    const __m128i high = _mm_shuffle_epi8(highMap, _mm_and_si128(_mm_srli_epi16(in, 4), nibble));
    _mm_storeu_si128(at, _mm_or_si128(low, high));
  }
  return done;
}
#endif

}  // namespace

bool RemapPathAvailable(RemapPath path) {
  switch (path) {
#if DLG_NIBBLE_SHUFFLES
    case RemapPath::kShuffles32:
      return __builtin_cpu_supports("avx2");
    case RemapPath::kShuffles16:
      return __builtin_cpu_supports("ssse3");
#endif
    case RemapPath::kTable:
      return true;
    default:
      return false;
  }
}

void RemapPixels(const HeaderBlock& header, std::span<std::uint8_t> bitmap) {
  for (const RemapPath path : {RemapPath::kShuffles32, RemapPath::kShuffles16}) {
    if (RemapPathAvailable(path)) {
      RemapPixelsAlong(path, header, bitmap);
      return;
    }
  }
  RemapPixelsAlong(RemapPath::kTable, header, bitmap);
}

void RemapPixelsAlong(RemapPath path, const HeaderBlock& header, std::span<std::uint8_t> bitmap) {
  const ColourMap map = BuildColourMap(header);
  const std::uint32_t start = PixelDataOffset(header);
  if (start >= bitmap.size()) return;
  std::span<std::uint8_t> pixels = bitmap.subspan(start);
#if DLG_NIBBLE_SHUFFLES
  // The shuffles do the bulk from the first 32-byte boundary on (a
  // shuffle's loads and stores then never straddle two cache lines); the
  // same two look-ups per byte do the bytes around it.
  if (path != RemapPath::kTable && RemapPathAvailable(path)) {
    const auto address = reinterpret_cast<std::uintptr_t>(pixels.data());
    const std::size_t head = std::min<std::size_t>(pixels.size(), (32 - address % 32) % 32);
    RemapByLookups(map, pixels.first(head));
    pixels = pixels.subspan(head);
    pixels = pixels.subspan(path == RemapPath::kShuffles32 ? RemapByShuffles32(map, pixels)
                                                           : RemapByShuffles16(map, pixels));
    RemapByLookups(map, pixels);
    return;
  }
#else
  (void)path;
#endif
  const std::array<std::uint8_t, 256> table = PixelByteTable(map);
  for (std::uint8_t& byte : pixels) byte = table[byte];
}

}  // namespace dlg
