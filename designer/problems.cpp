#include "designer/problems.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/text_case.h"
#include "designer/overlaps.h"
#include "designer/text_fit.h"
#include "designer/variable_names.h"
#include "generator/emitter_parts.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// A text as a script writes it inside its quotes (a backslash before a
// quote or a backslash, a CR as \n), and any other control character in
// hexadecimal, so that every problem stays on its one line.
std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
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

std::string Quoted(std::string_view text) { return '"' + Escaped(text) + '"'; }

// "control 3 AgeLine", or "control 4 (TLabel)" for a control without a name.
std::string NameOf(const Document& document, std::size_t index) {
  const ScriptItem& control = document.Control(index);
  std::string name = "control " + std::to_string(index + 1) + " ";
  if (!control.varName.empty()) return name + Escaped(control.varName.View());
  return name + "(" + Escaped(control.typeName.View()) + ")";
}

// A kind without a variable never becomes what Control or Control1 holds.
bool AssignsItsVariable(ItemKind kind) { return KindOf(kind).hasVariable; }

class ProblemFinder {
 public:
  explicit ProblemFinder(const Document& document) : document_(document) {}

  std::vector<Problem> Find() {
    for (std::size_t i = 0; i < document_.Size(); ++i) CheckKind(i);
    CheckNames();
    CheckDataFields();
    CheckLinks();
    CheckPlaces();
    for (std::size_t i = 0; i < document_.Size(); ++i) CheckTextFits(i);
    CheckHotKeys();
    // By control, and for each in the order found: the checks ran one after
    // the other.
    std::vector<std::size_t> next(document_.Size() + 1, 0);
    for (const Problem& problem : problems_) ++next[problem.control + 1];
    for (std::size_t i = 1; i < next.size(); ++i) next[i] += next[i - 1];
    std::vector<Problem> ordered(problems_.size());
    for (Problem& problem : problems_) ordered[next[problem.control]++] = std::move(problem);
    return ordered;
  }

 private:
  const ScriptItem& At(std::size_t i) const { return document_.Control(i); }

  // NameOf, made once for each control that needs it.
  const std::string& Name(std::size_t i) {
    if (names_.empty()) names_.resize(document_.Size());
    if (names_[i].empty()) names_[i] = NameOf(document_, i);
    return names_[i];
  }

  void Report(std::size_t i, const std::string& what) {
    std::string text = Name(i);
    text += ": ";
    text += what;
    problems_.push_back({i, std::move(text)});
  }

  void CheckKind(std::size_t i) {
    const ItemKind kind = At(i).kind;
    if (KindOf(kind).supported) return;
    Report(i, "the target library does not offer its kind (" + std::to_string(kind) + ", " +
                  std::string(KindOf(kind).description) + ")");
  }

  // As the generator decides it: every memo that names a second scroll bar
  // passes Control1, so the function declares it whether or not the memo
  // has data.
  bool Control1Declared() const {
    for (std::size_t i = 0; i < document_.Size(); ++i) {
      if (At(i).kind == kMemoKind && !At(i).As<MemoFields>().scrollBar1Name.empty()) return true;
    }
    return false;
  }

  void CheckNames() {
    const std::string_view dialogName = document_.Dialog().varName.View();
    const bool control1Declared = Control1Declared();
    std::unordered_map<std::string, std::size_t> firstWith;  // upper-cased name to control
    for (std::size_t i = 0; i < document_.Size(); ++i) {
      const std::string_view name = At(i).varName.View();
      if (!IsSharedName(name)) {
        const auto [first, isNew] = firstWith.emplace(UpperCased(name), i);
        if (!isNew) {
          Report(i,
                 "variable name " + Quoted(name) + " is also the name of " + Name(first->second));
        }
      }
      if (name.empty()) continue;
      if (EqualIgnoringCase(name, dialogName)) {
        Report(i, "variable name " + Quoted(name) + " is the dialog's variable");
      }
      if (EqualIgnoringCase(name, "R")) {
        Report(i, "variable name " + Quoted(name) + " is the rectangle variable R");
      }
      if (EqualIgnoringCase(name, "Control1") && !control1Declared &&
          AssignsItsVariable(At(i).kind)) {
        Report(i,
               "variable Control1 is not declared: only a memo that names a second scroll "
               "bar declares it");
      }
    }
  }

