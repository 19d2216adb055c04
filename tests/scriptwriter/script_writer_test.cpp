#include "scriptwriter/script_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/host_file.h"
#include "scriptreader/kind_table.h"
#include "scriptwriter/script_lines.h"
#include "tests/scriptwriter/loaded_text.h"
#include "tests/support/counted_signal.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

using dlgtest::LoadText;

// The common lines of an item whose fields are all zero or empty.
const std::string kEmptyCommon =
    "\"\" \"\"\r\n0 0 0 0\r\n0 0 0 0 0 0\r\n\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"\" \"\"\r\n";
const std::string kEmptyDialog =
    "SCRIPT1\r\n\"\" 0\r\n0\r\n" + kEmptyCommon + "0 0 \"\" \"\" \"\"\r\n";

void Set(ScriptItem& item, const char* name, std::int64_t value) {
  FindField(item.kind, name)->setNumber(item, value);
}
void Set(ScriptItem& item, const char* name, std::string_view text, TextStore& texts) {
  SetFieldText(item, *FindField(item.kind, name), text, texts);
}

TEST(FormatScript, ANewDialogEndsWithTheMarkerAndALineEnd) {
  LoadedScript script;
  script.dialogItem = MakeItem(kDialogKind);
  EXPECT_EQ(FormatScript(script), kEmptyDialog + "-1\r\n");
}

// Each number in its written form: positions and 32-bit values signed, the
// validator kind signed at 8 bits, every other word and byte unsigned.
TEST(FormatScript, WritesEachNumberInItsWrittenForm) {
  LoadedScript script;
  script.dialogItem = MakeItem(kDialogKind);
  ScriptItem input = MakeItem(kInputLineKind);
  Set(input, "left", -3);
  Set(input, "options", -1);
  Set(input, "maxLen", 40);
  Set(input, "validatorKind", -1);
  script.controlItems.Append(input);
  ScriptItem range = MakeItem(kInputLineKind);
  Set(range, "validatorKind", kRangeValidator);
  Set(range, "rangeMin", -2147483648LL);
  Set(range, "rangeMax", 2147483647);
  Set(range, "transfer", 65535);
  script.controlItems.Append(range);
  ScriptItem states = MakeItem(kMultiStateKind);
  Set(states, "itemCount", -1);
  Set(states, "enabledMask", -1);
  Set(states, "clusterFlags", 0x8001);
  Set(states, "selRange", 255);
  script.controlItems.Append(states);

  const std::string expected =
      kEmptyDialog +
      "4\r\n\"\" \"\"\r\n-3 0 0 0\r\n0 65535 0 0 0 0\r\n\"\" \"\" \"\" \"\" \"\" \"\"\r\n"
      "\"\" \"\" \"\"\r\n40 -1 \"\"\r\n" +
      "4\r\n" + kEmptyCommon + "0 1 \"\" -2147483648 2147483647 65535\r\n" + "10\r\n" +
      kEmptyCommon + "65535 -1\r\n32769 255 \"\"\r\n" + "-1\r\n";
  EXPECT_EQ(FormatScript(script), expected);
}

// A cluster writes as many texts as its count says: missing ones empty.
TEST(FormatScript, WritesAsManyClusterTextsAsTheCountSays) {
  LoadedScript script;
  script.dialogItem = MakeItem(kDialogKind);
  std::vector<TextRef> refs = {script.texts.RefOf(script.texts.Store("~O~ne"))};
  ScriptItem boxes = MakeItem(kCheckBoxesKind);
  Set(boxes, "itemCount", 3);
  FindField(kCheckBoxesKind, "items")->setList(boxes, TextList(script.texts, refs.data(), 1));
  script.controlItems.Append(boxes);
  EXPECT_EQ(FormatScript(script),
            kEmptyDialog + "8\r\n" + kEmptyCommon + "3 0 \"~O~ne\" \"\" \"\"\r\n-1\r\n");
}

