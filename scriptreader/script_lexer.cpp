#include "scriptreader/script_lexer.h"

#include <cstring>

#include "common/run_exit.h"
#include "common/short_string.h"

namespace dlg {
namespace {

constexpr char kCr = 13;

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

}  // namespace dlg
