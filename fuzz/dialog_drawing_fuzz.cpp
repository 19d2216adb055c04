// Any bytes as a script, drawn: every script the loader accepts is drawn
// onto the 80x25 grid whatever its bounds, and each written form is whole
// (25 lines of at most 80 cells; a complete SVG document).
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "screen/dialog_drawing.h"
#include "screen/grid_writers.h"

namespace {

// Checks that `text` has 25 lines of at most 80 characters once the ANSI
// colour sequences are left out.
void CheckLines(std::string_view text) {
  int lines = 0;
  int cells = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0x1b) {
      i = text.find('m', i);
      if (i == std::string_view::npos) std::abort();
    } else if (c == '\n') {
      ++lines;
      cells = 0;
    } else if ((c & 0xC0) != 0x80 && ++cells > dlg::kScreenColumns) {
      std::abort();
    }
  }
  if (lines != dlg::kScreenRows || !text.ends_with('\n')) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dlg::LoadedScript script;
  if (!dlgfuzz::LoadFuzzScript(data, size, script)) return 0;
  dlg::ScreenGrid grid;
  dlg::DrawDialogScreen(script, grid);
  CheckLines(dlg::PlainGrid(grid));
  CheckLines(dlg::AnsiGrid(grid));
  const std::string svg = dlg::SvgGrid(grid);
  if (!svg.starts_with("<?xml") || !svg.ends_with("</svg>\n")) std::abort();
  return 0;
}
