// Memory for the stores that grow by large blocks while a script loads: its
// texts and its control records.
#pragma once

#include <cstddef>
#include <memory>

namespace dlg {

// Every block of a store has this size, but a first block sized to a
// small script (FirstBlockSize).
inline constexpr std::size_t kStoreBlockSize = std::size_t{2} << 20;

// Gives a block back the way it was taken.
struct StoreBlockRelease {
  bool aligned = false;
  void operator()(unsigned char* block) const;
};
using StoreBlock = std::unique_ptr<unsigned char[], StoreBlockRelease>;

// A block of kStoreBlockSize bytes; throws std::bad_alloc when there is no
// memory. The first block of a store is ordinary memory, so that a small
// script costs nothing more; every later one is aligned to its size, and
// the host is asked to back it with one large page where it can: one page
// fault for the whole block instead of hundreds.
StoreBlock NewStoreBlock(bool firstOfItsStore);

// A first block of `size` bytes (at most kStoreBlockSize), ordinary memory.
StoreBlock NewFirstStoreBlock(std::size_t size);

// The first block of a store that expects to take about `expected` bytes:
// that much, in whole steps of 512 bytes, when it is less than a block, so
// a script of a few hundred bytes does not pay for touching and freeing
// 2 MiB; a whole block otherwise, and when nothing is known (0).
constexpr std::size_t FirstBlockSize(std::size_t expected) {
  constexpr std::size_t kStep = 512;
  if (expected == 0 || expected >= kStoreBlockSize) return kStoreBlockSize;
  const std::size_t steps = (expected + kStep - 1) / kStep * kStep;
  return steps < kStoreBlockSize ? steps : kStoreBlockSize;
}

}  // namespace dlg
