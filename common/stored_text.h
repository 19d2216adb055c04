// Stored texts: owned copies of short texts (0 to 255 characters) kept for
// the whole run. A script can hold hundreds of thousands of them, so each is
// sized to its content: one length byte and its characters, packed into
// large blocks of a TextStore. A StoredText points at one; where many are
// kept, a 32-bit TextRef into the store takes half the room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/short_copy.h"
#include "common/short_string.h"
#include "common/store_block.h"

namespace dlg {

class StoredText {
 public:
  // The empty text; never absent.
  StoredText() : data_(kEmpty) {}

  std::string_view View() const { return {data_ + 1, static_cast<unsigned char>(data_[0])}; }
  operator std::string_view() const { return View(); }
  bool empty() const { return data_[0] == 0; }
  std::size_t size() const { return static_cast<unsigned char>(data_[0]); }
  char operator[](std::size_t i) const { return data_[1 + i]; }

 private:
  friend class TextStore;
  explicit StoredText(const char* data) : data_(data) {}
  static constexpr char kEmpty[1] = {0};
  const char* data_;
};

// A text's place in its store: the block number in the high bits, the
// position in the block in the low ones. 0 is the empty text.
using TextRef = std::uint32_t;
inline constexpr TextRef kEmptyTextRef = 0;

// Owns the characters of every StoredText it makes.
class TextStore {
 public:
  static constexpr unsigned kBlockBits = 21;
  static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
  static_assert(kBlockSize == kStoreBlockSize);

  // An owned copy of the first 255 characters of `text`. Inline: a script
  // stores a text or two for every line it has.
  StoredText Store(std::string_view text) {
    if (text.empty()) return StoredText();
    if (text.size() > kShortStringMax) text = text.substr(0, kShortStringMax);
    const std::size_t need = text.size() + 1;
    if (capacity_ - used_ < need) StartBlock();
    char* copy = current_ + used_;
    copy[0] = static_cast<char>(text.size());
    CopyShort(copy + 1, text.data(), text.size());
    used_ += need;
    return StoredText(copy);
  }

  // The place of `text`, which this store made (or the empty text).
  TextRef RefOf(StoredText text) const {
    if (text.empty()) return kEmptyTextRef;
    const std::uintptr_t offset = Address(text.data_) - Address(current_);
    if (offset < used_) {  // nearly always the newest block
      return static_cast<TextRef>(((blocks_.size() - 1) << kBlockBits) | offset);
    }
    return RefInOlderBlock(text);
  }

  // Sizes the first block to about `bytes` of texts (FirstBlockSize) when
  // the store is still empty: a script's texts take no more than its file.
  void ExpectBytes(std::size_t bytes) {
    if (blocks_.empty()) firstBlockSize_ = FirstBlockSize(bytes);
  }

  StoredText At(TextRef ref) const {
    if (ref == kEmptyTextRef) return StoredText();
    return StoredText(BlockStart(ref >> kBlockBits) + (ref & (kBlockSize - 1)));
  }

 private:
  static std::uintptr_t Address(const char* p) { return reinterpret_cast<std::uintptr_t>(p); }
  const char* BlockStart(std::size_t block) const {
    return reinterpret_cast<const char*>(blocks_[block].get());
  }
  void StartBlock();
  TextRef RefInOlderBlock(StoredText text) const;

  std::vector<StoreBlock> blocks_;
  char* current_ = nullptr;
  // The first block's size; every later one has kBlockSize.
  std::size_t firstBlockSize_ = kBlockSize;
  std::size_t capacity_ = kBlockSize;  // of the current block
  // Position 0 of every block stays unused, so no text has the empty ref.
  std::size_t used_ = kBlockSize;
};

}  // namespace dlg
