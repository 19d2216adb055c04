// The controls of a script in file order, kept in large fixed-size chunks:
// adding one never moves the others, and a script of hundreds of thousands
// of controls takes a few hundred allocations instead of one every couple
// of controls.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <stdexcept>
#include <vector>

namespace dlg {

template <typename Item>
class ChunkedList {
  static constexpr std::size_t kChunkItems = 1024;

 public:
  template <bool kConst>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<kConst, const Item&, Item&>;
    using pointer = std::conditional_t<kConst, const Item*, Item*>;
    using List = std::conditional_t<kConst, const ChunkedList, ChunkedList>;

    Iterator() = default;
    Iterator(List* list, std::size_t index) : list_(list), index_(index) {}
    reference operator*() const { return (*list_)[index_]; }
    pointer operator->() const { return &(*list_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    List* list_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  // A default item at the end.
  Item& emplace_back() {
    // A chunk reserves its full capacity once, so its items never move;
    // moving the chunk itself keeps its storage.
    if (size_ % kChunkItems == 0) chunks_.emplace_back().reserve(kChunkItems);
    Item& item = chunks_.back().emplace_back();
    ++size_;
    return item;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  Item& operator[](std::size_t i) { return chunks_[i / kChunkItems][i % kChunkItems]; }
  const Item& operator[](std::size_t i) const { return chunks_[i / kChunkItems][i % kChunkItems]; }
  const Item& at(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("ChunkedList::at");
    return (*this)[i];
  }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size_}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  std::vector<std::vector<Item>> chunks_;
  std::size_t size_ = 0;
};

}  // namespace dlg
