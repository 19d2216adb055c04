// How a static text falls into rows, which the drawing and the designer's
// fit checks both read: wrapping at words, cutting a word longer than the
// row, line breaks, centring and a view without columns.
#include "screen/static_text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rows, a centred one written with a leading "^".
std::vector<std::string> Rows(std::string_view text, int width) {
  std::vector<std::string> rows;
  dlg::StaticTextLines lines(text, width);
  dlg::StaticTextLine line;
  while (lines.Next(line) && rows.size() < 20) {
    std::string row = line.centred ? "^" : "";
    row += line.text;
    rows.push_back(row);
  }
  return rows;
}

TEST(StaticTextLines, WrapsBreaksAndCentres) {
  struct Case {
    const char* name;
    std::string_view text;
    int width;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"words wrap, blanks at the break dropped", "Hello world", 5, {"Hello", "world"}},
      {"words that fit share a row", "ab cd ef", 5, {"ab cd", "ef"}},
      {"a word longer than the row is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
      {"a run of blanks between words", "a  b", 1, {"a", "b"}},
      {"CR LF starts a row, LF skipped", "ab\r\ncd", 10, {"ab", "cd"}},
      {"a CR alone starts a row too", "ab\rcd", 10, {"ab", "cd"}},
      {"an empty row between two breaks", "ab\r\n\r\ncd", 10, {"ab", "", "cd"}},
      {"centred to the next CR, wrapped rows too",
       "\x03"
       "aaa bbb\r\nccc",
       4,
       {"^aaa", "^bbb", "ccc"}},
      {"no columns, no rows", "text", 0, {}},
      {"no text, no rows", "", 8, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rows(c.text, c.width), c.rows) << c.name;
  }
}

}  // namespace
