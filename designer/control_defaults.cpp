#include "designer/control_defaults.h"

#include <iterator>
#include <string>
#include <vector>

#include "designer/variable_names.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// What the kind table leaves to the designer: the stem of a new control's
// variable name and the size it starts with.
struct KindDefaults {
  ItemKind kind;
  std::string_view varStem;  // empty for a kind without a variable
  int width;
  int height;
};

// Labels and history lists are inserted straight into the dialog and never
// put in a variable, so like the designer's own files they get no name (one
// would only declare a variable that nothing uses).
constexpr KindDefaults kDefaults[] = {
    {kDialogKind, "Dialog", 40, 12},
    {kButtonKind, "Button", 10, 2},
    {kStaticTextKind, "Text", 10, 1},
    {kColorTextKind, "ColourText", 10, 1},
    {kInputLineKind, "InputLine", 20, 1},
    {kLabelKind, "", 10, 1},
    {kHistoryKind, "", 3, 1},
    {kNumericKind, "NumberDial", 10, 1},
    {kCheckBoxesKind, "CheckBoxes", 14, 2},
    {kRadioButtonsKind, "RadioButtons", 14, 2},
    {kMultiStateKind, "StateBoxes", 14, 2},
    {kListBoxKind, "ListBox", 20, 5},
    {kMemoKind, "Memo", 30, 5},
    {kScrollBarKind, "ScrollBar", 1, 5},
};
static_assert(InKindOrder(kDefaults));
static_assert([] {
  for (const KindDefaults& d : kDefaults) {
    if (d.varStem.empty() == KindOf(d.kind).hasVariable) return false;
  }
  return true;
}());

constexpr std::uint8_t kNoValidator = 255;
constexpr std::uint16_t kTwoBitsFlags = 0x0203;  // cfTwoBits: up to four states an item
constexpr std::uint8_t kColourAttribute = 0x1E;  // yellow on blue

// What a new control of `kind` links to first: a history list serves an
// input line; a label any control that has a variable and takes the focus
// (no static text).
bool LinksFirstTo(ItemKind kind, ItemKind target) {
  if (kind == kHistoryKind) return target == kInputLineKind;
  return KindOf(target).hasVariable && target != kStaticTextKind && target != kColorTextKind;
}

// The name of the last control before the end of `document` that `wanted`
// accepts, or the empty text.
template <typename Wanted>
std::string_view LastNamed(const Document& document, Wanted wanted) {
  for (std::size_t i = document.Size(); i-- > 0;) {
    const ScriptItem& control = document.Control(i);
    if (!control.varName.empty() && wanted(control.kind)) return control.varName.View();
  }
  return {};
}

}  // namespace

DocItem NewControl(Document& document, ItemKind kind, int column, int row, std::size_t beside) {
  const KindDefaults& d = kDefaults[kind];
  ScriptItem item = MakeItem(kind);
  item.typeName = document.Keep(KindOf(kind).typeName);
  item.className = document.Keep(KindOf(kind).className);
  item.left = static_cast<std::int16_t>(column);
  item.top = static_cast<std::int16_t>(row);
  item.right = static_cast<std::int16_t>(column + d.width);
  item.bottom = static_cast<std::int16_t>(row + d.height);
  if (KindOf(kind).hasVariable) {
    NameSet names = NameSet::VariablesOf(document);
    item.varName = document.Keep(names.Claim(std::string(d.varStem) + "1"));
  }

  std::vector<std::string_view> clusterItems;
  switch (kind) {
    case kButtonKind: {
      auto& own = item.As<ButtonFields>();
      own.commandName = document.Keep("cmOK");
      own.title = document.Keep("Button");
      break;
    }
    case kStaticTextKind:
    case kColorTextKind: {
      auto& own = item.As<StaticTextFields>();
      own.color = kind == kColorTextKind ? kColourAttribute : 0;
      own.text = document.Keep("Text");
      break;
    }
    case kInputLineKind: {
      auto& own = item.As<InputLineFields>();
      own.maxLen = 20;
      own.validatorKind = kNoValidator;
      break;
    }
    case kLabelKind: item.As<LabelFields>().text = document.Keep("Label"); break;
    case kHistoryKind: item.As<HistoryFields>().historyId = 1; break;
    case kNumericKind: {
      auto& own = item.As<NumericFields>();
      own.numArg3 = 100;
      own.numArg4 = 1;
      break;
    }
    case kCheckBoxesKind:
    case kRadioButtonsKind:
    case kMultiStateKind: {
      auto& own = item.As<ClusterFields>();
      own.itemCount = 2;
      own.enabledMask = -1;
      clusterItems = {"Item 1", "Item 2"};
      if (kind == kMultiStateKind) {
        own.clusterFlags = kTwoBitsFlags;
        own.selRange = 3;
        own.states = document.Keep(" +-");
      }
      break;
    }
    case kListBoxKind: item.As<ListBoxFields>().columns = 1; break;
    case kMemoKind: item.As<MemoFields>().bufSize = 256; break;
    case kScrollBarKind:  // no own fields to fill
      break;
  }
  // A field the source names a control by must name one; one that may be
  // empty starts empty.
  if (const FieldInfo* link = NamingField(kind); link && link->role == FieldRole::kLink) {
    auto wanted = [kind](ItemKind target) { return LinksFirstTo(kind, target); };
    std::string_view target = LastNamed(document, wanted);
    if (beside < document.Size()) {
      const ScriptItem& chosen = document.Control(beside);
      if (!chosen.varName.empty() && wanted(chosen.kind)) target = chosen.varName.View();
    }
    link->setText(item, document.Keep(target));
  }
  DocItem entry{item, nullptr};
  if (!clusterItems.empty()) entry = document.WithClusterItems(entry, clusterItems);
  return entry;
}

}  // namespace dlg
