#include "designer/item_equality.h"

#include <string_view>
#include <variant>

namespace dlg {
namespace {

bool Same(StoredText a, StoredText b) { return a.View() == b.View(); }

bool Same(const TextList& a, const TextList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!Same(a[i], b[i])) return false;
  }
  return true;
}

bool SameOwn(const DialogFields& a, const DialogFields& b) {
  return a.palette == b.palette && a.windowFlags == b.windowFlags &&
         Same(a.functionName, b.functionName) && Same(a.spareText, b.spareText) &&
         Same(a.title, b.title);
}

bool SameOwn(const ButtonFields& a, const ButtonFields& b) {
  return Same(a.commandName, b.commandName) && Same(a.title, b.title) && a.command == b.command &&
         a.buttonFlags == b.buttonFlags;
}

bool SameOwn(const StaticTextFields& a, const StaticTextFields& b) {
  return a.color == b.color && Same(a.text, b.text);
}

bool SameOwn(const InputLineFields& a, const InputLineFields& b) {
  return a.maxLen == b.maxLen && a.validatorKind == b.validatorKind &&
         Same(a.validatorClass, b.validatorClass) && a.autoFill == b.autoFill &&
         Same(a.picture, b.picture) && a.rangeMin == b.rangeMin && a.rangeMax == b.rangeMax &&
         a.transfer == b.transfer && Same(a.validatorArgs, b.validatorArgs) &&
         a.charSet == b.charSet;
}

bool SameOwn(const LabelFields& a, const LabelFields& b) {
  return Same(a.text, b.text) && Same(a.linkName, b.linkName);
}

bool SameOwn(const HistoryFields& a, const HistoryFields& b) {
  return a.historyId == b.historyId && Same(a.linkName, b.linkName);
}

bool SameOwn(const NumericFields& a, const NumericFields& b) {
  return Same(a.spareText, b.spareText) && a.numArg1 == b.numArg1 && a.numArg2 == b.numArg2 &&
         a.numArg3 == b.numArg3 && a.numArg4 == b.numArg4;
}

bool SameOwn(const ClusterFields& a, const ClusterFields& b) {
  return a.itemCount == b.itemCount && a.enabledMask == b.enabledMask && Same(a.items, b.items) &&
         a.clusterFlags == b.clusterFlags && a.selRange == b.selRange && Same(a.states, b.states);
}

bool SameOwn(const ListBoxFields& a, const ListBoxFields& b) {
  return a.columns == b.columns && Same(a.scrollBarName, b.scrollBarName);
}

bool SameOwn(const MemoFields& a, const MemoFields& b) {
  return Same(a.bufferFieldName, b.bufferFieldName) && a.bufSize == b.bufSize &&
         Same(a.scrollBarName, b.scrollBarName) && Same(a.scrollBar1Name, b.scrollBar1Name);
}

bool SameOwn(const ScrollBarFields&, const ScrollBarFields&) { return true; }

}  // namespace

bool SameItem(const ScriptItem& a, const ScriptItem& b) {
  if (a.kind != b.kind || a.own.index() != b.own.index()) return false;
  if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom ||
      a.defaultOptions != b.defaultOptions || a.options != b.options ||
      a.defaultEventMask != b.defaultEventMask || a.eventMask != b.eventMask ||
      a.helpCtx != b.helpCtx || a.spareNumber != b.spareNumber) {
    return false;
  }
  if (!Same(a.typeName, b.typeName) || !Same(a.className, b.className) ||
      !Same(a.helpCtxName, b.helpCtxName) || !Same(a.dataFieldName, b.dataFieldName) ||
      !Same(a.varName, b.varName)) {
    return false;
  }
  for (std::size_t i = 0; i < a.optionIds.size(); ++i) {
    if (!Same(a.optionIds[i], b.optionIds[i])) return false;
  }
  return std::visit(
      [&](const auto& fields) {
        using Fields = std::decay_t<decltype(fields)>;
        return SameOwn(fields, std::get<Fields>(b.own));
      },
      a.own);
}

}  // namespace dlg
