#include "scriptreader/script_lexer.h"

#include "common/run_exit.h"
#include "common/short_string.h"

namespace dlg {
namespace {

constexpr char kTab = 9;
constexpr char kCr = 13;
constexpr std::size_t kNumberTextMax = 20;

bool IsBlank(char c) { return c == ' ' || c == kCr || c == kTab; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
  EndRun(1);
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
  while (IsBlank(lex.currentChar)) NextChar(lex);
}

StoredText ReadQuoted(LexState& lex) {
  SkipBlanks(lex);
  if (lex.currentChar != '"') ReportError(lex, "Quoted string expected");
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
      NextChar(lex);
    }
  }
}

std::int32_t ReadNumber(LexState& lex) {
  SkipBlanks(lex);
  char text[kNumberTextMax];
  std::size_t length = 0;
  if (lex.currentChar == '-') {
    text[length++] = '-';
    NextChar(lex);
  }
  if (!IsDigit(lex.currentChar)) ReportError(lex, "Number expected");
  while (IsDigit(lex.currentChar)) {
    if (length < kNumberTextMax) text[length++] = lex.currentChar;
    NextChar(lex);
  }
  const bool negative = text[0] == '-';
  const long long limit = negative ? 2147483648LL : 2147483647LL;
  long long value = 0;
  for (std::size_t i = negative ? 1 : 0; i < length; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) ReportError(lex, "Numerical error");
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace dlg
