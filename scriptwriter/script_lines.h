// The lines of a script as its tokens are put down: one blank between two
// tokens on a line, no line longer than the reader takes whole (254
// characters, its CR behind them), strings escaped as the reader reads
// them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/dos_text_reader.h"

namespace dlg {

// The longest line a script holds: the reader keeps kTextLineMax
// characters, and a line of that length loses its line end, which would
// join it to the next.
inline constexpr std::size_t kScriptLineMax = kTextLineMax - 1;

// Ctrl-Z ends a script file wherever it stands, so no string can hold it.
inline constexpr char kScriptEndOfFile = kDosEndOfFile;

class ScriptLines {
 public:
  // Appends to `out`, whose last line (if any) is still open.
  explicit ScriptLines(std::string& out);

  // The next token starts a line of its own.
  void NewLine();
  void Number(std::int64_t value);
  // A string token. One too long for a line of its own is split into
  // pieces joined by "+ continuations, each piece on a line of its own,
  // never inside an escape. A Ctrl-Z, which no script can hold, is left
  // out.
  void Quoted(std::string_view text);
  // Ends the open line: CR LF.
  void EndLine();
  // Bytes put down as they are, after the last token.
  void Raw(std::string_view bytes);

 private:
  // Puts `token` on the open line, or on a new one when it would pass the
  // longest line.
  void Token(std::string_view token);
  // Makes room for a token of `size` characters as Token does; the caller
  // appends them.
  void StartToken(std::size_t size);

  std::string& out_;
  std::size_t lineLength_ = 0;
};

// The characters of `text` as they stand inside the quotes of a string.
std::string EscapedText(std::string_view text);

}  // namespace dlg
