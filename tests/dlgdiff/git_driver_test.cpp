// dlgdiff as git's diff and merge driver, in a temporary repository set up
// as the README says: two branches that each add a control merge; two that
// change one field differently give a conflict with the three values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/designer/designer_fixtures.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace {

using dlgtest::ControlTokens;
using dlgtest::ReadFileBytes;
using dlgtest::ScriptWith;
using dlgtest::WriteFileBytes;

// Right and bottom follow from left: the button runs from row 6 to row 8 and from left to left +
// 10, so each one is 10x2. With left 27 it ends at column 37, clear of a second button at 39. The
// title goes between quotes as given, so it must hold no quote of its own.
std::string Button(const std::string& name, int left, const std::string& title) {
  return ControlTokens(1, "PButton", name, left, 6, left + 10, 8, "\"cmOK\" \"" + title + "\" 0 1");
}

// A repository with dlgdiff as its diff and merge driver. Commit replaces the one script,
// form.scp, on the branch checked out, so a test builds diverging histories by alternating Commit
// with checkouts made through Git.
class Repository {
 public:
  Repository() {
    Git({"init", "-q", "-b", "main"});
    // Set in the repository's own configuration, which git ranks above the user's. For a merge git
    // replaces %O, %A and %B with files holding the base, ours and theirs, and takes the merged
    // script from the file at %A.
    for (const std::vector<std::string>& setting : std::vector<std::vector<std::string>>{
             {"user.name", "Tester"},
             {"user.email", "tester@example.org"},
             // Whatever the user's own configuration says.
             {"commit.gpgsign", "false"},
             {"merge.ff", "true"},
             {"merge.conflictStyle", "merge"},
             {"diff.dlg.command", DLGDIFF_PROGRAM},
             {"diff.dlg.textconv", std::string(DLGDIFF_PROGRAM) + " --textconv"},
             {"merge.dlg.name", "dialog scripts"},
             {"merge.dlg.driver", std::string(DLGDIFF_PROGRAM) + " --merge %O %A %B"}}) {
      Git({"config", setting[0], setting[1]});
    }
    // The -text keeps git from converting line ends, so scripts can be compared byte for byte. The
    // file is only written here; the first Commit stages it along with the script.
    WriteFileBytes(dir_ / ".gitattributes", "*.scp -text diff=dlg merge=dlg\n");
  }

  dlgtest::ProgramResult Git(const std::vector<std::string>& args) {
    // The -c option must come before the subcommand. It points git at a place without hooks, so
    // that hooks from the user's configuration do not run.
    std::vector<std::string> all = {"-c", "core.hooksPath=/dev/null"};
    all.insert(all.end(), args.begin(), args.end());
    return dlgtest::RunProgram(GIT_PROGRAM, all, dir_.Path());
  }
  // Returns void because the ASSERT macros need it; a failure ends this function, not the test
  // that called it. The script must differ from the branch's last one, since git exits non-zero
  // when there is nothing to commit.
  void Commit(const std::string& script, const std::string& message) {
    WriteFileBytes(dir_ / "form.scp", script);
    ASSERT_EQ(Git({"add", "form.scp", ".gitattributes"}).exitCode, 0);
    const dlgtest::ProgramResult run = Git({"commit", "-q", "-m", message});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  std::string Form() const { return ReadFileBytes(dir_ / "form.scp"); }

 private:
  dlgtest::TempDir dir_;
};

TEST(GitDriver, BranchesThatEachAddAControlMerge) {
  DLGTEST_REQUIRE_TOOL(GIT_PROGRAM, "git");
  Repository repo;
  const std::string ok = Button("OkButton", 15, "OK");
  repo.Commit(ScriptWith(ok), "one button");
  ASSERT_EQ(repo.Git({"checkout", "-q", "-b", "theirs"}).exitCode, 0);
  repo.Commit(ScriptWith(ok + Button("HelpButton", 39, "Help")), "help");
  ASSERT_EQ(repo.Git({"checkout", "-q", "main"}).exitCode, 0);
  // Main moves on after theirs has branched off, so the merge cannot fast-forward and has to
  // combine both versions of form.scp.
  repo.Commit(ScriptWith(ok + Button("CancelButton", 27, "Cancel")), "cancel");

  // The external diff's words for the last commit.
  const dlgtest::ProgramResult diff = repo.Git({"diff", "--ext-diff", "HEAD~1", "HEAD"});
  EXPECT_EQ(diff.exitCode, 0) << diff.err;
  // HEAD adds only the Cancel button to HEAD~1: from 27,6 to 37,8, hence 10x2. The Help button is
  // still on theirs alone.
  EXPECT_EQ(diff.out,
            "dlgdiff a/form.scp b/form.scp\n"
            "control 2 (CancelButton, button): added at 27,6 10x2\n");

  const dlgtest::ProgramResult merge = repo.Git({"merge", "-q", "--no-edit", "theirs"});
  ASSERT_EQ(merge.exitCode, 0) << merge.out << merge.err;
  // Our added control comes first, then theirs, both after the shared OK button.
  EXPECT_EQ(repo.Form(), ScriptWith(ok + Button("CancelButton", 27, "Cancel") +
                                    Button("HelpButton", 39, "Help")));
}

TEST(GitDriver, AFieldChangedOnBothSidesIsAConflictWithItsThreeValues) {
  DLGTEST_REQUIRE_TOOL(GIT_PROGRAM, "git");
  Repository repo;
  repo.Commit(ScriptWith(Button("OkButton", 15, "OK")), "one button");
  ASSERT_EQ(repo.Git({"checkout", "-q", "-b", "theirs"}).exitCode, 0);
  repo.Commit(ScriptWith(Button("OkButton", 15, "No")), "no");
  ASSERT_EQ(repo.Git({"checkout", "-q", "main"}).exitCode, 0);
  // Main is checked out during the merge, so Yes is ours, No is theirs, and OK from the common
  // commit is the base.
  repo.Commit(ScriptWith(Button("OkButton", 15, "Yes")), "yes");

  const dlgtest::ProgramResult merge = repo.Git({"merge", "--no-edit", "theirs"});
  // A non-zero exit from the driver tells git the file is in conflict, and the merge then fails as
  // well.
  EXPECT_NE(merge.exitCode, 0);
  EXPECT_NE(merge.out.find("conflict: control 1 (OkButton, button): title base \"OK\", ours "
                           "\"Yes\", theirs \"No\""),
            std::string::npos)
      << merge.out << merge.err;
  // This word is git's own report; the line checked before it is the driver's.
  EXPECT_NE(merge.out.find("CONFLICT"), std::string::npos) << merge.out;
  // What is left in the work tree is a whole script holding ours.
  EXPECT_EQ(repo.Form(), ScriptWith(Button("OkButton", 15, "Yes")));
}

}  // namespace
