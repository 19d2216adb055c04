#include "common/dos_text_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_runner.h"

namespace dlg {
namespace {

// Every line the reader gives for `bytes`, until it says the file ended.
std::vector<std::string> ReadAllLines(const std::string& bytes) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "t.txt", bytes);
  HostFile file;
  EXPECT_EQ(OpenExisting((dir / "t.txt").string(), file), kNoError);
  DosTextReader reader(std::move(file), "t.txt");
  std::vector<std::string> lines;
  char line[kTextLineMax];
  while (!reader.AtEnd()) lines.emplace_back(line, reader.ReadLine(line));
  reader.Close();
  return lines;
}

using Lines = std::vector<std::string>;

TEST(DosTextReader, FollowsDosLineRules) {
  EXPECT_EQ(ReadAllLines(""), Lines{});
  EXPECT_EQ(ReadAllLines("ab\r\ncd\r\n"), (Lines{"ab", "cd"}));
  EXPECT_EQ(ReadAllLines("ab\rcd"), (Lines{"ab", "cd"}));           // CR alone ends a line
  EXPECT_EQ(ReadAllLines("ab\ncd\n"), (Lines{"ab\ncd\n"}));         // LF alone is a character
  EXPECT_EQ(ReadAllLines("ab\r\n\ncd"), (Lines{"ab", "\ncd"}));     // only one LF is skipped
  EXPECT_EQ(ReadAllLines("\r\n\r\n"), (Lines{"", ""}));
  EXPECT_EQ(ReadAllLines("ab\r\ncd\x1a" "ef\r\n"), (Lines{"ab", "cd"}));  // Ctrl-Z ends the file
  EXPECT_EQ(ReadAllLines("\x1a" "ab"), Lines{});
}

TEST(DosTextReader, CutsLongLinesAndSkipsTheirRest) {
  const std::string longLine(300, 'x');
  const Lines lines = ReadAllLines(longLine + "\r\nnext");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(255, 'x'));
  EXPECT_EQ(lines[1], "next");
}

TEST(DosTextReader, LinesAcrossBufferBoundaries) {
  // Lines that straddle the reader's 64 KiB buffer, CR LF split between fills.
  std::string bytes;
  Lines expected;
  for (int i = 0; bytes.size() < 200000; ++i) {
    std::string line(static_cast<std::size_t>(i % 250), static_cast<char>('A' + i % 26));
    expected.push_back(line);
    bytes += line + "\r\n";
  }
  EXPECT_EQ(ReadAllLines(bytes), expected);
}

}  // namespace
}  // namespace dlg
