/*
 * Keeps sets of the names a document already uses and gives out new ones that clash with none.
 * Names are stored and looked up upper-cased. Shared names (empty or Control) are never stored, so
 * any number of controls may have them.
 */
#include "designer/variable_names.h"

#include "common/short_string.h"
#include "common/text_case.h"
#include "scriptreader/kind_table.h"

namespace dlg {

bool IsSharedName(std::string_view name) {
  return name.empty() || EqualIgnoringCase(name, "Control");
}

NameSet NameSet::VariablesOf(const Document& document) {
  NameSet names;
  names.Add(document.Dialog().varName.View());
  // R and Control1 count as taken even when no control uses them, so Claim cannot give them out.
  names.Add("R");
  names.Add("Control1");
  for (std::size_t i = 0; i < document.Size(); ++i) names.Add(document.Control(i).varName.View());
  return names;
}

NameSet NameSet::DataFieldsOf(const Document& document) {
  NameSet names;
  for (std::size_t i = 0; i < document.Size(); ++i) {
    ForEachDataField(document.Control(i),
                     [&](const FieldInfo&, StoredText name) { names.Add(name.View()); });
  }
  return names;
}

bool NameSet::Contains(std::string_view name) const { return upper_.contains(UpperCased(name)); }

void NameSet::Add(std::string_view name) {
  if (!IsSharedName(name)) upper_.insert(UpperCased(name));
}

std::string NameSet::Claim(std::string_view name) {
  if (IsSharedName(name) || !Contains(name)) {
    Add(name);
    return std::string(name);
  }
  // The old digits go first: with Line9 taken, Claim tries Line1, Line2 and so on, not Line91.
  // Asked for Control1 on a set from VariablesOf, it passes over Control1 and gives Control2 if
  // that is free.
  std::string_view stem = name;
  while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.remove_suffix(1);
  for (unsigned long n = 1;; ++n) {
    const std::string number = std::to_string(n);
    // Kept within a stored text's length, the number whole.
    std::string candidate = Cut(stem, kShortStringMax - number.size()) + number;
    if (!Contains(candidate)) {
      Add(candidate);
      return candidate;
    }
  }
}

}  // namespace dlg
