// The script lexer: characters of an open script to quoted strings and
// integers, and the one report every script error is shown in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/dos_text_reader.h"
#include "common/message_output.h"
#include "common/stored_text.h"

namespace dlg {

// The whole state of the lexer for one script.
struct LexState {
  DosTextReader* scriptFile = nullptr;
  MessageOutput* messages = nullptr;
  TextStore* texts = nullptr;
  char lineBuffer[256] = {};  // the current line and its appended CR
  int lineLength = 0;
  int column = 999;           // 1-based position of the next character
  long long lineNumber = 1;   // the header is line 1; counted without wrap-around
  char currentChar = 0;
  int lookaheadChar = kNoLookahead;  // kNoLookahead beyond the buffer's end

  static constexpr int kNoLookahead = -1;
};

// The two lines of an error report: the line reading stopped in, echoed,
// then the line number and message with a caret under the column.
struct ErrorReport {
  std::string echoedLine;
  std::string caretLine;
};
ErrorReport FormatErrorReport(const LexState& lex, std::string_view message);

// Writes the report to the message stream, closes the script and ends the
// run with exit code 1.
[[noreturn]] void ReportError(LexState& lex, std::string_view message);

// Reads the next line into the buffer; only NextChar calls it.
void ReadScriptLine(LexState& lex);

// Takes the next character and its look-ahead, reading a new line when the
// current one is used up.
inline void NextChar(LexState& lex) {
  if (lex.lineLength < lex.column) ReadScriptLine(lex);
  lex.currentChar = lex.lineBuffer[lex.column - 1];
  lex.lookaheadChar = lex.column < lex.lineLength
                          ? static_cast<unsigned char>(lex.lineBuffer[lex.column])
                          : LexState::kNoLookahead;
  ++lex.column;
}

void SkipBlanks(LexState& lex);
StoredText ReadQuoted(LexState& lex);
std::int32_t ReadNumber(LexState& lex);

// `n` spaces; none for n below 1, at most 255.
std::string Spaces(long long n);

}  // namespace dlg