  // The fields each control adds to the data record, as the generator
  // writes them.
  void CheckDataFields() {
    std::unordered_map<std::string, std::size_t> firstWith;
    auto field = [&](std::size_t i, std::string_view name) {
      if (name.empty()) return;
      const auto [first, isNew] = firstWith.emplace(UpperCased(name), i);
      if (isNew) return;
      const std::string where =
          first->second == i ? "another of its fields" : "a field of " + Name(first->second);
      Report(i, "data field " + Quoted(name) + " is also " + where);
    };
    for (std::size_t i = 0; i < document_.Size(); ++i) {
      const ScriptItem& control = At(i);
      if (!control.dataFieldName.empty() && KindOf(control.kind).hasData) {
        ForEachDataField(control, [&](const FieldInfo&, StoredText name) { field(i, name.View()); });
      } else if (IsOptionButtonClass(control.className.View())) {
        field(i, control.optionIds[2].View());
      }
    }
  }

  // One walk in creation order, knowing the names made so far and what
  // the general variables hold at each control.
  void CheckLinks() {
    std::unordered_set<std::string> named;  // upper-cased
    std::size_t inControl = kDialogIndex;
    std::size_t inControl1 = kDialogIndex;
    for (std::size_t i = 0; i < document_.Size(); ++i) {
      const ScriptItem& control = At(i);
      auto link = [&](std::string_view what, std::string_view name) {
        if (!name.empty() && named.contains(UpperCased(name))) return;
        Report(i, std::string(what) + " " + Quoted(name) + " names no control created before it");
      };
      ForEachLinkField(control.kind, [&](const FieldInfo& field) {
        const std::string_view name = field.text(control).View();
        if (field.role == FieldRole::kLink) link("link", name);
        if (field.role == FieldRole::kOptionalLink && !name.empty()) link("scroll bar", name);
      });
      // The general variable a memo passes for each scroll bar it names.
      if (control.kind == kMemoKind) {
        const auto& own = control.As<MemoFields>();
        if (!own.scrollBarName.empty()) CheckPassedScrollBar(i, "Control", inControl);
        if (!own.scrollBar1Name.empty()) CheckPassedScrollBar(i, "Control1", inControl1);
      }
      const std::string_view name = control.varName.View();
      if (name.empty()) continue;
      named.insert(UpperCased(name));
      if (AssignsItsVariable(control.kind) && EqualIgnoringCase(name, "Control")) inControl = i;
      if (AssignsItsVariable(control.kind) && EqualIgnoringCase(name, "Control1")) inControl1 = i;
    }
  }

  // A memo passes `variable`, which holds `bar` (kDialogIndex: nothing yet).
  void CheckPassedScrollBar(std::size_t i, std::string_view variable, std::size_t bar) {
    const std::string passes = "names a scroll bar, so it passes " + std::string(variable);
    if (bar == kDialogIndex) {
      Report(i, passes + ", but no control before it is put in " + std::string(variable));
    } else if (At(bar).kind != kScrollBarKind) {
      Report(i, passes + ", which holds " + Name(bar) + ", a " +
                    std::string(KindOf(At(bar).kind).description));
    }
  }

  void CheckPlaces() {
    const ScriptItem& dialog = document_.Dialog();
    // Inside the frame: the first and last column and row are the frame's.
    const int width = dialog.right - dialog.left;
    const int height = dialog.bottom - dialog.top;
    for (std::size_t i = 0; i < document_.Size(); ++i) {
      const ScriptItem& c = At(i);
      if (c.left >= 1 && c.top >= 1 && c.right <= width - 1 && c.bottom <= height - 1) continue;
      Report(i, "lies outside the dialog's interior (columns 1 to " + std::to_string(width - 2) +
                    ", rows 1 to " + std::to_string(height - 2) + ")");
    }
    CheckOverlaps();
  }

  // Said once for each control, naming the first it overlaps: a pile of n
  // controls is n lines, not n * n.
  void CheckOverlaps() {
    const std::vector<EarlierOverlaps> overlaps = FindEarlierOverlaps(document_);
    for (std::size_t i = 0; i < overlaps.size(); ++i) {
      const std::size_t others = overlaps[i].count;
      if (others == 0) continue;
      std::string what = "overlaps " + Name(overlaps[i].first);
      if (others == 2) what += " and 1 other control";
      if (others > 2) what += " and " + std::to_string(others - 1) + " other controls";
      Report(i, what);
    }
  }