TEST(FormatScript, EscapesAsTheReaderReads) {
  LoadedScript script;
  script.dialogItem = MakeItem(kDialogKind);
  Set(script.dialogItem, "title", "say \"hi\"\\\r\\n\tx\n", script.texts);
  const std::string text = FormatScript(script);
  EXPECT_NE(text.find("0 0 \"\" \"\" \"say \\\"hi\\\"\\\\\\n\\\\n\tx\n\"\r\n"), std::string::npos)
      << text;
  LoadedScript back;
  ASSERT_TRUE(LoadText(text, back));
  EXPECT_EQ(back.dialogItem.As<DialogFields>().title.View(), "say \"hi\"\\\r\\n\tx\n");
}

// Lines of at most 254 characters: a token that does not fit goes on the
// next line; a string too long for a line of its own is split into
// pieces of at most 251 characters, never inside an escape.
TEST(FormatScript, KeepsLinesWithinTheLongestTheReaderTakes) {
  const std::string a252(252, 'a');
  const std::string b253(253, 'b');
  const std::string c255 = std::string(250, 'c').append("\"").append(4, 'c');
  const std::string q255(255, '"');
  std::string pair125;
  for (int i = 0; i < 125; ++i) pair125 += "\\\"";
  // A piece: its characters between quotes, and what follows on its line.
  auto piece = [](const std::string& inside, const char* rest) {
    return std::string(1, '"').append(inside).append(1, '"').append(rest);
  };
  struct Case {
    std::string text;
    std::string lines;  // the label's own lines, its linkName "L" last
  } cases[] = {
      {a252, piece(a252, "\r\n\"L\"\r\n")},
      {b253, piece(std::string(251, 'b'), "+\r\n\"bb\" \"L\"\r\n")},
      {c255, piece(std::string(250, 'c'), "+\r\n\"\\\"cccc\" \"L\"\r\n")},
      {q255, piece(pair125, "+\r\n") + piece(pair125, "+\r\n") +
                 piece("\\\"\\\"\\\"\\\"\\\"", " \"L\"\r\n")},
  };
  for (const Case& c : cases) {
    LoadedScript script;
    script.dialogItem = MakeItem(kDialogKind);
    ScriptItem label = MakeItem(kLabelKind);
    Set(label, "text", c.text, script.texts);
    Set(label, "linkName", "L", script.texts);
    script.controlItems.Append(label);
    const std::string text = FormatScript(script);
    EXPECT_EQ(text, kEmptyDialog + "5\r\n" + kEmptyCommon + c.lines + "-1\r\n") << c.text;

    LoadedScript back;
    ASSERT_TRUE(LoadText(text, back)) << c.text;
    const ScriptItem read = *back.controlItems.begin();
    EXPECT_EQ(read.As<LabelFields>().text.View(), c.text);
    EXPECT_EQ(read.As<LabelFields>().linkName.View(), "L");
  }
}

TEST(FormatScript, BreaksBetweenTokensOfALongGroup) {
  LoadedScript script;
  script.dialogItem = MakeItem(kDialogKind);
  Set(script.dialogItem, "typeName", std::string(200, 't'), script.texts);
  Set(script.dialogItem, "className", std::string(50, 'c'), script.texts);
  const std::string text = FormatScript(script);
  // 202 + 1 + 52 is 255: the class name goes on a line of its own.
  EXPECT_EQ(text.substr(0, text.find("0 0 0 0\r\n")), "SCRIPT1\r\n\"\" 0\r\n0\r\n\"" +
                                                          std::string(200, 't') + "\"\r\n\"" +
                                                          std::string(50, 'c') + "\"\r\n");
}

TEST(FormatScript, EndMarkerAndWhatFollowsIt) {
  struct Case {
    std::int32_t marker;
    std::optional<std::string> trailing;
    std::string end;
  } cases[] = {
      {-1, std::nullopt, "-1\r\n"},
      {256, std::nullopt, "256\r\n"},
      {0,
       std::string(" notes\r\n\x1a"
                   "after"),
       "0 notes\r\n\x1a"
       "after"},
      {-1, std::string(), "-1"},
      // Not an end marker: the list would go on.
      {5, std::nullopt, "-1\r\n"},
      // Digits behind the marker would lengthen it.
      {-1, std::string("12 more"), "-1\r\n12 more"},
  };
  for (const Case& c : cases) {
    LoadedScript script;
    script.dialogItem = MakeItem(kDialogKind);
    script.endMarker = c.marker;
    script.trailingBytes = c.trailing;
    EXPECT_EQ(FormatScript(script), kEmptyDialog + c.end) << c.marker;
  }
}

