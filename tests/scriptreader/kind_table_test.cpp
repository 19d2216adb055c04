/*
 * Holds the table of item kinds to fixed expectations: the order of fields, their widths and
 * signs, when a script holds them, and which controls or data they name. Most tests make an item
 * with MakeItem, find a field's row with FindField, act through the row's accessors and then read
 * the item back, so table and item structure are checked against each other. Other tests compare
 * two items or scripts, or walk an item's fields with a callback that gathers names into a string.
 * In several tests changes pile up on the same items, so the order of the checks matters.
 */
#include "scriptreader/kind_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg {
namespace {

// The names stand with one blank between them and none at either end, so a kind without fields of
// its own gives the empty string, as the last row expected below does.
std::string Names(std::span<const FieldInfo> fields) {
  std::string names;
  for (const FieldInfo& field : fields) {
    if (!names.empty()) names += ' ';
    names += field.name;
  }
  return names;
}

TEST(KindTable, ListsEachKindsFieldsInFileOrder) {
  EXPECT_EQ(Names(kCommonFields),
            "typeName className left top right bottom defaultOptions options defaultEventMask "
            "eventMask helpCtx spareNumber optionIds[1] optionIds[2] optionIds[3] optionIds[4] "
            "optionIds[5] optionIds[6] helpCtxName dataFieldName varName");
  // The rows are picked by kind number, so a new kind needs its row at its own position. A row
  // spread over several literals keeps its blank at the end of each piece, as the pieces are
  // joined without one.
  const char* const expected[] = {
      "palette windowFlags functionName spareText title",
      "commandName title command buttonFlags",
      "color text",
      "color text",
      "maxLen validatorKind validatorClass autoFill picture rangeMin rangeMax transfer "
      "validatorArgs charSet[1] charSet[2] charSet[3] charSet[4] charSet[5] charSet[6] "
      "charSet[7] charSet[8]",
      "text linkName",
      "historyId linkName",
      "spareText numArg1 numArg2 numArg3 numArg4",
      "itemCount enabledMask items",
      "itemCount enabledMask items",
      "itemCount enabledMask items clusterFlags selRange states",
      "columns scrollBarName",
      "bufferFieldName bufSize scrollBarName scrollBar1Name",
      "",
  };
  for (int kind = 0; kind <= kLastControlKind; ++kind) {
    // A kind's number is also its index in the table; the row of expected names below is picked by
    // that same number.
    EXPECT_EQ(kKinds[kind].kind, kind);
    EXPECT_EQ(Names(kKinds[kind].ownFields), expected[kind]) << "kind " << kind;
  }
}

TEST(KindTable, TraitsOfTheKinds) {
  // Each string gathers kind numbers in table order, each followed by a blank. Kinds 8, 9 and 10
  // thus give "8 9 m10 ", the "m" telling the multi-state form from the plain one.
  std::string unsupported, withData, clusters;
  for (const KindInfo& kind : kKinds) {
    const std::string k = std::to_string(kind.kind) + " ";
    if (!kind.supported) unsupported += k;
    if (kind.hasData) withData += k;
    if (kind.cluster == ClusterForm::kPlain) clusters += k;
    if (kind.cluster == ClusterForm::kMultiState) clusters += "m" + k;
  }
  EXPECT_EQ(unsupported, "3 7 ");
  EXPECT_EQ(withData, "4 7 8 9 10 11 12 ");
  EXPECT_EQ(clusters, "8 9 m10 ");
}

// Width, signedness as stored and as written, for the fields whose form
// matters: positions and 32-bit values signed, the validator kind signed
// at 8 bits, the other words and bytes unsigned.
TEST(KindTable, NumberWidthsAndWrittenForms) {
  struct Case {
    ItemKind kind;
    const char* name;
    int bits;
    bool writtenSigned;
  };
  const Case cases[] = {
      {kButtonKind, "left", 16, true},
      {kButtonKind, "bottom", 16, true},
      {kButtonKind, "options", 16, false},
      {kButtonKind, "helpCtx", 16, false},
      {kDialogKind, "windowFlags", 16, false},
      {kButtonKind, "buttonFlags", 16, false},
      {kInputLineKind, "validatorKind", 8, true},
      {kInputLineKind, "autoFill", 8, false},
      {kInputLineKind, "rangeMin", 32, true},
      {kInputLineKind, "transfer", 16, false},
      {kInputLineKind, "charSet[8]", 32, true},
      {kNumericKind, "numArg1", 16, false},
      {kNumericKind, "numArg3", 32, true},
      {kMultiStateKind, "enabledMask", 32, true},
      {kMultiStateKind, "selRange", 8, false},
      {kMultiStateKind, "clusterFlags", 16, false},
      {kMemoKind, "bufSize", 16, false},
  };
  for (const Case& c : cases) {
    const FieldInfo* field = FindField(c.kind, c.name);
    // An unknown name ends the test here, before the null pointer is read through.
    ASSERT_NE(field, nullptr) << c.name;
    EXPECT_EQ(field->token, FieldToken::kNumber) << c.name;
    EXPECT_EQ(field->bits, c.bits) << c.name;
    EXPECT_EQ(field->writtenSigned, c.writtenSigned) << c.name;
  }
  // A lookup takes the kind's own fields and the common ones, with case counting: "title" belongs
  // to other kinds, and "Title" to none. A common field comes back as the row in the shared array
  // itself, not a copy; varName is the last of 21, so its index is 20.
  EXPECT_EQ(FindField(kScrollBarKind, "title"), nullptr);
  EXPECT_EQ(FindField(kButtonKind, "Title"), nullptr);
  EXPECT_EQ(FindField(kScrollBarKind, "varName"), &kCommonFields[20]);
}

// Set through the table, a number keeps the low bits of its width, as the
// loader keeps them, and reads back in its written form.
TEST(KindTable, SetsAndReadsNumbersAtTheirWidths) {
  struct Case {
    ItemKind kind;
    const char* name;
    std::int64_t set;
    std::int64_t written;
  };
  // The written value is the low bits read with the field's sign. At 16 bits 65535 is all ones, so
  // "left" gives -1, while -1 set on the unsigned "options" gives 65535. At 16 bits 65536 leaves
  // no low bit set and gives 0; at 8 signed bits 128 gives -128.
  const Case cases[] = {
      {kButtonKind, "left", -1, -1},
      {kButtonKind, "left", 65535, -1},
      {kButtonKind, "top", 32768, -32768},
      {kButtonKind, "options", -1, 65535},
      {kButtonKind, "command", 65536, 0},
      {kInputLineKind, "validatorKind", 255, -1},
      {kInputLineKind, "validatorKind", -1, -1},
      {kInputLineKind, "validatorKind", 3, 3},
      {kInputLineKind, "validatorKind", 128, -128},
      {kInputLineKind, "autoFill", -1, 255},
      {kInputLineKind, "rangeMax", -2147483648LL, -2147483648LL},
      {kInputLineKind, "charSet[3]", 2147483647, 2147483647},
      {kMultiStateKind, "selRange", 256, 0},
      {kMultiStateKind, "enabledMask", -1, -1},
  };
  for (const Case& c : cases) {
    // A fresh item for each case keeps a value set by an earlier one from passing for the result.
    ScriptItem item = MakeItem(c.kind);
    const FieldInfo& field = *FindField(c.kind, c.name);
    field.setNumber(item, c.set);
    EXPECT_EQ(WrittenNumber(field, item), c.written) << c.name << " set to " << c.set;
  }
  ScriptItem input = MakeItem(kInputLineKind);
  // Names in the table count from 1 and the array from 0, so "charSet[3]" is element 2. The
  // element after it must stay 0, which an index off by one would break.
  FindField(kInputLineKind, "charSet[3]")->setNumber(input, 7);
  EXPECT_EQ(input.As<InputLineFields>().charSet[2], 7);
  EXPECT_EQ(input.As<InputLineFields>().charSet[3], 0);

  // The range follows from width and sign: 16 signed bits give -32768 to 32767, 16 unsigned bits 0
  // to 65535, and 8 signed bits -128 to 127.
  const NumberRange position = WrittenRange(*FindField(kButtonKind, "left"));
  EXPECT_EQ(position.min, -32768);
  EXPECT_EQ(position.max, 32767);
  const NumberRange word = WrittenRange(*FindField(kButtonKind, "options"));
  EXPECT_EQ(word.min, 0);
  EXPECT_EQ(word.max, 65535);
  const NumberRange validator = WrittenRange(*FindField(kInputLineKind, "validatorKind"));
  EXPECT_EQ(validator.min, -128);
  EXPECT_EQ(validator.max, 127);
}

TEST(KindTable, SetsTextsThroughTheStore) {
  TextStore texts;
  ScriptItem item = MakeItem(kButtonKind);
  SetFieldText(item, *FindField(kButtonKind, "title"), "O~K~", texts);
  // A text is cut to 255 characters when it is set, so 300 become 255. The name "optionIds[6]" is
  // element 5, and its neighbour, element 4, must stay empty.
  SetFieldText(item, *FindField(kButtonKind, "optionIds[6]"), std::string(300, 'x'), texts);
  EXPECT_EQ(item.As<ButtonFields>().title.View(), "O~K~");
  EXPECT_EQ(item.optionIds[5].size(), 255u);
  EXPECT_EQ(FindField(kButtonKind, "title")->text(item).View(), "O~K~");
  EXPECT_TRUE(item.optionIds[4].empty());
}

// The conditional fields: a validator form's fields stand only for their
// form, and a cluster's texts only for counts of 1 to 32768.
TEST(KindTable, ConditionalFields) {
  ScriptItem input = MakeItem(kInputLineKind);
  // Changes the form on the one shared input item and lists the fields then present, in table
  // order, each followed by a blank. Nothing else on the item changes between calls, so the form
  // alone decides the result.
  auto present = [&](std::uint8_t form) {
    input.As<InputLineFields>().validatorKind = form;
    std::string names;
    for (const FieldInfo& field : KindOf(kInputLineKind).ownFields) {
      if (FieldPresent(field, input)) names += std::string(field.name) + " ";
    }
    return names;
  };
  const std::string head = "maxLen validatorKind validatorClass ";
  EXPECT_EQ(present(0), head + "autoFill picture ");
  EXPECT_EQ(present(1), head + "rangeMin rangeMax transfer ");
  EXPECT_EQ(present(2), head +
                            "validatorArgs charSet[1] charSet[2] charSet[3] charSet[4] "
                            "charSet[5] charSet[6] charSet[7] charSet[8] ");
  EXPECT_EQ(present(3), head + "validatorArgs ");
  // Forms 4 and 255 have no fields of their own, which leaves the three that stand for every form
  // tried here.
  EXPECT_EQ(present(4), head);
  EXPECT_EQ(present(255), head);

  const FieldInfo& items = *FindField(kCheckBoxesKind, "items");
  EXPECT_EQ(items.presence, FieldPresence::kCounted);
  ScriptItem cluster = MakeItem(kCheckBoxesKind);
  // A count above 32768 gives no texts at all rather than being cut to the limit: 32768 gives
  // 32768, but 32769 gives 0.
  const std::pair<std::uint16_t, std::size_t> counts[] = {{0, 0},         {1, 1},     {3, 3},
                                                          {32768, 32768}, {32769, 0}, {65535, 0}};
  for (const auto& [count, texts] : counts) {
    cluster.As<ClusterFields>().itemCount = count;
    // The number comes from itemCount alone; the cluster's own list of texts is left as MakeItem
    // made it throughout.
    EXPECT_EQ(items.listCount(cluster), texts) << count;
  }
}

TEST(KindTable, MakesItemsWithTheirKindsGroup) {
  for (const KindInfo& kind : kKinds) {
    const ScriptItem item = MakeItem(kind.kind);
    EXPECT_EQ(item.kind, kind.kind);
    // The group held in the item must be the one the table names, since the accessors of a kind's
    // own fields reach into that group.
    EXPECT_EQ(item.own.index(), kind.group);
    for (const FieldInfo& field : kind.ownFields) {
      // Numbers must start at 0 and quoted texts empty. A field with another token, such as a
      // cluster's list of texts, is passed over, as this check reads it through neither accessor.
      if (field.token == FieldToken::kNumber) {
        EXPECT_EQ(field.number(item), 0) << field.name;
      } else if (field.token == FieldToken::kQuoted) {
        EXPECT_TRUE(field.text(item).empty()) << field.name;
      }
    }
  }
}

}  // namespace
}  // namespace dlg

