/*
 * Takes typed text through a form's fields into an item and back to the display, on items built in
 * memory. ItemOfKind makes an item, FieldNamed looks a field up in the list FormFieldsOf gives for
 * it, SetField parses and stores the text, and ShowField prints what the item then holds. The list
 * itself follows the item's validator kind, which has a test of its own. The last test takes
 * ScriptBytesOf and ShownText, the two directions of the character conversion, without an item.
 */
#include "dlgedit/property_fields.h"

#include <gtest/gtest.h>

namespace dlg {
namespace {

// A name that is not in the list marks the test failed but still yields the first field, since a
// reference has to be returned, so the list must not be empty. The reference is to the field
// pointed at, not to an entry of the list.
const FieldInfo& FieldNamed(const ScriptItem& item, std::string_view name) {
  for (const FieldInfo* field : FormFieldsOf(item)) {
    if (field->name == name) return *field;
  }
  ADD_FAILURE() << "no field " << name;
  return *FormFieldsOf(item).front();
}

// The kind and the type held in `own` have to agree, as the kind decides which fields are read
// from it. Kinds without a case here get LabelFields, which of the kinds used in this file suits
// kLabelKind alone: a case for another kind needs its own line in the switch.
ScriptItem ItemOfKind(ItemKind kind) {
  ScriptItem item;
  item.kind = kind;
  switch (kind) {
    case kDialogKind: item.own = DialogFields{}; break;
    case kButtonKind: item.own = ButtonFields{}; break;
    case kMultiStateKind: item.own = ClusterFields{}; break;
    case kInputLineKind: {
      InputLineFields fields;
      fields.validatorKind = kRangeValidator;  // so the range's fields are there
      item.own = fields;
      break;
    }
    default: item.own = LabelFields{}; break;
  }
  return item;
}

// For flag words the number comes first, then the known names, then what is left over in hex: 2049
// is $0801, so bit 1 shows as ofSelectable and the rest as $0800. A name may cover several bits,
// as 515 ($0203) does with cfTwoBits.
TEST(PropertyFields, NumbersAreCheckedAgainstTheirStoredWidth) {
  const struct {
    ItemKind kind;
    const char* field;
    const char* typed;
    const char* error;  // empty: taken
    const char* shown;  // afterwards
  } cases[] = {
      {kLabelKind, "left", "-32768", "", "-32768"},
      {kLabelKind, "left", "32768", "the number must lie from -32768 to 32767", "0"},
      {kLabelKind, "helpCtx", "65535", "", "65535"},
      {kLabelKind, "helpCtx", "-1", "the number must lie from 0 to 65535", "0"},
      {kLabelKind, "helpCtx", "12x", "a whole number is needed", "0"},
      {kLabelKind, "helpCtx", "", "a whole number is needed", "0"},
      {kInputLineKind, "rangeMin", "-2147483648", "", "-2147483648"},
      {kInputLineKind, "rangeMin", "2147483648",
       "the number must lie from -2147483648 to 2147483647", "0"},
      // Flag words show the names the generated code gives their bits.
      {kLabelKind, "options", "5", "", "5 = ofSelectable or ofFirstClick"},
      {kLabelKind, "eventMask", "768", "", "768 = evCommand or evBroadcast"},
      {kLabelKind, "options", "$8001", "", "32769 = ofSelectable or ofShoehorn"},
      {kLabelKind, "options", "2049", "", "2049 = ofSelectable or $0800"},
      {kButtonKind, "buttonFlags", "16", "", "16 = $0010"},
      {kDialogKind, "windowFlags", "15", "", "15 = wfMove or wfGrow or wfClose or wfZoom"},
      {kButtonKind, "buttonFlags", "0", "", "0 = bfNormal"},
      {kButtonKind, "buttonFlags", "1", "", "1 = bfDefault"},
      {kDialogKind, "palette", "2", "", "2 = grey (none chosen)"},
      // ... and take them back by those names, numbers among them.
      {kLabelKind, "options", "ofSelectable or ofFirstClick", "",
       "5 = ofSelectable or ofFirstClick"},
      {kButtonKind, "buttonFlags", "bfNormal", "", "0 = bfNormal"},
      {kButtonKind, "buttonFlags", "bfDefault or 8", "", "9 = bfDefault or bfGrabFocus"},
      {kMultiStateKind, "clusterFlags", "cfTwoBits", "", "515 = cfTwoBits"},
      {kButtonKind, "buttonFlags", "bfdefault or BFBROADCAST", "", "5 = bfDefault or bfBroadcast"},
      // What is neither a name nor a number is named, and nothing is set:
      // the old display text is no value.
      {kLabelKind, "options", "ofNothing", "not understood: \"ofNothing\"", "0"},
      {kButtonKind, "buttonFlags", "3 = nonsense", "not understood: \"3 = nonsense\"",
       "0 = bfNormal"},
      {kButtonKind, "buttonFlags", "bfDefault or  or x", "not understood: an empty part, \"x\"",
       "0 = bfNormal"},
      {kButtonKind, "buttonFlags", "65536", "not understood: \"65536\"", "0 = bfNormal"},
      // The validator form is a choice; 255 is none.
      {kInputLineKind, "validatorKind", "range", "", "range"},
      {kInputLineKind, "validatorKind", "none", "", "none"},
      {kInputLineKind, "validatorKind", "2", "", "char set"},
      {kInputLineKind, "validatorKind", "256", "the number must lie from 0 to 255", "range"},
      {kInputLineKind, "validatorKind", "lookup",
       "not understood: \"lookup\" (picture, range, char set, args or none)", "range"},
  };
  for (const auto& c : cases) {
    // A new item each round, so that after a refused value the text shown is the starting one:
    // "0", "0 = bfNormal" or "range".
    ScriptItem item = ItemOfKind(c.kind);
    TextStore texts;
    const FieldInfo& field = FieldNamed(item, c.field);
    EXPECT_EQ(SetField(field, item, c.typed, texts), c.error) << c.field << " " << c.typed;
    // Checked after an error too, which shows that a refused value leaves the item as it was.
    EXPECT_EQ(ShowField(field, item), c.shown) << c.field << " " << c.typed;
  }
}

// One item serves all four kinds, with nothing but validatorKind changed between the calls, so the
// fields offered depend on that value and not on what the item held before.
TEST(PropertyFields, TheValidatorFormBringsItsOwnFields) {
  ScriptItem item = ItemOfKind(kInputLineKind);
  // Captures the item by reference, so each call lists the fields for the kind set just before it.
  // Names come in form order, each followed by a blank.
  auto names = [&] {
    std::string all;
    for (const FieldInfo* field : FormFieldsOf(item)) {
      if (field->name.starts_with("range") || field->name == "picture" ||
          field->name == "validatorArgs" || field->name == "transfer") {
        all += std::string(field->name) + " ";
      }
    }
    return all;
  };
  item.As<InputLineFields>().validatorKind = kPictureValidator;
  EXPECT_EQ(names(), "picture ");
  item.As<InputLineFields>().validatorKind = kRangeValidator;
  EXPECT_EQ(names(), "rangeMin rangeMax transfer ");
  item.As<InputLineFields>().validatorKind = kArgsValidator;
  EXPECT_EQ(names(), "validatorArgs ");
  item.As<InputLineFields>().validatorKind = 255;
  EXPECT_EQ(names(), "");
}

// A single character without a place refuses the whole text: the bytes come back empty, not
// shortened, and the error names that character.
TEST(PropertyFields, TextsAreTypedInUnicodeAndKeptInTheDisplaysCharacterSet) {
  const struct {
    const char* typed;
    const char* bytes;
    const char* error;
  } cases[] = {
      {"~O~K", "~O~K", ""},
      {"Caf\u00E9 \u00BD", "Caf\x82 \xAB", ""},    // e acute 130, one half 171
      {"\u2554\u2550\u2557", "\xC9\xCD\xBB", ""},  // box drawing
      {"\u263A", "\x01", ""},                      // a control code's glyph
      {"\u20AC5", "", "'\u20AC' has no place in the display's character set"},
      // Ctrl-Z ends a script wherever it stands: its glyph types nothing.
      {"a\u2192b", "", "'\u2192' has no place in the display's character set"},
  };
  for (const auto& c : cases) {
    // Empty at the start of each case, so a text that is taken must leave it empty.
    std::string error;
    EXPECT_EQ(ScriptBytesOf(c.typed, error), c.bytes) << c.typed;
    EXPECT_EQ(error, c.error) << c.typed;
  }
  std::string error;
  EXPECT_EQ(ScriptBytesOf(std::string(255, 'x'), error).size(), 255u);
  // One past the limit gives no bytes at all rather than the first 255.
  EXPECT_EQ(ScriptBytesOf(std::string(256, 'x'), error), "");
  EXPECT_EQ(error, "a text holds at most 255 characters");
  // The way back: byte 130 is e acute again, and the control code 1 shows as its glyph.
  EXPECT_EQ(ShownText("Caf\x82\x01"), "Caf\u00E9\u263A");
}

}  // namespace
}  // namespace dlg
