#include "common/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace dlg {
namespace {

// What a terminal is shown of a name or a script line: every byte that
// would act on it as "\xHH", all else as it is.
TEST(TerminalText, OnlyBytesThatActOnTheTerminalAreEscaped) {
  const struct {
    const char* what;
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"printable ASCII and a backslash", "a b\\c~", "a b\\c~"},
      {"a title query and the bell",
       "a\x1b]0;NAMEPWN\x07"
       "b.scp",
       "a\\x1B]0;NAMEPWN\\x07b.scp"},
      {"line ends and tabs inside a text", "1\r\n2\t3", "1\\x0D\\x0A2\\x093"},
      {"NUL and DEL", std::string("x\0y\x7f", 4), "x\\x00y\\x7F"},
      {"C1 controls as single bytes: CSI, OSC, ST",
       "\x9b"
       "2J\x9d"
       "0;t\x9c",
       "\\x9B2J\\x9D0;t\\x9C"},
      {"a C1 control written in UTF-8",
       "\xc2\x9b"
       "2J",
       "\\xC2\\x9B2J"},
      {"UTF-8 letters whose bytes lie in the C1 range", "\xc4\x80\xc3\xa9\xe2\x80\x9c",
       "\xc4\x80\xc3\xa9\xe2\x80\x9c"},
      {"display-set bytes that are no UTF-8 stay", "\xb0\xc4\xdb", "\xb0\xc4\xdb"},
      {"a cut UTF-8 character: its C1-range byte is escaped", "\xe2\x80", "\xe2\\x80"},
      {"an encoded surrogate is no character", "\xed\xa0\x80", "\xed\xa0\\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalShown(c.bytes), c.shown) << c.what;
}

// A report built in a fixed buffer takes whole units only, so an escape
// or a character is never cut in two.
TEST(TerminalText, AFullBufferTakesWholeUnitsOnly) {
  char out[6];
  std::size_t written = 0;
  EXPECT_EQ(ShowForTerminal("ab\x1b"
                            "c",
                            out, 5, written),
            2u);
  EXPECT_EQ(std::string(out, written), "ab");
  EXPECT_EQ(ShowForTerminal("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", out, 5, written), 4u);
  EXPECT_EQ(std::string(out, written), "\xc3\xa9\xc3\xa9");
}

// Words of many lines keep their line ends. Under an echoed line the caret
// moves right by what the line gained before it (an escape is four columns
// for one byte), whether the message stands after the caret or before it,
// and not for what the line gained after it.
TEST(TerminalText, LinesKeepTheirEndsAndTheCaretItsCharacter) {
  EXPECT_EQ(TerminalShownLines("a\x1b\nb\n\n\x07"), "a\\x1B\nb\n\n\\x07");
  EXPECT_EQ(TerminalShownLines(""), "");
  const struct {
    const char* echoed;
    const char* caret;
    const char* shown;
  } cases[] = {
      {"\x1b"
       "ab\x07",
       "  ^Line 2 Error", "     ^Line 2 Error"},
      {"\x1b\x1b"
       "xyz",
       " E^", "       E^"},
      {"ab\x1b", "^Line 2 Error", "^Line 2 Error"},
  };
  for (const auto& c : cases) EXPECT_EQ(CaretLineShown(c.echoed, c.caret), c.shown) << c.caret;
}

}  // namespace
}  // namespace dlg
