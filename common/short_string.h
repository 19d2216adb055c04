// Texts with a maximum length. Every bounded text of both programs is cut
// here and nowhere else: storing or appending more keeps the first
// characters up to the maximum, silently, as the old tools did.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dlg {

inline constexpr std::size_t kShortStringMax = 255;

// The first `max` characters of `text`.
inline std::string Cut(std::string_view text, std::size_t max = kShortStringMax) {
  return std::string(text.substr(0, max));
}

// Appends `more` to `text`, keeping `text` within `max` characters.
inline void AppendCut(std::string& text, std::string_view more, std::size_t max = kShortStringMax) {
  if (text.size() >= max) return;
  text.append(more.substr(0, max - text.size()));
}

}  // namespace dlg
