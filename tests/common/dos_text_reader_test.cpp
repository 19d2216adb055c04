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
  std::string_view line;
  while (!reader.AtEnd()) {
    line = reader.ReadLine();
    // Every line but a full one has a CR right behind it.
    if (line.size() < kTextLineMax) {
      EXPECT_EQ(line.data()[line.size()], '\r') << line;
    }
    lines.emplace_back(line);
  }
  // Finding the end leaves the last line where it was, as it was.
  if (!lines.empty()) {
    EXPECT_EQ(line, lines.back());
  }
  reader.Close();
  return lines;
}

using Lines = std::vector<std::string>;

TEST(DosTextReader, FollowsDosLineRules) {
  EXPECT_EQ(ReadAllLines(""), Lines{});
  EXPECT_EQ(ReadAllLines("ab\r\ncd\r\n"), (Lines{"ab", "cd"}));
  EXPECT_EQ(ReadAllLines("ab\rcd"), (Lines{"ab", "cd"}));        // CR alone ends a line
  EXPECT_EQ(ReadAllLines("ab\ncd\n"), (Lines{"ab\ncd\n"}));      // LF alone is a character
  EXPECT_EQ(ReadAllLines("ab\r\n\ncd"), (Lines{"ab", "\ncd"}));  // only one LF is skipped
  EXPECT_EQ(ReadAllLines("\r\n\r\n"), (Lines{"", ""}));
  EXPECT_EQ(ReadAllLines("ab\r\ncd\x1a"
                         "ef\r\n"),
            (Lines{"ab", "cd"}));  // Ctrl-Z ends the file
  EXPECT_EQ(ReadAllLines("\x1a"
                         "ab"),
            Lines{});
  EXPECT_EQ(ReadAllLines("ab"), Lines{"ab"});  // no CR at the end
  EXPECT_EQ(ReadAllLines("ab\r"), Lines{"ab"});
  EXPECT_EQ(ReadAllLines("ab\x1a\r\n"), Lines{"ab"});
}

TEST(DosTextReader, CutsLongLinesAndSkipsTheirRest) {
  const std::string longLine(300, 'x');
  const Lines lines = ReadAllLines(longLine + "\r\nnext");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(255, 'x'));
  EXPECT_EQ(lines[1], "next");
}

TEST(DosTextReader, LinesAcrossBufferBoundaries) {
  // Lines that straddle the reader's 128 KiB blocks, CR LF split between
  // fills, long lines among them, and a Ctrl-Z far into the file.
  std::string bytes;
  Lines expected;
  for (int i = 0; bytes.size() < 600000; ++i) {
    const auto length = static_cast<std::size_t>(i % 7 == 0 ? 250 + i % 300 : i % 250);
    std::string line(length, static_cast<char>('A' + i % 26));
    expected.push_back(line.substr(0, kTextLineMax));
    bytes += line + (i % 5 == 0 ? "\r" : "\r\n");
  }
  EXPECT_EQ(ReadAllLines(bytes), expected);
  expected.resize(2000);
  std::size_t cut = 0;
  for (int i = 0; i < 2000; ++i) cut = bytes.find('\r', cut) + 1;
  EXPECT_EQ(ReadAllLines(bytes.substr(0, cut) + "\x1a" + bytes.substr(cut)), expected);
}

// The rest of a long line is skipped only when the next line is asked
// for: an endless first line ends nothing, and a reader can stop at once.
TEST(DosTextReader, LeavesTheRestOfALongLineUntilTheNextLine) {
  HostFile file;
  ASSERT_EQ(OpenExisting("/dev/zero", file), kNoError);
  DosTextReader reader(std::move(file), "/dev/zero");
  EXPECT_EQ(reader.ReadLine(), std::string(kTextLineMax, '\0'));
  reader.Close();
}

}  // namespace
}  // namespace dlg
