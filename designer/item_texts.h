// Every text field of an item, common and own, visited in one place: what
// copies an item into another store, compares two items or renames
// controls goes through here, so a field is never forgotten by one of them.
// A cluster's item texts are a list of their own and are not visited.
#pragma once

#include <type_traits>
#include <variant>

#include "common/stored_text.h"
#include "scriptreader/script_item.h"

namespace dlg {

// Calls `visit` with each own text of `fields` (StoredText& or const&).
template <typename Fields, typename Visit>
void ForEachOwnText(Fields& fields, Visit&& visit) {
  using F = std::remove_const_t<Fields>;
  if constexpr (std::is_same_v<F, DialogFields>) {
    visit(fields.functionName);
    visit(fields.spareText);
    visit(fields.title);
  } else if constexpr (std::is_same_v<F, ButtonFields>) {
    visit(fields.commandName);
    visit(fields.title);
  } else if constexpr (std::is_same_v<F, StaticTextFields>) {
    visit(fields.text);
  } else if constexpr (std::is_same_v<F, InputLineFields>) {
    visit(fields.validatorClass);
    visit(fields.picture);
    visit(fields.validatorArgs);
  } else if constexpr (std::is_same_v<F, LabelFields> || std::is_same_v<F, HistoryFields>) {
    if constexpr (std::is_same_v<F, LabelFields>) visit(fields.text);
    visit(fields.linkName);
  } else if constexpr (std::is_same_v<F, NumericFields>) {
    visit(fields.spareText);
  } else if constexpr (std::is_same_v<F, ClusterFields>) {
    visit(fields.states);
  } else if constexpr (std::is_same_v<F, ListBoxFields>) {
    visit(fields.scrollBarName);
  } else if constexpr (std::is_same_v<F, MemoFields>) {
    visit(fields.bufferFieldName);
    visit(fields.scrollBarName);
    visit(fields.scrollBar1Name);
  }
}

// Calls `visit` with each text of `item` (a ScriptItem, const or not).
template <typename Item, typename Visit>
void ForEachText(Item& item, Visit&& visit) {
  visit(item.typeName);
  visit(item.className);
  for (auto& id : item.optionIds) visit(id);
  visit(item.helpCtxName);
  visit(item.dataFieldName);
  visit(item.varName);
  std::visit([&](auto& fields) { ForEachOwnText(fields, visit); }, item.own);
}

}  // namespace dlg
