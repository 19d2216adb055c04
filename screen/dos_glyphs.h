// The display's character set: what each byte of a script text looks like
// on the text-mode screen, as a Unicode character.
#pragma once

#include <string>

namespace dlg {

// The glyph of byte `code`; 0 shows as a blank.
char32_t DisplayGlyph(unsigned char code);

// The most bytes a glyph takes in UTF-8.
inline constexpr int kUtf8Longest = 4;

// `glyph` in UTF-8 at `to`; returns the end of what was written.
char* PutUtf8(char32_t glyph, char* to);

// `glyph` appended to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t glyph);

}  // namespace dlg
