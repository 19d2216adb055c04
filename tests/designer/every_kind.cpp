#include "tests/designer/every_kind.h"

namespace dlg {
namespace {

// Where each kind goes in a dialog of 78 by 23 cells, by kind.
struct Placed {
  ItemKind kind;
  int column;
  int row;
};
constexpr Placed kEveryKind[] = {
    {kButtonKind, 1, 1},      {kStaticTextKind, 12, 1}, {kColorTextKind, 23, 1},
    {kInputLineKind, 1, 4},   {kLabelKind, 22, 4},      {kHistoryKind, 33, 4},
    {kNumericKind, 40, 4},    {kCheckBoxesKind, 1, 6},  {kRadioButtonsKind, 16, 6},
    {kMultiStateKind, 31, 6}, {kListBoxKind, 1, 9},     {kMemoKind, 22, 9},
    {kScrollBarKind, 53, 9},
};

}  // namespace

Editor EveryKindAdded() {
  Editor editor;
  editor.SetBounds(kDialogIndex, {0, 0, 78, 23});
  for (const Placed& p : kEveryKind) editor.Add(p.kind, p.column, p.row);
  return editor;
}

}  // namespace dlg
