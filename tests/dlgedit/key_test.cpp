/*
 * Checks the text form of keys and input events in both directions, and the table that turns a key
 * into an editor action. A text goes through ParseKey or ParseEvents, which give an empty optional
 * for what they cannot read, and KeyName and EventName print the values back. ActionOfKey then
 * looks a parsed key up for one place of the editor, so the table tests rest on the parsing that
 * the first tests check.
 */
#include "dlgedit/key.h"

#include <gtest/gtest.h>

#include "dlgedit/input_event.h"
#include "dlgedit/key_table.h"

namespace dlg {
namespace {

// Each text is both parsed and printed, so it must be the one spelling KeyName writes: modifiers
// in the order a, c, s, and the names <lt> and <space> for characters that have a plain form too.
TEST(Key, ReadsAndPrintsEveryForm) {
  const struct {
    const char* text;
    Key key;
  } cases[] = {
      {"x", Key::Char(U'x')},
      {"X", Key::Char(U'X')},
      {"\u00E9", Key::Char(U'\u00E9')},
      {"<lt>", Key::Char(U'<')},
      {"<space>", Key::Char(U' ')},
      {"<c-s>", Key::Char(U's', kControl)},
      {"<a-w>", Key::Char(U'w', kAlt)},
      {"<tab>", Key::Named(NamedKey::kTab)},
      {"<s-tab>", Key::Named(NamedKey::kTab, kShift)},
      {"<s-right>", Key::Named(NamedKey::kRight, kShift)},
      {"<a-c-s-left>", Key::Named(NamedKey::kLeft, kAlt | kControl | kShift)},
      {"<ret>", Key::Named(NamedKey::kEnter)},
      {"<esc>", Key::Named(NamedKey::kEscape)},
      {"<ins>", Key::Named(NamedKey::kInsert)},
      {"<del>", Key::Named(NamedKey::kDelete)},
      {"<f1>", Key::Named(NamedKey::kF1)},
      {"<f12>", Key::Named(NamedKey::kF12)},
      {"<pgdn>", Key::Named(NamedKey::kPageDown)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseKey(c.text), c.key) << c.text;
    EXPECT_EQ(KeyName(c.key), c.text) << c.text;
  }
}

TEST(Key, CtrlWithACapitalIsTheSameKeyAndNonsenseIsNoKey) {
  // Parsed only, since KeyName would print this key as <c-s>.
  EXPECT_EQ(ParseKey("<c-S>"), Key::Char(U's', kControl));
  for (const char* text : {"", "<", "ab", "<>", "<f13>", "<x-left>", "<c->", "<tab", "<c-ab>"}) {
    EXPECT_EQ(ParseKey(text), std::nullopt) << text;
  }
}

TEST(InputEvents, ASessionReadsAsOneString) {
  const auto events =
      ParseEvents("a<c-s><press:12,5><s-press:3,4><drag:14,6><release:14,6><resize:100,40><lt>");
  ASSERT_TRUE(events);
  // The final true is the Shift of <s-press:3,4>; the other mouse events leave it out.
  const std::vector<InputEvent> expected = {
      InputEvent::OfKey(Key::Char(U'a')),
      InputEvent::OfKey(Key::Char(U's', kControl)),
      InputEvent::Mouse(EventKind::kPress, 12, 5),
      InputEvent::Mouse(EventKind::kPress, 3, 4, true),
      InputEvent::Mouse(EventKind::kDrag, 14, 6),
      InputEvent::Mouse(EventKind::kRelease, 14, 6),
      InputEvent::Resize(100, 40),
      InputEvent::OfKey(Key::Char(U'<')),
  };
  EXPECT_EQ(*events, expected);
  // Printed from the expected events, not the parsed ones, so a mistake in the parser cannot hide
  // one in EventName.
  std::string again;
  for (const InputEvent& event : expected) again += EventName(event);
  EXPECT_EQ(again, "a<c-s><press:12,5><s-press:3,4><drag:14,6><release:14,6><resize:100,40><lt>");
}

TEST(InputEvents, TheFirstPartThatIsNoEventIsNamed) {
  std::string error;
  // One number is too few for a press. The good keys before it are not handed back either: the
  // whole result is empty.
  EXPECT_EQ(ParseEvents("ab<press:1>c", &error), std::nullopt);
  EXPECT_EQ(error, "<press:1>");
  EXPECT_EQ(ParseEvents("<tab><nokey>", &error), std::nullopt);
  EXPECT_EQ(error, "<nokey>");
  // Without a closing bracket the part named runs from the bracket to the end of the text.
  EXPECT_EQ(ParseEvents("<tab", &error), std::nullopt);
  EXPECT_EQ(error, "<tab");
}

TEST(KeyTable, EveryBindingIsAKeyOfItsOwn) {
  for (const KeyBinding& binding : KeyBindings()) {
    const auto key = ParseKey(binding.key);
    ASSERT_TRUE(key) << binding.key;
    // A lookup gives one action for a key and a place, so if two bindings share both but differ in
    // action, one of them fails here.
    EXPECT_EQ(ActionOfKey(*key, binding.place), binding.action)
        << binding.key << " is bound twice in one place";
    EXPECT_FALSE(binding.help.empty());
  }
}

TEST(KeyTable, TheKeysHandsKnowFromOtherEditors) {
  const struct {
    const char* key;
    EditAction action;
  } cases[] = {
      {"<tab>", EditAction::kNextItem},   {"<s-tab>", EditAction::kPreviousItem},
      {"<left>", EditAction::kMoveLeft},  {"<s-right>", EditAction::kGrowRight},
      {"<ins>", EditAction::kAdd},        {"<del>", EditAction::kDelete},
      {"<ret>", EditAction::kProperties}, {"<c-z>", EditAction::kUndo},
      {"<c-y>", EditAction::kRedo},       {"<c-c>", EditAction::kCopy},
      {"<c-v>", EditAction::kPaste},      {"<c-d>", EditAction::kDuplicate},
      {"<c-s>", EditAction::kSave},       {"<c-q>", EditAction::kQuit},
      {"<f1>", EditAction::kHelp},        {"<f2>", EditAction::kTabOrderMode},
      {"<f3>", EditAction::kLinkMode},    {"<f4>", EditAction::kSource},
      {"<f5>", EditAction::kProblems},
  };
  for (const auto& c : cases) EXPECT_EQ(ActionOfKey(*ParseKey(c.key)), c.action) << c.key;
  // An unbound key gives an empty result: quitting takes <c-q>, and a q alone does nothing.
  EXPECT_EQ(ActionOfKey(Key::Char(U'q')), std::nullopt);
}

// A lookup does not fall back to another place. <c-s> saves in the test above but gives nothing in
// kForm, while <ret> is bound in three places here to three different actions.
TEST(KeyTable, EachPlaceHasItsOwnKeys) {
  const struct {
    const char* key;
    KeyPlace place;
    // Empty where the key must have no binding in that place.
    std::optional<EditAction> action;
  } cases[] = {
      {"s", KeyPlace::kMode, EditAction::kStartAfter},
      {"s", KeyPlace::kSurface, std::nullopt},
      {"<ret>", KeyPlace::kMode, EditAction::kPick},
      {"<ret>", KeyPlace::kForm, EditAction::kChoose},
      {"<ret>", KeyPlace::kFormField, EditAction::kSetValue},
      {"<esc>", KeyPlace::kList, EditAction::kClose},
      {"<pgdn>", KeyPlace::kList, EditAction::kScreenDown},
      {"<pgdn>", KeyPlace::kSurface, EditAction::kLater},
      {"y", KeyPlace::kQuestion, EditAction::kYes},
      {"N", KeyPlace::kQuestion, EditAction::kNo},  // either case
      {"N", KeyPlace::kSurface, std::nullopt},
      {"<esc>", KeyPlace::kQuestion, EditAction::kGoBack},
      {"<c-s>", KeyPlace::kForm, std::nullopt},  // the panel hands it to the surface
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ActionOfKey(*ParseKey(c.key), c.place), c.action)
        << c.key << " in " << PlaceTitle(c.place);
  }
}

}  // namespace
}  // namespace dlg
