// Loading a whole script file into memory: the dialog, each control in file
// order, and the list of control kinds the target library does not offer.
#pragma once

#include <string_view>

#include "common/host_file.h"
#include "common/message_output.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

struct LoadOptions {
  // Keep every byte behind the end marker's last digit in trailingBytes,
  // for a script that is to be saved again as it was. The file is then
  // read twice; a translation never asks for it.
  bool keepTrailingBytes = false;
};

// Opens, reads, checks and closes the script `fileName`, filling `script`.
// Returns only on success; every failure is reported on `messages` and ends
// the run (RunExit).
void LoadScript(std::string_view fileName, MessageOutput& messages, LoadedScript& script,
                LoadOptions options = {});

// The same for a script that is already open; `fileName` names it in
// messages.
void LoadScriptFrom(HostFile file, std::string_view fileName, MessageOutput& messages,
                    LoadedScript& script, LoadOptions options = {});

}  // namespace dlg
