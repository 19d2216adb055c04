#include "scriptreader/script_lexer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/captured_messages.h"

namespace dlg {
namespace {

using dlgtest::CapturedRun;
using dlgtest::CaptureMessages;
using dlgtest::TempDir;

// A token of the script: a string or a number, as the lexer hands them out.
struct Token {
  bool isText;
  std::string text;
  std::int32_t number;
  bool operator==(const Token&) const = default;
};
Token Text(std::string t) { return {true, std::move(t), 0}; }
Token Number(std::int32_t n) { return {false, "", n}; }

// Runs the lexer over `body`, which stands after a header line, reading one
// token per entry of `shape` ('s' a string, 'n' a number), as the loader
// would; collects what it gives and what it reports.
struct LexRun {
  std::vector<Token> tokens;
  CapturedRun run;
};

LexRun Lex(const TempDir& dir, const std::string& body, const std::string& shape) {
  // Files of an earlier run go first: a file emptied and written again
  // waits for its old blocks on some file systems.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    std::filesystem::remove(entry.path());
  }
  dlgtest::WriteFileBytes(dir / "t.scp", "SCRIPT1\r\n" + body);
  LexRun result;
  TextStore texts;
  result.run = CaptureMessages(dir, [&](MessageOutput& messages) {
    HostFile file;
    ASSERT_EQ(OpenExisting((dir / "t.scp").string(), file), kNoError);
    DosTextReader reader(std::move(file), "t.scp");
    reader.ReadLine();  // the header, as the loader reads it
    LexState lex(reader, messages, texts);
    for (char kind : shape) {
      if (kind == 's') {
        result.tokens.push_back(Text(std::string(ReadQuoted(lex).View())));
      } else {
        result.tokens.push_back(Number(ReadNumber(lex)));
      }
    }
  });
  return result;
}

LexRun Lex(const std::string& body, const std::string& shape) {
  const TempDir dir;
  return Lex(dir, body, shape);
}

struct TokenCase {
  const char* what;
  std::string body;
  std::string shape;
  std::vector<Token> expected;
};

// Strings and numbers that a line holds whole, and those that need more:
// escapes, continuations, line ends, full lines and cuts, all through the
// readers the loader calls.
TEST(ScriptLexer, ReadsTokens) {
  const TokenCase cases[] = {
      {"spread over lines and blanks",
       "\"a\"  12\r\n\t-7\r\n\r\n\"b c\"\r\n",
       "snns",
       {Text("a"), Number(12), Number(-7), Text("b c")}},
      {"empty string", "\"\"\r\n", "s", {Text("")}},
      {"escapes",
       R"("q\"b\\n\nt\t")"
       "\r\n",
       "s",
       {Text("q\"b\\n\rt\\t")}},
      {"string across a line end keeps CR and leading blanks",
       "\"ab\r\n  cd\"\r\n",
       "s",
       {Text("ab\r  cd")}},
      {"continuation across an empty line", "\"ab\"+\r\n\r\n  \"cd\"\r\n", "s", {Text("abcd")}},
      {"number directly before a string", "12\"x\"\r\n", "ns", {Number(12), Text("x")}},
      {"minus zero", "-0\r\n", "n", {Number(0)}},
      {"lowest number", "-2147483648\r\n", "n", {Number(-2147483647 - 1)}},
      {"highest number", "2147483647\r\n", "n", {Number(2147483647)}},
      {"nine and ten digits, with and without a sign",
       "999999999 1000000000 -123456789 -1234567890\r\n",
       "nnnn",
       {Number(999999999), Number(1000000000), Number(-123456789), Number(-1234567890)}},
      {"only 20 characters of a number count", "000000000000000000001\r\n", "n", {Number(0)}},
      {"TAB inside a string, TABs between tokens",
       "\t\"a\tb\"\t5\r\n",
       "sn",
       {Text("a\tb"), Number(5)}},
      {"lone LF inside a string", "\"a\nb\"\r\n", "s", {Text("a\nb")}},
      // Line 2 holds 255 characters and no CR: the quote in its last column
      // has no look-ahead, so it is an ordinary character of the string,
      // and the quote that opens line 3 closes it.
      {"quote in the last column of a full line",
       "5 \"" + std::string(251, 'x') + "\"\r\n\" -1\r\n",
       "nsn",
       {Number(5), Text(std::string(251, 'x') + "\""), Number(-1)}},
      {"backslash in the last column of a full line",
       "5 \"" + std::string(251, 'x') + "\\\r\n\" 1\r\n",
       "nsn",
       {Number(5), Text(std::string(251, 'x') + "\\"), Number(1)}},
      // The opening quote in the last column of a full line: no CR follows
      // it, and the string goes on at the start of the next line.
      {"string opened in the last column of a full line",
       std::string(254, ' ') + "\"\r\nab\" 2\r\n",
       "sn",
       {Text("ab"), Number(2)}},
      {"string cut at 255 characters",
       std::string("\"").append(200, 'z').append("\"+\r\n\"").append(100, 'z') + "\" 1\r\n",
       "sn",
       {Text(std::string(255, 'z')), Number(1)}},
  };
  for (const TokenCase& c : cases) {
    const LexRun result = Lex(c.body, c.shape);
    EXPECT_FALSE(result.run.ended) << c.what << ": " << result.run.messages;
    EXPECT_EQ(result.tokens, c.expected) << c.what;
  }
}

