/*
 * Carries controls between a document and script text: one way formats the chosen controls, the
 * other puts the text in a memory file and reads it with the loader that opens scripts.
 */
#include "dlgedit/script_text.h"

#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/host_calls.h"
#include "common/message_output.h"
#include "common/run_exit.h"
#include "dlgedit/script_opening.h"
#include "scriptwriter/script_writer.h"

namespace dlg {

std::string ControlsAsScriptText(const Document& document, std::vector<std::size_t> controls) {
  // The list is a copy, so sorting it leaves the caller's selection order alone.
  std::sort(controls.begin(), controls.end());
  LoadedScript script;
  document.WriteTo(script, controls);
  return FormatScript(script);
}

std::unique_ptr<LoadedScript> ScriptOfText(std::string_view text, std::string* hostFailure) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Only a bare LF gains a CR: "a\nb\r\n" becomes "a\r\nb\r\n".
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) bytes += '\r';
    bytes += text[at];
  }
  // The loader reads files; the text becomes one, in memory only.
  HostFile file(Host().memfd_create("dlgedit-paste", MFD_CLOEXEC));
  if (!file.IsOpen() || file.WriteBlock(bytes.data(), bytes.size()) != bytes.size() ||
      !file.Rewind()) {
    if (hostFailure != nullptr) *hostFailure = std::strerror(errno != 0 ? errno : EIO);
    return nullptr;
  }
  auto script = std::make_unique<LoadedScript>();
  MessageOutput quiet = DiscardedMessages();
  try {
    LoadOpenedScript(std::move(file), "the pasted text", quiet, *script);
  } catch (const RunExit&) {
    // hostFailure stays untouched here, which is how a caller tells a rejected text from a host
    // failure.
    return nullptr;
  }
  return script;
}

}  // namespace dlg
