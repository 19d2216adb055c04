#include <algorithm>

#include "common/short_string.h"
#include "common/text_case.h"
#include "designer/problem_lines.h"
#include "designer/text_fit.h"
#include "generator/emitter_parts.h"
#include "generator/writer_state.h"
#include "scriptreader/kind_table.h"

namespace dlg {

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '"' || c == '\\' || byte < 0x20 || byte == 0x7F;
  });
  if (plain) return std::string(text);
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      shown += '\\';
      shown += c;
    } else if (c == '\r') {
      shown += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string QuotedText(std::string_view text) { return '"' + Escaped(text) + '"'; }

FunctionScope ScopeOf(const Document& document, const ProblemIndex& index) {
  const ScriptItem& dialog = document.Dialog();
  FunctionScope scope;
  scope.dialogVar = Cut(dialog.varName.View(), kDialogVarNameMax);
  const std::string_view function = dialog.As<DialogFields>().functionName.View();
  const std::size_t dot = function.find('.');
  scope.function = std::string(dot == std::string_view::npos ? function : function.substr(dot + 1));
  scope.control1Declared = index.Control1Declared();
  return scope;
}

std::string ProblemLines::NameOf(std::size_t i) const {
  const ScriptItem& item = At(i);
  if (i == kDialogIndex) {
    return item.varName.empty() ? "the dialog" : "the dialog " + Escaped(item.varName.View());
  }
  std::string name = "control " + std::to_string(i + 1) + " ";
  if (!item.varName.empty()) return name + Escaped(item.varName.View());
  return name + "(" + Escaped(item.typeName.View()) + ")";
}

void ProblemLines::Report(const std::string& what) {
  // Most items have no problem: their name is made for the first one.
  if (name_.empty()) name_ = NameOf(i_);
  std::string text;
  text.reserve(name_.size() + 2 + what.size());
  text += name_;
  text += ": ";
  text += what;
  out_->push_back({i_, std::move(text)});
}

void ProblemLines::Of(std::size_t i, std::vector<Problem>& out) {
  i_ = i;
  out_ = &out;
  name_.clear();
  if (i == kDialogIndex) {
    CheckDialogNames();
    return;
  }
  CheckKind();
  CheckControlNames();
  CheckPlace();
  CheckOverlaps();
  CheckTextFit();
  CheckHotKeys();
}

void ProblemLines::CheckKind() {
  const ItemKind kind = At(i_).kind;
  if (KindOf(kind).supported) return;
  Report("the target library does not offer its kind (" + std::to_string(kind) + ", " +
         std::string(KindOf(kind).description) + ")");
}

// A link is to a control made before, and put in its variable: a label or
// a history list is in none.
void ProblemLines::CheckLink(std::string_view field, std::string_view name) {
  auto prefix = [&] { return std::string(field) + " " + QuotedText(name); };
  std::size_t unassigned = kDialogIndex;
  if (!name.empty()) {
    for (const std::size_t j : index_.WithVariable(name)) {
      if (j >= i_) break;
      if (KindOf(At(j).kind).hasVariable) return;
      if (unassigned == kDialogIndex) unassigned = j;
    }
  }
  if (unassigned != kDialogIndex) {
    Report(prefix() + " names " + NameOf(unassigned) + ", a " +
           std::string(KindOf(At(unassigned).kind).description) +
           ", which the source puts in no variable");
    return;
  }
  Report(prefix() + " names no control created before it");
}

// A memo names a scroll bar in `field` and passes `variable`, which holds
// the last of `holders` before it.
void ProblemLines::CheckPassedScrollBar(std::string_view field, std::string_view name,
                                        std::string_view variable,
                                        const std::vector<std::size_t>& holders) {
  const std::string passes = std::string(field) + " " + QuotedText(name) +
                             " names a scroll bar, so it passes " + std::string(variable);
  const auto after = std::lower_bound(holders.begin(), holders.end(), i_);
  if (after == holders.begin()) {
    Report(passes + ", but no control before it is put in " + std::string(variable));
    return;
  }
  const std::size_t bar = *(after - 1);
  if (At(bar).kind != kScrollBarKind) {
    Report(passes + ", which holds " + NameOf(bar) + ", a " +
           std::string(KindOf(At(bar).kind).description));
  }
}

void ProblemLines::CheckPlace() {
  const ScriptItem& dialog = document_.Dialog();
  const ScriptItem& c = At(i_);
  // Inside the frame: the first and last column and row are the frame's.
  const int width = dialog.right - dialog.left;
  const int height = dialog.bottom - dialog.top;
  if (c.left >= 1 && c.top >= 1 && c.right <= width - 1 && c.bottom <= height - 1) return;
  // The same words for every control outside: made once for the list.
  if (outside_.empty()) {
    outside_ = "lies outside the dialog's interior (columns 1 to " + std::to_string(width - 2) +
               ", rows 1 to " + std::to_string(height - 2) + ")";
  }
  Report(outside_);
}

// Said once for each control, naming the first it overlaps: a pile of n
// controls is n lines, not n * n.
void ProblemLines::CheckOverlaps() {
  const EarlierOverlaps overlaps = index_.Places().EarlierOf(i_, CellBoundsOf(At(i_)));
  const std::size_t others = overlaps.count;
  if (others == 0) return;
  // Controls piled at one place all name the same first one.
  if (overlapped_ != overlaps.first) {
    overlapped_ = overlaps.first;
    overlappedName_ = NameOf(overlaps.first);
  }
  std::string what = "overlaps " + overlappedName_;
  if (others == 2) what += " and 1 other control";
  if (others > 2) what += " and " + std::to_string(others - 1) + " other controls";
  Report(what);
}

void ProblemLines::CheckTextFit() {
  const ScriptItem& c = At(i_);
  const int w = c.right - c.left;
  const int h = c.bottom - c.top;
  auto tooLong = [&](std::string_view text, const std::string& need) {
    Report("text " + QuotedText(text) + " is longer than the control: " + need);
  };
  auto columns = [](int needed, int has) {
    return "it needs " + std::to_string(needed) + " columns, the control shows " +
           std::to_string(std::max(has, 0));
  };
  if (KindOf(c.kind).cluster != ClusterForm::kNone) {
    CheckClusterFit(w, h);
    return;
  }
  switch (c.kind) {
    case kButtonKind: {
      const std::string_view title = c.As<ButtonFields>().title.View();
      if (IsOptionButtonClass(c.className.View()) || IsTextExpression(title)) return;
      // The face leaves a column for the shadow; a left-justified title
      // starts one column in.
      const int face = w >= 2 && h >= 2 ? w - 1 : w;
      const int indent = (c.As<ButtonFields>().buttonFlags & 2) != 0 ? 1 : 0;
      if (indent + HotTextWidth(title) > face) {
        tooLong(title, columns(indent + HotTextWidth(title), face));
      }
      return;
    }
    case kStaticTextKind:
    case kColorTextKind: {
      const std::string_view text = c.As<StaticTextFields>().text.View();
      if (IsStaticTextExpression(text)) return;
      const int rows = StaticTextRows(text, w, std::max(h, 0) + 1);
      if (rows > h) {
        tooLong(text, "it needs more than " + std::to_string(std::max(h, 0)) +
                          (h == 1 ? " row" : " rows") + " at " + std::to_string(std::max(w, 0)) +
                          " columns");
      }
      return;
    }
    case kLabelKind: {
      const std::string_view text = c.As<LabelFields>().text.View();
      if (IsTextExpression(text)) return;
      if (1 + HotTextWidth(text) > w) tooLong(text, columns(1 + HotTextWidth(text), w));
      return;
    }
    default:  // the other kinds show no text of their own
      return;
  }
}

// Items run down the rows, then on in a next column six cells after the
// widest text of the one before; each text follows its box's 5 cells.
void ProblemLines::CheckClusterFit(int w, int h) {
  const TextList& items = At(i_).As<ClusterFields>().items;
  if (items.empty()) return;
  if (h <= 0) {
    Report("has no row for its items");
    return;
  }
  int columnX = 0;
  int columnWidth = 0;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0 && k % static_cast<std::size_t>(h) == 0) {
      columnX += columnWidth + 6;
      columnWidth = 0;
    }
    const int textWidth = HotTextWidth(items[k].View());
    columnWidth = std::max(columnWidth, textWidth);
    if (columnX + 5 + textWidth > w) {
      Report("text " + QuotedText(items[k].View()) + " is longer than the control: it needs " +
             std::to_string(columnX + 5 + textWidth) + " columns, the control shows " +
             std::to_string(std::max(w, 0)));
      return;
    }
  }
}

void ProblemLines::CheckHotKeys() {
  std::string own;  // the keys met so far in this control
  std::vector<std::string_view> ownTexts;
  for (const auto& [key, text] : HotKeysOf(At(i_))) {
    if (const std::size_t at = own.find(key); at != std::string::npos) {
      Report("hot key " + std::string(1, key) + " of " + QuotedText(text) +
             " is also the hot key of its item " + QuotedText(ownTexts[at]));
      continue;
    }
    own += key;
    ownTexts.push_back(text);
    const std::vector<std::size_t>& owners = index_.WithHotKey(key);
    if (!owners.empty() && owners.front() < i_) {
      Report("hot key " + std::string(1, key) + " of " + QuotedText(text) +
             " is also the hot key of " + NameOf(owners.front()));
    }
  }
}

}  // namespace dlg
