#include "scriptreader/script_lexer.h"

#include <cstring>

#include "common/run_exit.h"
#include "common/short_string.h"
#include "scriptreader/char_runs.h"

namespace dlg {
namespace {

constexpr char kCr = 13;
constexpr std::size_t kNumberTextMax = 20;
// Digits of a number read on the direct path; fewer than 10 never leave
// the 32-bit range.
constexpr std::size_t kShortNumberDigits = 8;

using char_runs::IsBlank;
using char_runs::IsDigit;
static_assert(kLineLookBehind >= 16, "the runs read sixteen characters at a time");

// The characters behind the current one, up to the end of the line. The
// runs are scanned in the line directly, which spares a NextChar call per
// character.
const char* Behind(const LexState& lex) { return lex.line + lex.column - 1; }
const char* LineEnd(const LexState& lex) { return lex.line + lex.lineLength; }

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

// Blanks skipped as SkipBlanks does it; inline in the token readers.
inline void SkipBlanksHere(LexState& lex) {
  while (IsBlank(lex.currentChar)) {
    const char* from = Behind(lex);
    const char* end = LineEnd(lex);
    if (from < end && !IsBlank(*from)) {  // the usual single blank
      TakeAt(lex, from);
      return;
    }
    TakeAt(lex, from + BlankRun(from, end));
  }
}

}  // namespace

LexState::LexState(DosTextReader& scriptFile, MessageOutput& messages, TextStore& texts)
    : scriptFile(&scriptFile), messages(&messages), texts(&texts) {
  NextChar(*this);
}

std::string Spaces(long long n) {
  if (n < 1) return {};
  return std::string(n > 255 ? 255 : static_cast<std::size_t>(n), ' ');
}

ErrorReport FormatErrorReport(const LexState& lex, std::string_view message) {
  ErrorReport report;
  std::size_t echoLength = static_cast<std::size_t>(lex.lineLength);
  if (echoLength > 0 && lex.line[echoLength - 1] == kCr) --echoLength;
  report.echoedLine.assign(lex.line, echoLength);

  const long long caretColumn = lex.column - 1 < 1 ? 1 : lex.column - 1;
  const std::string text =
      Cut("Line " + std::to_string(lex.lineNumber) + " Error, " + std::string(message));
  const long long textLength = static_cast<long long>(text.size());
  if (textLength < caretColumn) {
    report.caretLine = Spaces(caretColumn - textLength - 1) + text + "^";
  } else {
    report.caretLine = Spaces(caretColumn - 1) + "^" + text;
  }
  return report;
}

void ReportError(LexState& lex, std::string_view message) {
  const ErrorReport report = FormatErrorReport(lex, message);
  lex.messages->WriteLine(report.echoedLine);
  lex.messages->WriteLine(report.caretLine);
  lex.scriptFile->Close();
  EndRun(kReportedFailure);
}

// A line shorter than the longest has its CR behind it in the reader's
// buffer already: it is the appended CR.
void ReadScriptLine(LexState& lex) {
  std::string_view line;
  if (!lex.scriptFile->ReadLineIfAny(line)) ReportError(lex, "Unexpected end of file");
  ++lex.lineNumber;
  lex.line = line.data();
  lex.lineLength = static_cast<int>(line.size() < kTextLineMax ? line.size() + 1 : line.size());
  lex.column = 1;
}

void SkipBlanks(LexState& lex) { SkipBlanksHere(lex); }

namespace {

// A string character by character from its opening quote, the current
// character: escapes, continuations, line ends and the 255-character cut.
[[gnu::noinline]] StoredText ReadQuotedInFull(LexState& lex) {
  char text[kShortStringMax];
  std::size_t length = 0;
  auto append = [&](char c) {
    if (length < kShortStringMax) text[length++] = c;
  };
  NextChar(lex);
  for (;;) {
    const char c = lex.currentChar;
    const int next = LookaheadChar(lex);
    if (c == '"' && next != LexState::kNoLookahead && next != '+') {
      NextChar(lex);
      return lex.texts->Store(std::string_view(text, length));
    }
    if (c == '\\' && (next == '"' || next == '\\' || next == 'n')) {
      append(next == 'n' ? kCr : static_cast<char>(next));
      NextChar(lex);
      NextChar(lex);
    } else if (c == '"' && next == '+') {  // a continuation: the string goes on
      NextChar(lex);
      NextChar(lex);
      SkipBlanks(lex);
      if (lex.currentChar != '"') ReportError(lex, "Quoted string continuation expected");
      NextChar(lex);
    } else {
      append(c);
      const char* from = Behind(lex);
      const std::size_t run = PlainRun(from, LineEnd(lex));
      const std::size_t room = kShortStringMax - length;
      std::memcpy(text + length, from, run < room ? run : room);
      length += run < room ? run : room;
      TakeAt(lex, from + run);
    }
  }
}

// A number digit by digit from its first digit, the current character.
// Only the first 20 characters, the sign among them, make the value; a
// value past the limit is reported once all the digits have been read.
[[gnu::noinline]] std::int32_t ReadNumberInFull(LexState& lex, bool negative) {
  const long long limit = negative ? 2147483648LL : 2147483647LL;
  std::size_t counted = negative ? 1 : 0;
  long long value = 0;
  bool tooLarge = false;
  const auto take = [&](char digit) {
    if (counted == kNumberTextMax || tooLarge) return;
    ++counted;
    value = value * 10 + (digit - '0');
    tooLarge = value > limit;
  };
  while (IsDigit(lex.currentChar)) {
    take(lex.currentChar);
    const char* from = Behind(lex);
    const char* to = from + DigitRun(from, LineEnd(lex));
    for (const char* p = from; p < to; ++p) take(*p);
    TakeAt(lex, to);
  }
  if (tooLarge) ReportError(lex, "Numerical error");
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

StoredText ReadQuoted(LexState& lex) {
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
    const StoredText stored =
        lex.texts->Store(std::string_view(start, static_cast<std::size_t>(close - start)));
    TakeAt(lex, close + 1);
    return stored;
  }
  return ReadQuotedInFull(lex);
}

std::int32_t ReadNumber(LexState& lex) {
  SkipBlanksHere(lex);
  const bool negative = lex.currentChar == '-';
  if (negative) NextChar(lex);
  if (!IsDigit(lex.currentChar)) ReportError(lex, "Number expected");

  // Most numbers are a digit or two, ended within their line.
  const char* p = Behind(lex);
  const char* end = LineEnd(lex);
  std::int32_t value = lex.currentChar - '0';
  const char* stop = p + kShortNumberDigits - 1 < end ? p + kShortNumberDigits - 1 : end;
  for (; p < stop && IsDigit(*p); ++p) value = value * 10 + (*p - '0');
  if (p < stop) {
    TakeAt(lex, p);
    return negative ? -value : value;
  }
  return ReadNumberInFull(lex, negative);
}

}  // namespace dlg
