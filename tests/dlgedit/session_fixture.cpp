/*
 * Runs an edit session in memory of a test, with callbacks that stand in for the real script
 * writers. The constructor loads the example and hands the session a saver and a rescuer, which
 * record their calls in the fixture. Each Type call then feeds parsed events to that same session
 * and returns what was drawn.
 */
#include "tests/dlgedit/session_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/message_output.h"
#include "dlgedit/disk_stamp.h"
#include "dlgedit/input_event.h"
#include "scriptreader/script_loader.h"
#include "scriptwriter/script_writer.h"

namespace dlgtest {

SessionFixture::SessionFixture(const std::string& example) {
  fileName_ = (dir_ / "DIALOG.SCP").string();
  original_ = std::make_unique<dlg::LoadedScript>();
  dlg::Editor editor;
  if (!example.empty()) {
    WriteFileBytes(fileName_,
                   ReadFileBytes(std::string(TEST_DATA_DIR) + "/../../examples/" + example));
    dlg::MessageOutput messages = dlg::MessageOutput::HostConsole();
    dlg::LoadScript(fileName_, messages, *original_);
    editor = dlg::Editor(*original_);
    for (const dlg::ScriptItem& item : original_->controlItems) originalItems_.push_back(item);
  }
  auto saver = [this](const dlg::LoadedScript& script, const std::string& name) {
    // The exchange empties the text, so one save fails, unrecorded, and the next goes through.
    if (!failure_.empty()) return std::exchange(failure_, {});
    // A name typed for Save As may lead anywhere: only the test's own
    // folder is written.
    const std::string folder = dir_.Path().string() + "/";
    // A further slash is refused too: "b.SCP" in the folder passes, "sub/b.SCP" does not.
    if (name.compare(0, folder.size(), folder) != 0 ||
        name.find('/', folder.size()) != std::string::npos) {
      return std::string("not in the test's folder");
    }
    (void)script;
    try {
      WriteFileBytes(name, "saved\r\n");
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    // Reached only once the write succeeded, so refused and failed saves are not listed.
    saves_.push_back(name);
    return std::string();
  };
  auto rescuer = [this](const dlg::LoadedScript& script, const std::string&,
                        const std::string& name) {
    // Kept as text only; no rescue file appears on disk.
    rescues_.push_back({name, dlg::FormatScript(script)});
    return std::string();
  };
  // Both callbacks hold `this`, so the fixture must not move while the session lives.
  session_ = std::make_unique<dlg::EditSession>(fileName_, std::move(editor),
                                                dlg::StampOf(fileName_), saver, rescuer);
}

const dlg::ScriptItem& SessionFixture::Original(std::size_t index) const {
  // For a new dialog the list is empty, and any control index throws std::out_of_range.
  return index == dlg::kDialogIndex ? original_->dialogItem : originalItems_.at(index);
}

SessionRun SessionFixture::Type(const std::string& events, int width, int height) {
  std::string error;
  auto parsed = dlg::ParseEvents(events, &error);
  EXPECT_TRUE(parsed) << "no event: " << error;
  // Starting at the stored time lets waits add up across calls: 1500 ms, then 500, makes a pause
  // of 2000.
  dlg::ScriptedUi ui({width, height}, parsed ? *parsed : std::vector<dlg::InputEvent>{}, now_);
  SessionRun run;
  run.finished = dlg::RunSession(*session_, ui);
  now_ = ui.NowMs();
  run.picture = ui.LastPicture();
  run.terminalClipboard = ui.Clipboard();
  return run;
}

}  // namespace dlgtest
