// The number of bits set in a 16-bit word.
#pragma once

#include <cstdint>

namespace dlg {

// Branch-free, so it costs the same for every word and needs no library
// call where the processor has no instruction for it.
constexpr int CountBits(std::uint16_t word) {
  unsigned bits = word;
  bits = bits - ((bits >> 1) & 0x5555u);
  bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
  bits = (bits + (bits >> 4)) & 0x0F0Fu;
  return static_cast<int>((bits + (bits >> 8)) & 0x1Fu);
}

}  // namespace dlg
