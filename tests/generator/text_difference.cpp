/*
 * Finds the first line where two texts part and prints it with its neighbours. Both texts are
 * split into lines, equal leading lines are skipped, and up to two of these precede at most three
 * lines from either side. CR and LF are made visible only for printing, so the comparison sees the
 * raw bytes.
 */
#include "tests/generator/text_difference.h"

#include <algorithm>
#include <vector>

namespace dlgtest {
namespace {

// Lines split after each LF, so a missing or extra CR stays visible.
std::vector<std::string> SplitKeepingEnds(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // A last line without LF runs to the end of the text.
    const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, stop - start));
    start = stop;
  }
  return lines;
}

std::string Visible(const std::string& line) {
  std::string shown;
  for (const char c : line) {
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::string DescribeDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return {};
  const auto want = SplitKeepingEnds(expected);
  const auto got = SplitKeepingEnds(actual);
  std::size_t first = 0;
  while (first < want.size() && first < got.size() && want[first] == got[first]) ++first;

  constexpr std::size_t kContext = 2;
  std::string report = "first difference at line " + std::to_string(first + 1) + "\n";
  // first is unsigned, so at 1 the subtraction of 2 would wrap; the context then starts at 0.
  for (std::size_t i = first > kContext ? first - kContext : 0; i < first; ++i) {
    report += "  " + Visible(want[i]) + "\n";
  }
  for (std::size_t i = first; i < std::min(want.size(), first + kContext + 1); ++i) {
    report += "- " + Visible(want[i]) + "\n";
  }
  for (std::size_t i = first; i < std::min(got.size(), first + kContext + 1); ++i) {
    report += "+ " + Visible(got[i]) + "\n";
  }
  return report;
}

}  // namespace dlgtest
