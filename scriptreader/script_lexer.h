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
  static constexpr int kNoLookahead = -1;
  // Where the column starts: beyond any line, so that the first character
  // asked for reads the line after the header. A script that ends with its
  // header reports its error from here, the caret as far right as it goes.
  static constexpr int kColumnBeyondAnyLine = 999;

  // Ready to read the script behind its header line (line 1), which the
  // caller has read and accepted: takes the first character of line 2.
  LexState(DosTextReader& scriptFile, MessageOutput& messages, TextStore& texts);

  DosTextReader* scriptFile;
  MessageOutput* messages;
  TextStore* texts;
  const char* line = "";      // the current line and its CR, in the reader's buffer
  int lineLength = 0;         // characters of `line`, its CR included
  int column = kColumnBeyondAnyLine;  // 1-based position of the next character
  long long lineNumber = 1;   // the header is line 1; counted without wrap-around
  // The character at column - 1. Held as an int: a store of a char could,
  // for the compiler, change any other field, which it would then reload.
  int currentChar = 0;
};

// The character behind the current one in its line, taken with it; none
// (kNoLookahead) beyond the line's end.
inline int LookaheadChar(const LexState& lex) {
  return lex.column <= lex.lineLength ? static_cast<unsigned char>(lex.line[lex.column - 1])
                                      : LexState::kNoLookahead;
}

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

// Reads the next line; only NextChar calls it.
void ReadScriptLine(LexState& lex);

// Takes the next character (and so its look-ahead), reading a new line
// when the current one is used up.
inline void NextChar(LexState& lex) {
  if (lex.lineLength < lex.column) ReadScriptLine(lex);
  lex.currentChar = lex.line[lex.column - 1];
  ++lex.column;
}

void SkipBlanks(LexState& lex);
StoredText ReadQuoted(LexState& lex);
std::int32_t ReadNumber(LexState& lex);

// `n` spaces; none for n below 1, at most 255.
std::string Spaces(long long n);

}  // namespace dlg