namespace dlg {
namespace {

// The comparison the round-trip checks rest on: it finds the first field
// a script holds differently, and only fields a script holds.
TEST(KindTable, FindsTheFirstDifferingField) {
  TextStore texts;
  ScriptItem a = MakeItem(kInputLineKind);
  ScriptItem b = MakeItem(kInputLineKind);
  EXPECT_EQ(FieldDifference(a, b), "");
  // Both items still have validator kind 0, the picture form, so a different rangeMax does not
  // count as a difference.
  b.As<InputLineFields>().rangeMax = 9;  // not held by the picture form
  EXPECT_EQ(FieldDifference(a, b), "");
  b.As<InputLineFields>().picture = texts.Store("#");
  EXPECT_EQ(FieldDifference(a, b), "picture: \"\" / \"#\"");
  // The pictures still differ, yet bottom is the one reported: the common fields are compared
  // before the kind's own.
  b.bottom = -2;
  EXPECT_EQ(FieldDifference(a, b), "bottom: 0 / -2");
  EXPECT_EQ(FieldDifference(a, MakeItem(kMemoKind)), "kind: 4 / 12");

  std::vector<TextRef> one = {texts.RefOf(texts.Store("x"))};
  std::vector<TextRef> other = {texts.RefOf(texts.Store("y"))};
  ScriptItem c = MakeItem(kCheckBoxesKind);
  ScriptItem d = MakeItem(kCheckBoxesKind);
  // Both itemCount fields stay 0, so the sizes in the message come from the lists themselves. Once
  // both lists hold one text, the texts are compared, and the message gives the position counted
  // from 1.
  c.As<ClusterFields>().items = TextList(texts, one.data(), 1);
  EXPECT_EQ(FieldDifference(c, d), "items: 1 / 0 texts");
  d.As<ClusterFields>().items = TextList(texts, other.data(), 1);
  EXPECT_EQ(FieldDifference(c, d), "items[1]");
}

TEST(KindTable, FindsTheFirstDifferenceOfTwoScripts) {
  LoadedScript a;
  LoadedScript b;
  EXPECT_EQ(ScriptDifference(a, b), "");
  // The differences are added from the back of the comparison order to the front: each new one
  // must be reported although the end markers go on differing to the last line.
  b.endMarker = 0;
  EXPECT_EQ(ScriptDifference(a, b), "end marker");
  b.leadingNumber = 1;
  EXPECT_EQ(ScriptDifference(a, b), "leading number");
  // The leading numbers are made equal again, so the next check sets the controls against the end
  // marker alone.
  b.leadingNumber = 0;
  b.controlItems.Append(MakeItem(kScrollBarKind));
  EXPECT_EQ(ScriptDifference(a, b), "controls: 0 / 1");
  ScriptItem bar = MakeItem(kScrollBarKind);
  // The name goes into the text store of the script whose list takes the item. With one control on
  // each side the counts agree, and the comparison moves on to the fields, counting controls from
  // 1.
  bar.varName = a.texts.Store("Bar");
  a.controlItems.Append(bar);
  EXPECT_EQ(ScriptDifference(a, b), "control 1 varName: \"Bar\" / \"\"");
  b.dialogItem.As<DialogFields>().windowFlags = 5;
  EXPECT_EQ(ScriptDifference(a, b), "dialog windowFlags: 0 / 5");
}

}  // namespace
}  // namespace dlg

