// The save flow on its own, on real files through the real script writer:
// the questions a save, Save As, Revert and quitting ask, and what becomes
// of a rescue the user declined. The background rescue's timing, on its own.
#include "dlgedit/save_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/message_output.h"
#include "dlgedit/input_event.h"
#include "dlgedit/rescue_file.h"
#include "dlgedit/script_saving.h"
#include "scriptreader/script_loader.h"
#include "scriptwriter/script_writer.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

const std::string kAllKinds = std::string(TEST_DATA_DIR) + "/../../examples/allkinds.scp";

class FakeDocument : public dlg::FlowDocument {
 public:
  explicit FakeDocument(const std::string& file) {
    dlg::LoadedScript script;
    dlg::MessageOutput messages = dlg::MessageOutput::HostConsole();
    dlg::LoadScript(file, messages, script, {.keepTrailingBytes = true});
    editor = dlg::Editor(script);
  }
  const dlg::LoadedScript& SavedScript() override {
    script_ = std::make_unique<dlg::LoadedScript>();
    editor.Doc().WriteTo(*script_);
    return *script_;
  }
  const dlg::LoadedScript& RescueScript() override { return SavedScript(); }
  bool EditsUnsaved() const override { return editor.Modified(); }
  void MarkSaved() override { editor.MarkSaved(); }
  void Replace(dlg::Editor replacement) override { editor = std::move(replacement); }

  // Moves the first control one column right.
  void Edit() {
    editor.Select({{0}});
    editor.MoveSelected(1, 0);
  }
  int FirstLeft() const { return editor.Doc().Control(0).left; }

  dlg::Editor editor;

 private:
  std::unique_ptr<dlg::LoadedScript> script_;
};

// A script A.SCP in a folder of its own, and a flow on it.
struct Flow {
  Flow() : name((dir / "A.SCP").string()) {
    WriteFileBytes(name, ReadFileBytes(kAllKinds));
    document = std::make_unique<FakeDocument>(name);
    flow = std::make_unique<dlg::SaveFlow>(*document, status, name, dlg::StampOf(name),
                                           dlg::SaveScriptFile, dlg::WriteRescueFile);
  }
  // Types `keys` as answers.
  void Type(const std::string& keys) {
    const auto events = dlg::ParseEvents(keys);
    ASSERT_TRUE(events) << keys;
    for (const dlg::InputEvent& event : *events) flow->Answer(event.key);
  }
  std::vector<std::string> Files() const { return ListDirectory(dir.Path()); }

  TempDir dir;
  std::string name;
  std::string status;
  std::unique_ptr<FakeDocument> document;
  std::unique_ptr<dlg::SaveFlow> flow;
};

TEST(SaveFlow, ARemovedOrChangedScriptIsAskedAboutAndKeepsItsName) {
  Flow f;
  const std::string original = ReadFileBytes(f.name);
  f.document->Edit();
  std::filesystem::remove(f.name);
  f.flow->Save(false);
  EXPECT_EQ(f.status, f.name + " was removed since it was opened; create it again? y/n");
  EXPECT_TRUE(f.flow->Asking());
  f.Type("y");
  EXPECT_EQ(f.status, "Saved " + f.name + ".");
  EXPECT_EQ(f.Files(), std::vector<std::string>{"A.SCP"});
  EXPECT_FALSE(f.flow->Unsaved());

  f.document->Edit();
  WriteFileBytes(f.name, original);  // someone else writes it meanwhile
  f.flow->Save(false);
  EXPECT_EQ(f.status, f.name + " changed on disk since it was opened; overwrite? y/n");
  f.Type("n");
  EXPECT_EQ(f.status, "Not saved.");
  EXPECT_EQ(ReadFileBytes(f.name), original);
  EXPECT_TRUE(f.flow->Unsaved());
}

TEST(SaveFlow, ADeclinedRescueIsKeptUntilTheUserDiscardsIt) {
  for (const bool discard : {false, true}) {
    Flow f;
    const std::string rescue = dlg::RescueName(f.name);
    WriteFileBytes(rescue, ReadFileBytes(kAllKinds));
    dlg::FoundRescue found = dlg::FindRescue(rescue);
    ASSERT_EQ(found.outcome, dlg::FoundRescue::Outcome::kOffered);
    f.flow->OfferRescue(rescue, std::move(found.editor), found.madeAt);
    f.Type("n");
    std::vector<std::string> files = f.Files();
    ASSERT_EQ(files.size(), 2u);
    const std::string aside = (f.dir / files[1]).string();
    EXPECT_TRUE(files[1].starts_with("A.SCP.rescue-")) << files[1];
    EXPECT_EQ(f.status, "Kept " + rescue + " as " + aside + "; a save asks about it.");

    // The session's own rescue goes beside it, and the save removes only that.
    f.document->Edit();
    EXPECT_EQ(f.flow->Rescue().Write(f.document->RescueScript()), "");
    EXPECT_EQ(f.Files().size(), 3u);
    f.flow->Save(false);
    EXPECT_EQ(f.status,
              "Saved " + f.name + ". Discard the earlier session's rescue " + aside + "? y/n");
    EXPECT_EQ(f.Files(), (std::vector<std::string>{"A.SCP", files[1]}));
    f.Type(discard ? "y" : "n");
    EXPECT_EQ(f.status, discard ? "Discarded " + aside + "." : aside + " is kept.");
    EXPECT_EQ(f.Files().size(), discard ? 1u : 2u);
    f.document->Edit();
    f.flow->Save(false);  // asked once only
    EXPECT_EQ(f.status, "Saved " + f.name + ".");
  }
}

