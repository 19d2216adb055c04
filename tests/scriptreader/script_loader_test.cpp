/*
 * Checks the script loader from whole script texts: which values end up in the loaded items, where
 * a script ends, and which report comes out when loading stops. Script wraps control text in a
 * fixed header and dialog, with Common supplying the shared fields of each item. Load writes the
 * finished text to a temporary file, runs the loader on it with messages captured, and leaves both
 * the script and the run result in a Loaded. Tests then look at `run.ended` first, since the items
 * mean little when the load was broken off, and compare fields or the exact message bytes.
 */
#include "scriptreader/script_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/captured_messages.h"
#include "tests/support/shared_texts.h"

namespace dlg {
namespace {

using dlgtest::CapturedRun;
using dlgtest::CaptureMessages;
using dlgtest::TempDir;

// The 21 common fields of an item with the given type, class and variable
// names; bounds 1 2 3 4, options and event-mask words 0.
std::string Common(const std::string& type, const std::string& cls, const std::string& var) {
  // The text takes up five lines, and the line numbers expected in the error cases depend on that.
  // The variable name is the last of the 21 fields, so a kind's own fields can be appended
  // directly.
  return "\"" + type + "\" \"" + cls + "\"\r\n1 2 3 4\r\n0 0 0 0 0 0\r\n" +
         "\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"\" \"" + var + "\"\r\n";
}

// A whole script: the dialog, then `controls`, then `end` (the end marker
// and whatever follows it).
std::string Script(const std::string& controls, const std::string& end = "-1\r\n") {
  return "SCRIPT1\r\n\"demo\" 1\r\n0\r\n" + Common("TDialog", "PDialog", "Dialog") +
         "2 5 \"MakeDialog\" \"\" \"Sample\"\r\n" + controls + end;
}

// Filled in place through a reference, so a test can still look at the script and the captured run
// after Load has returned.
struct Loaded {
  LoadedScript script;
  CapturedRun run;
};

// Loads `text` as the script file t.scp.
void Load(const std::string& text, Loaded& loaded, LoadOptions options = {}) {
  TempDir dir;
  dlgtest::WriteFileBytes(dir / "t.scp", text);
  // The loader writes into the caller's script by reference from inside the captured call; only
  // the messages, the exit code and whether the run ended come back through the result.
  loaded.run = CaptureMessages(dir, [&](MessageOutput& messages) {
    LoadScript((dir / "t.scp").string(), messages, loaded.script, options);
  });
}

TEST(LoadScript, ReadsTheOneButtonDialog) {
  Loaded loaded;
  // The expected values below are those of the shared one-button text, so a change to that text
  // must be matched here.
  Load(dlgtest::kOneButtonScript, loaded);
  ASSERT_FALSE(loaded.run.ended) << loaded.run.messages;
  const ScriptItem& dialog = loaded.script.dialogItem;
  EXPECT_EQ(dialog.kind, kDialogKind);
  EXPECT_EQ(dialog.className.View(), "PDialog");
  EXPECT_EQ(dialog.left, 10);
  EXPECT_EQ(dialog.bottom, 12);
  EXPECT_EQ(dialog.varName.View(), "Dialog");
  const auto& own = dialog.As<DialogFields>();
  EXPECT_EQ(own.palette, 2);
  EXPECT_EQ(own.windowFlags, 5);
  EXPECT_EQ(own.functionName.View(), "MakeDialog");
  EXPECT_EQ(own.title.View(), "Sample");

  // A fatal check, because the next line dereferences begin(), which an empty list would not
  // allow.
  ASSERT_EQ(loaded.script.controlItems.size(), 1u);
  const ScriptItem button = *loaded.script.controlItems.begin();
  EXPECT_EQ(button.kind, kButtonKind);
  EXPECT_EQ(button.typeName.View(), "TButton");
  EXPECT_EQ(button.right, 25);
  EXPECT_EQ(button.varName.View(), "Control");
  EXPECT_EQ(button.As<ButtonFields>().commandName.View(), "cmOK");
  EXPECT_EQ(button.As<ButtonFields>().title.View(), "OK");
  EXPECT_EQ(button.As<ButtonFields>().buttonFlags, 1);
  EXPECT_TRUE(loaded.script.unsupportedList.empty());
}

// A kind number counts by its low 8 bits, taken as signed, and zero or less ends the script: 256
// becomes 0, 255 becomes -1 and 200 becomes -56, while 257 becomes 1, a button.
TEST(LoadScript, EndMarkersAndKindNumbers) {
  const std::string scrollBar = Common("TScrollBar", "PScrollBar", "Bar");
  struct Case {
    const char* what;
    std::string controls;
    std::string end;
    std::size_t count;
  } cases[] = {
      {"no controls", "", "-1\r\n", 0},
      {"0 ends", "13 " + scrollBar, "0\r\n", 1},
      {"256 ends", "", "256\r\n", 0},
      {"255 ends", "", "255\r\n", 0},
      {"200 is negative in 8 bits and ends", "", "200\r\n", 0},
      {"nothing behind the marker is read", "13 " + scrollBar, "-1 \"unclosed\r\n+ 99x", 1},
      {"257 is a button", "257 " + Common("TButton", "PButton", "B") + "\"\" \"OK\" 10 0\r\n",
       "-1\r\n", 1},
  };
  for (const auto& c : cases) {
    Loaded loaded;
    Load(Script(c.controls, c.end), loaded);
    EXPECT_FALSE(loaded.run.ended) << c.what << ": " << loaded.run.messages;
    EXPECT_EQ(loaded.script.controlItems.size(), c.count) << c.what;
  }
  // The count above shows only that 257 gave an item. This second load shows that the stored kind
  // is the reduced value, equal to that of a plain button.
  Loaded button;
  Load(Script("257 " + Common("TButton", "PButton", "B") + "\"\" \"OK\" 10 0\r\n"), button);
  EXPECT_EQ(button.script.controlItems.begin()->kind, kButtonKind);
}

// What a script holds beyond its items is kept for saving it again: the
// leading text and number, the end marker's value and, when asked for,
// every byte behind the marker's last digit.
TEST(LoadScript, KeepsTheLeadingTokensAndWhatEndsTheScript) {
  // Longer than the 255 characters the reader keeps of a line, so the trailing bytes come out
  // whole only if they are taken from the file itself and not from the lines as read.
  const std::string longLine = std::string(300, 'x');
  // In the last case 253 blanks put -1 in columns 254 and 255. The x in column 256 is dropped and
  // no CR follows a full line, so the number runs on into the 5 of the next line: the marker is
  // -15 and only " more" is behind it.
  struct Case {
    const char* what;
    std::string end;
    std::int32_t marker;
    std::string trailing;
  } cases[] = {
      {"marker and line end", "-1\r\n", -1, "\r\n"},
      {"marker at the end of the file", "-1", -1, ""},
      {"marker with leading zeros", "-0001\r\n", -1, "\r\n"},
      {"256 ends", "256\r\n", 256, "\r\n"},
      {"200 ends", "  200", 200, ""},
      {"notes and a Ctrl-Z", "0 notes \"open\r\n+ 9x\x1a after\r\n", 0,
       " notes \"open\r\n+ 9x\x1a after\r\n"},
      {"marker before a long line", "-1\r\n" + longLine + "\r\nend", -1,
       "\r\n" + longLine + "\r\nend"},
      {"LF-only line ends behind", "-1\n\nz", -1, "\n\nz"},
      // The marker's last digit in column 255: the rest of its line, which
      // the reader skips, is behind it too, and so is the line end of a
      // line of just 255 characters.
      {"marker ending a longer line", std::string(253, ' ') + "-1; rest\r\nnext", -1,
       "; rest\r\nnext"},
      {"marker ending a line of 255", std::string(253, ' ') + "-1\r\nnext", -1, "\r\nnext"},
      {"marker going on in the next line", std::string(253, ' ') + "-1x\r\n5 more", -15, " more"},
  };
  for (const auto& c : cases) {
    std::string text = Script("", c.end);
    // Swaps the 8 characters of the leading text and number for an escaped quote and a negative
    // number, so that both are seen to pass through the usual token rules.
    text.replace(text.find("\"demo\" 1"), 8, "\"a \\\"b\" -7");
    Loaded kept;
    Load(text, kept, LoadOptions{.keepTrailingBytes = true});
    ASSERT_FALSE(kept.run.ended) << c.what << ": " << kept.run.messages;
    EXPECT_EQ(kept.script.leadingText.View(), "a \"b") << c.what;
    EXPECT_EQ(kept.script.leadingNumber, -7) << c.what;
    // The marker is kept as the number read, not as the 8-bit value that ended the script: 256
    // stays 256 and 200 stays 200.
    EXPECT_EQ(kept.script.endMarker, c.marker) << c.what;
    ASSERT_TRUE(kept.script.trailingBytes.has_value()) << c.what;
    EXPECT_EQ(*kept.script.trailingBytes, c.trailing) << c.what;

    Loaded plain;
    Load(text, plain);
    EXPECT_EQ(plain.script.endMarker, c.marker) << c.what;
    // Without the option there is no value at all, which differs from the empty string that a
    // marker at the very end of the file gives when the option is set.
    EXPECT_FALSE(plain.script.trailingBytes.has_value()) << c.what;
  }
}

// The caret stands just behind the last token read. The first two texts stop right after the kind
// number, so these reports also show that the kind is checked before any field of the item is
// read; otherwise the end of the file would be reported instead. The last case has 28 blanks
// because the dialog's own line is 28 characters long.
TEST(LoadScript, ScriptErrors) {
  struct Case {
    const char* what;
    std::string text;
    std::string messages;
  } cases[] = {
      {"first item not a dialog", "SCRIPT1\r\n\"demo\" 1\r\n1\r\n",
       "1\r\n ^Line 3 Error, First item is not TDialog type\r\n"},
      {"kind 14", Script("", "14\r\n"), "14\r\n  ^Line 10 Error, Unrecognized control type\r\n"},
      {"no end marker", Script("", ""),
       "2 5 \"MakeDialog\" \"\" \"Sample\"\r\n" + std::string(28, ' ') +
           "^Line 9 Error, Unexpected end of file\r\n"},
  };
  for (const auto& c : cases) {
    Loaded loaded;
    Load(c.text, loaded);
    EXPECT_TRUE(loaded.run.ended) << c.what;
    EXPECT_EQ(loaded.run.exitCode, 1) << c.what;
    EXPECT_EQ(loaded.run.messages, c.messages) << c.what;
  }
}

TEST(LoadScript, FirstKind256IsTheDialog) {
  std::string text = Script("");
  text.replace(text.find("\r\n0\r\n"), 5, "\r\n256\r\n");
  Loaded loaded;
  Load(text, loaded);
  EXPECT_FALSE(loaded.run.ended) << loaded.run.messages;
}

TEST(LoadScript, RefusesBadHeaders) {
  // The 9 characters are SCRIPT1 with its CR and LF.
  const std::string body = Script("").substr(9);  // everything after the header line
  // The header line must match exactly: a change of case, a blank on either side, another digit or
  // a lone LF is refused, each with the same plain message that has no echo or caret.
  const std::string headers[] = {"",
                                 "script1\r\n",
                                 "SCRIPT1 \r\n",
                                 " SCRIPT1\r\n",
                                 "SCRIPT2\r\n",
                                 "SCRIPT1\n",
                                 "SCRIPT1" + std::string(300, ' ') + "\r\n"};
  for (const std::string& header : headers) {
    Loaded loaded;
    // The empty entry stands for an empty file, not for a body that lacks its header.
    Load(header.empty() ? std::string() : header + body, loaded);
    EXPECT_TRUE(loaded.run.ended) << header;
    EXPECT_EQ(loaded.run.exitCode, 1);
    EXPECT_EQ(loaded.run.messages, "File is not a valid script file\r\n") << header;
  }
}

TEST(LoadScript, MissingFileIsReportedWithoutLineEnd) {
  // Load is not used here because it would create the file first. The report repeats the name as
  // it was passed in, so the full path is compared.
  TempDir dir;
  LoadedScript script;
  const std::string name = (dir / "DEMO.SCP").string();
  const CapturedRun run =
      CaptureMessages(dir, [&](MessageOutput& messages) { LoadScript(name, messages, script); });
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.messages, "Can't find " + name);
}

TEST(LoadScript, StoresNumbersAtTheirFieldWidths) {
  // Bounds wrap to signed 16 bits: 65536 gives 0, 32768 gives -32768 and -32769 gives 32767. The
  // option and help numbers wrap to unsigned 16 bits, so -1 gives 65535 and 70000 gives 4464.
  const std::string item =
      "\"TScrollBar\" \"PScrollBar\"\r\n-1 65536 32768 -32769\r\n-1 65536 0 0 70000 0\r\n"
      "\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"\" \"Bar\"\r\n";
  Loaded loaded;
  Load(Script("13 " + item), loaded);
  ASSERT_FALSE(loaded.run.ended) << loaded.run.messages;
  ASSERT_EQ(loaded.script.controlItems.size(), 1u);
  const ScriptItem bar = *loaded.script.controlItems.begin();
  EXPECT_EQ(bar.left, -1);
  EXPECT_EQ(bar.top, 0);
  EXPECT_EQ(bar.right, -32768);
  EXPECT_EQ(bar.bottom, 32767);
  EXPECT_EQ(bar.defaultOptions, 65535);
  EXPECT_EQ(bar.options, 0);
  EXPECT_EQ(bar.helpCtx, 70000 - 65536);
}

TEST(LoadScript, ReadsEveryKindsOwnFields) {
  // Each item's own fields follow its common ones with no separator, so reading one field too many
  // or too few would make the next kind number come from the wrong token. For input lines the
  // second own number picks the validator fields: 0 to 3 each have their own layout, while -1 and
  // 4 are followed by a name alone.
  const std::string controls =
      "2 " + Common("TStaticText", "PStaticText", "S") + "7 \"Hello\"\r\n" + "4 " +
      Common("TInputLine", "PInputLine", "P") + "20 0 \"PPictureValidator\" 1 \"###\"\r\n" + "4 " +
      Common("TInputLine", "PInputLine", "R") + "9 1 \"PRangeValidator\" -5 99 1\r\n" + "4 " +
      Common("TInputLine", "PInputLine", "F") +
      "9 2 \"PFilterValidator\" \"['0'..'9']\" 1 2 3 4 5 6 7 8\r\n" + "4 " +
      Common("TInputLine", "PInputLine", "L") + "9 3 \"PLookupValidator\" \"Args\"\r\n" + "4 " +
      Common("TInputLine", "PInputLine", "N") + "9 -1 \"\"\r\n" + "4 " +
      Common("TInputLine", "PInputLine", "M") + "9 4 \"\"\r\n" + "5 " +
      Common("TLabel", "PLabel", "") + "\"~N~ame\" \"P\"\r\n" + "6 " +
      Common("THistory", "PHistory", "") + "3 \"P\"\r\n" + "8 " +
      Common("TCheckBoxes", "PCheckBoxes", "C") + "2 -1 \"One\" \"Two\"\r\n" + "9 " +
      Common("TRadioButtons", "PRadioButtons", "D") + "-1 -1\r\n" + "10 " +
      Common("TMultiCheckBoxes", "PMultiCheckBoxes", "E") + "0 -2 259 3 \" +-\"\r\n" + "11 " +
      Common("TListBox", "PListBox", "G") + "2 \"Bar\"\r\n" + "12 " +
      Common("TMemo", "PMemo", "H") + "\"Buf\" 512 \"Bar\" \"\"\r\n" + "13 " +
      Common("TScrollBar", "PScrollBar", "Bar");
  Loaded loaded;
  Load(Script(controls), loaded);
  ASSERT_FALSE(loaded.run.ended) << loaded.run.messages;
  const std::vector<ScriptItem> items(loaded.script.controlItems.begin(),
                                      loaded.script.controlItems.end());
  ASSERT_EQ(items.size(), 15u);
  EXPECT_EQ(items[0].As<StaticTextFields>().text.View(), "Hello");
  EXPECT_EQ(items[1].As<InputLineFields>().picture.View(), "###");
  EXPECT_EQ(items[1].As<InputLineFields>().autoFill, 1);
  EXPECT_EQ(items[2].As<InputLineFields>().rangeMin, -5);
  EXPECT_EQ(items[2].As<InputLineFields>().transfer, 1);
  EXPECT_EQ(items[3].As<InputLineFields>().validatorArgs.View(), "['0'..'9']");
  EXPECT_EQ(items[3].As<InputLineFields>().charSet[7], 8);
  EXPECT_EQ(items[4].As<InputLineFields>().validatorArgs.View(), "Args");
  // The script's -1 is stored in an unsigned 8-bit field.
  EXPECT_EQ(items[5].As<InputLineFields>().validatorKind, 255);
  EXPECT_EQ(items[6].As<InputLineFields>().validatorKind, 4);
  EXPECT_EQ(items[7].As<LabelFields>().linkName.View(), "P");
  EXPECT_EQ(items[8].As<HistoryFields>().historyId, 3);
  EXPECT_EQ(items[9].As<ClusterFields>().items.size(), 2u);
  EXPECT_EQ(items[9].As<ClusterFields>().items[1].View(), "Two");
  EXPECT_TRUE(items[10].As<ClusterFields>().items.empty());
  // A count of -1 reads no item strings yet is stored as 65535, so the stored count must not be
  // used to walk `items`.
  EXPECT_EQ(items[10].As<ClusterFields>().itemCount, 65535);
  EXPECT_TRUE(items[11].As<ClusterFields>().items.empty());
  EXPECT_EQ(items[11].As<ClusterFields>().clusterFlags, 259);
  EXPECT_EQ(items[11].As<ClusterFields>().selRange, 3);
  EXPECT_EQ(items[11].As<ClusterFields>().states.View(), " +-");
  EXPECT_EQ(items[12].As<ListBoxFields>().scrollBarName.View(), "Bar");
  EXPECT_EQ(items[13].As<MemoFields>().bufSize, 512);
  EXPECT_EQ(items[14].kind, kScrollBarKind);
}

// A kind is listed at its first appearance under the type name found there, so TOtherColor, the
// second item of kind 3, adds nothing. Loading still succeeds. In the cut case 30 letters and the
// separator take 32 characters, which leaves room for 18 of the second name's 30.
TEST(LoadScript, ListsUnsupportedKindsOnceEach) {
  const std::string numeric = "\"\" 1 2 3 4\r\n";
  struct Case {
    const char* what;
    std::string controls;
    std::string list;
  } cases[] = {
      {"two kind 3 and one kind 7",
       "3 " + Common("TColorText", "PColorText", "A") + "31 \"x\"\r\n" + "6 " +
           Common("THistory", "PHistory", "") + "1 \"A\"\r\n" + "3 " +
           Common("TOtherColor", "PColorText", "B") + "31 \"x\"\r\n" + "7 " +
           Common("TSpinner", "PSpinner", "C") + numeric,
       "TColorText, TSpinner, "},
      {"cut at 50 characters",
       "7 " + Common(std::string(30, 'S'), "P", "A") + numeric + "3 " +
           Common(std::string(30, 'C'), "P", "B") + "0 \"x\"\r\n",
       std::string(30, 'S') + ", " + std::string(18, 'C')},
  };
  for (const auto& c : cases) {
    Loaded loaded;
    Load(Script(c.controls), loaded);
    ASSERT_FALSE(loaded.run.ended) << c.what << ": " << loaded.run.messages;
    EXPECT_EQ(loaded.script.unsupportedList, c.list) << c.what;
  }
}

}  // namespace
}  // namespace dlg
