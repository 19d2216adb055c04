#include "designer/text_fit.h"

#include <algorithm>

#include "common/text_case.h"

namespace dlg {
namespace {
constexpr char kHotKeyMark = '~';
constexpr char kExpressionMark = '@';
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kCentreMark = '\x03';
}  // namespace

char HotKeyOf(std::string_view text) {
  const std::size_t mark = text.find(kHotKeyMark);
  if (mark == std::string_view::npos || mark + 1 >= text.size()) return 0;
  const char key = text[mark + 1];
  return key == kHotKeyMark ? 0 : UpperAscii(key);
}

int StaticTextRows(std::string_view text, int width, int enough) {
  if (width <= 0) return text.empty() ? 0 : enough;
  const std::size_t n = text.size();
  const auto w = static_cast<std::size_t>(width);
  std::size_t p = 0;
  int rows = 0;
  while (p < n && rows < enough) {
    if (text[p] == kCentreMark) ++p;
    const std::size_t start = p;
    std::size_t wordStart = p;
    do {
      wordStart = p;
      while (p < n && text[p] == ' ') ++p;
      while (p < n && text[p] != ' ' && text[p] != kCarriageReturn) ++p;
    } while (p < n && p < start + w && text[p] != kCarriageReturn);
    if (p > start + w) p = wordStart > start ? wordStart : start + w;
    ++rows;
    while (p < n && text[p] == ' ') ++p;
    if (p < n && text[p] == kCarriageReturn) {
      ++p;
      if (p < n && text[p] == kLineFeed) ++p;
    }
  }
  return rows;
}

bool IsTextExpression(std::string_view text) { return !text.empty() && text[0] == kExpressionMark; }

bool IsStaticTextExpression(std::string_view text) {
  return text.size() >= 2 && (text[0] == kExpressionMark || text[1] == kExpressionMark);
}

}  // namespace dlg
