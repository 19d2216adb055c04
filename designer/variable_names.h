// Names a new or pasted control may take: Pascal ignores the case of
// letters, so names are told apart by their upper-cased form.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "designer/document.h"

namespace dlg {

// Names that need no uniqueness: none, or the general variable every
// generated function declares and any control may be put in.
bool IsSharedName(std::string_view name);

class NameSet {
 public:
  // The variable names in use in `document`: its controls', the dialog's,
  // and the names the generated function declares itself.
  static NameSet VariablesOf(const Document& document);
  // The data-record fields of `document`'s controls.
  static NameSet DataFieldsOf(const Document& document);

  bool Contains(std::string_view name) const;
  void Add(std::string_view name);
  // `name` when it is shared or still free, else its leading part without
  // trailing digits followed by the smallest number that is free. The name
  // returned is added to the set.
  std::string Claim(std::string_view name);

 private:
  std::unordered_set<std::string> upper_;
};

}  // namespace dlg
