#include "common/stored_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg {
namespace {

TEST(TextStore, KeepsCopiesOfEveryLengthApart) {
  TextStore store;
  std::vector<StoredText> texts;
  std::vector<std::string> expected;
  // Enough texts to need several blocks; lengths cycle through 0 to 255.
  for (int i = 0; i < 20000; ++i) {
    std::string text(static_cast<std::size_t>(i % 256), static_cast<char>('a' + i % 26));
    expected.push_back(text);
    texts.push_back(store.Store(text));
  }
  // Compared only after the last Store, so a copy that a later one overwrote or moved would show
  // here.
  for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(texts[i].View(), expected[i]);
}

// A text's 32-bit place leads back to it, in every block: whole blocks
// from the start, or a first block sized to a small or a middling script
// that the texts outgrow.
TEST(TextStore, PlacesLeadBackToTheirTexts) {
  for (const std::size_t expected : {std::size_t{0}, std::size_t{300}, std::size_t{1} << 20}) {
    TextStore store;
    store.ExpectBytes(expected);
    std::vector<StoredText> texts;
    for (int i = 0; i < 20000; ++i) texts.push_back(store.Store(std::string(200, 'a' + i % 26)));
    for (const StoredText& text : texts) {
      const TextRef ref = store.RefOf(text);
      ASSERT_NE(ref, kEmptyTextRef) << expected;
      ASSERT_EQ(store.At(ref).View().data(), text.View().data()) << expected;
      ASSERT_EQ(store.At(ref).View(), text.View()) << expected;
    }
  }
  TextStore store;
  EXPECT_EQ(store.RefOf(StoredText()), kEmptyTextRef);
  EXPECT_EQ(store.RefOf(store.Store("")), kEmptyTextRef);
  EXPECT_TRUE(store.At(kEmptyTextRef).empty());
}

TEST(TextStore, CutsAt255AndGivesEmptyTexts) {
  TextStore store;
  EXPECT_EQ(store.Store(std::string(300, 'x')).size(), 255u);
  EXPECT_TRUE(store.Store("").empty());
  EXPECT_EQ(StoredText().View(), "");
}

}  // namespace
}  // namespace dlg
