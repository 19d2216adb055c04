// Any bytes as a script: the loader either fills the records or ends the
// run with exit code 1 after its report; nothing else may happen.
#include <cstdlib>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dlg::LoadedScript script;
  if (!dlgfuzz::LoadFuzzScript(data, size, script)) return 0;
  if (script.unsupportedList.size() > dlg::kUnsupportedListMax) std::abort();
  for (const dlg::ScriptItem& item : script.controlItems) {
    if (item.kind < 1 || item.kind > dlg::kLastControlKind) std::abort();
  }
  return 0;
}
