// Any bytes as a script, compared and merged with itself and with itself
// less its first control: a script is the same as itself, the removal is
// told as one removal and nothing else added, and a merge in which one side
// changed nothing gives the other side's script, without conflicts.
#include <cstdlib>
#include <vector>

#include "designer/document.h"
#include "dialogdiff/script_comparison.h"
#include "dialogdiff/script_merge.h"
#include "fuzz/fuzz_support.h"
#include "scriptreader/kind_table.h"

namespace {

// The merge of the three, which must hold no conflict.
void ExpectMerge(const dlg::LoadedScript& base, const dlg::LoadedScript& ours,
                 const dlg::LoadedScript& theirs, const dlg::LoadedScript& expected) {
  dlg::LoadedScript merged;
  if (!dlg::MergeScripts(base, ours, theirs, merged).empty()) std::abort();
  if (!dlg::ScriptDifference(merged, expected).empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dlg::LoadedScript script;
  if (!dlgfuzz::LoadFuzzScript(data, size, script)) return 0;
  const dlg::ScriptComparison same = dlg::CompareScripts(script, script);
  if (!same.Same() || !same.Words().empty()) std::abort();
  ExpectMerge(script, script, script, script);
  if (script.controlItems.empty()) return 0;

  dlg::Document document(script);
  document.Erase(0);
  dlg::LoadedScript shorter;
  document.WriteTo(shorter);
  const dlg::ScriptComparison removal = dlg::CompareScripts(script, shorter);
  std::size_t removed = 0;
  for (const dlg::ControlChange& control : removal.controls) {
    if (control.fate == dlg::ControlFate::kAdded) std::abort();
    removed += control.fate == dlg::ControlFate::kRemoved;
  }
  if (removed != 1) std::abort();
  ExpectMerge(script, shorter, script, shorter);
  ExpectMerge(script, script, shorter, shorter);
  ExpectMerge(script, shorter, shorter, shorter);
  return 0;
}
