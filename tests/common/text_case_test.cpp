/*
 * Checks that case folding and upper-casing touch the ASCII letters alone, leaving accented bytes
 * and punctuation as they are.
 */
#include "common/text_case.h"

#include <gtest/gtest.h>

namespace dlg {
namespace {

TEST(EqualIgnoringCase, FoldsOnlyAsciiLetters) {
  EXPECT_TRUE(EqualIgnoringCase("PInputLine", "pinputline"));
  EXPECT_TRUE(EqualIgnoringCase("", ""));
  EXPECT_FALSE(EqualIgnoringCase("PInputLine", "PInputLine "));
  EXPECT_FALSE(EqualIgnoringCase("\xE9t\xE9", "\xC9T\xC9"));  // accented letters differ
  // These two are 0x20 apart, just as 'A' and 'a' are, so folding by that bit alone would match
  // them.
  EXPECT_FALSE(EqualIgnoringCase("[", "{"));                  // no folding outside a..z
}

TEST(UpperCased, ChangesOnlyAToZ) {
  EXPECT_EQ(UpperCased("c:\\art\\pic.bmp"), "C:\\ART\\PIC.BMP");
  EXPECT_EQ(UpperCased("\xe9z{}"), "\xe9Z{}");
}

}  // namespace
}  // namespace dlg
