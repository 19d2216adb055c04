#include "common/stored_text.h"

#include <cstring>

#include "common/short_string.h"

namespace dlg {
namespace {
constexpr std::size_t kBlockSize = 1 << 20;
}

StoredText TextStore::Store(std::string_view text) {
  if (text.empty()) return StoredText();
  if (text.size() > kShortStringMax) text = text.substr(0, kShortStringMax);
  const std::size_t need = text.size() + 1;
  if (blocks_.empty() || capacity_ - used_ < need) {
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
    used_ = 0;
    capacity_ = kBlockSize;
  }
  char* copy = blocks_.back().get() + used_;
  copy[0] = static_cast<char>(text.size());
  std::memcpy(copy + 1, text.data(), text.size());
  used_ += need;
  return StoredText(copy);
}

}  // namespace dlg
