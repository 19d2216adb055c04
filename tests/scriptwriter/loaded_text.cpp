/*
 * Passes script text through a real file, because the loader is given a path, and uses
 * CaptureMessages to turn a refusal into a plain result.
 */
#include "tests/scriptwriter/loaded_text.h"

#include "common/text_output.h"
#include "generator/dialog_source.h"
#include "tests/support/captured_messages.h"
#include "tests/support/program_runner.h"

namespace dlgtest {

bool LoadText(const std::string& text, dlg::LoadedScript& script, dlg::LoadOptions options,
              std::string* messages) {
  TempDir dir;
  WriteFileBytes(dir / "t.scp", text);
  const CapturedRun run = CaptureMessages(dir, [&](dlg::MessageOutput& out) {
    dlg::LoadScript((dir / "t.scp").string(), out, script, options);
  });
  if (messages != nullptr) *messages = run.messages;
  // Only a RunExit counts as a refusal; other exceptions pass through to the test.
  return !run.ended;
}

std::string SourceOf(const dlg::LoadedScript& script) {
  dlg::TextOutput out = dlg::TextOutput::InMemory();
  dlg::WriteDialogSource(script, out);
  return out.Text();
}

}  // namespace dlgtest
