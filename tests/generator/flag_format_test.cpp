// Flag words by name: the name tables, the button and cluster flags, the bit
// counter, the mask tails and the hexadecimal the generator falls back to.
#include "generator/flag_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace dlg {
namespace {

// One word and the text its formatter must give; holding the formatter in the row lets a single
// loop cover several name tables.
struct FormatCase {
  FlagFormatter formatter;
  std::uint16_t word;
  const char* expected;
};

// Names are joined from bit 0 upwards. For 0xFFFF the options table skips bits 11 to 14 (0x7800),
// which have no name, and goes from ofValidate straight to ofShoehorn without leaving a doubled "
// or ".
TEST(FlagFormatters, JoinTheNamesOfNamedBitsLowestFirst) {
  const FormatCase cases[] = {
      {FormatOptions, 0x0005, "ofSelectable or ofFirstClick"},
      {FormatEventMask, 0x0300, "evCommand or evBroadcast"},
      {FormatWindowFlags, 0x000F, "wfMove or wfGrow or wfClose or wfZoom"},
      {FormatOptions, 0x8000, "ofShoehorn"},
      {FormatOptions, 0xFFFF,
       "ofSelectable or ofTopSelect or ofFirstClick or ofFramed or ofPreProcess or "
       "ofPostProcess or ofBuffered or ofTileable or ofCenterX or ofCenterY or ofValidate or "
       "ofShoehorn"},
      // Bits beyond a table or with an empty entry add nothing.
      {FormatEventMask, 0x0401, "evMouseDown"},
      {FormatEventMask, 0x00E0, ""},
      {FormatOptions, 0x7800, ""},
      {FormatWindowFlags, 0xFFF0, ""},
      {FormatWindowFlags, 0, ""},
      {FormatEventMask, 0, ""},
      {FormatOptions, 0, ""},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(c.formatter(c.word), c.expected) << "word " << c.word;
  }
}

// 0x8001 covers both ends of the word, so a loop that stopped before bit 15 would give 1 here.
TEST(CountBits, CountsAllSixteenBits) {
  EXPECT_EQ(CountBits(0), 0);
  EXPECT_EQ(CountBits(0x0100), 1);
  EXPECT_EQ(CountBits(0x8001), 2);
  EXPECT_EQ(CountBits(0xFFFF), 16);
}

struct MaskCase {
  std::uint16_t wanted;
  std::uint16_t defaultWord;
  FlagFormatter formatter;
  const char* expected;
};

// Cleared bits come before added ones. From 5 to 3, bit 2 goes and bit 1 comes: (5 and not 4) or 2
// = 3. Pascal binds `and` tighter than `or`, so this order needs no outer parentheses. `not` binds
// tightest of all, so two or more cleared names must be parenthesised to be negated together.
TEST(MaskExpression, GivesTheRelativeTailForUpToFourChangedBits) {
  const MaskCase cases[] = {
      {0x000F, 5, FormatWindowFlags, " or wfGrow or wfZoom;"},
      {0x0003, 5, FormatWindowFlags, " and not wfClose or wfGrow;"},
      {0x0000, 5, FormatWindowFlags, " and not(wfMove or wfClose);"},
      {0x0015, 0x0035, FormatOptions, " and not ofPostProcess;"},
      {0x0311, 0x0011, FormatEventMask, " or evCommand or evBroadcast;"},
      {0x1234, 0x1234, FormatOptions, ";"},
      // Four bits still relative; added bits are never parenthesised.
      {0x000F, 0x0000, FormatOptions,
       " or ofSelectable or ofTopSelect or ofFirstClick or ofFramed;"},
      {0x0004, 0x0003, FormatOptions, " and not(ofSelectable or ofTopSelect) or ofFirstClick;"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(MaskExpression(c.wanted, c.defaultWord, c.formatter), c.expected)
        << "wanted " << c.wanted << " default " << c.defaultWord;
  }
}

// Cleared and set bits count alike: from 5 to 0x01F0 seven bits change. The result is then the
// whole wanted word, with no leading blank or operator, so it replaces the old value instead of
// following it.
TEST(MaskExpression, SetsTheWordOutrightWhenFiveOrMoreBitsChange) {
  EXPECT_EQ(MaskExpression(0x001F, 0x0000, FormatOptions), "$001F;");
  EXPECT_EQ(MaskExpression(0x0000, 0x001F, FormatOptions), "$0000;");
  EXPECT_EQ(MaskExpression(0x01F0, 5, FormatWindowFlags), "$01F0;");
  // Bits 11 to 15 change and only bit 15 has a name here, so unnamed bits count towards the five
  // as well.
  EXPECT_EQ(MaskExpression(0x0000, 0xF800, FormatOptions), "$0000;");
}

// Changed bits without a name still reach the wanted word, as one constant
// behind the names.
TEST(MaskExpression, WritesUnnamedChangedBitsAsOneConstant) {
  // Unnamed bits are gathered separately for the cleared and the added side. From 5 to 0x0013, bit
  // 2 is cleared, and bits 1 and 4 are added as wfGrow and $0010. Parentheses go by the number of
  // cleared bits, not of terms: 0x1800 is a single constant but two bits, so it gets them, while
  // 0x0800 does not.
  const MaskCase cases[] = {
      {0x0800, 0x0000, FormatOptions, " or $0800;"},
      {0x0000, 0x0801, FormatOptions, " and not(ofSelectable or $0800);"},
      {0x0000, 0x1800, FormatOptions, " and not($1800);"},
      {0x0000, 0x0800, FormatOptions, " and not $0800;"},
      {0x0030, 0x0000, FormatEventMask, " or evKeyDown or $0020;"},
      {0x0013, 5, FormatWindowFlags, " and not wfClose or wfGrow or $0010;"},
      {0x0000, 0x1800, FormatEventMask, " and not($1800);"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(MaskExpression(c.wanted, c.defaultWord, c.formatter), c.expected)
        << "wanted " << c.wanted << " default " << c.defaultWord;
  }
}

// Short values are padded with zeros to the full width, and the `$` of a Pascal constant is not
// part of the result.
TEST(Hex, WritesFixedWidthUpperCaseDigits) {
  EXPECT_EQ(Hex2(31), "1F");
  EXPECT_EQ(Hex2(0), "00");
  EXPECT_EQ(Hex2(0xFF), "FF");
  EXPECT_EQ(Hex4(5), "0005");
  EXPECT_EQ(Hex4(0x8000), "8000");
  EXPECT_EQ(Hex4(0xABCD), "ABCD");
  EXPECT_EQ(Hex8(0xFFFFFFFEu), "FFFFFFFE");
  EXPECT_EQ(Hex8(0), "00000000");
  EXPECT_EQ(Hex8(0x12345678u), "12345678");
}

// Bits above the fourth are dropped without a trace: 0x0012 keeps only bit 1.
TEST(FormatButtonFlags, NamesBitsZeroToThree) {
  EXPECT_EQ(FormatButtonFlags(0), "bfNormal");
  EXPECT_EQ(FormatButtonFlags(1), "bfDefault");
  EXPECT_EQ(FormatButtonFlags(5), "bfDefault or bfBroadcast");
  EXPECT_EQ(FormatButtonFlags(15), "bfDefault or bfLeftJust or bfBroadcast or bfGrabFocus");
  EXPECT_EQ(FormatButtonFlags(0x0012), "bfLeftJust");
  // No named bit set: a plain button, never a dangling " or ".
  EXPECT_EQ(FormatButtonFlags(0x0010), "bfNormal");
  EXPECT_EQ(FormatButtonFlags(0xFFF0), "bfNormal");
}

// A cluster word is matched as a whole, not bit by bit: 0x0102 shares a bit with 0x0101 and still
// comes out as a number.
TEST(FormatClusterFlags, NamesFourWordsAndWritesOthersInHexadecimal) {
  EXPECT_EQ(FormatClusterFlags(0x0101), "cfOneBit");
  EXPECT_EQ(FormatClusterFlags(0x0203), "cfTwoBits");
  EXPECT_EQ(FormatClusterFlags(0x040F), "cfFourBits");
  EXPECT_EQ(FormatClusterFlags(0x08FF), "cfEightBits");
  EXPECT_EQ(FormatClusterFlags(0x0102), "$0102");
  EXPECT_EQ(FormatClusterFlags(0), "$0000");
  EXPECT_EQ(FormatClusterFlags(0xFFFF), "$FFFF");
}

// The same tables read the names back: what the generated code writes for a
// word is typed again as that word.
TEST(ParseFlags, ReadsNamesAndNumbersJoinedByOr) {
  // A single bad part leaves no word at all, even beside good ones, and each bad part is then
  // listed in quotes. Numbers may be decimal or `$` hexadecimal, must be digits to the end (7x
  // fails) and must fit 16 bits (65536 fails). `ofSelectable or $0800 or 16` gives 1 + 0x0800 +
  // 0x10 = 0x0811.
  const struct {
    const FlagTable* table;
    const char* typed;
    std::optional<std::uint16_t> word;
    const char* unknown;
  } cases[] = {
      {&kButtonFlagTable, "bfDefault or bfBroadcast", 0x0005, ""},
      {&kButtonFlagTable, "bfNormal", 0, ""},
      {&kButtonFlagTable, "BFDEFAULT", 1, ""},
      {&kOptionsTable, "ofSelectable or $0800 or 16", 0x0811, ""},
      {&kOptionsTable, "  ofShoehorn  ", 0x8000, ""},
      {&kEventMaskTable, "65535", 0xFFFF, ""},
      {&kClusterFlagTable, "cfFourBits", 0x040F, ""},
      {&kWindowFlagTable, "wfMove or wfNothing or 7x", std::nullopt, "\"wfNothing\", \"7x\""},
      {&kWindowFlagTable, "65536", std::nullopt, "\"65536\""},
      {&kWindowFlagTable, "$", std::nullopt, "\"$\""},
      {&kWindowFlagTable, "", std::nullopt, "an empty part"},
      // A bit name of another word is no name of this one.
      {&kButtonFlagTable, "ofSelectable", std::nullopt, "\"ofSelectable\""},
  };
  for (const auto& c : cases) {
    std::string unknown;
    EXPECT_EQ(ParseFlags(c.typed, *c.table, unknown), c.word) << c.typed;
    EXPECT_EQ(unknown, c.unknown) << c.typed;
  }
  for (const FlagTable* table : {&kWindowFlagTable, &kEventMaskTable, &kOptionsTable,
                                 &kButtonFlagTable, &kClusterFlagTable}) {
    for (const std::uint16_t word : {0x0000, 0x0001, 0x0005, 0x0101, 0x8300, 0x040F}) {
      // Only words that their names express in full can make the round trip. Unnamed bits would be
      // missing from the text, and an empty text is itself refused as an empty part.
      if (UnnamedFlagBits(word, *table) != 0 || FormatFlags(word, *table).empty()) continue;
      std::string unknown;
      EXPECT_EQ(ParseFlags(FormatFlags(word, *table), *table, unknown), word) << word;
    }
  }
}

// For tables of single bits the answer is the leftover bits: 0x8C01 has bits 0, 10, 11 and 15, and
// only bit 11 lacks a name. The cluster table is all or nothing: 0x0203 is an entry and leaves 0,
// while 0x0201 is none and comes back whole.
TEST(UnnamedFlagBits, AreTheBitsTheTableGivesNoName) {
  EXPECT_EQ(UnnamedFlagBits(0x8C01, kOptionsTable), 0x0800);
  EXPECT_EQ(UnnamedFlagBits(0x00E0, kEventMaskTable), 0x00E0);
  EXPECT_EQ(UnnamedFlagBits(0x0203, kClusterFlagTable), 0);
  EXPECT_EQ(UnnamedFlagBits(0x0201, kClusterFlagTable), 0x0201);
}

}  // namespace
}  // namespace dlg
