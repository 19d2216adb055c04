// Any bytes as a script, translated whole into memory: every script the
// loader accepts must give a complete source text.
#include <cstdlib>
#include <string_view>

#include "common/run_exit.h"
#include "common/text_output.h"
#include "fuzz/fuzz_support.h"
#include "generator/dialog_source.h"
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
  dlg::TextOutput source = dlg::TextOutput::InMemory();
  dlg::WriteDialogSource(script, source);
  const std::string_view text = source.Text();
  if (!text.ends_with("end;\r\n")) std::abort();
  return 0;
}
