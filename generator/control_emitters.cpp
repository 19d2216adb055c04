#include "generator/control_emitters.h"

#include <array>

#include "generator/button_emitter.h"
#include "generator/cluster_emitter.h"
#include "generator/numeric_emitter.h"
#include "generator/scroller_emitters.h"
#include "generator/text_emitters.h"

namespace dlg {
namespace {

using Emitter = void (*)(TextOutput&, const WriterState&, const ScriptItem&);

// Indexed by kind; the loader only hands over kinds 1 to 13.
constexpr std::array<Emitter, kLastControlKind + 1> kEmitters = {
    nullptr,         EmitButton,     EmitStaticText, EmitStaticText,     EmitInputLine,
    EmitLabel,       EmitHistory,    EmitNumericControl, EmitCluster,    EmitCluster,
    EmitCluster,     EmitListBox,    EmitMemo,       EmitScrollBar};

}  // namespace

void EmitControl(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  if (item.kind > 0 && item.kind <= kLastControlKind) kEmitters[item.kind](out, state, item);
  out.EndLine();
}

}  // namespace dlg
