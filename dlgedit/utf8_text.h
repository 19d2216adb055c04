// Terminal text is UTF-8; the editor works on characters.
#pragma once

#include <string>
#include <string_view>

namespace dlg {

// Decodes UTF-8 into characters; a byte that starts no valid sequence
// stands for itself.
std::u32string DecodeUtf8(std::string_view text);

void AppendUtf8Char(std::string& out, char32_t c);

}  // namespace dlg
