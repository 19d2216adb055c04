// Check boxes, radio buttons and multi-state clusters: the item texts as a
// nested NewSItem list, one item per line.
#include <cstdint>
#include <string>

#include "generator/emitter_parts.h"
#include "generator/statement_writers.h"
#include "scriptreader/flag_format.h"

namespace dlg {
namespace {

constexpr std::int32_t kAllEnabled = -1;

}  // namespace

void EmitCluster(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<ClusterFields>();
  WriteBounds(out, item, false);
  out.Write(item.varName.View());
  out.Write(" := New(");
  out.Write(item.className.View());
  out.Write(", Init(R, ");
  if (f.items.empty()) {
    out.Write("Nil");  // no list to close
  } else {
    for (const StoredText& text : f.items) {
      out.Write("\r\n  NewSItem(");
      out.Write(QuoteText(text.View()));
      out.Write(",");
    }
    out.Write(" Nil)");
    out.Write(std::string(f.items.size() - 1, ')'));
  }
  if (item.kind == kMultiStateKind) {
    out.Write(", " + std::to_string(f.selRange) + ", " + ClusterFlagsText(f.clusterFlags) + ", " +
              QuoteText(f.states.View()));
  }
  out.Line("));");

  if (f.enabledMask != kAllEnabled) {
    // The complement names the items to disable.
    const auto disabled = ~static_cast<std::uint32_t>(f.enabledMask);
    out.Line("PCluster(" + std::string(item.varName.View()) + ")^.SetButtonState($" +
             Hex8(disabled) + ", False);");
  }
  WriteStandardTail(out, state, item);
}

}  // namespace dlg
