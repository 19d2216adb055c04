#include "scriptreader/item_list.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// A letter and a number: a name no other item has.
std::string Name(char letter, std::size_t number) {
  std::string name(1, letter);
  name += std::to_string(number);
  return name;
}

// Control number `i`, of kind 1 to 13 in turn, with fields that tell it
// apart from every other.
ScriptItem Control(std::size_t i, TextStore& texts, std::vector<TextRef>& itemTexts) {
  ScriptItem item;
  item.kind = static_cast<ItemKind>(1 + i % kLastControlKind);
  item.varName = texts.Store(Name('V', i));
  item.className = texts.Store(i % 2 == 0 ? "" : Name('P', i));
  item.left = static_cast<std::int16_t>(-static_cast<int>(i % 30000));
  item.eventMask = static_cast<std::uint16_t>(i);
  item.optionIds[5] = texts.Store(Name('O', i));
  ResetOwnFields(item, item.kind);
  switch (item.kind) {
    case kInputLineKind: {
      auto& f = item.As<InputLineFields>();
      f.validatorKind = static_cast<std::uint8_t>(i / 13 % 5);
      f.picture = texts.Store("pic");
      f.rangeMax = -static_cast<std::int32_t>(i);
      f.validatorArgs = texts.Store("args");
      f.charSet[7] = static_cast<std::int32_t>(i);
      break;
    }
    case kCheckBoxesKind:
    case kRadioButtonsKind:
    case kMultiStateKind: {
      auto& f = item.As<ClusterFields>();
      itemTexts.clear();
      for (std::size_t k = 0; k < i % 4; ++k) {
        itemTexts.push_back(texts.RefOf(texts.Store(Name('I', k))));
      }
      f.items = TextList(texts, itemTexts.data(), itemTexts.size());
      f.states = texts.Store("S");
      break;
    }
    case kMemoKind: item.As<MemoFields>().scrollBar1Name = texts.Store(Name('B', i)); break;
    case kButtonKind: item.As<ButtonFields>().command = static_cast<std::uint16_t>(i); break;
    default: break;
  }
  return item;
}

// Many controls of every kind, over several chunks, come back in order
// with the fields of their own kind.
TEST(ItemList, GivesEveryControlBackInOrder) {
  TextStore texts;
  ItemList list(texts);
  std::vector<TextRef> itemTexts;
  constexpr std::size_t kCount = 100000;
  for (std::size_t i = 0; i < kCount; ++i) list.Append(Control(i, texts, itemTexts));
  ASSERT_EQ(list.size(), kCount);
  EXPECT_GT(list.ChunkCount(), 2u);

  std::size_t i = 0;
  for (const ScriptItem& item : list) {
    ASSERT_EQ(item.varName.View(), Name('V', i));
    EXPECT_EQ(item.kind, 1 + static_cast<int>(i % kLastControlKind));
    EXPECT_EQ(item.className.View(), i % 2 == 0 ? "" : Name('P', i));
    EXPECT_EQ(item.left, -static_cast<int>(i % 30000));
    EXPECT_EQ(item.eventMask, static_cast<std::uint16_t>(i));
    EXPECT_EQ(item.optionIds[5].View(), Name('O', i));
    EXPECT_TRUE(item.optionIds[0].empty());
    if (item.kind == kInputLineKind) {
      const auto& f = item.As<InputLineFields>();
      EXPECT_EQ(f.validatorKind, i / 13 % 5);
      // Only the fields of the line's own validator form are kept.
      EXPECT_EQ(f.picture.View(), f.validatorKind == kPictureValidator ? "pic" : "");
      EXPECT_EQ(f.rangeMax, f.validatorKind == kRangeValidator ? -static_cast<int>(i) : 0);
      EXPECT_EQ(f.charSet[7], f.validatorKind == kCharSetValidator ? static_cast<int>(i) : 0);
    } else if (item.kind >= kCheckBoxesKind && item.kind <= kMultiStateKind) {
      const auto& f = item.As<ClusterFields>();
      ASSERT_EQ(f.items.size(), i % 4);
      for (std::size_t k = 0; k < f.items.size(); ++k) {
        EXPECT_EQ(f.items[k].View(), Name('I', k));
      }
      EXPECT_EQ(f.states.View(), item.kind == kMultiStateKind ? "S" : "");
    } else if (item.kind == kMemoKind) {
      EXPECT_EQ(item.As<MemoFields>().scrollBar1Name.View(), Name('B', i));
    } else if (item.kind == kButtonKind) {
      EXPECT_EQ(item.As<ButtonFields>().command, static_cast<std::uint16_t>(i));
    }
    ++i;
  }
  EXPECT_EQ(i, kCount);
}

