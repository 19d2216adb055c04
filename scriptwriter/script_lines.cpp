#include "scriptwriter/script_lines.h"

#include <charconv>

namespace dlg {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kCr = 13;

// One character as it stands inside quotes: a quote, a backslash and a CR
// take an escape each; every other character stands for itself.
std::string_view Escape(const char& c) {
  switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case kCr: return "\\n";
    case kScriptEndOfFile: return {};
    default: return {&c, 1};
  }
}

// The characters Escape does not give as they are.
bool TakesEscape(char c) { return c == '"' || c == '\\' || c == kCr || c == kScriptEndOfFile; }

// The length of `text` inside quotes.
std::size_t EscapedSize(std::string_view text) {
  std::size_t size = 0;
  for (const char& c : text) size += Escape(c).size();
  return size;
}

// `text` appended as it stands inside quotes, each run of characters that
// stand for themselves at once.
void AppendEscaped(std::string& out, std::string_view text) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!TakesEscape(text[i])) continue;
    out.append(text, run, i - run);
    out += Escape(text[i]);
    run = i + 1;
  }
  out.append(text, run);
}

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string escaped;
  escaped.reserve(EscapedSize(text));
  AppendEscaped(escaped, text);
  return escaped;
}

ScriptLines::ScriptLines(std::string& out) : out_(out) {
  const std::size_t lastEnd = out_.rfind('\n');
  lineLength_ = lastEnd == std::string::npos ? out_.size() : out_.size() - lastEnd - 1;
}

void ScriptLines::NewLine() {
  if (lineLength_ > 0) EndLine();
}

void ScriptLines::EndLine() {
  out_ += kLineEnd;
  lineLength_ = 0;
}

void ScriptLines::Raw(std::string_view bytes) { out_ += bytes; }

void ScriptLines::StartToken(std::size_t size) {
  if (lineLength_ > 0 && lineLength_ + 1 + size > kScriptLineMax) EndLine();
  if (lineLength_ > 0) {
    out_ += ' ';
    ++lineLength_;
  }
  lineLength_ += size;
}

void ScriptLines::Token(std::string_view token) {
  StartToken(token.size());
  out_ += token;
}

void ScriptLines::Number(std::int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  Token(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void ScriptLines::Quoted(std::string_view text) {
  // Written in place: most strings fit on a line.
  const std::size_t escaped = EscapedSize(text);
  if (escaped + 2 <= kScriptLineMax) {
    StartToken(escaped + 2);
    out_ += '"';
    AppendEscaped(out_, text);
    out_ += '"';
    return;
  }
  // Each piece is a quote, its characters and a closing quote with the
  // plus sign behind it; the last one has no plus sign.
  constexpr std::size_t kPieceMax = kScriptLineMax - 3;
  NewLine();
  std::string piece(1, '"');
  for (const char& c : text) {
    const std::string_view unit = Escape(c);
    if (piece.size() - 1 + unit.size() > kPieceMax) {
      out_ += piece;
      out_ += "\"+";
      EndLine();
      piece.resize(1);  // the opening quote
    }
    piece += unit;
  }
  piece += '"';
  out_ += piece;
  lineLength_ = piece.size();
}

}  // namespace dlg
