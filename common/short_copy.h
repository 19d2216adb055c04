// Copying the short pieces both programs move by the million: a few
// overlapping moves of fixed size, where a copy of unknown length pays a
// start-up cost many times that for a short piece. Any length works.
#pragma once

#include <cstddef>
#include <cstring>

namespace dlg {

inline void CopyShort(char* to, const char* from, std::size_t n) {
  if (n >= 16) {
    if (n > 256) {
      std::memcpy(to, from, n);
      return;
    }
    for (std::size_t i = 0; i + 16 < n; i += 16) std::memcpy(to + i, from + i, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  }
}

}  // namespace dlg
