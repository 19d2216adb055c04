#include "dlgedit/script_opening.h"

#include "common/run_exit.h"
#include "dlgedit/disk_stamp.h"
#include "scriptreader/script_loader.h"

namespace dlg {

bool OpenScript(const std::string& name, MessageOutput& messages, Editor& editor, int failCode) {
  if (!FileExists(name)) return false;
  LoadedScript script;
  try {
    LoadScript(name, messages, script, {.keepTrailingBytes = true});
  } catch (const RunExit&) {
    messages.WriteLine("dlgedit: " + name + " is not opened: the translator rejects it; the "
                       "file is left as it is");
    EndRun(failCode);
  }
  editor = Editor(script);
  return true;
}

}  // namespace dlg
