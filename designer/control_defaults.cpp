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
  std::string_view varStem;  // empty: the control needs no variable
  int width;
  int height;
};

// Labels and histories are inserted straight into the dialog and never put
// in a variable, so like the designer's own files they get no name (one
// would only declare a variable that nothing uses).
constexpr KindDefaults kDefaults[] = {
    {"Dialog", 40, 12},
    {"Button", 10, 2},
    {"Text", 10, 1},
    {"ColourText", 10, 1},
    {"InputLine", 20, 1},
    {"", 10, 1},
    {"", 3, 1},
    {"NumberDial", 10, 1},
    {"CheckBoxes", 14, 2},
    {"RadioButtons", 14, 2},
    {"StateBoxes", 14, 2},
    {"ListBox", 20, 5},
    {"Memo", 30, 5},
    {"ScrollBar", 1, 5},
};
static_assert(std::size(kDefaults) == kKinds.size());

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

DocItem NewControl(Document& document, ItemKind kind, int column, int row) {
  const KindDefaults& d = kDefaults[kind];
  ScriptItem item = MakeItem(kind);
  item.typeName = document.Keep(KindOf(kind).typeName);
  item.className = document.Keep(KindOf(kind).className);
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
    case kLabelKind: {
      auto& own = item.As<LabelFields>();
      own.text = document.Keep("Label");
      own.linkName = document.Keep(LastNamed(document, LabelCanName));
      break;
    }
    case kHistoryKind: {
      auto& own = item.As<HistoryFields>();
      own.historyId = 1;
      own.linkName =
          document.Keep(LastNamed(document, [](ItemKind k) { return k == kInputLineKind; }));
      break;
    }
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
    case kListBoxKind:
      item.As<ListBoxFields>().columns = 1;
      break;
    case kMemoKind:
      item.As<MemoFields>().bufSize = 256;
      break;
    default:  // a scroll bar has no own fields
      break;
  }
  DocItem entry{item, nullptr};
  if (!clusterItems.empty()) entry = document.WithClusterItems(entry, clusterItems);
  return entry;
}

}  // namespace dlg
