// The list of the control kinds a script holds that the target library
// does not offer: the type name of the first control of each such kind, in
// order of first appearance, each followed by ", ", the whole held to
// kUnsupportedListMax characters. A load makes it as it reads; an editor
// makes it again from the controls it holds.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/short_string.h"
#include "scriptreader/kind_table.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

class UnsupportedList {
 public:
  // Adds to `list`, which lives as long as this.
  explicit UnsupportedList(std::string& list) : list_(&list) {}

  // A control of `kind` (one IsItemKind accepts) whose type name is
  // `typeName`.
  void Note(ItemKind kind, std::string_view typeName) {
    const auto index = static_cast<std::size_t>(kind);
    if (kKinds[index].supported || noted_[index]) return;
    noted_[index] = true;
    AppendCut(*list_, typeName, kUnsupportedListMax);
    AppendCut(*list_, ", ", kUnsupportedListMax);
  }

 private:
  std::string* list_;
  std::array<bool, kKinds.size()> noted_{};
};

}  // namespace dlg
