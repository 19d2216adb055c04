// The session keeps its unsaved work in the background: a rescue after a
// pause in the typing, and at least every thirty seconds while it goes on,
// a value being typed in the form included.
#include <gtest/gtest.h>

#include "dlgedit/edit_session.h"
#include "tests/dlgedit/session_fixture.h"

namespace dlgtest {
namespace {

TEST(SessionRescue, WrittenAfterAPauseAndDuringSteadyWork) {
  SessionFixture f("allkinds.scp");
  f.Type("<wait:60000>");
  EXPECT_TRUE(f.Rescues().empty()) << "nothing unsaved, nothing kept";
  f.Type("<tab><right><wait:1500>");
  EXPECT_TRUE(f.Rescues().empty());
  f.Type("<wait:500>");
  ASSERT_EQ(f.Rescues().size(), 1u);
  EXPECT_EQ(f.Rescues()[0].name, f.FileName() + ".rescue");
  f.Type("<wait:60000>");
  EXPECT_EQ(f.Rescues().size(), 1u) << "written once per change";

  // A move every 1.9 seconds never pauses long enough; thirty seconds on,
  // the rescue is written all the same.
  std::string steady;
  for (int i = 0; i < 15; ++i) steady += "<right><wait:1900>";
  f.Type(steady);
  EXPECT_EQ(f.Rescues().size(), 1u);
  f.Type("<right><wait:1900>");
  EXPECT_EQ(f.Rescues().size(), 2u);

  // Saved: nothing more is due, and Ctrl-Z back past the save is new work.
  f.Type("<c-s><wait:5000>");
  EXPECT_EQ(f.Rescues().size(), 2u);
  f.Type("<c-z><wait:2000>");
  EXPECT_EQ(f.Rescues().size(), 3u);
}

TEST(SessionRescue, HoldsTheValueBeingTyped) {
  SessionFixture f("allkinds.scp");
  f.Type("<tab><ret>");  // the static text's fields
  const auto& form = f.Session().Panel().Rows();
  std::size_t row = 0;
  while (row < form.size() && form[row].value != "Fill in every field.") ++row;
  ASSERT_LT(row, form.size());
  std::string keys;
  for (std::size_t i = 0; i < row; ++i) keys += "<down>";
  f.Type(keys + "<ret>" + "<backspace> now<wait:2000>");
  ASSERT_EQ(f.Rescues().size(), 1u);
  EXPECT_NE(f.Rescues()[0].text.find("\"Fill in every field now\""), std::string::npos);
  EXPECT_FALSE(f.Session().Edits().Modified()) << "the document itself waits for Enter";
  EXPECT_TRUE(f.Session().WriteRecovery());
  EXPECT_EQ(f.Rescues().size(), 2u) << "a hang-up keeps the value being typed too";
}

TEST(SessionRescue, ARefusedRescueIsNamedAndNeverWritten) {
  SessionFixture f("allkinds.scp");
  dlg::FoundRescue found;
  found.outcome = dlg::FoundRescue::Outcome::kRefused;
  found.why = "it is not yours";
  const std::string rescue = f.FileName() + ".rescue";
  f.Session().OfferRescue(rescue, std::move(found));
  EXPECT_EQ(f.Session().View().status, rescue +
                                           " is not offered (it is not yours); it is left "
                                           "alone.");
  f.Type("<tab><right><wait:2000>");
  EXPECT_TRUE(f.Rescues().empty());
  EXPECT_EQ(f.Session().View().status,
            "Unsaved changes not kept: " + rescue + " is not yours, and is left alone");
}

}  // namespace
}  // namespace dlgtest
