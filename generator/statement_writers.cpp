#include "generator/statement_writers.h"

#include "common/short_string.h"
#include "common/text_case.h"
#include "generator/flag_format.h"

namespace dlg {
namespace {

constexpr std::string_view kNoContext = "hcNoContext";

// The bottom half of the second bounds line, which it ends: buttons of two
// rows take the standard button height, taller ones lose the row of the
// shadow, input lines keep their last row.
void WriteHeightTail(TextOutput& out, ItemKind kind, int height) {
  if (kind == kButtonKind) {
    if (height == 2) {
      out.Line("  R.B.y := R.A.y + DefaultButHt;");
      return;
    }
    const int rows = height > 2 ? height - 1 : height;
    out.Line("  R.B.y := R.A.y + ", rows, " * Boxheight -1;");
    return;
  }
  if (kind == kInputLineKind) {
    out.Line("  R.B.y := R.A.y + ", height, " * Boxheight;");
    return;
  }
  out.Line("  R.B.y := R.A.y + ", height, " * Boxheight -1;");
}

}  // namespace

void WriteMaskLine(TextOutput& out, std::string_view target, std::string_view field,
                   std::uint16_t wanted, std::uint16_t defaultWord, FlagFormatter formatter) {
  const std::string tail = MaskExpression(wanted, defaultWord, formatter);
  out.Write(target, "^.", field, " := ");
  if (tail.front() != '$') out.Write(target, "^.", field);
  out.Line(tail);
}

void WriteBounds(TextOutput& out, const ScriptItem& item, BoundsIndent indent) {
  // Differences of the signed fields taken in int: no wrap-around.
  const int width = int{item.right} - int{item.left};
  const int height = int{item.bottom} - int{item.top};
  const std::string_view lead = indent == BoundsIndent::kTwoBlanks ? "  " : "";
  out.Line(lead, "R.A.x := ", item.left, " * Charlen;    R.B.x := R.A.x + ", width,
           " * Charlen -1;");
  out.Write(lead, "R.A.y := ", item.top, " * Boxheight;");
  WriteHeightTail(out, item.kind, height);
}

void WriteHelpCtx(TextOutput& out, std::string_view target, std::string_view name,
                  std::uint16_t number) {
  // Without a name the number stands in; a number never reads as hcNoContext.
  if (name.empty()) {
    if (number != 0) out.Line(target, "^.HelpCtx := ", number, ";");
    return;
  }
  if (EqualIgnoringCase(name, kNoContext)) return;
  out.Line(target, "^.HelpCtx := ", name, ";");
}

void WriteOptionsAndEventMask(TextOutput& out, const ScriptItem& item, std::string_view target) {
  if (item.options != item.defaultOptions) {
    WriteMaskLine(out, target, "Options", item.options, item.defaultOptions, FormatOptions);
  }
  if (item.eventMask != item.defaultEventMask) {
    WriteMaskLine(out, target, "EventMask", item.eventMask, item.defaultEventMask, FormatEventMask);
  }
}

std::string QuoteText(std::string_view text) {
  if (!text.empty() && text.front() == '@') return Cut(text.substr(1));
  // Whole runs up to and including each apostrophe, which is then doubled.
  std::string quoted = "'";
  std::size_t start = 0;
  for (std::size_t quote; (quote = text.find('\'', start)) != std::string_view::npos;
       start = quote + 1) {
    AppendCut(quoted, text.substr(start, quote + 1 - start));
    AppendCut(quoted, "'");
  }
  AppendCut(quoted, text.substr(start));
  AppendCut(quoted, "'");
  return quoted;
}

// Most texts hold no apostrophe and fit their quotes within a short
// string: written as they are, between the quotes; the others are quoted
// in full.
void WriteQuoted(TextOutput& out, std::string_view text) {
  if (!text.empty() && text.front() == '@') {
    out.Write(text.substr(1, kShortStringMax));
  } else if (text.size() <= kShortStringMax - 2 && text.find('\'') == std::string_view::npos) {
    out.Write("'", text, "'");
  } else {
    out.Write(QuoteText(text));
  }
}

std::string JoinOptionIds(const ScriptItem& item) {
  std::string joined;
  for (std::size_t i = 0; i < item.optionIds.size() && !item.optionIds[i].empty(); ++i) {
    if (i > 0) AppendCut(joined, " + ");
    AppendCut(joined, item.optionIds[i].View());
  }
  return joined;
}

}  // namespace dlg
