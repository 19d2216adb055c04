// A document saved by the script writer and read back: the bundled scripts,
// which are in the designer's own layout, come out byte for byte, and a
// new dialog with every kind added reads back as it was made.
#include <gtest/gtest.h>

#include <string>

#include "designer/editor.h"
#include "scriptwriter/script_writer.h"
#include "tests/designer/designer_fixtures.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

std::string Saved(const Document& document) {
  LoadedScript out;
  document.WriteTo(out);
  return FormatScript(out);
}

TEST(SavedDocument, TheExamplesComeOutAsTheyWentIn) {
  for (const char* name : {"allkinds.scp", "one_btn.scp", "unsupp.scp"}) {
    SCOPED_TRACE(name);
    const std::string bytes =
        dlgtest::ReadFileBytes(std::string(TEST_DATA_DIR) + "/../../examples/" + name);
    LoadedScript loaded;
    dlgtest::LoadText(bytes, loaded, {.keepTrailingBytes = true});
    EXPECT_EQ(Saved(Document(loaded)), bytes);
  }
}

TEST(SavedDocument, ANewDialogWithEveryKindReadsBackAsItWasMade) {
  Editor editor;
  for (ItemKind kind = kButtonKind; kind <= kLastControlKind; ++kind) {
    editor.Add(kind, 1 + 2 * kind, 1 + kind);
  }
  const std::string text = Saved(editor.Doc());
  EXPECT_TRUE(text.starts_with("SCRIPT1\r\n\"\" 1\r\n0\r\n")) << text;
  EXPECT_TRUE(text.ends_with("\r\n-1\r\n")) << text;
  LoadedScript again;
  dlgtest::LoadText(text, again);
  EXPECT_EQ(dlgtest::DifferenceFrom(dlgtest::Snapshot(editor.Doc()), Document(again)), "");
}

}  // namespace
}  // namespace dlg
