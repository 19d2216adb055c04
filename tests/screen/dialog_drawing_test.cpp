// The drawn screen of a script: the exact characters of a dialog with every
// kind (the expected grid is typed out in data/every_kind.txt, after the
// design in docs/dlgshow.md), the colours of its parts, and clipping.
#include "screen/dialog_drawing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "screen/dialog_colours.h"
#include "screen/grid_writers.h"
#include "scriptreader/script_loader.h"
#include "tests/support/captured_messages.h"
#include "tests/support/program_runner.h"

namespace {

const std::string kDataDir = std::string(TEST_DATA_DIR) + "/data/";

dlg::ScreenGrid DrawFile(const std::string& path, int columns = dlg::kScreenColumns,
                         int rows = dlg::kScreenRows) {
  dlgtest::TempDir dir;
  dlg::LoadedScript script;
  const dlgtest::CapturedRun run = dlgtest::CaptureMessages(
      dir, [&](dlg::MessageOutput& messages) { dlg::LoadScript(path, messages, script); });
  EXPECT_FALSE(run.ended) << run.messages;
  dlg::ScreenGrid grid(columns, rows);
  dlg::DrawDialogScreen(script, grid);
  return grid;
}

TEST(DialogDrawing, EveryKindGivesTheTypedGrid) {
  const dlg::ScreenGrid grid = DrawFile(kDataDir + "every_kind.scp");
  EXPECT_EQ(dlg::PlainGrid(grid), dlgtest::ReadFileBytes(kDataDir + "every_kind.txt"));
}

// Screen positions are the dialog's corner (1, 1) plus the control's own.
TEST(DialogDrawing, EveryKindHasTheGreyPaletteColours) {
  const dlg::ScreenGrid grid = DrawFile(kDataDir + "every_kind.scp");
  struct Expected {
    const char* part;
    int column, row;
    std::uint8_t attr;
  };
  const Expected cells[] = {
      {"frame corner", 1, 1, 0x7F},        {"close icon", 4, 1, 0x7A},
      {"interior", 10, 4, 0x70},           {"static text", 3, 2, 0x70},
      {"label text", 5, 5, 0x70},          {"label hot key N", 4, 5, 0x7E},
      {"input line", 11, 5, 0x1F},         {"history side", 23, 5, 0x72},
      {"history arrow", 24, 5, 0x20},      {"check box", 4, 7, 0x30},
      {"check box hot key O", 8, 7, 0x3E}, {"list box", 4, 10, 0x30},
      {"list divider", 11, 10, 0x31},      {"scroll arrow", 19, 10, 0x13},
      {"scroll page", 19, 11, 0x13},       {"memo", 22, 10, 0x1F},
      {"default button", 31, 10, 0x2B},    {"button hot key G", 34, 10, 0x2E},
      {"shadow beside", 39, 10, 0x70},     {"shadow below", 32, 11, 0x70},
      {"corner below left", 31, 11, 0x70}, {"unsupported name", 3, 13, 0x4F},
      {"unsupported hatch", 21, 13, 0x47}, {"outside the dialog", 50, 4, dlg::kScreenAttr},
  };
  for (const Expected& cell : cells) {
    EXPECT_EQ(grid.At(cell.column, cell.row).attr, cell.attr) << cell.part;
  }
}

// A script with one dialog and the given controls, each a kind number and
// its fields, one control per text.
dlg::ScreenGrid DrawScript(const std::string& dialogBounds, std::uint16_t palette,
                           const std::vector<std::string>& controls,
                           int columns = dlg::kScreenColumns, int rows = dlg::kScreenRows) {
  dlgtest::TempDir dir;
  std::string text = "SCRIPT1\r\n\"t\" 1 0 \"TDialog\" \"PDialog\" " + dialogBounds +
                     " 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"Dialog\" " +
                     std::to_string(palette) + " 5 \"Make\" \"\" \"T\"\r\n";
  for (const std::string& control : controls) text += control + "\r\n";
  text += "-1\r\n";
  dlgtest::WriteFileBytes(dir / "s.scp", text);
  return DrawFile((dir / "s.scp").string(), columns, rows);
}

std::string Common(const std::string& className, const std::string& bounds) {
  return "\"T\" \"" + className + "\" " + bounds +
         " 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"C\" ";
}

std::string Row(const dlg::ScreenGrid& grid, int row) {
  std::string all = dlg::PlainGrid(grid);
  std::size_t start = 0;
  for (int i = 0; i < row; ++i) start = all.find('\n', start) + 1;
  return all.substr(start, all.find('\n', start) - start);
}

TEST(DialogDrawing, ADialogPartlyOffTheScreenIsCutAtItsEdges) {
  // Columns 70 to 89 and rows 22 to 27: the left frame, the title row and
  // two more rows reach the screen.
  const dlg::ScreenGrid grid = DrawScript(
      "70 22 90 28", 2, {"2 " + Common("PStaticText", "2 1 18 2") + "0 \"abcdefghijklmnop\""});
  EXPECT_EQ(Row(grid, 22), std::string(70, ' ') + "╔═[■]═══ T");
  EXPECT_EQ(Row(grid, 23), std::string(70, ' ') + "║ abcdefgh");
  EXPECT_EQ(Row(grid, 24), std::string(70, ' ') + "║");
}

TEST(DialogDrawing, ADialogAboveAndLeftOfTheScreenShowsItsLowerRightPart) {
  const dlg::ScreenGrid grid =
      DrawScript("-5 -1 5 3", 2, {"2 " + Common("PStaticText", "1 1 9 2") + "0 \"abcdefgh\""});
  EXPECT_EQ(Row(grid, 0), "efgh║");
  EXPECT_EQ(Row(grid, 1), "    ║");
  EXPECT_EQ(Row(grid, 2), "════╝");
  EXPECT_EQ(Row(grid, 3), "");
}

TEST(DialogDrawing, ControlsAreCutAtTheDialogAndHugeBoundsStayOnTheGrid) {
  const dlg::ScreenGrid grid =
      DrawScript("0 0 10 4", 2,
                 {"2 " + Common("PStaticText", "-32768 -32768 32767 32767") + "0 \"" +
                      std::string(100, 'x') + "\"",
                  "13 " + Common("PScrollBar", "30 1 40 2"),
                  "8 " + Common("PCheckBoxes", "5 2 32767 3") + "3 -1 \"a\" \"b\" \"c\"",
                  "11 " + Common("PListBox", "0 3 32767 4") + "65535 \"\"",
                  "1 " + Common("PButton", "-100 -100 -90 -90") + "\"\" \"x\" 0 0"});
  for (int row = 4; row < dlg::kScreenRows; ++row) EXPECT_EQ(Row(grid, row), "") << row;
  // The text's view covers the whole dialog, frame included, but starts far
  // off the screen: its one line is placed from there and never reaches it.
  EXPECT_EQ(Row(grid, 0), "");
  EXPECT_EQ(Row(grid, 1), "");
  EXPECT_EQ(Row(grid, 2), "      [ ]");
  EXPECT_EQ(Row(grid, 3), "││││││││││");
}

// A text mode with more columns and rows shows what the standard one cuts.
TEST(DialogDrawing, ALargerScreenShowsADialogBeyondTheStandardOne) {
  const std::string dialog = "120 26 130 29";
  const std::vector<std::string> controls = {"2 " + Common("PStaticText", "1 1 9 2") + "0 \"ab\""};
  const dlg::ScreenGrid wide = DrawScript(dialog, 2, controls, 132, 43);
  ASSERT_EQ(wide.Columns(), 132);
  ASSERT_EQ(wide.Rows(), 43);
  EXPECT_EQ(Row(wide, 26), std::string(120, ' ') + "╔═[■]════╗");
  EXPECT_EQ(Row(wide, 27), std::string(120, ' ') + "║ab      ║");
  EXPECT_EQ(Row(wide, 28), std::string(120, ' ') + "╚════════╝");
  const dlg::ScreenGrid standard = DrawScript(dialog, 2, controls);
  EXPECT_EQ(dlg::PlainGrid(standard), std::string(25, '\n'));
}

// The frame's top row: the title centred, cut so that a blank stays beside
// each icon, and never over one.
TEST(DialogDrawing, TheTitleKeepsClearOfTheIcons) {
  struct Case {
    int width;
    int flags;  // 4 the close icon, 8 the zoom icon
    std::string title;
    std::string top;
  };
  const Case cases[] = {
      {16, 13, "Hello", "╔═[■] Hell [↑]═╗"},
      {12, 5, "Abcdef", "╔═[■] Ab ══╗"},
      {25, 13, "A long dialog title", "╔═[■] A long dialog [↑]═╗"},
      // Cut after a word: one blank behind it, not two.
      {14, 13, "A long title", "╔═[■] A ═[↑]═╗"},
      {40, 0, "Kinds",
       "╔" + std::string("═══════════════") + " Kinds " + std::string("════════════════") + "╗"},
  };
  for (const Case& c : cases) {
    dlgtest::TempDir dir;
    dlgtest::WriteFileBytes(
        dir / "s.scp",
        "SCRIPT1\r\n\"t\" 1 0 \"TDialog\" \"PDialog\" 0 0 " + std::to_string(c.width) +
            " 3 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"Dialog\" 2 " +
            std::to_string(c.flags) + " \"Make\" \"\" \"" + c.title + "\"\r\n-1\r\n");
    EXPECT_EQ(Row(DrawFile((dir / "s.scp").string()), 0), c.top) << c.width << " " << c.title;
  }
}

// A button d rows high gets d - 1 rows from its generated code when d is
// over 2: its face one row less, its shadow on the last of those rows.
TEST(DialogDrawing, ATallButtonStaysInItsGeneratedRows) {
  const dlg::ScreenGrid grid =
      DrawScript("0 0 12 6", 2, {"1 " + Common("PButton", "2 1 10 5") + "\"cmOK\" \"OK\" 0 0"});
  EXPECT_EQ(Row(grid, 1), "║   OK   ▄ ║");  // the title at (7 - 2) / 2 on the face
  EXPECT_EQ(Row(grid, 2), "║        █ ║");
  EXPECT_EQ(Row(grid, 3), "║  ▀▀▀▀▀▀▀ ║");
  EXPECT_EQ(Row(grid, 4), "║          ║");
}

TEST(DialogDrawing, AnUnsupportedKindShowsItsTypeNameAndText) {
  const dlg::ScreenGrid grid =
      DrawScript("0 0 16 5", 2,
                 {"3 " + Common("PColourText", "2 1 14 3") + "30 \"Hello\"",
                  "7 " + Common("PDial", "2 3 14 4") + "\"turn\" 1 0 9 1"});
  EXPECT_EQ(Row(grid, 1), "║ !T▒▒▒▒▒▒▒▒▒▒ ║");
  EXPECT_EQ(Row(grid, 2), "║ Hello▒▒▒▒▒▒▒ ║");
  EXPECT_EQ(Row(grid, 3), "║ !T turn▒▒▒▒▒ ║");
}

struct TextCase {
  const char* what;
  std::string bounds;
  std::string text;
  std::vector<std::string> rows;  // rows 1.. of the screen, from column 1
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class StaticTextLayout : public ::testing::TestWithParam<TextCase> {};

TEST_P(StaticTextLayout, BreaksLinesAsTheScreenDoes) {
  const TextCase& c = GetParam();
  const dlg::ScreenGrid grid =
      DrawScript("0 0 30 8", 2, {"2 " + Common("PStaticText", c.bounds) + "0 \"" + c.text + "\""});
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    std::string expected = "║" + c.rows[i];
    expected +=
        std::string(static_cast<std::size_t>(29 - 1 - static_cast<int>(c.rows[i].size())), ' ');
    EXPECT_EQ(Row(grid, row), expected + "║") << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaticTextLayout,
    ::testing::Values(TextCase{"a word that fits ends the line",
                               "1 1 11 4",
                               "one two three",
                               {"one two", "three", ""}},
                      TextCase{"a word wider than the view is cut",
                               "1 1 6 4",
                               "abcdefghij k",
                               {"abcde", "fghij", "k"}},
                      TextCase{"CR starts a new line", "1 1 11 4", "ab\\ncd", {"ab", "cd", ""}},
                      TextCase{"code 3 centres the line",
                               "1 1 11 3",
                               "\x03"
                               "abc\\ndef",
                               {"   abc", "def"}},
                      TextCase{
                          "blanks at a break are dropped", "1 1 5 3", "ab    cd", {"ab", "cd"}}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
      std::string name = info.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(DialogPalette, TheScriptChoosesBlueGreyOrCyan) {
  EXPECT_EQ(dlg::ColoursForPalette(0).interior, 0x17);
  EXPECT_EQ(dlg::ColoursForPalette(2).interior, 0x70);
  EXPECT_EQ(dlg::ColoursForPalette(1).interior, 0x30);
  EXPECT_EQ(dlg::ColoursForPalette(65535).interior, 0x30);
}

}  // namespace

namespace {

// Drawn from the items themselves, the cells of the part to be shown are
// those of the whole drawing (checked against the typed grid above), even
// where the part cuts through controls, their shadows or the frame.
TEST(DialogDrawing, ItemsDrawnForAPartGiveThatPartsCells) {
  const dlg::ScreenGrid whole = DrawFile(kDataDir + "every_kind.scp");
  dlgtest::TempDir dir;
  dlg::LoadedScript script;
  const dlgtest::CapturedRun run = dlgtest::CaptureMessages(dir, [&](dlg::MessageOutput& messages) {
    dlg::LoadScript(kDataDir + "every_kind.scp", messages, script);
  });
  ASSERT_FALSE(run.ended) << run.messages;
  std::vector<const dlg::ScriptItem*> controls;
  std::vector<dlg::ScriptItem> items(script.controlItems.begin(), script.controlItems.end());
  for (const dlg::ScriptItem& item : items) controls.push_back(&item);
  const dlg::CellRect parts[] = {
      {0, 0, dlg::kScreenColumns, dlg::kScreenRows},  // all of it
      {10, 4, 30, 11},                                // through the controls
      {32, 11, 33, 12},                               // one cell of a shadow
      {50, 2, 70, 20},                                // beside the dialog
  };
  for (const dlg::CellRect& part : parts) {
    dlg::ScreenGrid grid(dlg::kScreenColumns, dlg::kScreenRows);
    dlg::DrawDialogScreen(script.dialogItem, controls, part, grid);
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) {
        EXPECT_EQ(grid.At(x, y).glyph, whole.At(x, y).glyph) << x << "," << y;
        EXPECT_EQ(grid.At(x, y).attr, whole.At(x, y).attr) << x << "," << y;
      }
    }
  }
}

}  // namespace
