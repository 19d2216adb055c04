#include "common/stored_text.h"

#include <new>
#include <stdexcept>

namespace dlg {
namespace {
// 32 bits of a TextRef leave this many blocks: 4 GiB of texts.
constexpr std::size_t kMaxBlocks = std::size_t{1} << (32 - TextStore::kBlockBits);
}  // namespace

void TextStore::StartBlock() {
  if (blocks_.size() == kMaxBlocks) throw std::bad_alloc();
  const bool first = blocks_.empty();
  const std::size_t size = first ? firstBlockSize_ : kBlockSize;
  StoreBlock block = first ? NewFirstStoreBlock(size) : NewStoreBlock(false);
  blocks_.push_back(std::move(block));
  current_ = reinterpret_cast<char*>(blocks_.back().get());
  capacity_ = size;
  used_ = 1;
}

TextRef TextStore::RefInOlderBlock(StoredText text) const {
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const std::uintptr_t offset = Address(text.data_) - Address(BlockStart(i));
    const std::size_t size = i == 0 ? firstBlockSize_ : kBlockSize;
    if (offset > 0 && offset < size) return static_cast<TextRef>((i << kBlockBits) | offset);
  }
  throw std::invalid_argument("TextStore::RefOf: a text of another store");
}

}  // namespace dlg
