#include "scriptreader/script_lexer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/run_exit.h"
#include "common/short_string.h"
#include "common/terminal_text.h"

namespace dlg {
LexState::LexState(DosTextReader& scriptFile, MessageOutput& messages, TextStore& texts)
    : scriptFile(&scriptFile), messages(&messages), texts(&texts) {
  NextChar(*this);
}

std::string Spaces(long long n) {
  if (n < 1) return {};
  const auto count = static_cast<unsigned long long>(n);
  return std::string(count > kShortStringMax ? kShortStringMax : count, ' ');
}

ErrorReport FormatErrorReport(const LexState& lex, std::string_view message) {
  ErrorReport report;
  std::size_t echoLength = static_cast<std::size_t>(lex.lineEnd - lex.line);
  if (echoLength > 0 && lex.line[echoLength - 1] == lexer_detail::kCr) --echoLength;
  report.echoedLine.assign(lex.line, echoLength);

  const long long caretColumn = Column(lex) - 1 < 1 ? 1 : Column(lex) - 1;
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
  ErrorReport report = FormatErrorReport(lex, message);
  if (lex.messages->ShowsEscapes()) {
    // On a terminal each acting byte before the caret is shown wider than
    // its one column: the caret line moves with them, to stay under the
    // character where reading stopped.
    report.caretLine = CaretLineShown(report.echoedLine, std::move(report.caretLine));
  }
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
  lex.lineEnd = lex.line + (line.size() < kTextLineMax ? line.size() + 1 : line.size());
  lex.next = lex.line;
}

namespace lexer_detail {

StoredText ReadQuotedInFull(LexState& lex) {
  SkipBlanks(lex);
  if (lex.currentChar != '"') ReportError(lex, "Quoted string expected");
  const char* from = Current(lex) + 1;
  const char* end = LineEnd(lex);
  const char* at = PlainRunEnd(from, end);
  if (at == end || !ClosesString(at, end)) return ReadQuotedOn(lex, from, at);
  const auto length = static_cast<std::size_t>(at - from);
  const StoredText stored = lex.texts->Store(std::string_view(from, length));
  TakeAt(lex, at + 1);
  return stored;
}

std::int32_t ReadNumberInFull(LexState& lex) {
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

// The pair of a quote or backslash and its look-ahead decides, in the order
// of the checks below; the accumulated text is cut at 255 characters.
StoredText ReadQuotedOn(LexState& lex, const char* from, const char* at) {
  char text[kShortStringMax];
  std::size_t length = 0;
  const auto append = [&](const char* piece, std::size_t count) {
    const std::size_t taken = std::min(count, kShortStringMax - length);
    std::memcpy(text + length, piece, taken);
    length += taken;
  };
  for (;;) {
    append(from, static_cast<std::size_t>(at - from));
    const char* end = LineEnd(lex);
    if (at == end) {  // the line is used up, its CR with it
      TakeAt(lex, at);
      at = Current(lex);
    } else if (ClosesString(at, end)) {
      TakeAt(lex, at + 1);
      return lex.texts->Store(std::string_view(text, length));
    } else {
      const char c = *at;
      const int next = at + 1 < end ? static_cast<unsigned char>(at[1]) : LexState::kNoLookahead;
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
    from = at;
    at = PlainRunEnd(from, LineEnd(lex));
  }
}

}  // namespace lexer_detail
}  // namespace dlg
