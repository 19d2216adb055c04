/*
 * Writes one cluster's construction with its item texts nested as a list, a statement disabling
 * items where the mask asks for it, then the shared tail.
 */
#include "generator/cluster_emitter.h"

#include <cstdint>

#include "generator/emitter_parts.h"
#include "generator/flag_format.h"
#include "generator/statement_writers.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

constexpr std::int32_t kAllEnabled = -1;

}  // namespace

void EmitCluster(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<ClusterFields>();
  WriteBounds(out, item, BoundsIndent::kNone);
  WriteConstructionStart(out, item, item.className);
  if (f.items.empty()) {
    out.Write("Nil");  // no list to close
  } else {
    for (const StoredText& text : f.items) {
      out.Write("\r\n  NewSItem(");
      WriteQuoted(out, text);
      out.Write(",");
    }
    out.Write(" Nil)");
    // Each item opened one parenthesis and the Nil text closed one, so three items need two more.
    // The empty branch above keeps size() - 1 from wrapping.
    out.WriteRepeated(')', f.items.size() - 1);
  }
  if (KindOf(item.kind).cluster == ClusterForm::kMultiState) {
    out.Write(", ", f.selRange, ", ", FormatClusterFlags(f.clusterFlags), ", ");
    WriteQuoted(out, f.states);
  }
  out.Line("));");

  if (f.enabledMask != kAllEnabled) {
    // The complement names the items to disable.
    const auto disabled = ~static_cast<std::uint32_t>(f.enabledMask);
    // With a mask of -3 only bit 1 is clear, so disabled is 2.
    out.Line("PCluster(", item.varName, ")^.SetButtonState($", Hex8(disabled), ", False);");
  }
  WriteStandardTail(out, state, item);
}

}  // namespace dlg
