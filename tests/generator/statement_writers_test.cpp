// The statements every control shares and the texts its constructor takes.
#include "generator/statement_writers.h"

#include <gtest/gtest.h>

#include <string>

namespace dlg {
namespace {

ScriptItem Bounded(ItemKind kind, std::int16_t left, std::int16_t top, std::int16_t right,
                   std::int16_t bottom) {
  ScriptItem item;
  item.kind = kind;
  item.left = left;
  item.top = top;
  item.right = right;
  item.bottom = bottom;
  return item;
}

std::string Bounds(const ScriptItem& item, BoundsIndent indent = BoundsIndent::kNone) {
  TextOutput out = TextOutput::InMemory();
  WriteBounds(out, item, indent);
  return out.Text();
}

// A height of 2 (10 to 12) is written as DefaultButHt. A height of 3 becomes 2 * Boxheight -1,
// while 1, 0 and -2 keep their own number.
TEST(WriteBounds, ButtonHeightsFollowTheStandardButton) {
  EXPECT_EQ(Bounds(Bounded(kButtonKind, 2, 10, 12, 12)),
            "R.A.x := 2 * Charlen;    R.B.x := R.A.x + 10 * Charlen -1;\r\n"
            "R.A.y := 10 * Boxheight;  R.B.y := R.A.y + DefaultButHt;\r\n");
  const struct {
    std::int16_t bottom;
    const char* tail;
  } heights[] = {
      {3, "  R.B.y := R.A.y + 2 * Boxheight -1;\r\n"},
      {1, "  R.B.y := R.A.y + 1 * Boxheight -1;\r\n"},
      {0, "  R.B.y := R.A.y + 0 * Boxheight -1;\r\n"},
      {-2, "  R.B.y := R.A.y + -2 * Boxheight -1;\r\n"},
  };
  for (const auto& h : heights) {
    // The x line holds no "R.A.y", so the search lands on the start of the second line.
    const std::string text = Bounds(Bounded(kButtonKind, 0, 0, 10, h.bottom));
    EXPECT_EQ(text.substr(text.find("R.A.y")), std::string("R.A.y := 0 * Boxheight;") + h.tail);
  }
}

// The input line's height ends without the "-1" that the dialog's height gets; the widths have it
// in both.
TEST(WriteBounds, InputLinesKeepTheirLastRowAndOthersDoNot) {
  EXPECT_EQ(Bounds(Bounded(kInputLineKind, 2, 2, 32, 3)),
            "R.A.x := 2 * Charlen;    R.B.x := R.A.x + 30 * Charlen -1;\r\n"
            "R.A.y := 2 * Boxheight;  R.B.y := R.A.y + 1 * Boxheight;\r\n");
  EXPECT_EQ(Bounds(Bounded(kDialogKind, 10, 5, 50, 17)),
            "R.A.x := 10 * Charlen;    R.B.x := R.A.x + 40 * Charlen -1;\r\n"
            "R.A.y := 5 * Boxheight;  R.B.y := R.A.y + 12 * Boxheight -1;\r\n");
}

// Edges may stand in reverse: 5 to 2 gives a width of -3. The difference must be taken in more
// than 16 bits, as 32767 - (-32768) is 65535, which a signed 16-bit result would turn into -1.
TEST(WriteBounds, IndentsLabelsAndKeepsSignsWithoutWrapping) {
  EXPECT_EQ(Bounds(Bounded(kLabelKind, 5, 1, 2, 2), BoundsIndent::kTwoBlanks),
            "  R.A.x := 5 * Charlen;    R.B.x := R.A.x + -3 * Charlen -1;\r\n"
            "  R.A.y := 1 * Boxheight;  R.B.y := R.A.y + 1 * Boxheight -1;\r\n");
  EXPECT_EQ(Bounds(Bounded(kScrollBarKind, -32768, 32767, 32767, -32768)),
            "R.A.x := -32768 * Charlen;    R.B.x := R.A.x + 65535 * Charlen -1;\r\n"
            "R.A.y := 32767 * Boxheight;  R.B.y := R.A.y + -65535 * Boxheight -1;\r\n");
}

// A name wins over the number. hcNoContext in upper or lower case writes nothing, even with number
// 5, but a trailing blank makes it another name, which is written as it stands.
TEST(WriteHelpCtx, WritesANameOrANumberUnlessThereIsNoContext) {
  const struct {
    const char* name;
    std::uint16_t number;
    const char* expected;
  } cases[] = {
      {"", 120, "Control^.HelpCtx := 120;\r\n"},
      {"", 65535, "Control^.HelpCtx := 65535;\r\n"},
      {"hcMine", 7, "Control^.HelpCtx := hcMine;\r\n"},
      {"", 0, ""},
      {"HCNOCONTEXT", 5, ""},
      {"hcnocontext", 0, ""},
      {"hcNoContext ", 0, "Control^.HelpCtx := hcNoContext ;\r\n"},
  };
  for (const auto& c : cases) {
    TextOutput out = TextOutput::InMemory();
    WriteHelpCtx(out, "Control", c.name, c.number);
    EXPECT_EQ(out.Text(), c.expected) << "name '" << c.name << "' number " << c.number;
  }
}

std::string OptionsAndEventMask(std::uint16_t defaultOptions, std::uint16_t options,
                                std::uint16_t defaultEventMask, std::uint16_t eventMask) {
  ScriptItem item;
  item.defaultOptions = defaultOptions;
  item.options = options;
  item.defaultEventMask = defaultEventMask;
  item.eventMask = eventMask;
  TextOutput out = TextOutput::InMemory();
  WriteOptionsAndEventMask(out, item, "Control");
  return out.Text();
}

// A relative change repeats the word before the tail, while 0x001F against 0 changes five bits and
// is assigned outright. The last case changes both words and expects the options first.
TEST(WriteOptionsAndEventMask, WritesEachWordThatDiffersOnItsOwn) {
  EXPECT_EQ(OptionsAndEventMask(0x0035, 0x0015, 0, 0),
            "Control^.Options := Control^.Options and not ofPostProcess;\r\n");
  EXPECT_EQ(OptionsAndEventMask(0, 0, 0x0011, 0x0311),
            "Control^.EventMask := Control^.EventMask or evCommand or evBroadcast;\r\n");
  EXPECT_EQ(OptionsAndEventMask(0, 0x001F, 0, 0), "Control^.Options := $001F;\r\n");
  EXPECT_EQ(OptionsAndEventMask(0x0003, 0x0003, 0x00FF, 0x00FF), "");
  EXPECT_EQ(OptionsAndEventMask(0, 0x0800, 0x0100, 0),
            "Control^.Options := Control^.Options or $0800;\r\n"
            "Control^.EventMask := Control^.EventMask and not evCommand;\r\n");
}

// "@" counts only as the first character: it is dropped and the rest goes out unquoted, so "@"
// alone gives an empty text. Two apostrophes become four inside two delimiters, six in all.
TEST(QuoteText, DoublesApostrophesOrPassesAnExpression) {
  EXPECT_EQ(QuoteText("It's"), "'It''s'");
  EXPECT_EQ(QuoteText(""), "''");
  EXPECT_EQ(QuoteText("''"), "''''''");
  EXPECT_EQ(QuoteText("@MyTitle"), "MyTitle");
  EXPECT_EQ(QuoteText("a@b"), "'a@b'");
  EXPECT_EQ(QuoteText("@"), "");
}

// A Pascal short string holds 255 characters. 130 apostrophes would take 1 + 260 + 1 = 262 and are
// cut to 255; 254 letters fill it together with the opening quote, so the closing one falls away.
TEST(QuoteText, KeepsTheLiteralWithinAShortString) {
  EXPECT_EQ(QuoteText(std::string(130, '\'')), std::string(255, '\''));
  EXPECT_EQ(QuoteText(std::string(254, 'x')), std::string("'").append(254, 'x'));
}

// ids must not outnumber the entries of optionIds, since i is not checked; entries past the list
// keep what ScriptItem starts with.
ScriptItem WithOptionIds(std::initializer_list<const char*> ids, TextStore& texts) {
  ScriptItem item;
  std::size_t i = 0;
  for (const char* id : ids) item.optionIds[i++] = texts.Store(id);
  return item;
}

// "Fourth" is left out because an empty identifier stands before it; six filled ones are joined
// with no trailing " + ".
TEST(JoinOptionIds, StopsAtTheFirstEmptyIdentifier) {
  TextStore texts;
  EXPECT_EQ(JoinOptionIds(WithOptionIds({}, texts)), "");
  EXPECT_EQ(JoinOptionIds(WithOptionIds({"First", "Second", "", "Fourth"}, texts)),
            "First + Second");
  EXPECT_EQ(JoinOptionIds(WithOptionIds({"A", "B", "C", "D", "E", "F"}, texts)),
            "A + B + C + D + E + F");
}

}  // namespace
}  // namespace dlg