TEST(SaveFlow, SaveAsWritesTheNewNameAndEditsItFromThen) {
  Flow f;
  const std::string original = ReadFileBytes(f.name);
  f.document->Edit();
  f.flow->StartSaveAs();
  EXPECT_EQ(f.status, "Save as: " + f.name + "_  (Enter saves, Esc goes back)");
  f.Type("<backspace><backspace><backspace><backspace><backspace>b<esc>");
  EXPECT_EQ(f.status, "Not saved.");
  f.flow->StartSaveAs();
  f.Type("<backspace><backspace><backspace><backspace><backspace>");
  f.flow->Paste("b");  // a paste goes into the name
  f.Type("<ret>");
  const std::string copy = (f.dir / "b.SCP").string();
  EXPECT_EQ(f.status, "Saved " + copy + ".");
  EXPECT_EQ(f.flow->FileName(), copy);
  EXPECT_EQ(f.flow->Rescue().RescueFileName(), copy + ".rescue");
  EXPECT_EQ(ReadFileBytes(f.name), original);
  EXPECT_FALSE(f.flow->Unsaved());

  // Onto a file that exists: asked first.
  f.document->Edit();
  f.flow->StartSaveAs();
  f.Type("<backspace><backspace><backspace><backspace><backspace>A<ret>");
  EXPECT_EQ(f.status, f.name + " exists; overwrite? y/n");
  f.Type("y");
  EXPECT_EQ(f.flow->FileName(), f.name);
  EXPECT_NE(ReadFileBytes(f.name), original);
}

// The script's name is offered as a selected text: a character typed or
// pasted first starts a new name in the script's folder; a key that moves
// or erases first edits the offered one.
TEST(SaveFlow, SaveAsOffersTheNameAsASelectedText) {
  const struct {
    const char* keys;
    const char* paste;
    const char* saved;
  } cases[] = {
      {"copy<ret>", "", "copy.SCP"},
      {"", "pasted", "pasted.SCP"},
      {"<end>2<ret>", "", "A.SCP2"},
      {"<left><left><left><left>2<ret>", "", "A2.SCP"},
  };
  for (const auto& c : cases) {
    Flow f;
    f.document->Edit();
    f.flow->StartSaveAs();
    if (*c.paste != '\0') {
      f.flow->Paste(c.paste);
      f.Type("<ret>");
    }
    f.Type(c.keys);
    const std::string saved = (f.dir / c.saved).string();
    EXPECT_EQ(f.status, "Saved " + saved + ".") << c.keys << c.paste;
    EXPECT_EQ(f.flow->FileName(), saved) << c.keys << c.paste;
  }
}

TEST(SaveFlow, RevertAsksOnlyWhenChangesWouldBeLost) {
  Flow f;
  const int left = f.document->FirstLeft();
  f.document->Edit();
  f.flow->Revert();
  EXPECT_EQ(f.status, "Revert to " + f.name + " as it is on disk, losing the unsaved changes? y/n");
  f.Type("n");
  EXPECT_EQ(f.status, "Not reverted.");
  EXPECT_EQ(f.document->FirstLeft(), left + 1);
  f.flow->Revert();
  f.Type("y");
  EXPECT_EQ(f.status, "Reverted to " + f.name + ".");
  EXPECT_EQ(f.document->FirstLeft(), left);
  EXPECT_FALSE(f.flow->Unsaved());

  // Without changes, at once; a script the translator rejects is not taken.
  WriteFileBytes(f.name, "SCRIPT1\r\n\"x\" 1\r\n7\r\n");
  f.flow->Revert();
  EXPECT_FALSE(f.flow->Asking());
  EXPECT_EQ(f.status, "Not reverted: the translator rejects " + f.name + " as it is on disk.");
  std::filesystem::remove(f.name);
  f.flow->Revert();
  EXPECT_EQ(f.status, "Not reverted: " + f.name + " is not on disk.");
}

TEST(SaveFlow, QuittingWithoutSavingTakesTheSessionsRescueAlong) {
  Flow f;
  f.document->Edit();
  ASSERT_EQ(f.flow->Rescue().Write(f.document->RescueScript()), "");
  f.flow->Quit();
  EXPECT_EQ(f.status, "Save changes? (y/n, Esc to go back)");
  f.Type("<esc>");
  EXPECT_FALSE(f.flow->Finished());
  f.flow->Quit();
  f.Type("n");
  EXPECT_TRUE(f.flow->Finished());
  EXPECT_EQ(f.Files(), std::vector<std::string>{"A.SCP"});
}

TEST(RescueSchedule, DueAfterAPauseAndAtLeastEveryThirtySeconds) {
  const struct {
    std::vector<std::int64_t> changes;
    std::optional<std::int64_t> due;
  } cases[] = {
      {{}, std::nullopt},
      {{1000}, 3000},
      {{1000, 2500}, 4500},
      // Typing on without a pause of two seconds: thirty seconds after the first.
      {{0, 1900, 3800, 5700, 7600, 9500, 11400, 13300, 15200, 17100, 19000, 20900, 22800, 24700,
        26600, 28500},
       30000},
  };
  for (const auto& c : cases) {
    dlg::RescueSchedule schedule;
    for (const std::int64_t at : c.changes) schedule.Changed(at);
    EXPECT_EQ(schedule.Due(), c.due) << c.changes.size();
    schedule.Written();
    EXPECT_EQ(schedule.Due(), std::nullopt);
  }
}

}  // namespace
}  // namespace dlgtest
