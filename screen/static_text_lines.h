// How a static text falls into rows: the one reading of its line breaks and
// word wrap, shared by the drawing and by whatever measures a text against
// its bounds, so the two can never disagree.
#pragma once

#include <cstddef>
#include <string_view>

namespace dlg {

// A row that starts with this code is centred.
inline constexpr char kStaticTextCentreMark = '\x03';

// One row of a static text: the bytes shown and whether the row is centred.
struct StaticTextLine {
  std::string_view text;
  bool centred = false;
};

// The rows of `text` in a view `width` columns wide, one at a time: words
// wrap at the width (a word longer than it is cut there), the blanks at a
// break are dropped, a CR starts a new row and an LF behind it is skipped,
// and a row starting with code 3 is centred, as are the rows its words wrap
// onto, up to the next CR. A view without columns shows no rows.
class StaticTextLines {
 public:
  StaticTextLines(std::string_view text, int width);

  // The next row; false when the text is used up.
  bool Next(StaticTextLine& line);

 private:
  std::string_view text_;
  std::size_t width_;
  std::size_t at_ = 0;
  bool centred_ = false;
};

inline StaticTextLines::StaticTextLines(std::string_view text, int width)
    : text_(text), width_(width > 0 ? static_cast<std::size_t>(width) : 0) {}

inline bool StaticTextLines::Next(StaticTextLine& line) {
  const std::size_t n = text_.size();
  std::size_t p = at_;
  if (width_ == 0 || p >= n) return false;
  if (text_[p] == kStaticTextCentreMark) {
    centred_ = true;
    ++p;
  }
  // Whole words while they fit; the first word that does not is left for
  // the next row, unless it is the row's only word, which is cut.
  const std::size_t start = p;
  std::size_t wordStart = p;
  do {
    wordStart = p;
    while (p < n && text_[p] == ' ') ++p;
    while (p < n && text_[p] != ' ' && text_[p] != '\r') ++p;
  } while (p < n && p < start + width_ && text_[p] != '\r');
  if (p > start + width_) p = wordStart > start ? wordStart : start + width_;
  line = {text_.substr(start, p - start), centred_};
  while (p < n && text_[p] == ' ') ++p;
  if (p < n && text_[p] == '\r') {
    centred_ = false;
    ++p;
    if (p < n && text_[p] == '\n') ++p;
  }
  at_ = p;
  return true;
}

}  // namespace dlg
