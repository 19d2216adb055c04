// The controls of a script in file order, each kept as a compact record:
// its own fields at their widths, its texts as 32-bit references into the
// script's text store, the records packed into large chunks. A script of
// hundreds of thousands of controls so takes about as much memory as its
// file, with nothing allocated per control.
//
// Walking the list gives each control as a whole ScriptItem, rebuilt from
// its record when it is first looked at; its kind and common texts can be
// read from the record itself, which spares the rebuild to walks that need
// no more.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "common/bit_count.h"
#include "common/store_block.h"
#include "common/stored_text.h"
#include "scriptreader/script_item.h"

namespace dlg {

// The common texts of a control, in the order its record keeps them.
enum class CommonText : unsigned {
  kTypeName,
  kClassName,
  kOptionId1,
  kOptionId2,
  kOptionId3,
  kOptionId4,
  kOptionId5,
  kOptionId6,
  kHelpCtxName,
  kDataFieldName,
  kVarName,
};

// Where a record keeps what a walk reads from it directly: a record starts
// with its kind, its length in units of kRecordAlign and the word that says
// which common texts it holds, their references behind.
namespace item_record {
inline constexpr std::size_t kRecordAlign = 4;
inline constexpr std::size_t kLengthOffset = 1;
inline constexpr std::size_t kPresentOffset = 3;
inline constexpr std::size_t kCommonRefsOffset = 5;

// The bits set in each byte: the texts present before a text are counted
// by two looks, without a processor instruction for it.
inline constexpr auto kBitsInByte = [] {
  std::array<std::uint8_t, 256> bits{};
  for (std::size_t i = 0; i < bits.size(); ++i) {
    bits[i] = static_cast<std::uint8_t>(CountBits(static_cast<std::uint16_t>(i)));
  }
  return bits;
}();

template <typename Value>
Value LoadAt(const unsigned char* at) {
  Value value;
  std::memcpy(&value, at, sizeof value);
  return value;
}
}  // namespace item_record

class ItemList {
  struct Chunk {
    StoreBlock bytes;
    std::size_t capacity = 0;
    std::size_t used = 0;
  };

 public:
  static constexpr std::size_t kChunkBytes = kStoreBlockSize;

  // A walk in file order. The item it shows is rebuilt when first looked
  // at and lives in the iterator: it stays valid until the iterator moves on.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ScriptItem;
    using difference_type = std::ptrdiff_t;
    using reference = const ScriptItem&;
    using pointer = const ScriptItem*;

    Iterator(const ItemList* list, std::size_t index);
    const ScriptItem& operator*() const {
      if (!built_) Rebuild();
      return item_;
    }
    const ScriptItem* operator->() const { return &**this; }
    Iterator& operator++() {
      ++index_;
      offset_ += length_;
      if (offset_ == list_->chunks_[chunk_].used) {
        ++chunk_;
        offset_ = 0;
      }
      built_ = false;
      if (index_ < list_->size_) Locate();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

    // Read from the record, without rebuilding the item. Inline: the walks
    // that read only these go through every control.
    ItemKind Kind() const { return static_cast<ItemKind>(record_[0]); }
    StoredText Text(CommonText which) const {
      // The references of the texts present are in order: the text's own
      // is behind those of the present texts before it.
      using namespace item_record;
      const auto present = LoadAt<std::uint16_t>(record_ + kPresentOffset);
      const auto bit = static_cast<unsigned>(which);
      if ((present >> bit & 1u) == 0) return StoredText();
      const unsigned below = present & ((1u << bit) - 1u);
      const std::size_t before = kBitsInByte[below & 0xFFu] + kBitsInByte[below >> 8];
      return list_->texts_->At(
          LoadAt<TextRef>(record_ + kCommonRefsOffset + before * sizeof(TextRef)));
    }

   private:
    void Locate() {
      using namespace item_record;
      record_ = list_->chunks_[chunk_].bytes.get() + offset_;
      length_ = std::size_t{LoadAt<std::uint16_t>(record_ + kLengthOffset)} * kRecordAlign;
    }
    void Rebuild() const;

    const ItemList* list_;
    std::size_t index_;
    std::size_t chunk_ = 0;
    std::size_t offset_ = 0;
    std::size_t length_ = 0;  // of the record shown
    const unsigned char* record_ = nullptr;
    mutable bool built_ = false;
    mutable ScriptItem item_;
  };

  // Items whose texts live in `texts`.
  explicit ItemList(const TextStore& texts) : texts_(&texts) {}
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;

  // Appends a copy of `item`, a control of any kind but the dialog, whose
  // texts are in the list's store; of a cluster's texts the first
  // kMaxClusterItems, as many as a script can hold. When memory runs out (std::bad_alloc), the
  // list stays as it was.
  void Append(const ScriptItem& item);

  // Sizes the first chunk for a script of `scriptBytes` (FirstBlockSize)
  // while the list has none.
  void ExpectScriptBytes(std::size_t scriptBytes);

  void clear();
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Chunks in use: the memory the records take, kChunkBytes each (the
  // first one less for a small script).
  std::size_t ChunkCount() const { return chunks_.size(); }

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size_}; }

 private:
  const TextStore* texts_;
  std::vector<Chunk> chunks_;
  std::size_t firstChunkBytes_ = kChunkBytes;
  std::size_t size_ = 0;
};

}  // namespace dlg
