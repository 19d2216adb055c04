// Letter-case rules shared by both programs: only the ASCII letters a to z
// are folded; accented letters and every other byte stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace dlg {

constexpr char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Same length and the same characters once a to z are read as A to Z.
// Inline as far as the lengths, which tell most texts apart.
bool EqualCharactersIgnoringCase(std::string_view a, std::string_view b);
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && EqualCharactersIgnoringCase(a, b);
}

// A copy with a to z replaced by their capitals.
std::string UpperCased(std::string_view text);

}  // namespace dlg
