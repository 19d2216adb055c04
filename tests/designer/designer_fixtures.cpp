/*
 * Turns text into loaded scripts and compares document states. LoadText passes the text through a
 * temporary file to the real loader; ScriptWith and ControlTokens build such text from pieces; a
 * Snapshot keeps items that DifferenceFrom later holds against a document.
 */
#include "tests/designer/designer_fixtures.h"

#include "scriptreader/script_loader.h"
#include "tests/support/captured_messages.h"

namespace dlgtest {

void LoadText(const std::string& text, dlg::LoadedScript& script, dlg::LoadOptions options) {
  TempDir dir;
  WriteFileBytes(dir / "t.scp", text);
  const CapturedRun run = CaptureMessages(dir, [&](dlg::MessageOutput& messages) {
    dlg::LoadScript((dir / "t.scp").string(), messages, script, options);
  });
  // ASSERT returns from this helper only: the calling test is marked failed but goes on with
  // whatever `script` holds.
  ASSERT_FALSE(run.ended) << run.messages;
}

void LoadExample(const std::string& name, dlg::LoadedScript& script) {
  LoadText(ReadFileBytes(std::string(TEST_DATA_DIR) + "/../../examples/" + name), script);
}

// `controls` must be empty or end in a line break, as ControlTokens' result does, or the closing
// -1 could run into the last token.
std::string ScriptWith(const std::string& controls) {
  return "SCRIPT1\r\n\"demo\" 1\r\n0\r\n\"TDialog\" \"PDialog\"\r\n10 2 50 12\r\n"
         "0 0 0 0 0 0\r\n\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"Data\" \"Dialog\"\r\n"
         "2 5 \"MakeDialog\" \"\" \"Sample\"\r\n" +
         controls + "-1\r\n";
}

std::string ControlTokens(int kind, const std::string& className, const std::string& varName,
                          int left, int top, int right, int bottom, const std::string& own,
                          const std::string& dataFieldName) {
  return std::to_string(kind) + "\r\n\"T\" \"" + className + "\"\r\n" + std::to_string(left) + " " +
         std::to_string(top) + " " + std::to_string(right) + " " + std::to_string(bottom) +
         "\r\n0 0 0 0 0 0\r\n\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"" + dataFieldName + "\" \"" +
         varName + "\"\r\n" + own + "\r\n";
}

// The dialog takes place 0, so control i is at items[i + 1]; DifferenceFrom relies on that shift.
Snapshot::Snapshot(const dlg::Document& document) {
  items.push_back(document.Entry(dlg::kDialogIndex));
  for (std::size_t i = 0; i < document.Size(); ++i) items.push_back(document.Entry(i));
}

std::string DifferenceFrom(const Snapshot& snapshot, const dlg::Document& document) {
  // Comparing the sizes first keeps items[i + 1] in range in the loop below.
  if (snapshot.items.size() != document.Size() + 1) {
    return "control count " + std::to_string(document.Size()) + ", wanted " +
           std::to_string(snapshot.items.size() - 1);
  }
  if (!dlg::SameItem(snapshot.items[0].item, document.Dialog())) return "the dialog differs";
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (!dlg::SameItem(snapshot.items[i + 1].item, document.Control(i))) {
      return "control " + std::to_string(i) + " (" +
             std::string(document.Control(i).varName.View()) + ") differs";
    }
  }
  return "";
}

}  // namespace dlgtest
