// The editor's sessions as cases, one folder each under cases/: `in.scp` the
// script opened (none: a new dialog), `keys` what is typed (line ends are
// left out), `out.scp` the file that must be on disk afterwards, byte for
// byte, and `screen` rows of the last picture, each "ROW|text" or
// "ROW@COLUMN|text" (the row from that column on, trailing blanks left out)
// or "ROW@COLUMN-END|text" (the columns up to END),
// or `grid` the whole last picture, row by row (trailing blanks left out,
// rows missing at the end blank). A file `monochrome` draws the session as
// for a terminal without colours.
// Each runs on a 100 by 40 screen, in a folder of its own, the script named
// DIALOG.SCP and saved by the script writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "common/message_output.h"
#include "dlgedit/disk_stamp.h"
#include "dlgedit/edit_session.h"
#include "dlgedit/script_opening.h"
#include "dlgedit/script_saving.h"
#include "dlgedit/scripted_ui.h"
#include "dlgedit/utf8_text.h"
#include "screen/dos_glyphs.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

const std::filesystem::path kCases = std::filesystem::path(TEST_DATA_DIR) / "cases";

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kCases)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs in `dir` while it lives, so the script is saved by its short name.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& dir)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~WorkingDirectory() { std::filesystem::current_path(before_); }

 private:
  std::filesystem::path before_;
};

// The first `cells` characters of the UTF-8 `text`, trailing blanks left out.
std::string CellsOf(const std::string& text, int cells) {
  std::u32string characters = dlg::DecodeUtf8(text);
  if (characters.size() > static_cast<std::size_t>(cells)) {
    characters.resize(static_cast<std::size_t>(cells));
  }
  while (!characters.empty() && characters.back() == U' ') characters.pop_back();
  std::string cut;
  for (const char32_t c : characters) dlg::AppendUtf8(cut, c);
  return cut;
}

class SessionCase : public testing::TestWithParam<std::string> {};

TEST_P(SessionCase, SavesAndShowsWhatIsExpected) {
  const std::filesystem::path dir = kCases / GetParam();
  TempDir work;
  WorkingDirectory inside(work.Path());
  const std::string name = "DIALOG.SCP";
  if (std::filesystem::exists(dir / "in.scp")) WriteFileBytes(name, ReadFileBytes(dir / "in.scp"));

  dlg::Editor editor;
  dlg::MessageOutput messages = dlg::MessageOutput::HostConsole();
  const bool exists = dlg::OpenScript(name, messages, editor, dlg::kEditFailed);
  dlg::EditSession session(name, std::move(editor), exists ? dlg::StampOf(name) : dlg::DiskStamp{},
                           dlg::SaveScriptFile);
  session.DrawWithoutColour(std::filesystem::exists(dir / "monochrome"));
  std::string keys = ReadFileBytes(dir / "keys");
  std::erase(keys, '\n');
  std::string error;
  const auto events = dlg::ParseEvents(keys, &error);
  ASSERT_TRUE(events) << "no event: " << error;
  dlg::ScriptedUi ui({100, 40}, *events);
  dlg::RunSession(session, ui);
  EXPECT_TRUE(ui.AllEventsTaken());

  if (std::filesystem::exists(dir / "out.scp")) {
    EXPECT_EQ(ReadFileBytes(name), ReadFileBytes(dir / "out.scp"));
  }
  if (std::filesystem::exists(dir / "screen")) {
    std::istringstream rows(ReadFileBytes(dir / "screen"));
    std::string line;
    while (std::getline(rows, line)) {
      const std::size_t bar = line.find('|');
      ASSERT_NE(bar, std::string::npos) << line;
      const std::string place = line.substr(0, bar);
      const std::size_t at = place.find('@');
      const int row = std::stoi(place.substr(0, at));
      const int column = at == std::string::npos ? 0 : std::stoi(place.substr(at + 1));
      const std::size_t dash = place.find('-', at == std::string::npos ? 0 : at);
      std::string shown = ui.LastPicture().RowText(row, column);
      if (dash != std::string::npos)
        shown = CellsOf(shown, std::stoi(place.substr(dash + 1)) - column);
      EXPECT_EQ(shown, line.substr(bar + 1)) << "row " << row;
    }
  }
  if (std::filesystem::exists(dir / "grid")) {
    std::istringstream rows(ReadFileBytes(dir / "grid"));
    std::vector<std::string> expected;
    for (std::string line; std::getline(rows, line);) expected.push_back(line);
    const dlg::TermGrid& picture = ui.LastPicture();
    ASSERT_LE(expected.size(), static_cast<std::size_t>(picture.Rows()));
    for (int row = 0; row < picture.Rows(); ++row) {
      const std::size_t at = static_cast<std::size_t>(row);
      EXPECT_EQ(picture.RowText(row), at < expected.size() ? expected[at] : "") << "row " << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionCase, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace dlgtest
