#include "scriptreader/script_lexer.h"

#include <cstring>

#include "common/run_exit.h"
#include "common/short_string.h"
#include "scriptreader/char_runs.h"

namespace dlg {
namespace {

constexpr char kCr = 13;
constexpr std::size_t kNumberTextMax = 20;

using char_runs::IsDigit;
using lexer_runs::Behind;
using lexer_runs::LineEnd;
using lexer_runs::SkipBlanksHere;
using lexer_runs::TakeAt;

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

StoredText ReadQuotedInFull(LexState& lex) {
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

std::int32_t ReadNumberInFull(LexState& lex, bool negative) {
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

}  // namespace dlg
