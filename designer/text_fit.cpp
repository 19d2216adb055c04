/*
 * Scans a control's text for its hot-key and expression marks, and counts wrapped rows by pulling
 * lines until the text or the limit runs out.
 */
#include "designer/text_fit.h"

#include "common/text_case.h"
#include "screen/static_text_lines.h"

namespace dlg {
namespace {
constexpr char kHotKeyMark = '~';
constexpr char kExpressionMark = '@';
}  // namespace

char HotKeyOf(std::string_view text) {
  const std::size_t mark = text.find(kHotKeyMark);
  if (mark == std::string_view::npos || mark + 1 >= text.size()) return 0;
  const char key = text[mark + 1];
  // Two marks in a row give no key, and later marks are not tried: "~~A~B" yields 0.
  return key == kHotKeyMark ? 0 : UpperAscii(key);
}

int StaticTextRows(std::string_view text, int width, int enough) {
  // No width holds any of a text that has something in it.
  if (width <= 0) return text.empty() ? 0 : enough;
  StaticTextLines lines(text, width);
  StaticTextLine line;
  int rows = 0;
  while (rows < enough && lines.Next(line)) ++rows;
  return rows;
}

bool IsTextExpression(std::string_view text) { return !text.empty() && text[0] == kExpressionMark; }

bool IsStaticTextExpression(std::string_view text) {
  // A lone "@" is no expression here, though IsTextExpression takes it as one.
  return text.size() >= 2 && (text[0] == kExpressionMark || text[1] == kExpressionMark);
}

}  // namespace dlg
