#include "designer/control_defaults.h"

#include <string>
#include <vector>

#include "designer/variable_names.h"

namespace dlg {
namespace {

struct KindDefaults {
  std::string_view name;       // shown in the widget box
  std::string_view typeName;
  std::string_view className;
  std::string_view varStem;    // empty: the control needs no variable
  int width;
  int height;
};

// Labels and histories are inserted straight into the dialog and never put
// in a variable, so like the designer's own files they get no name (one
// would only declare a variable that nothing uses).
constexpr KindDefaults kDefaults[] = {
    {"dialog", "TDialog", "PDialog", "Dialog", 40, 12},
    {"button", "TButton", "PButton", "Button", 10, 2},
    {"static text", "TStaticText", "PStaticText", "Text", 10, 1},
    {"coloured text", "TColourText", "PStaticText", "ColourText", 10, 1},
    {"input line", "TInputLine", "PInputLine", "InputLine", 20, 1},
    {"label", "TLabel", "PLabel", "", 10, 1},
    {"history", "THistory", "PHistory", "", 3, 1},
    {"number dial", "TNumberDial", "PNumberDial", "NumberDial", 10, 1},
    {"check boxes", "TCheckBoxes", "PCheckBoxes", "CheckBoxes", 14, 2},
    {"radio buttons", "TRadioButtons", "PRadioButtons", "RadioButtons", 14, 2},
    {"multi-state boxes", "TMultiCheckBoxes", "PMultiCheckBoxes", "StateBoxes", 14, 2},
    {"list box", "TListBox", "PListBox", "ListBox", 20, 5},
    {"memo", "TMemo", "PMemo", "Memo", 30, 5},
    {"scroll bar", "TScrollBar", "PScrollBar", "ScrollBar", 1, 5},
};

constexpr std::uint8_t kNoValidator = 255;
constexpr std::uint16_t kTwoBitsFlags = 0x0203;  // cfTwoBits: up to four states an item
constexpr std::uint8_t kColourAttribute = 0x1E;  // yellow on blue

bool LabelCanName(ItemKind kind) {
  return kind != kLabelKind && kind != kHistoryKind && kind != kStaticTextKind &&
         kind != kColorTextKind;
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

std::string_view KindName(ItemKind kind) {
  if (kind < kDialogKind || kind > kLastControlKind) return "unknown kind";
  return kDefaults[kind].name;
}

DocItem NewControl(Document& document, ItemKind kind, int column, int row) {
  const KindDefaults& d = kDefaults[kind];
  ScriptItem item;
  item.kind = kind;
  item.typeName = document.Keep(d.typeName);
  item.className = document.Keep(d.className);
  item.left = static_cast<std::int16_t>(column);
  item.top = static_cast<std::int16_t>(row);
  item.right = static_cast<std::int16_t>(column + d.width);
  item.bottom = static_cast<std::int16_t>(row + d.height);
  if (!d.varStem.empty()) {
    NameSet names = NameSet::VariablesOf(document);
    item.varName = document.Keep(names.Claim(std::string(d.varStem) + "1"));
  }

  std::vector<std::string_view> clusterItems;
  switch (kind) {
    case kButtonKind: {
      auto& own = item.own.emplace<ButtonFields>();
      own.commandName = document.Keep("cmOK");
      own.title = document.Keep("Button");
      break;
    }
    case kStaticTextKind:
    case kColorTextKind: {
      auto& own = item.own.emplace<StaticTextFields>();
      own.color = kind == kColorTextKind ? kColourAttribute : 0;
      own.text = document.Keep("Text");
      break;
    }
    case kInputLineKind: {
      auto& own = item.own.emplace<InputLineFields>();
      own.maxLen = 20;
      own.validatorKind = kNoValidator;
      break;
    }
    case kLabelKind: {
      auto& own = item.own.emplace<LabelFields>();
      own.text = document.Keep("Label");
      own.linkName = document.Keep(LastNamed(document, LabelCanName));
      break;
    }
    case kHistoryKind: {
      auto& own = item.own.emplace<HistoryFields>();
      own.historyId = 1;
      own.linkName =
          document.Keep(LastNamed(document, [](ItemKind k) { return k == kInputLineKind; }));
      break;
    }
    case kNumericKind: {
      auto& own = item.own.emplace<NumericFields>();
      own.numArg3 = 100;
      own.numArg4 = 1;
      break;
    }
    case kCheckBoxesKind:
    case kRadioButtonsKind:
    case kMultiStateKind: {
      auto& own = item.own.emplace<ClusterFields>();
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
    case kListBoxKind:
      item.own.emplace<ListBoxFields>().columns = 1;
      break;
    case kMemoKind:
      item.own.emplace<MemoFields>().bufSize = 256;
      break;
    default:
      item.own.emplace<ScrollBarFields>();
      break;
  }
  DocItem entry{item, nullptr};
  if (!clusterItems.empty()) entry = document.WithClusterItems(entry, clusterItems);
  return entry;
}

}  // namespace dlg
