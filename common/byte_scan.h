// Finding bytes eight at a time, in portable C++: the scans of short runs
// (a line, a string) that cost more through a call than where they lie.
#pragma once

#include <cstdint>

namespace dlg {

// Which bytes of `word` are `c`: the high bit of each such byte set, and
// perhaps of bytes above the lowest one, never of a byte below it.
inline std::uint64_t BytesEqual(std::uint64_t word, char c) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return (x - kOnes) & ~x & kHighBits;
}

}  // namespace dlg
