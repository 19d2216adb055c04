// How a static text becomes its constructor argument: concatenated literals
// broken at the right edge and at CRs, or a Pascal expression after "@".
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "generator/text_emitters.h"

namespace dlg {
namespace {

const std::string kBreak = "'+\r\n     '";
const std::string kCrBreak = "'^M+\r\n     '";

// Pieces joined in order (appending keeps GCC 12's -Wrestrict quiet).
std::string Cat(std::initializer_list<std::string> pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += piece;
  return text;
}

std::string Letters(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

TEST(StaticTextLiteral, BreaksAfterTheCharacterThatReachesColumn75) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", "''"},
      {Letters(37), Cat({"'", Letters(37), "'"})},
      {Letters(38), Cat({"'", Letters(37), kBreak, "l'"})},
      // Later lines hold 70 columns; no break after the very last character.
      {Letters(107), Cat({"'", Letters(37), kBreak, Letters(107).substr(37), "'"})},
      {Letters(108), Cat({"'", Letters(37), kBreak, Letters(107).substr(37), kBreak, "d'"})},
      // An apostrophe takes two columns.
      {Cat({"'", std::string(36, 'x')}), Cat({"'''", std::string(35, 'x'), kBreak, "x'"})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StaticTextLiteral(c.text), c.expected) << "text of " << c.text.size();
  }
}

TEST(StaticTextLiteral, ContinuesOnANewLineAtEachCarriageReturnButTheLast) {
  EXPECT_EQ(StaticTextLiteral("ab\rcd"), Cat({"'ab", kCrBreak, "cd'"}));
  EXPECT_EQ(StaticTextLiteral("ab\r"), "'ab'");
  EXPECT_EQ(StaticTextLiteral("It's\rok\r"), Cat({"'It''s", kCrBreak, "ok'"}));
  EXPECT_EQ(StaticTextLiteral("a\r\rb"), Cat({"'a", kCrBreak, kCrBreak, "b'"}));
  // After a CR the columns count on from 12: 63 more characters reach 75.
  EXPECT_EQ(StaticTextLiteral(Cat({"a\r", std::string(63, 'y'), "z"})),
            Cat({"'a", kCrBreak, std::string(63, 'y'), kBreak, "z'"}));
  EXPECT_EQ(StaticTextLiteral(Cat({"a\r", std::string(63, 'y')})),
            Cat({"'a", kCrBreak, std::string(63, 'y'), "'"}));
}

TEST(StaticTextArgument, TakesAnExpressionMarkedInTheFirstTwoCharacters) {
  EXPECT_EQ(StaticTextArgument("@GreetingText"), "GreetingText");
  EXPECT_EQ(StaticTextArgument("\x03@Name"), "Name");
  EXPECT_EQ(StaticTextArgument("@Line\rTwo\r"), "LineTwo");
  EXPECT_EQ(StaticTextArgument("@\x03"
                               "A\x03"),
            "A");
  // The first character goes, whatever it is, when "@" stands second.
  EXPECT_EQ(StaticTextArgument("x@Name"), "@Name");
  EXPECT_EQ(StaticTextArgument("@"), "'@'");
  EXPECT_EQ(StaticTextArgument("a b@c"), "'a b@c'");
}

}  // namespace
}  // namespace dlg
