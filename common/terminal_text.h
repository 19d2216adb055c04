// Text on its way to a terminal: no byte of a name or a script may act on
// the terminal it is shown on (set its title, clear it, ring its bell,
// answer a query as if typed). Files and pipes take the bytes as they are;
// only where the bytes meet a terminal is each that would act on it shown
// as a visible escape, "\xHH", as `ls` shows such names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dlg {

// Whether `fd` is a terminal.
bool IsTerminal(int fd);

// The longest escape one unit of text becomes: a C1 control written in
// UTF-8 (two bytes) as "\xC2\x9B".
inline constexpr std::size_t kShownUnitMax = 8;

// Shows as much of `text` as fits in `room` bytes of `out`, whole units
// only: every C0 control (line ends included), DEL and C1 control (a byte
// 0x80 to 0x9F that is not part of a UTF-8 character, or a character
// U+0080 to U+009F) as "\xHH" for each of its bytes; everything else,
// valid UTF-8 and any other byte, as it is. Returns how many bytes of
// `text` were taken; `written` is how many were put in `out`. Makes no
// memory request, so a report of a failed one can use it.
std::size_t ShowForTerminal(std::string_view text, char* out, std::size_t room,
                            std::size_t& written);

// The whole of `text` shown so.
std::string TerminalShown(std::string_view text);

// Lines of text shown so, each line end (LF) kept as it is.
std::string TerminalShownLines(std::string_view text);

// The caret line under an echoed script line when both are shown so: each
// acting byte before the caret is shown wider than its one column, and the
// caret line moves with them, to stay under the character it points at.
std::string CaretLineShown(std::string_view echoedLine, std::string caretLine);

}  // namespace dlg
