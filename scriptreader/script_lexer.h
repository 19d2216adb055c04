// The script lexer: characters of an open script to quoted strings and
// integers, and the one report every script error is shown in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/dos_text_reader.h"
#include "common/message_output.h"
#include "common/stored_text.h"
#include "scriptreader/char_runs.h"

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

// The token readers run a script's every field: their usual cases are
// inline, the rest is read by the InFull functions.

namespace lexer_runs {

static_assert(kLineLookBehind >= 16, "the runs read sixteen characters at a time");

// Digits of a number read on the direct path; fewer than 10 never leave
// the 32-bit range.
inline constexpr std::size_t kShortNumberDigits = 8;

// The characters behind the current one, up to the end of the line. The
// runs are scanned in the line directly, which spares a NextChar call per
// character.
inline const char* Behind(const LexState& lex) { return lex.line + lex.column - 1; }
inline const char* LineEnd(const LexState& lex) { return lex.line + lex.lineLength; }

// Takes the character at `at` as the current one: the state NextChar
// would leave after stepping there one character at a time.
inline void TakeAt(LexState& lex, const char* at) {
  const char* end = LineEnd(lex);
  if (at == end) {
    lex.column = lex.lineLength + 1;
    NextChar(lex);
    return;
  }
  lex.column = static_cast<int>(at - lex.line) + 2;
  lex.currentChar = *at;
}

inline void SkipBlanksHere(LexState& lex) {
  while (char_runs::IsBlank(static_cast<char>(lex.currentChar))) {
    const char* from = Behind(lex);
    const char* end = LineEnd(lex);
    if (from < end && !char_runs::IsBlank(*from)) {  // the usual single blank
      TakeAt(lex, from);
      return;
    }
    TakeAt(lex, from + BlankRun(from, end));
  }
}

}  // namespace lexer_runs

// A string character by character from its opening quote, the current
// character: escapes, continuations, line ends and the 255-character cut.
[[gnu::noinline]] StoredText ReadQuotedInFull(LexState& lex);

// A number digit by digit from its first digit, the current character.
// Only the first 20 characters, the sign among them, make the value; a
// value past the limit is reported once all the digits have been read.
[[gnu::noinline]] std::int32_t ReadNumberInFull(LexState& lex, bool negative);

[[gnu::always_inline]] inline StoredText ReadQuoted(LexState& lex) {
  using namespace lexer_runs;
  SkipBlanksHere(lex);
  if (lex.currentChar != '"') ReportError(lex, "Quoted string expected");

  // Most strings close on their own line with no escape and no plus sign:
  // stored straight from the line, the state left as after reading them
  // character by character. A quote in the line's last column has no
  // look-ahead and does not close.
  const char* start = Behind(lex);
  const char* end = LineEnd(lex);
  if (start + 1 < end && *start == '"' && start[1] != '+') {  // the empty string
    TakeAt(lex, start + 1);
    return StoredText();
  }
  const char* close = start + PlainRun(start, end);
  if (close + 1 < end && *close == '"' && close[1] != '+') {
    // Shorter than its line, and the line has readable bytes behind it.
    const StoredText stored =
        lex.texts->StorePadded(std::string_view(start, static_cast<std::size_t>(close - start)));
    TakeAt(lex, close + 1);
    return stored;
  }
  return ReadQuotedInFull(lex);
}

[[gnu::always_inline]] inline std::int32_t ReadNumber(LexState& lex) {
  using namespace lexer_runs;
  SkipBlanksHere(lex);
  const bool negative = lex.currentChar == '-';
  if (negative) NextChar(lex);
  if (!char_runs::IsDigit(static_cast<char>(lex.currentChar))) {
    ReportError(lex, "Number expected");
  }

  // Most numbers are a digit or two, ended within their line.
  const char* p = Behind(lex);
  const char* end = LineEnd(lex);
  std::int32_t value = lex.currentChar - '0';
  const char* stop = p + kShortNumberDigits - 1 < end ? p + kShortNumberDigits - 1 : end;
  for (; p < stop && char_runs::IsDigit(*p); ++p) value = value * 10 + (*p - '0');
  if (p < stop) {
    TakeAt(lex, p);
    return negative ? -value : value;
  }
  return ReadNumberInFull(lex, negative);
}

// `n` spaces; none for n below 1, at most 255.
std::string Spaces(long long n);

}  // namespace dlg
