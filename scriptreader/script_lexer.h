// The script lexer: characters of an open script to quoted strings and
// integers, and the one report every script error is shown in.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/dos_text_reader.h"
#include "common/message_output.h"
#include "common/short_string.h"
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

// The token readers are inline: a script has a token or two for every
// field of every control, and each is read where its field is.

namespace lexer_detail {

inline constexpr char kCr = 13;
// Characters of a number that make its value, the sign among them.
inline constexpr std::size_t kNumberTextMax = 20;

inline bool IsBlank(int c) { return c == ' ' || c == kCr || c == '\t'; }
inline bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The current character's place in the line, and the end of the line.
inline const char* Current(const LexState& lex) { return lex.line + lex.column - 2; }
inline const char* LineEnd(const LexState& lex) { return lex.line + lex.lineLength; }

// Takes the character at `at` as the current one, or the first of the next
// line when `at` is the line's end: the state NextChar would leave after
// stepping there one character at a time. Runs of characters are so taken
// from the line directly.
inline void TakeAt(LexState& lex, const char* at) {
  if (at == LineEnd(lex)) {
    lex.column = lex.lineLength + 1;
    NextChar(lex);
    return;
  }
  lex.column = static_cast<int>(at - lex.line) + 2;
  lex.currentChar = *at;
}

}  // namespace lexer_detail

// Calls NextChar while the current character is a blank: TAB, CR or space.
inline void SkipBlanks(LexState& lex) {
  using namespace lexer_detail;
  while (IsBlank(lex.currentChar)) {
    const char* at = Current(lex) + 1;
    const char* end = LineEnd(lex);
    while (at < end && IsBlank(*at)) ++at;
    TakeAt(lex, at);
  }
}

// One quoted string token: escapes, continuations, line ends and the
// 255-character cut. A string that closes on its own line with no escape,
// the usual case, is stored straight from the line.
inline StoredText ReadQuoted(LexState& lex) {
  using namespace lexer_detail;
  SkipBlanks(lex);
  if (lex.currentChar != '"') ReportError(lex, "Quoted string expected");
  char text[kShortStringMax];
  std::size_t length = 0;
  const auto append = [&](const char* from, std::size_t count) {
    const std::size_t taken = std::min(count, kShortStringMax - length);
    std::memcpy(text + length, from, taken);
    length += taken;
  };
  // Read through a place in the line; the state follows where a line ends
  // and where the string does.
  const char* at = Current(lex) + 1;
  for (;;) {
    // The characters that stand for themselves, taken as one run.
    const char* end = LineEnd(lex);
    const char* from = at;
    while (at < end && *at != '"' && *at != '\\') ++at;
    const auto run = static_cast<std::size_t>(at - from);
    if (at == end) {  // the line is used up, its CR with it
      append(from, run);
      TakeAt(lex, at);
      at = Current(lex);
      continue;
    }
    // A quote or a backslash, decided on the pair of it and its look-ahead.
    const char c = *at;
    const int next = at + 1 < end ? static_cast<unsigned char>(at[1]) : LexState::kNoLookahead;
    if (c == '"' && next != LexState::kNoLookahead && next != '+') {
      StoredText stored;
      if (length == 0) {
        stored = lex.texts->Store(std::string_view(from, run));
      } else {
        append(from, run);
        stored = lex.texts->Store(std::string_view(text, length));
      }
      TakeAt(lex, at + 1);
      return stored;
    }
    append(from, run);
    if (c == '\\' && (next == '"' || next == '\\' || next == 'n')) {
      const char escaped = next == 'n' ? kCr : static_cast<char>(next);
      append(&escaped, 1);
      at += 2;
    } else if (c == '"' && next == '+') {  // a continuation: the string goes on
      TakeAt(lex, at + 2);
      SkipBlanks(lex);
      if (lex.currentChar != '"') ReportError(lex, "Quoted string continuation expected");
      at = Current(lex) + 1;
    } else {  // a quote or backslash that stands for itself
      append(at, 1);
      at += 1;
    }
  }
}

// One integer token: an optional minus sign and digits. Only the first 20
// characters, the sign among them, make the value; a value past the 32-bit
// range is reported once all the digits have been read.
inline std::int32_t ReadNumber(LexState& lex) {
  using namespace lexer_detail;
  SkipBlanks(lex);
  const bool negative = lex.currentChar == '-';
  if (negative) NextChar(lex);
  if (!IsDigit(lex.currentChar)) ReportError(lex, "Number expected");

  // Digits past the limit leave the value as it is: beyond it already.
  const long long limit = negative ? 2147483648LL : 2147483647LL;
  std::size_t counted = negative ? 1 : 0;
  long long value = 0;
  do {
    // The digits from the current one on, taken as one run of the line;
    // only a full line, which has no CR, lets a number go on in the next.
    const char* at = Current(lex);
    const char* end = LineEnd(lex);
    for (; at < end && IsDigit(*at); ++at) {
      if (counted < kNumberTextMax && value <= limit) {
        value = value * 10 + (*at - '0');
        ++counted;
      }
    }
    TakeAt(lex, at);
  } while (IsDigit(lex.currentChar));
  if (value > limit) ReportError(lex, "Numerical error");
  return static_cast<std::int32_t>(negative ? -value : value);
}

// `n` spaces; none for n below 1, at most 255.
std::string Spaces(long long n);

}  // namespace dlg