// Read in place, a record gives the kind and every common text the rebuilt
// item has, whichever of the texts are empty; a walk that never rebuilds
// still steps from record to record, a cluster of many texts among them.
TEST(ItemList, ReadsKindAndCommonTextsInPlace) {
  TextStore texts;
  ItemList list(texts);
  std::vector<TextRef> itemTexts;
  constexpr std::size_t kCount = 5000;  // every mix of the 11 texts, and more
  constexpr unsigned kTextCount = 11;
  for (std::size_t i = 0; i < kCount; ++i) {
    ScriptItem item = Control(i, texts, itemTexts);
    if (i == 77) {  // a cluster of many texts
      item.kind = kRadioButtonsKind;
      itemTexts.assign(3000, texts.RefOf(texts.Store("many")));
      item.own.emplace<ClusterFields>().items = TextList(texts, itemTexts.data(), itemTexts.size());
    }
    StoredText* slots[kTextCount] = {&item.typeName,      &item.className,    &item.optionIds[0],
                                     &item.optionIds[1],  &item.optionIds[2], &item.optionIds[3],
                                     &item.optionIds[4],  &item.optionIds[5], &item.helpCtxName,
                                     &item.dataFieldName, &item.varName};
    for (unsigned t = 0; t < kTextCount; ++t) {
      *slots[t] =
          ((i >> t) & 1u) != 0 ? texts.Store(Name(static_cast<char>('a' + t), i)) : StoredText();
    }
    list.Append(item);
  }

  std::size_t i = 0;
  for (auto it = list.begin(); it != list.end(); ++it, ++i) {
    ASSERT_EQ(it.Kind(), i == 77 ? kRadioButtonsKind : 1 + static_cast<int>(i % kLastControlKind))
        << i;
    for (unsigned t = 0; t < kTextCount; ++t) {
      const std::string expected =
          ((i >> t) & 1u) != 0 ? Name(static_cast<char>('a' + t), i) : std::string();
      ASSERT_EQ(it.Text(static_cast<CommonText>(t)).View(), expected) << i << " text " << t;
    }
    if (i % 7 == 0) {  // now and then rebuilt, which changes nothing read in place
      EXPECT_EQ(it->varName.View(), it.Text(CommonText::kVarName).View());
      EXPECT_EQ(it->optionIds[2].View(), it.Text(CommonText::kOptionId3).View());
      EXPECT_EQ(it->kind, it.Kind());
    }
  }
  EXPECT_EQ(i, kCount);
}

// The largest cluster (32768 item texts) takes a record far above the
// usual size; the records around it stay whole. So they do when the list
// expected a small script and its first chunk is small.
TEST(ItemList, HoldsTheLargestCluster) {
  TextStore texts;
  std::vector<TextRef> refs(32768);
  for (std::size_t k = 0; k < refs.size(); ++k) {
    refs[k] = texts.RefOf(texts.Store(std::to_string(k)));
  }
  ScriptItem bar;
  bar.kind = kScrollBarKind;
  bar.own.emplace<ScrollBarFields>();
  ScriptItem cluster;
  cluster.kind = kRadioButtonsKind;
  cluster.own.emplace<ClusterFields>().items = TextList(texts, refs.data(), refs.size());
  for (const std::size_t scriptBytes : {std::size_t{0}, std::size_t{200}}) {
    ItemList list(texts);
    list.ExpectScriptBytes(scriptBytes);
    for (int round = 0; round < 3; ++round) {
      list.Append(bar);
      list.Append(cluster);
    }
    std::size_t clusters = 0;
    std::size_t bars = 0;
    for (const ScriptItem& item : list) {
      if (item.kind == kScrollBarKind) ++bars;
      if (item.kind != kRadioButtonsKind) continue;
      const TextList& items = item.As<ClusterFields>().items;
      ASSERT_EQ(items.size(), 32768u);
      EXPECT_EQ(items[0].View(), "0");
      EXPECT_EQ(items[32767].View(), "32767");
      ++clusters;
    }
    EXPECT_EQ(clusters, 3u) << scriptBytes;
    EXPECT_EQ(bars, 3u) << scriptBytes;
  }

  // More texts than a script can hold: the first 32768 are kept.
  std::vector<TextRef> more(refs);
  more.resize(70000, refs[1]);
  cluster.As<ClusterFields>().items = TextList(texts, more.data(), more.size());
  // First, and too large for the small first chunk of a small script.
  ItemList single(texts);
  single.ExpectScriptBytes(200);
  single.Append(cluster);
  single.Append(bar);
  const auto first = single.begin();
  const TextList& kept = first->As<ClusterFields>().items;
  ASSERT_EQ(kept.size(), 32768u);
  EXPECT_EQ(kept[32767].View(), "32767");
  EXPECT_EQ(single.size(), 2u);
}

// Appends until memory runs out under a lowered address-space limit, then
// checks the list: the exit code is 0 when it is as it was before the
// append that failed, and grows again once memory is there.
int AppendUntilMemoryRunsOut() {
  TextStore texts;
  ItemList list(texts);
  ScriptItem bar;
  bar.kind = kScrollBarKind;
  bar.own.emplace<ScrollBarFields>();
  long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  if (pages == 0) return 2;
  const rlimit low = {static_cast<rlim_t>(pages) * 4096 + (8u << 20), RLIM_INFINITY};
  if (::setrlimit(RLIMIT_AS, &low) != 0) return 2;
  std::size_t chunks = 0;
  std::size_t size = 0;
  try {
    for (;;) {
      chunks = list.ChunkCount();
      size = list.size();
      list.Append(bar);
    }
  } catch (const std::bad_alloc&) {
  }
  const rlimit high = {RLIM_INFINITY, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_AS, &high) != 0) return 3;
  std::size_t walked = 0;
  for (const ScriptItem& item : list) walked += item.kind == kScrollBarKind ? 1 : 0;
  if (size == 0 || list.size() != size || list.ChunkCount() != chunks || walked != size) return 4;
  list.Append(bar);
  return list.size() == size + 1 ? 0 : 5;
}

// Memory runs out while the list grows: the append that failed leaves the
// list as it was, with no chunk that holds nothing. (Sanitizers cannot run
// under an address-space limit: tests named AddressSpaceLimit are left out
// of those builds.)
TEST(ItemListAddressSpaceLimit, AFailedAppendLeavesTheListAsItWas) {
  EXPECT_EXIT(std::exit(AppendUntilMemoryRunsOut()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace dlg