TEST(ScriptCanHold, RefusesCtrlZAlone) {
  EXPECT_TRUE(ScriptCanHold(""));
  EXPECT_TRUE(ScriptCanHold(std::string("a\0b\r\n\"\\\x1b\xff", 9)));
  EXPECT_FALSE(ScriptCanHold("a\x1a"));
  EXPECT_FALSE(ScriptCanHold("\x1a"));
}

TEST(SaveScript, WritesTheFormattedScriptOrNothing) {
  dlgtest::TempDir dir;
  LoadedScript script;
  script.dialogItem = MakeItem(kDialogKind);
  ScriptItem button = MakeItem(kButtonKind);
  Set(button, "title", "O~K~", script.texts);
  script.controlItems.Append(button);
  const std::string target = (dir / "SAVED.SCP").string();
  dlgtest::WriteFileBytes(target, "old");

  ASSERT_EQ(SaveScript(script, target).outcome, SaveOutcome::kSaved);
  EXPECT_EQ(dlgtest::ReadFileBytes(target), FormatScript(script));

  ScriptItem bad = MakeItem(kButtonKind);
  Set(bad, "title", "O\x1aK", script.texts);
  script.controlItems.Append(bad);
  EXPECT_EQ(FirstUnholdableText(script), "control 2 title");
  const std::string before = dlgtest::ReadFileBytes(target);
  EXPECT_EQ(SaveScript(script, target).outcome, SaveOutcome::kUnholdableText);
  EXPECT_EQ(dlgtest::ReadFileBytes(target), before);
  // Formatted anyway, the text loses its Ctrl-Z and the script still loads.
  LoadedScript back;
  ASSERT_TRUE(LoadText(FormatScript(script), back));
  auto second = back.controlItems.begin();
  ++second;
  EXPECT_EQ(second->As<ButtonFields>().title.View(), "OK");

  const SaveResult missing = SaveScript(back, (dir / "NO" / "SUCH.SCP").string());
  EXPECT_EQ(missing.outcome, SaveOutcome::kNotCreated);
  EXPECT_EQ(missing.dosCode, kPathNotFound);
}

// The designer saves many times in one session and must still take a
// hang-up afterwards: one that comes during the rename waits until the save
// is done, or as long as the caller's own hold, and is then taken.
TEST(SaveScript, SignalsWaitOnlyUntilTheSaveIsDone) {
  dlgtest::TempDir dir;
  LoadedScript script;
  script.dialogItem = MakeItem(kDialogKind);
  const dlgtest::CountedSignal hangUps(SIGHUP);
  dlgtest::HostFault hangUp{dlgtest::HostCall::kRename};
  hangUp.signal = SIGHUP;
  {
    const dlgtest::InjectedHostFaults faults({hangUp});
    EXPECT_EQ(SaveScript(script, (dir / "A.SCP").string()).outcome, SaveOutcome::kSaved);
  }
  EXPECT_EQ(hangUps.Deliveries(), 1);
  EXPECT_FALSE(hangUps.Waits());

  {
    TerminationHold hold;
    {
      const dlgtest::InjectedHostFaults faults({hangUp});
      EXPECT_EQ(SaveScript(script, (dir / "B.SCP").string(), hold).outcome, SaveOutcome::kSaved);
    }
    EXPECT_EQ(hangUps.Deliveries(), 1);
  }
  EXPECT_EQ(hangUps.Deliveries(), 2);
  EXPECT_FALSE(hangUps.Waits());
  EXPECT_EQ(dlgtest::ReadFileBytes(dir / "B.SCP"), FormatScript(script));
}

}  // namespace
}  // namespace dlg
