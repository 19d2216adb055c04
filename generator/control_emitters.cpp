#include "generator/control_emitters.h"

#include "generator/button_emitter.h"
#include "generator/cluster_emitter.h"
#include "generator/numeric_emitter.h"
#include "generator/scroller_emitters.h"
#include "generator/text_emitters.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

using Emitter = void (*)(TextOutput&, const WriterState&, const ScriptItem&);

struct KindEmitter {
  ItemKind kind;
  Emitter emit;  // null for the dialog, which is no control
};

// One row for each kind of the table; the loader only hands over those.
constexpr KindEmitter kEmitters[] = {
    {kDialogKind, nullptr},
    {kButtonKind, EmitButton},
    {kStaticTextKind, EmitStaticText},
    {kColorTextKind, EmitStaticText},
    {kInputLineKind, EmitInputLine},
    {kLabelKind, EmitLabel},
    {kHistoryKind, EmitHistory},
    {kNumericKind, EmitNumericControl},
    {kCheckBoxesKind, EmitCluster},
    {kRadioButtonsKind, EmitCluster},
    {kMultiStateKind, EmitCluster},
    {kListBoxKind, EmitListBox},
    {kMemoKind, EmitMemo},
    {kScrollBarKind, EmitScrollBar},
};
static_assert(InKindOrder(kEmitters));

}  // namespace

void EmitControl(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  if (IsItemKind(item.kind) && item.kind != kDialogKind) {
    kEmitters[static_cast<std::size_t>(item.kind)].emit(out, state, item);
  }
  out.EndLine();
}

}  // namespace dlg
