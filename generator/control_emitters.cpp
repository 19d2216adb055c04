#include "generator/control_emitters.h"

#include <array>

#include "generator/button_emitter.h"
#include "generator/cluster_emitter.h"
#include "generator/numeric_emitter.h"
#include "generator/scroller_emitters.h"
#include "generator/text_emitters.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

using Emitter = void (*)(TextOutput&, const WriterState&, const ScriptItem&);

// Indexed by kind, one for each control kind of the table; the loader only
// hands over those.
constexpr std::array<Emitter, kKinds.size()> kEmitters = {
    nullptr,         EmitButton,     EmitStaticText, EmitStaticText,     EmitInputLine,
    EmitLabel,       EmitHistory,    EmitNumericControl, EmitCluster,    EmitCluster,
    EmitCluster,     EmitListBox,    EmitMemo,       EmitScrollBar};

}  // namespace

void EmitControl(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  if (IsItemKind(item.kind) && item.kind != kDialogKind) {
    kEmitters[static_cast<std::size_t>(item.kind)](out, state, item);
  }
  out.EndLine();
}

}  // namespace dlg
