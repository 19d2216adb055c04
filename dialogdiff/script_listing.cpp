/*
 * Writes a script out as lines, using the same field list and value forms as the comparison, so a
 * listing and a change name a field alike. ScriptListing adds the headings and framing values, and
 * AddFields the lines below an item's heading.
 */
#include "dialogdiff/script_listing.h"

#include "dialogdiff/field_values.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

void AddFields(const ScriptItem& item, std::vector<std::string>& lines) {
  for (const ComparedField& field : ComparedFields(item.kind)) {
    if (!FieldHeld(field, item)) continue;
    // ShownValue escapes a line break inside a text as \x0A, so the text cannot split its line.
    lines.push_back("  " + std::string(field.Name()) + " " + ShownValue(field, item));
  }
}

}  // namespace

std::vector<std::string> ScriptListing(const LoadedScript& script) {
  std::vector<std::string> lines;
  lines.push_back("script");
  lines.push_back("  leading text " + ShownText(script.leadingText));
  lines.push_back("  leading number " + std::to_string(script.leadingNumber));
  lines.push_back("dialog");
  AddFields(script.dialogItem, lines);
  for (const ScriptItem& control : script.controlItems) {
    std::string heading = "control (";
    if (!control.varName.empty()) heading += std::string(control.varName.View()) + ", ";
    lines.push_back(heading + std::string(KindOf(control.kind).description) + ")");
    AddFields(control, lines);
  }
  lines.push_back("end");
  lines.push_back("  end marker " + std::to_string(script.endMarker));
  return lines;
}

}  // namespace dlg
