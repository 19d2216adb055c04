#include "common/store_block.h"

#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace dlg {
namespace {
constexpr std::align_val_t kBlockAlignment{kStoreBlockSize};

// A hint only: where the host has no large pages, or declines, the block
// is ordinary memory all the same.
void AskForLargePages([[maybe_unused]] unsigned char* block) {
#if defined(MADV_HUGEPAGE)
  ::madvise(block, kStoreBlockSize, MADV_HUGEPAGE);
#endif
}
}  // namespace

void StoreBlockRelease::operator()(unsigned char* block) const {
  if (aligned) {
    ::operator delete(block, kBlockAlignment);
  } else {
    ::operator delete(block);
  }
}

StoreBlock NewFirstStoreBlock(std::size_t size) {
  return StoreBlock(static_cast<unsigned char*>(::operator new(size)), {false});
}

StoreBlock NewStoreBlock(bool firstOfItsStore) {
  if (firstOfItsStore) return NewFirstStoreBlock(kStoreBlockSize);
  auto* block = static_cast<unsigned char*>(::operator new(kStoreBlockSize, kBlockAlignment));
  AskForLargePages(block);
  return StoreBlock(block, {true});
}

}  // namespace dlg
