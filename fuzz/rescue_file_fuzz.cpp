// Any bytes as the rescue file beside a script, and as a script text pasted
// into the editor: a rescue of the user's own is offered exactly when it
// holds a script (anything else is refused with that reason, never a
// crash or a hang), an offered one written back as a rescue is offered
// again and writes back the same, and a pasted text that reads as a script
// adds every control it holds.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dlgedit/rescue_file.h"
#include "dlgedit/script_text.h"
#include "scriptwriter/script_writer.h"

namespace {

// A folder of the process's own for the rescue and its script, removed as
// the process ends (kept on the heap, so it outlives the static strings).
const std::string& Folder() {
  static const std::string* const folder = [] {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    auto* made = new std::string(std::string(base) + "/rescue-fuzz-XXXXXX");
    if (::mkdtemp(made->data()) == nullptr) std::abort();
    std::atexit([] {
      std::remove((Folder() + "/A.SCP.rescue").c_str());
      ::rmdir(Folder().c_str());
    });
    return made;
  }();
  return *folder;
}

std::string Written(const dlg::Editor& editor) {
  dlg::LoadedScript script;
  editor.Doc().WriteTo(script);
  return dlg::FormatScript(script);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script = Folder() + "/A.SCP";
  const std::string rescue = dlg::RescueName(script);
  std::FILE* out = std::fopen(rescue.c_str(), "wb");
  if (out == nullptr || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0) {
    std::abort();
  }
  dlg::FoundRescue found = dlg::FindRescue(rescue);
  if (found.outcome == dlg::FoundRescue::Outcome::kRefused) {
    if (found.why != "it holds no script the translator takes") std::abort();
  } else if (found.outcome != dlg::FoundRescue::Outcome::kOffered) {
    std::abort();
  } else {
    dlg::LoadedScript first;
    found.editor.Doc().WriteTo(first);
    if (!dlg::WriteRescueFile(first, script, rescue).empty()) std::abort();
    const dlg::FoundRescue again = dlg::FindRescue(rescue);
    if (again.outcome != dlg::FoundRescue::Outcome::kOffered) std::abort();
    if (again.editor.Doc().Size() != found.editor.Doc().Size()) std::abort();
    if (Written(again.editor) != Written(found.editor)) std::abort();
  }

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::unique_ptr<dlg::LoadedScript> pasted = dlg::ScriptOfText(text)) {
    dlg::Editor editor;
    const bool added = editor.PasteScript(*pasted, 2, 2);
    if (added != (pasted->controlItems.size() > 0)) std::abort();
    if (editor.Doc().Size() != pasted->controlItems.size()) std::abort();
  }
  return 0;
}
