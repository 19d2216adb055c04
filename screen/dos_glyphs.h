// The display's character set: what each byte of a script text looks like
// on the text-mode screen, as a Unicode character.
#pragma once

#include <string>

namespace dlg {

// The glyph of byte `code`; 0 shows as a blank.
char32_t DisplayGlyph(unsigned char code);

// `glyph` appended to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t glyph);

}  // namespace dlg