TEST(ScriptLexer, LongLineLosesItsRestAndHasNoLineEnd) {
  // 250 blanks, then 1234567 from column 251: columns 251 to 255 hold 12345,
  // the rest of the line is lost, and with no CR the number runs on into
  // the next line's digits.
  const std::string line = std::string(250, ' ') + "1234567";
  const LexRun result = Lex(line + "\r\n89 3\r\n", "nn");
  EXPECT_EQ(result.tokens, (std::vector<Token>{Number(1234589), Number(3)}));
}

struct ErrorCase {
  const char* what;
  std::string body;
  std::string shape;
  std::string echoed;
  std::string caretLine;
};

TEST(ScriptLexer, ReportsErrorsWithEchoAndCaret) {
  const ErrorCase cases[] = {
      {"number expected in column 8", "5 \"OK\" abc\r\n", "nsn", "5 \"OK\" abc",
       "       ^Line 2 Error, Number expected"},
      {"end of file right after the header", "", "n", "",
       std::string(255, ' ') + "Line 1 Error, Unexpected end of file^"},
      {"end of file behind the last number", "12\r\n", "nn", "12",
       "  ^Line 2 Error, Unexpected end of file"},
      {"quoted string expected", "  x\r\n", "s", "  x", "  ^Line 2 Error, Quoted string expected"},
      {"continuation expected", "\"ab\"+ 1\r\n", "s", "\"ab\"+ 1",
       "      ^Line 2 Error, Quoted string continuation expected"},
      {"blank between quote and plus", "\"ab\" +\r\n", "ss", "\"ab\" +",
       "     ^Line 2 Error, Quoted string expected"},
      {"number too large", "2147483648 \r\n", "n", "2147483648 ",
       "          ^Line 2 Error, Numerical error"},
      {"blank after the minus sign", "- 5\r\n", "n", "- 5", " ^Line 2 Error, Number expected"},
      {"plus sign before digits", "+5\r\n", "n", "+5", "^Line 2 Error, Number expected"},
      {"minus sign ending its line", "-\r\n5\r\n", "n", "-", " ^Line 2 Error, Number expected"},
      {"caret after the text when the column is far right", std::string(39, ' ') + "x\r\n", "n",
       std::string(39, ' ') + "x", std::string(10, ' ') + "Line 2 Error, Number expected^"},
      {"line number of a later line", "1\r\n2\r\n\r\nz\r\n", "nnn", "z",
       "^Line 5 Error, Number expected"},
      {"unclosed string at the end of the file", "\"abc\r\n", "s", "\"abc",
       "    ^Line 2 Error, Unexpected end of file"},
  };
  for (const ErrorCase& c : cases) {
    const LexRun result = Lex(c.body, c.shape);
    EXPECT_TRUE(result.run.ended) << c.what;
    EXPECT_EQ(result.run.exitCode, 1) << c.what;
    EXPECT_EQ(result.run.messages, c.echoed + "\r\n" + c.caretLine + "\r\n") << c.what;
  }
}

TEST(ScriptLexer, EchoOfA255CharacterLineKeepsItsLastCharacter) {
  // A full line has no CR appended, so nothing is removed from the echo;
  // the caret stands in column 255, behind the 29-character report text.
  const std::string line = std::string(254, ' ') + "x";
  const LexRun result = Lex(line + "\r\n", "n");
  EXPECT_EQ(result.run.messages,
            line + "\r\n" + std::string(225, ' ') + "Line 2 Error, Number expected^\r\n");
}

