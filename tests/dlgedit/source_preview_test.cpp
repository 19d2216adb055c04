// What the generated source (F4) shows is the translator's source for the
// dialog, line for line, its bytes in the display's glyphs; and it is the
// source of the dialog as it is now, whatever was shown before.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dlgedit/edit_session.h"
#include "dlgedit/script_text.h"
#include "screen/dos_glyphs.h"
#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;

std::string Golden(const char* name) {
  return dlgtest::ReadFileBytes(fs::path(TEST_DATA_DIR) / ".." / "generator" / "golden" / name);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Row `y` of the surface (its first 74 columns), without the blanks that
// end it.
std::string SurfaceRow(const dlg::TermGrid& grid, int y) {
  int end = 74;
  while (end > 0 && grid.At(end - 1, y).glyph == U' ') --end;
  std::string row;
  for (int x = 0; x < end; ++x) dlg::AppendUtf8(row, grid.At(x, y).glyph);
  return row;
}

TEST(SourcePreview, ShowsTheTranslatorsSourceOfTheDialogAsItIsNow) {
  // The button's title is two bytes that the screen shows as glyphs of
  // their own: 0x82 an e with an acute, 0x01 a smiling face.
  std::string script = Golden("one_button_dialog.scp");
  script.replace(script.find("\"OK\"") + 1, 2, "\x82\x01");
  std::vector<std::string> lines = LinesOf(Golden("one_button_dialog.src"));
  ASSERT_EQ(lines.size(), 20u);
  ASSERT_EQ(lines[14], "Control := New(PButton, Init(R, 'OK', cmOK, bfDefault));");
  lines[14] = "Control := New(PButton, Init(R, '\u00E9\u263A', cmOK, bfDefault));";
  std::vector<std::string> moved = lines;
  ASSERT_EQ(moved[12], "R.A.x := 15 * Charlen;    R.B.x := R.A.x + 10 * Charlen -1;");
  moved[12] = "R.A.x := 16 * Charlen;    R.B.x := R.A.x + 10 * Charlen -1;";

  const std::unique_ptr<dlg::LoadedScript> loaded = dlg::ScriptOfText(script);
  ASSERT_NE(loaded, nullptr);
  dlg::EditSession session("/tmp/DIALOG.SCP", dlg::Editor(*loaded), {},
                           [](const dlg::LoadedScript&, const std::string&) { return ""; });
  const dlg::ScreenSize size{100, 40};
  dlg::TermGrid grid(size.columns, size.rows);
  const auto k = [](dlg::NamedKey key) { return dlg::Key::Named(key); };
  using K = dlg::NamedKey;
  const struct {
    const char* what;
    std::vector<dlg::Key> keys;
    const std::vector<std::string>& shown;
  } steps[] = {
      {"opened", {k(K::kF4), k(K::kHome)}, lines},
      // The arrow acts on the surface, where the button moves; F4 shows
      // the source again, made for the button's new place.
      {"after a move", {k(K::kTab), k(K::kRight), k(K::kF4), k(K::kHome)}, moved},
      {"closed and shown again", {k(K::kF4), k(K::kF4), k(K::kHome)}, moved},
      {"after an undo", {dlg::Key::Char(U'z', dlg::kControl), k(K::kF4), k(K::kHome)}, lines},
  };
  for (const auto& step : steps) {
    for (const dlg::Key& key : step.keys) session.Handle(dlg::InputEvent::OfKey(key), size);
    session.Draw(grid);
    ASSERT_EQ(grid.RowText(1).find(" Generated source (F4 closes)"), 0u) << step.what;
    for (std::size_t i = 0; i < step.shown.size(); ++i) {
      EXPECT_EQ(SurfaceRow(grid, 2 + static_cast<int>(i)), step.shown[i])
          << step.what << ", line " << i;
    }
    EXPECT_EQ(SurfaceRow(grid, 2 + static_cast<int>(step.shown.size())), "") << step.what;
  }
}

}  // namespace
