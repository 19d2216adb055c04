// The key tables of the guide, the manual page and the README are the
// editor's key table: a key added, moved or described anew there and not
// written into the documents (the doc-key-tables target) fails here.
#include "dlgedit/key_docs.h"

#include <gtest/gtest.h>

#include <string>

#include "dlgedit/key_table.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

// TEST_DATA_DIR has to be a string literal set by the build. The documents' names are taken from
// two directories above it.
const std::string kRoot = std::string(TEST_DATA_DIR) + "/../../";

TEST(KeyDocs, TheDocumentsHoldTheTablesMadeFromTheKeyTable) {
  const struct {
    const char* file;
    KeyDocument document;
  } documents[] = {{"docs/dlgedit.md", KeyDocument::kGuide},
                   {"docs/dlgedit.1", KeyDocument::kManual},
                   {"README.md", KeyDocument::kReadme}};
  for (const auto& d : documents) {
    const std::string text = dlgtest::ReadFileBytes(kRoot + d.file);
    // The table is made anew between the markers of the text just read, so a document that is up
    // to date comes back equal, byte for byte.
    const auto made = WithKeyDocTable(text, d.document);
    // Fatal, because the next check dereferences the result; the documents after this one are then
    // not looked at.
    ASSERT_TRUE(made) << d.file << " has no key table markers";
    EXPECT_TRUE(*made == text) << d.file << " differs from the key table; run the doc-key-tables "
                               << "target. The table is:\n"
                               << KeyDocTable(d.document);
  }
}

TEST(KeyDocs, EveryBindingIsARowOfTheGuideAndTheReadmeHasTheSurfaceAndThePanel) {
  const std::string guide = KeyDocTable(KeyDocument::kGuide);
  const std::string readme = KeyDocTable(KeyDocument::kReadme);
  for (const KeyBinding& binding : KeyBindings()) {
    // Found as a substring, so the label, the help text and the spaces around the bars must match
    // exactly, as in a row that begins "| Ctrl-S | ".
    const std::string row = "| " + KeyLabel(binding.key) + " | " + std::string(binding.help) + " |";
    EXPECT_NE(guide.find(row), std::string::npos) << row;
    // Bindings of the other places must be absent from the README, so one that shared both key and
    // help with a surface binding would fail here.
    const bool inReadme = binding.place == KeyPlace::kSurface || binding.place == KeyPlace::kForm;
    EXPECT_EQ(readme.find(row) != std::string::npos, inReadme) << row;
  }
  // A hyphen standing for itself is escaped for roff.
  EXPECT_NE(KeyDocTable(KeyDocument::kManual).find(".B \\-\nmove the item up"), std::string::npos);
}

// A modifier is joined by a hyphen to a single character and by a plus to a named key: Ctrl-S, but
// Ctrl+Left.
TEST(KeyDocs, KeysReadAsPeopleWriteThem) {
  const struct {
    const char* key;
    const char* label;
  } cases[] = {{"<c-s>", "Ctrl-S"},
               {"<s-tab>", "Shift+Tab"},
               {"<a-left>", "Alt+Left"},
               {"<a-w>", "Alt-W"},
               {"<ret>", "Enter"},
               {"<space>", "Space"},
               {"<f12>", "F12"},
               {"<pgdn>", "PgDn"},
               {"s", "s"},
               {"<c-left>", "Ctrl+Left"},
               {"-", "-"}};
  for (const auto& c : cases) EXPECT_EQ(KeyLabel(c.key), c.label) << c.key;
}

TEST(KeyDocs, TheMarkersMustBothBeThereInOrder) {
  const std::string begin = std::string(KeyDocBegin(KeyDocument::kGuide)) + "\n";
  const std::string end = std::string(KeyDocEnd(KeyDocument::kGuide)) + "\n";
  EXPECT_FALSE(WithKeyDocTable("text\n", KeyDocument::kGuide));
  EXPECT_FALSE(WithKeyDocTable(end + begin, KeyDocument::kGuide));
  // Only "old" between the markers is replaced; the marker lines and the text around them stay.
  EXPECT_EQ(*WithKeyDocTable("a\n" + begin + "old\n" + end + "b\n", KeyDocument::kGuide),
            "a\n" + begin + KeyDocTable(KeyDocument::kGuide) + end + "b\n");
}

}  // namespace
}  // namespace dlg