// The second report line as the report rules lay it out: the caret in
// column `caret`, the text before it when the text is shorter than that
// column, behind it otherwise.
std::string CaretLine(long long lineNumber, std::size_t caret) {
  const std::string text = "Line " + std::to_string(lineNumber) + " Error, Unexpected end of file";
  if (text.size() < caret) {
    // At most 255 blanks: a column further right is not reached.
    const std::size_t blanks = std::min<std::size_t>(caret - text.size() - 1, 255);
    return std::string(blanks, ' ') + text + "^";
  }
  return std::string(caret - 1, ' ') + "^" + text;
}

// The end of the file met while the last line is still being read: the
// echo is that line exactly as the file holds it (its first 255
// characters), wherever it stands in the reader's blocks.
TEST(ScriptLexer, EndOfFileEchoesTheLastLineWhereverItStands) {
  constexpr std::size_t kBlock = std::size_t{1} << 17;  // the reader's block
  constexpr std::size_t kHeader = 9;                    // SCRIPT1 CR LF
  const std::size_t lengths[] = {0, 1, 254, 255, 300};
  std::vector<std::size_t> starts = {kHeader};  // where the last line begins
  for (std::size_t at = kBlock - 20; at <= kBlock + 20; ++at) starts.push_back(at);

  const TempDir dir;
  for (const std::size_t start : starts) {
    // Blank lines up to the last one, which the lexer passes as blanks:
    // 100 blanks each, a shorter one to come out on `start`, and one of 254
    // blanks right before the last line. Behind that long one, a last line
    // in front of the boundary is the first the reader moves to the front
    // of a block.
    std::string filler;
    long long fillerLines = 0;
    const std::string lastFillerLine(254, ' ');
    if (start > kHeader) {
      const std::size_t room = start - kHeader - (lastFillerLine.size() + 2);
      const std::size_t fullLines = (room - 2) / 102;
      for (std::size_t i = 0; i < fullLines; ++i) filler += std::string(100, ' ') + "\r\n";
      filler += std::string(room - fullLines * 102 - 2, ' ') + "\r\n";
      filler += lastFillerLine + "\r\n";
      fillerLines = static_cast<long long>(fullLines) + 2;
    }
    ASSERT_EQ(kHeader + filler.size(), start);

    for (const std::size_t length : lengths) {
      // An open string: a quote, then letters that show any byte moved.
      std::string last;
      if (length > 0) last = "\"";
      while (last.size() < length) last += static_cast<char>('a' + last.size() % 26);
      for (const bool lineEnd : {false, true}) {
        for (const bool ctrlZ : {false, true}) {
          std::string body = filler + last;
          if (lineEnd) body += "\r\n";
          if (ctrlZ)
            body +=
                "\x1a"
                "9\r\n\"z\"\r\n";
          const LexRun result = Lex(dir, body, length > 0 ? "s" : "n");

          std::string echoed;
          long long lineNumber;
          std::size_t caret;
          if (length > 0 || lineEnd) {
            // Behind its last character, where the CR stood; a full line
            // has no CR and its last column is as far as the caret goes.
            echoed = last.substr(0, 255);
            lineNumber = 2 + fillerLines;
            caret = length < 255 ? length + 1 : 255;
          } else if (fillerLines > 0) {  // no last line: the blank line before it
            echoed = lastFillerLine;
            lineNumber = 1 + fillerLines;
            caret = 255;
          } else {  // nothing behind the header: column 999, less one
            lineNumber = 1;
            caret = 998;
          }
          const std::string expected = echoed + "\r\n" + CaretLine(lineNumber, caret) + "\r\n";
          EXPECT_EQ(result.run.messages, expected)
              << "last line of " << length << " at " << start << (lineEnd ? ", line end" : "")
              << (ctrlZ ? ", Ctrl-Z" : "");
          EXPECT_EQ(result.run.exitCode, 1);
        }
      }
    }
  }
}

TEST(Spaces, IsBoundedToAShortString) {
  EXPECT_EQ(Spaces(-3), "");
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(998), std::string(255, ' '));
}

}  // namespace
}  // namespace dlg
