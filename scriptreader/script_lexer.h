// The script lexer: characters of an open script to quoted strings and
// integers, and the one report every script error is shown in.
#pragma once

#include <bit>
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

// The whole state of the lexer for one script. Positions are pointers
// into the line where the reader holds it: taking a character is a step of
// a pointer, and a run of characters is scanned where it lies.
struct LexState {
  static constexpr int kNoLookahead = -1;
  // The column before the first line is read: beyond any line. A script
  // that ends with its header reports its error from there, the caret as
  // far right as it goes.
  static constexpr long long kColumnBeyondAnyLine = 999;

  // Ready to read the script behind its header line (line 1), which the
  // caller has read and accepted: takes the first character of line 2.
  LexState(DosTextReader& scriptFile, MessageOutput& messages, TextStore& texts);

  DosTextReader* scriptFile;
  MessageOutput* messages;
  TextStore* texts;
  const char* line = "";       // the current line and its CR, in the reader's buffer
  const char* lineEnd = line;  // behind its last character (the CR, when it has one)
  const char* next = line;     // the next character to take
  long long lineNumber = 1;    // the header is line 1; counted without wrap-around
  // The character just before `next`. Held as an int: a store of a char
  // could, for the compiler, change any other field, which it would then
  // reload.
  int currentChar = 0;
};

// The 1-based column of the next character to take.
inline long long Column(const LexState& lex) {
  return lex.lineNumber == 1 ? LexState::kColumnBeyondAnyLine : lex.next - lex.line + 1;
}

// The character behind the current one in its line, taken with it; none
// (kNoLookahead) beyond the line's end.
inline int LookaheadChar(const LexState& lex) {
  return lex.next < lex.lineEnd ? static_cast<unsigned char>(*lex.next) : LexState::kNoLookahead;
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
  if (lex.next >= lex.lineEnd) ReadScriptLine(lex);
  lex.currentChar = *lex.next;
  ++lex.next;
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
inline const char* Current(const LexState& lex) { return lex.next - 1; }
inline const char* LineEnd(const LexState& lex) { return lex.lineEnd; }

// Takes the character at `at` as the current one, or the first of the next
// line when `at` is the line's end: the state NextChar would leave after
// stepping there one character at a time. Runs of characters are so taken
// from the line directly.
inline void TakeAt(LexState& lex, const char* at) {
  if (at == LineEnd(lex)) {
    lex.next = at;
    NextChar(lex);
    return;
  }
  lex.next = at + 1;
  lex.currentChar = *at;
}

// Which bytes of `word` are `c`: the high bit of each such byte set, and
// perhaps of bytes above the lowest one, never of a byte below it.
inline std::uint64_t BytesEqual(std::uint64_t word, char c) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return (x - kOnes) & ~x & kHighBits;
}

// The end of the run of characters from `from` on that stand for
// themselves in a string: the first quote or backslash, or `end`. An
// empty string ends at once; longer runs are scanned eight bytes at a
// time, the lowest byte first.
inline const char* PlainRunEnd(const char* from, const char* end) {
  if (from < end && *from == '"') return from;
  if constexpr (std::endian::native == std::endian::little) {
    while (end - from >= 8) {
      std::uint64_t word;
      std::memcpy(&word, from, sizeof word);
      const std::uint64_t found = BytesEqual(word, '"') | BytesEqual(word, '\\');
      if (found != 0) return from + std::countr_zero(found) / 8;
      from += 8;
    }
  }
  while (from < end && *from != '"' && *from != '\\') ++from;
  return from;
}

// Whether the quote or backslash at `at` closes its string: a quote whose
// look-ahead is no plus sign. A quote in the line's last column has no
// look-ahead and does not close.
inline bool ClosesString(const char* at, const char* end) {
  return *at == '"' && at + 1 < end && at[1] != '+';
}

// A string read on from `at`, where the run of plain characters that began
// at `from` ended on anything but the closing quote.
StoredText ReadQuotedOn(LexState& lex, const char* from, const char* at);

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

namespace lexer_detail {

// The token readers in full, for every case: escapes, continuations,
// tokens across line ends, the cuts and the errors.
StoredText ReadQuotedInFull(LexState& lex);
std::int32_t ReadNumberInFull(LexState& lex);

// The first character from the current one on that is no blank. The
// lines it crosses are read as SkipBlanks reads them (the end of the file
// reported the same way); the state is left at the last line read, where
// the full readers go on as they would have from the start.
inline const char* TokenStart(LexState& lex) {
  const char* at = Current(lex);
  // Nearly always one space ends the token before, on the same line.
  if (*at == ' ' && at + 1 < LineEnd(lex) && !IsBlank(at[1])) return at + 1;
  for (;;) {
    const char* end = LineEnd(lex);
    while (at < end && IsBlank(*at)) ++at;
    if (at < end) return at;
    lex.next = at;
    NextChar(lex);
    at = Current(lex);
  }
}

}  // namespace lexer_detail

// One quoted string token: escapes, continuations, line ends and the
// 255-character cut. Most strings are one run of plain characters that
// starts and closes on the current line with a character behind it there:
// those are read here, in one look at the line, and stored straight from
// it; any other token is read in full from the same state. Inline at every
// field that reads one, whatever the compiler would weigh: a call costs
// more than the look itself.
[[gnu::always_inline]] inline StoredText ReadQuoted(LexState& lex) {
  using namespace lexer_detail;
  const char* quote = TokenStart(lex);
  if (*quote != '"') return ReadQuotedInFull(lex);
  const char* end = LineEnd(lex);
  const char* close = PlainRunEnd(quote + 1, end);
  if (close == end || !ClosesString(close, end)) return ReadQuotedInFull(lex);
  const StoredText stored =
      lex.texts->Store(std::string_view(quote + 1, static_cast<std::size_t>(close - quote - 1)));
  // ClosesString saw a character behind the closing quote: it is current.
  lex.next = close + 2;
  lex.currentChar = close[1];
  return stored;
}

// One integer token: an optional minus sign and digits. Only the first 20
// characters, the sign among them, make the value; a value past the 32-bit
// range is reported once all the digits have been read. A number of up to
// nine digits that ends on the current line, which holds all numbers but
// the rarest, is read here; any other token is read in full.
inline std::int32_t ReadNumber(LexState& lex) {
  using namespace lexer_detail;
  constexpr long kSafeDigits = 9;  // never past the 32-bit range
  const char* at = TokenStart(lex);
  const char* end = LineEnd(lex);
  const bool negative = *at == '-';
  const char* digits = negative ? at + 1 : at;
  const char* stop = end - digits > kSafeDigits ? digits + kSafeDigits : end;
  std::int32_t value = 0;
  at = digits;
  for (; at < stop && IsDigit(*at); ++at) value = value * 10 + (*at - '0');
  // No digit, a number the line's end cuts off, or a tenth digit.
  if (at == digits || at == end || IsDigit(*at)) return ReadNumberInFull(lex);
  lex.next = at + 1;
  lex.currentChar = *at;
  return negative ? -value : value;
}

// `n` spaces; none for n below 1, at most 255.
std::string Spaces(long long n);

}  // namespace dlg
