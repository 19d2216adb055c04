#include "scriptreader/script_lexer.h"

#include <cstring>

#include "common/run_exit.h"
#include "common/short_string.h"

namespace dlg {
namespace {

constexpr char kTab = 9;
constexpr char kCr = 13;
constexpr std::size_t kNumberTextMax = 20;

bool IsBlank(char c) { return c == ' ' || c == kCr || c == kTab; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPlainInQuotes(char c) { return c != '"' && c != '\\'; }

// How many characters behind the current one, in the current line, satisfy
// `accepted`. Scanning the line buffer directly spares a NextChar call per
// character of the long runs.
template <typename Accepted>
std::size_t RunBehind(const LexState& lex, Accepted accepted) {
  const auto start = static_cast<std::size_t>(lex.column - 1);
  const auto end = static_cast<std::size_t>(lex.lineLength);
  std::size_t stop = start;
  while (stop < end && accepted(lex.lineBuffer[stop])) ++stop;
  return stop - start;
}

// Steps past the current character and the `skipped` ones behind it: the
// state NextChar would leave after as many calls.
void Advance(LexState& lex, std::size_t skipped) {
  lex.column += static_cast<int>(skipped);
  NextChar(lex);
}

// Appends the `count` characters behind the current one to `text`, at most
// up to kShortStringMax characters in all.
void AppendRun(const LexState& lex, std::size_t count, char* text, std::size_t& length) {
  const std::size_t room = kShortStringMax - length;
  std::memcpy(text + length, lex.lineBuffer + lex.column - 1, count < room ? count : room);
  length += count < room ? count : room;
}

}  // namespace

std::string Spaces(long long n) {
  if (n < 1) return {};
  return std::string(n > 255 ? 255 : static_cast<std::size_t>(n), ' ');
}

ErrorReport FormatErrorReport(const LexState& lex, std::string_view message) {
  ErrorReport report;
  std::size_t echoLength = static_cast<std::size_t>(lex.lineLength);
  if (echoLength > 0 && lex.lineBuffer[echoLength - 1] == kCr) --echoLength;
  report.echoedLine.assign(lex.lineBuffer, echoLength);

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

void ReadScriptLine(LexState& lex) {
  if (lex.scriptFile->AtEnd()) ReportError(lex, "Unexpected end of file");
  std::size_t length = lex.scriptFile->ReadLine(lex.lineBuffer);
  ++lex.lineNumber;
  if (length < kTextLineMax) lex.lineBuffer[length++] = kCr;
  lex.lineLength = static_cast<int>(length);
  lex.column = 1;
}

void SkipBlanks(LexState& lex) {
  while (IsBlank(lex.currentChar)) Advance(lex, RunBehind(lex, IsBlank));
}

StoredText ReadQuoted(LexState& lex) {
  SkipBlanks(lex);
  if (lex.currentChar != '"') ReportError(lex, "Quoted string expected");

  // Most strings close on their own line with no escape and no plus sign:
  // stored straight from the line, the state left as after reading them
  // character by character.
  const auto open = static_cast<std::size_t>(lex.column - 2);
  const std::size_t plain = RunBehind(lex, IsPlainInQuotes);
  const std::size_t close = open + 1 + plain;
  const auto end = static_cast<std::size_t>(lex.lineLength);
  if (close < end && lex.lineBuffer[close] == '"' &&
      (close + 1 == end || lex.lineBuffer[close + 1] != '+')) {
    const StoredText stored = lex.texts->Store(std::string_view(lex.lineBuffer + open + 1, plain));
    lex.column = static_cast<int>(close) + 2;
    NextChar(lex);
    return stored;
  }

  char text[kShortStringMax];
  std::size_t length = 0;
  auto append = [&](char c) {
    if (length < kShortStringMax) text[length++] = c;
  };
  NextChar(lex);
  for (;;) {
    const char c = lex.currentChar;
    const int next = lex.lookaheadChar;
    if (c == '"' && next != '+') {
      NextChar(lex);
      return lex.texts->Store(std::string_view(text, length));
    }
    if (c == '\\' && (next == '"' || next == '\\' || next == 'n')) {
      append(next == 'n' ? kCr : static_cast<char>(next));
      NextChar(lex);
      NextChar(lex);
    } else if (c == '"') {  // followed by a plus sign: the string goes on
      NextChar(lex);
      NextChar(lex);
      SkipBlanks(lex);
      if (lex.currentChar != '"') ReportError(lex, "Quoted string continuation expected");
      NextChar(lex);
    } else {
      append(c);
      const std::size_t run = RunBehind(lex, IsPlainInQuotes);
      AppendRun(lex, run, text, length);
      Advance(lex, run);
    }
  }
}

std::int32_t ReadNumber(LexState& lex) {
  SkipBlanks(lex);
  const bool negative = lex.currentChar == '-';
  if (negative) NextChar(lex);
  if (!IsDigit(lex.currentChar)) ReportError(lex, "Number expected");

  // Only the first 20 characters, the sign among them, make the value; the
  // digits are taken straight from the line, and a value past the limit is
  // reported once all of them have been read.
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
    const std::size_t run = RunBehind(lex, IsDigit);
    for (std::size_t i = 0; i < run; ++i) take(lex.lineBuffer[lex.column - 1 + i]);
    Advance(lex, run);
  }
  if (tooLarge) ReportError(lex, "Numerical error");
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace dlg