  void TooLong(std::size_t i, std::string_view text, const std::string& need) {
    Report(i, "text " + Quoted(text) + " is longer than the control: " + need);
  }

  void CheckTextFits(std::size_t i) {
    const ScriptItem& c = At(i);
    const int w = c.right - c.left;
    const int h = c.bottom - c.top;
    auto columns = [](int needed, int has) {
      return "it needs " + std::to_string(needed) + " columns, the control shows " +
             std::to_string(std::max(has, 0));
    };
    if (KindOf(c.kind).cluster != ClusterForm::kNone) {
      CheckClusterFit(i, w, h);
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
        if (indent + HotTextWidth(title) > face)
          TooLong(i, title, columns(indent + HotTextWidth(title), face));
        return;
      }
      case kStaticTextKind:
      case kColorTextKind: {
        const std::string_view text = c.As<StaticTextFields>().text.View();
        if (IsStaticTextExpression(text)) return;
        const int rows = StaticTextRows(text, w, std::max(h, 0) + 1);
        if (rows > h) {
          TooLong(i, text,
                  "it needs more than " + std::to_string(std::max(h, 0)) +
                      (h == 1 ? " row" : " rows") + " at " + std::to_string(std::max(w, 0)) +
                      " columns");
        }
        return;
      }
      case kLabelKind: {
        const std::string_view text = c.As<LabelFields>().text.View();
        if (IsTextExpression(text)) return;
        if (1 + HotTextWidth(text) > w) TooLong(i, text, columns(1 + HotTextWidth(text), w));
        return;
      }
      default:
        return;
    }
  }

  // Items run down the rows, then on in a next column six cells after the
  // widest text of the one before; each text follows its box's 5 cells.
  void CheckClusterFit(std::size_t i, int w, int h) {
    const TextList& items = At(i).As<ClusterFields>().items;
    if (items.empty()) return;
    if (h <= 0) {
      Report(i, "has no row for its items");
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
        TooLong(i, items[k].View(),
                "it needs " + std::to_string(columnX + 5 + textWidth) +
                    " columns, the control shows " + std::to_string(std::max(w, 0)));
        return;
      }
    }
  }

  // The hot keys a control answers to in the dialog: a button's, a
  // label's, a cluster's items'.
  std::vector<std::pair<char, std::string_view>> HotKeys(std::size_t i) const {
    std::vector<std::pair<char, std::string_view>> keys;
    const ScriptItem& c = At(i);
    auto add = [&](std::string_view text) {
      if (IsTextExpression(text)) return;
      if (const char key = HotKeyOf(text); key != 0) keys.emplace_back(key, text);
    };
    if (KindOf(c.kind).cluster != ClusterForm::kNone) {
      for (StoredText item : c.As<ClusterFields>().items) add(item.View());
    } else if (c.kind == kButtonKind) {
      if (!IsOptionButtonClass(c.className.View())) add(c.As<ButtonFields>().title.View());
    } else if (c.kind == kLabelKind) {
      add(c.As<LabelFields>().text.View());
    }
    return keys;
  }

  void CheckHotKeys() {
    std::unordered_map<char, std::size_t> owner;  // the first control with the key
    for (std::size_t i = 0; i < document_.Size(); ++i) {
      std::unordered_map<char, std::string_view> own;
      for (const auto& [key, text] : HotKeys(i)) {
        const auto [firstHere, isNewHere] = own.emplace(key, text);
        if (!isNewHere) {
          Report(i, "hot key " + std::string(1, key) + " of " + Quoted(text) +
                        " is also the hot key of its item " + Quoted(firstHere->second));
          continue;
        }
        const auto [first, isNew] = owner.emplace(key, i);
        if (!isNew) {
          Report(i, "hot key " + std::string(1, key) + " of " + Quoted(text) +
                        " is also the hot key of " + Name(first->second));
        }
      }
    }
  }

  const Document& document_;
  std::vector<Problem> problems_;
  std::vector<std::string> names_;
};

}  // namespace

std::vector<Problem> FindProblems(const Document& document) {
  return ProblemFinder(document).Find();
}

}  // namespace dlg
