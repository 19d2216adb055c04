// Any bytes as a script, translated whole into memory: every script the
// loader accepts must give a complete source text.
#include <cstdlib>
#include <string_view>

#include "common/text_output.h"
#include "fuzz/fuzz_support.h"
#include "generator/dialog_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dlg::LoadedScript script;
  if (!dlgfuzz::LoadFuzzScript(data, size, script)) return 0;
  dlg::TextOutput source = dlg::TextOutput::InMemory();
  dlg::WriteDialogSource(script, source);
  if (!std::string_view(source.Text()).ends_with("end;\r\n")) std::abort();
  return 0;
}