namespace dlg {
namespace {

// The least a row needs to be checked for order: a member named kind.
struct Row {
  ItemKind kind;
};

// A per-kind array whose rows stand out of kind order, or miss a kind, is
// refused where it is declared.
TEST(KindTable, TellsRowsOutOfKindOrder) {
  // Each row gets its own index as its kind. The arrays are built at compile time, so a wrong
  // answer from InKindOrder stops the build instead of failing a running test.
  constexpr auto inOrder = [] {
    std::array<Row, kKinds.size()> rows{};
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k].kind = static_cast<ItemKind>(k);
    return rows;
  }();
  static_assert(InKindOrder(inOrder));
  constexpr auto swapped = [&] {
    auto rows = inOrder;
    // After the swap every kind is still there once, so only the order can be what is refused.
    std::swap(rows[kLabelKind], rows[kHistoryKind]);
    return rows;
  }();
  static_assert(!InKindOrder(swapped));
  // These two rows are in order, kinds 0 and 1, so only the missing kinds can be what is refused.
  constexpr std::array<Row, 2> shortRows{{{kDialogKind}, {kButtonKind}}};
  static_assert(!InKindOrder(shortRows));
}

// What each kind's fields are to the other controls: the names of the
// fields that name a control, the one a designer sets by picking, the data
// fields a control adds to the record, whether it has a variable.
TEST(KindTable, GivesEachKindsLinksDataFieldsAndVariable) {
  struct Case {
    ItemKind kind;
    const char* links;
    const char* namingField;  // "" for none
    const char* dataFields;   // with both names set
    bool hasVariable;
  };
  const Case cases[] = {
      {kButtonKind, "", "", "", true},
      {kInputLineKind, "", "", "dataFieldName", true},
      {kLabelKind, "linkName", "linkName", "", false},
      {kHistoryKind, "linkName", "linkName", "", false},
      {kNumericKind, "", "", "dataFieldName", true},
      {kListBoxKind, "scrollBarName", "scrollBarName", "dataFieldName", true},
      {kMemoKind, "scrollBarName scrollBar1Name", "", "dataFieldName bufferFieldName", true},
      {kScrollBarKind, "", "", "", true},
  };
  TextStore texts;
  for (const Case& c : cases) {
    std::string links;
    ForEachLinkField(c.kind, [&](const FieldInfo& field) {
      if (!links.empty()) links += ' ';
      links += field.name;
    });
    EXPECT_EQ(links, c.links) << int{c.kind};
    const FieldInfo* naming = NamingField(c.kind);
    // A kind without a naming field gives null, written here as "". The memo shows why this is
    // checked apart from the links: it has two link fields but no single one to set by picking.
    EXPECT_EQ(naming ? naming->name : "", std::string_view(c.namingField)) << int{c.kind};
    EXPECT_EQ(KindOf(c.kind).hasVariable, c.hasVariable) << int{c.kind};

    ScriptItem item = MakeItem(c.kind);
    std::string fields;
    // Starts from an empty string and reads the item as it stands at the call, so the same lambda
    // serves before and after the data field is named.
    auto collect = [&] {
      fields.clear();
      ForEachDataField(item, [&](const FieldInfo& field, StoredText) {
        if (!fields.empty()) fields += ' ';
        fields += field.name;
      });
      return fields;
    };
    // The buffer is named first, so the next check shows that a buffer name alone adds nothing to
    // the record while dataFieldName is empty.
    if (c.kind == kMemoKind) item.As<MemoFields>().bufferFieldName = texts.Store("Buf");
    EXPECT_EQ(collect(), "") << "no dataFieldName, no field: " << int{c.kind};
    item.dataFieldName = texts.Store("Data");
    EXPECT_EQ(collect(), c.dataFields) << int{c.kind};
  }
}

// Two walks over an item's texts: the texts a script holds, and every text
// its kind stores (a validator form's unused fields too).
TEST(KindTable, WalksTheTextsAScriptHoldsOrTheKindStores) {
  TextStore texts;
  ScriptItem line = MakeItem(kInputLineKind);
  // Under the range form the picture set next is stored in the item but not held by a script,
  // which is what sets the two walks apart.
  line.As<InputLineFields>().validatorKind = kRangeValidator;
  line.As<InputLineFields>().picture = texts.Store("#");
  auto walk = [&](FieldScope scope) {
    std::string names;
    ForEachText(
        line, [&](const FieldInfo& field, StoredText) { names += std::string(field.name) + ' '; },
        scope);
    return names;
  };
  // The string ends with validatorClass, an own field of the input line that is held whatever the
  // form, so both walks begin with the same names.
  const std::string common =
      "typeName className optionIds[1] optionIds[2] optionIds[3] optionIds[4] optionIds[5] "
      "optionIds[6] helpCtxName dataFieldName varName validatorClass ";
  EXPECT_EQ(walk(FieldScope::kHeld), common);
  EXPECT_EQ(walk(FieldScope::kStored), common + "picture validatorArgs ");
  ScriptItem other = line;
  other.As<InputLineFields>().picture = texts.Store("##");
  EXPECT_EQ(FirstDifferentField(line, other, FieldScope::kHeld), nullptr);
  EXPECT_EQ(FirstDifferentField(line, other, FieldScope::kStored)->name, "picture");

  // A cluster's item texts count as many as its count says.
  std::vector<TextRef> one = {texts.RefOf(texts.Store("x"))};
  ScriptItem boxes = MakeItem(kCheckBoxesKind);
  boxes.As<ClusterFields>().items = TextList(texts, one.data(), 1);
  // The count says two while the list has one text, so the walk calls back twice for the field and
  // gives an empty text for the second.
  boxes.As<ClusterFields>().itemCount = 2;
  std::vector<std::string> items;
  ForEachText(boxes, [&](const FieldInfo& field, StoredText text) {
    if (field.token == FieldToken::kTextList) items.emplace_back(text.View());
  });
  EXPECT_EQ(items, (std::vector<std::string>{"x", ""}));
}

}  // namespace
}  // namespace dlg
