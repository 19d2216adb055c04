// Terminal text is UTF-8; the editor works on characters (screen/dos_glyphs.h
// writes them back).
#pragma once

#include <string>
#include <string_view>

namespace dlg {

// Decodes UTF-8 into characters; a byte that starts no valid sequence
// stands for itself.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace dlg
