// Stored texts: owned copies of short texts (0 to 255 characters) kept for
// the whole run. A script can hold hundreds of thousands of them, so each is
// sized to its content: one length byte and its characters, packed into
// large blocks of a TextStore, and referred to by one pointer.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "common/short_string.h"

namespace dlg {

class StoredText {
 public:
  // The empty text; never absent.
  StoredText() : data_(kEmpty) {}

  std::string_view View() const {
    return {data_ + 1, static_cast<unsigned char>(data_[0])};
  }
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

// Owns the characters of every StoredText it makes.
class TextStore {
 public:
  // An owned copy of the first 255 characters of `text`. Inline: a script
  // stores a text or two for every line it has.
  StoredText Store(std::string_view text) {
    if (text.empty()) return StoredText();
    if (text.size() > kShortStringMax) text = text.substr(0, kShortStringMax);
    const std::size_t need = text.size() + 1;
    if (capacity_ - used_ < need) StartBlock();
    char* copy = blocks_.back().get() + used_;
    copy[0] = static_cast<char>(text.size());
    std::memcpy(copy + 1, text.data(), text.size());
    used_ += need;
    return StoredText(copy);
  }

 private:
  void StartBlock();

  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace dlg
