// Memory for the stores that grow by large blocks while a script loads: its
// texts and its control records.
#pragma once

#include <cstddef>
#include <memory>

namespace dlg {

// Every block of a store has this size.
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

}  // namespace dlg
