// Any bytes as a script: the loader either fills the records or ends the
// run with exit code 1 after its report; nothing else may happen.
#include <cstdlib>

#include "common/run_exit.h"
#include "fuzz/fuzz_support.h"
#include "scriptreader/script_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dlg::MessageOutput messages;
  messages.RedirectTo(dlgfuzz::NullFile(), "/dev/null");
  dlg::LoadedScript script;
  try {
    dlg::LoadScriptFrom(dlgfuzz::MemoryFile(data, size), "FUZZ.SCP", messages, script);
  } catch (const dlg::RunExit& exit) {
    if (exit.code != 1) std::abort();
    return 0;
  }
  if (script.unsupportedList.size() > dlg::kUnsupportedListMax) std::abort();
  for (const dlg::ScriptItem& item : script.controlItems) {
    if (item.kind < 1 || item.kind > dlg::kLastControlKind) std::abort();
  }
  return 0;
}
