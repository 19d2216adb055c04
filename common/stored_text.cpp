#include "common/stored_text.h"

namespace dlg {
namespace {
constexpr std::size_t kBlockSize = 1 << 20;
}

void TextStore::StartBlock() {
  blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
  used_ = 0;
  capacity_ = kBlockSize;
}

}  // namespace dlg
