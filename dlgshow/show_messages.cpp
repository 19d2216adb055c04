#include "dlgshow/show_messages.h"

#include "screen/dos_glyphs.h"

namespace dlg {

std::string ShownLine(std::string_view bytes, bool onTerminal) {
  if (!onTerminal) return std::string(bytes);
  std::string out;
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32 && code < 127) {
      out += c;
    } else {
      // Code 0 has a blank for its glyph; a NUL is still a cell.
      AppendUtf8(out, code == 0 ? U' ' : DisplayGlyph(code));
    }
  }
  return out;
}

}  // namespace dlg
