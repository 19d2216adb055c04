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
  std::string shown;
  AppendEscaped(shown, text);
  return shown;
}

std::string QuotedText(std::string_view text) {
  std::string shown;
  AppendPieces(shown, Quoted{text});
  return shown;
}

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

ItemName ProblemLines::NamePartsOf(std::size_t i) const {
  const ScriptItem& item = At(i);
  return {i == kDialogIndex ? 0 : i + 1, item.varName.View(), item.typeName.View()};
}

std::string ProblemLines::NameOf(std::size_t i) const {
  std::string name;
  AppendPieces(name, NamePartsOf(i));
  return name;
}

void ProblemLines::Of(std::size_t i, std::vector<Problem>& out) {
  i_ = i;
  out_ = &out;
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
  Report("the target library does not offer its kind (", Decimal(kind), ", ",
         KindOf(kind).description, ")");
}

// A link is to a control made before, and put in its variable: a label or
// a history list is in none.
void ProblemLines::CheckLink(std::string_view field, std::string_view name) {
  std::size_t unassigned = kDialogIndex;
  if (!name.empty()) {
    // Most links name a control made just before: found there, no lookup.
    for (std::size_t j = i_; j-- > 0 && i_ - j <= kNearLinks;) {
      if (KindOf(At(j).kind).hasVariable && EqualIgnoringCase(At(j).varName.View(), name)) {
        return;
      }
    }
    for (const std::size_t j : index_.WithVariable(name)) {
      if (j >= i_) break;
      if (KindOf(At(j).kind).hasVariable) return;
      if (unassigned == kDialogIndex) unassigned = j;
    }
  }
  if (unassigned != kDialogIndex) {
    Report(field, " ", Quoted{name}, " names ", NamePartsOf(unassigned), ", a ",
           KindOf(At(unassigned).kind).description, ", which the source puts in no variable");
    return;
  }
  Report(field, " ", Quoted{name}, " names no control created before it");
}

// A memo names a scroll bar in `field` and passes `variable`, which holds
// the last of `holders` before it.
void ProblemLines::CheckPassedScrollBar(std::string_view field, std::string_view name,
                                        std::string_view variable,
                                        const std::vector<std::size_t>& holders) {
  const auto after = std::lower_bound(holders.begin(), holders.end(), i_);
  if (after == holders.begin()) {
    Report(field, " ", Quoted{name}, " names a scroll bar, so it passes ", variable,
           ", but no control before it is put in ", variable);
    return;
  }
  const std::size_t bar = *(after - 1);
  if (At(bar).kind != kScrollBarKind) {
    Report(field, " ", Quoted{name}, " names a scroll bar, so it passes ", variable,
           ", which holds ", NamePartsOf(bar), ", a ", KindOf(At(bar).kind).description);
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
  if (overlapped_ != overlaps.first) {
    overlapped_ = overlaps.first;
    overlappedName_ = NameOf(overlaps.first);
  }
  const std::string_view first = overlappedName_;
  if (others == 1) {
    Report("overlaps ", first);
  } else if (others == 2) {
    Report("overlaps ", first, " and 1 other control");
  } else {
    Report("overlaps ", first, " and ", Decimal(others - 1), " other controls");
  }
}

void ProblemLines::CheckTextFit() {
  const ScriptItem& c = At(i_);
  const int w = c.right - c.left;
  const int h = c.bottom - c.top;
  auto columns = [&](std::string_view text, int needed, int has) {
    Report("text ", Quoted{text}, " is longer than the control: it needs ", Decimal(needed),
           " columns, the control shows ", Decimal(std::max(has, 0)));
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
        columns(title, indent + HotTextWidth(title), face);
      }
      return;
    }
    case kStaticTextKind:
    case kColorTextKind: {
      const std::string_view text = c.As<StaticTextFields>().text.View();
      if (IsStaticTextExpression(text)) return;
      const int rows = StaticTextRows(text, w, std::max(h, 0) + 1);
      if (rows > h) {
        Report("text ", Quoted{text}, " is longer than the control: it needs more than ",
               Decimal(std::max(h, 0)), h == 1 ? " row" : " rows", " at ", Decimal(std::max(w, 0)),
               " columns");
      }
      return;
    }
    case kLabelKind: {
      const std::string_view text = c.As<LabelFields>().text.View();
      if (IsTextExpression(text)) return;
      if (1 + HotTextWidth(text) > w) columns(text, 1 + HotTextWidth(text), w);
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
      Report("text ", Quoted{items[k].View()}, " is longer than the control: it needs ",
             Decimal(columnX + 5 + textWidth), " columns, the control shows ",
             Decimal(std::max(w, 0)));
      return;
    }
  }
}

void ProblemLines::CheckHotKeys() {
  // The keys met so far in this control, and the text of each.
  std::string& own = ownKeys_;
  std::vector<std::string_view>& ownTexts = ownKeyTexts_;
  own.clear();
  ownTexts.clear();
  ForEachHotKey(At(i_), [&](char key, std::string_view text) {
    if (const std::size_t at = own.find(key); at != std::string::npos) {
      Report("hot key ", key, " of ", Quoted{text}, " is also the hot key of its item ",
             Quoted{ownTexts[at]});
      return;
    }
    own += key;
    ownTexts.push_back(text);
    const std::vector<std::size_t>& owners = index_.WithHotKey(key);
    if (!owners.empty() && owners.front() < i_) {
      Report("hot key ", key, " of ", Quoted{text}, " is also the hot key of ",
             NamePartsOf(owners.front()));
    }
  });
}

}  // namespace dlg
