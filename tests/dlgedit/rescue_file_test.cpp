// The rescue file and the opening of scripts, on real files: what is
// offered and what is left alone, how private a rescue comes out, and that
// no FIFO, device or huge file holds the editor up.
#include "dlgedit/rescue_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <functional>

#include "common/message_output.h"
#include "common/run_exit.h"
#include "dlgedit/script_opening.h"
#include "scriptreader/script_loader.h"
#include "scriptwriter/script_writer.h"
#include "tests/support/external_tool.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

using Outcome = dlg::FoundRescue::Outcome;

const std::string kAllKinds = std::string(TEST_DATA_DIR) + "/../../examples/allkinds.scp";
// Serves as both user and group number in the chown calls below.
constexpr uid_t kOtherUser = 65534;

// Looks at the entry itself, not at what a link points to, and drops the file type bits. If lstat
// fails the test is marked failed and the result is 0, as `info` starts zeroed.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// The ACL as the raw bytes the file system hands out, good for comparing two files but not for
// reading. No ACL, no support for ACLs and one larger than the buffer all give an empty string, so
// a caller must first make sure that the ACL it compares with is not empty.
std::string AclOf(const std::filesystem::path& path) {
  char value[4096];
  const ssize_t size = ::getxattr(path.c_str(), "system.posix_acl_access", value, sizeof value);
  // Built with its length, because the bytes may contain zeros.
  return size < 0 ? std::string() : std::string(value, static_cast<std::size_t>(size));
}

// The example loaded, to be written as a rescue.
struct Example {
  // Only the script outlives the constructor; the messages are needed just for the loading.
  Example() {
    dlg::MessageOutput messages = dlg::MessageOutput::HostConsole();
    dlg::LoadScript(kAllKinds, messages, script);
  }
  dlg::LoadedScript script;
};

// The same path goes through all three outcomes: nothing there, a script that is offered, and then
// a series of things that are refused, each with its reason.
TEST(RescueFile, OnlyTheUsersOwnRegularScriptIsOffered) {
  TempDir dir;
  const std::string rescue = (dir / "A.SCP.rescue").string();
  EXPECT_EQ(dlg::FindRescue(rescue).outcome, Outcome::kNone);

  WriteFileBytes(rescue, ReadFileBytes(kAllKinds));
  const dlg::FoundRescue mine = dlg::FindRescue(rescue);
  ASSERT_EQ(mine.outcome, Outcome::kOffered);
  // An offered rescue comes already loaded: the example's 11 controls are in the editor returned.
  EXPECT_EQ(mine.editor.Doc().Size(), 11u);

  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* why;
  } refused[] = {
      {"a FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "it is a FIFO"},
      {"a link to the user's own script",
       [](const std::string& at) { std::filesystem::create_symlink(kAllKinds, at); },
       "it is a symbolic link"},
      {"a link to a device",
       [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); },
       "it is a symbolic link"},
      {"a directory", [](const std::string& at) { std::filesystem::create_directory(at); },
       "it is a directory"},
      {"no script", [](const std::string& at) { WriteFileBytes(at, "SCRIPT2\r\n"); },
       "it holds no script the translator takes"},
  };
  for (const auto& c : refused) {
    // Clears what the round before left, which may be a directory. A symbolic link is removed
    // itself and not followed, so the example script it points to stays.
    std::filesystem::remove_all(rescue);
    c.make(rescue);
    const dlg::FoundRescue found = dlg::FindRescue(rescue);
    EXPECT_EQ(found.outcome, Outcome::kRefused) << c.what;
    EXPECT_EQ(found.why, c.why) << c.what;
    // Asks about the entry without following a link: refusing must not remove what was found.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(rescue))) << c.what;
  }
}

// Planted by another user in a shared directory: never offered, never
// written over, never removed.
TEST(RescueFile, AnotherUsersRescueIsLeftAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a file of another user needs the superuser";
  TempDir dir;
  // Open to everyone with the sticky bit set, as a shared temporary directory is.
  ASSERT_EQ(::chmod(dir.Path().c_str(), 01777), 0);
  const std::string rescue = (dir / "A.SCP.rescue").string();
  WriteFileBytes(rescue, ReadFileBytes(kAllKinds));
  ASSERT_EQ(::chown(rescue.c_str(), kOtherUser, kOtherUser), 0);

  const dlg::FoundRescue found = dlg::FindRescue(rescue);
  EXPECT_EQ(found.outcome, Outcome::kRefused);
  EXPECT_EQ(found.why, "it is not yours");
  Example example;
  // The result is the message to show, empty when the rescue was written.
  EXPECT_EQ(dlg::WriteRescueFile(example.script, (dir / "A.SCP").string(), rescue),
            rescue + " is not yours, and is left alone");
  EXPECT_FALSE(dlg::RemoveRescueFile(rescue));
  EXPECT_EQ(ReadFileBytes(rescue), ReadFileBytes(kAllKinds));
  // The planted file is the sole entry, so the refused write left no temporary behind either.
  EXPECT_EQ(ListDirectory(dir.Path()), std::vector<std::string>{"A.SCP.rescue"});
}

// The rescue takes the script's permission bits, and 0600 where there is no script to take them
// from. 0400 is carried over as well, although the rescue has to be written first.
TEST(RescueFile, ComesOutAsPrivateAsTheScript) {
  Example example;
  const struct {
    mode_t script;  // 0: no script on disk
    mode_t rescue;
  } cases[] = {{0, 0600}, {0600, 0600}, {0640, 0640}, {0644, 0644}, {0400, 0400}};
  for (const auto& c : cases) {
    // A folder for each case, so the count of entries below is that of one write.
    TempDir dir;
    const std::string script = (dir / "A.SCP").string();
    if (c.script != 0) {
      WriteFileBytes(script, ReadFileBytes(kAllKinds));
      ASSERT_EQ(::chmod(script.c_str(), c.script), 0);
    }
    const std::string rescue = dlg::RescueName(script);
    ASSERT_EQ(dlg::WriteRescueFile(example.script, script, rescue), "");
    EXPECT_EQ(ModeOf(rescue), c.rescue) << std::oct << c.script;
    // What is written is the script in memory, formatted, not a copy of the file on disk.
    EXPECT_EQ(ReadFileBytes(rescue), dlg::FormatScript(example.script));
    // Nothing else is left in the folder: no temporary.
    EXPECT_EQ(ListDirectory(dir.Path()).size(), c.script != 0 ? 2u : 1u);
  }
}

TEST(RescueFile, TakesTheScriptsOwnerAndAcl) {
  Example example;
  TempDir dir;
  const std::string script = (dir / "A.SCP").string();
  WriteFileBytes(script, ReadFileBytes(kAllKinds));
  ASSERT_EQ(::chmod(script.c_str(), 0640), 0);
  // Giving a file away takes the superuser; anyone else goes straight on to the ACL.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(script.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(dlg::WriteRescueFile(example.script, script, dlg::RescueName(script)), "");
    struct stat info {};
    ASSERT_EQ(::stat(dlg::RescueName(script).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kOtherUser);
    EXPECT_EQ(info.st_gid, kOtherUser);
    // Back to the user running the test before the next write. The rescue just made belongs to the
    // other user, so it has to go too: the next write would find a rescue that is not its own and
    // refuse.
    ASSERT_EQ(::chown(script.c_str(), 0, 0), 0);
    std::filesystem::remove(dlg::RescueName(script));
  }
  DLGTEST_REQUIRE_TOOL(SETFACL_PROGRAM, "acl");
  const ProgramResult acl =
      RunProgram(SETFACL_PROGRAM, {"-m", "u:daemon:r--", "A.SCP"}, dir.Path());
  // A file system without ACLs skips the rest instead of failing it.
  if (acl.exitCode != 0) GTEST_SKIP() << "no ACLs here: " << acl.err;
  // Without this, two missing ACLs would compare as equal below.
  ASSERT_FALSE(AclOf(script).empty());
  ASSERT_EQ(dlg::WriteRescueFile(example.script, script, dlg::RescueName(script)), "");
  EXPECT_EQ(AclOf(dlg::RescueName(script)), AclOf(script));
  EXPECT_EQ(ModeOf(dlg::RescueName(script)), ModeOf(script));
  std::filesystem::remove(dlg::RescueName(script));

  // An ACL that cannot be copied: the rescue is the user's alone.
  {
    // The write itself still succeeds, but the rescue ends at 0600 and not at the script's 0640.
    // The fault is confined to this block.
    InjectedHostFaults faults({{HostCall::kSetAttribute, EPERM}});
    ASSERT_EQ(dlg::WriteRescueFile(example.script, script, dlg::RescueName(script)), "");
  }
  EXPECT_EQ(ModeOf(dlg::RescueName(script)), 0600u);
}

// Writing, syncing and renaming fail in turn. Each must be reported, and since the folder is
// looked at after all three, a temporary left by any of them would show.
TEST(RescueFile, AFailedWriteLeavesTheOldRescueAndNoTemporary) {
  Example example;
  TempDir dir;
  const std::string script = (dir / "A.SCP").string();
  const std::string rescue = dlg::RescueName(script);
  WriteFileBytes(rescue, "the old rescue");
  for (const HostCall call : {HostCall::kWrite, HostCall::kSync, HostCall::kRename}) {
    InjectedHostFaults faults({{call, ENOSPC}});
    EXPECT_NE(dlg::WriteRescueFile(example.script, script, rescue), "");
  }
  EXPECT_EQ(ReadFileBytes(rescue), "the old rescue");
  EXPECT_EQ(ListDirectory(dir.Path()), std::vector<std::string>{"A.SCP.rescue"});
}

TEST(RescueFile, KeptAsideUnderTheTimeItWasMade) {
  TempDir dir;
  const std::string rescue = (dir / "A.SCP.rescue").string();
  WriteFileBytes(rescue, "kept");
  std::tm made{};
  // Years count from 1900 and months from 0, so 11 is December.
  made.tm_year = 2026 - 1900;
  made.tm_mon = 11;
  made.tm_mday = 31;
  made.tm_hour = 23;
  made.tm_min = 5;
  made.tm_sec = 9;
  // Lets mktime work out whether summer time applies. The time is built as local time and the name
  // is expected in local time, so the test holds in any time zone; 23:05:09 becomes 230509, with
  // the zeros kept.
  made.tm_isdst = -1;
  const std::time_t at = std::mktime(&made);
  EXPECT_EQ(dlg::KeepRescueAside(rescue, at), rescue + "-20261231-230509");
  EXPECT_EQ(ListDirectory(dir.Path()), std::vector<std::string>{"A.SCP.rescue-20261231-230509"});
  // Never over a file of that name.
  WriteFileBytes(rescue, "second");
  // The same time gives the same name, which is now taken: the empty result means nothing was
  // moved, and the rescue keeps its place and its bytes.
  EXPECT_EQ(dlg::KeepRescueAside(rescue, at), "");
  EXPECT_EQ(ReadFileBytes(rescue), "second");
}

// A script that is no regular file is refused at once, and a regular file
// that is no script is read no further than its first line.
TEST(ScriptOpening, NoFifoDeviceOrHugeFileHoldsTheEditorUp) {
  // Opening a FIFO to read can wait for a writer without end, and /dev/zero never runs out. Unlike
  // a rescue, a script may be reached through a link: Z.SCP is refused for the device behind it,
  // not for being a link.
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "F.SCP").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "Z.SCP");
  for (const char* name : {"F.SCP", "Z.SCP"}) {
    const dlg::OpenedFile opened = dlg::OpenRegularFile((dir / name).string());
    EXPECT_EQ(opened.outcome, dlg::OpenedFile::Outcome::kRefused) << name;
    EXPECT_EQ(opened.why, name[0] == 'F' ? "it is a FIFO" : "it is a device");
  }
  // 8 MiB without a single line break, so looking for the end of the first line must itself have a
  // limit.
  WriteFileBytes(dir / "BIG.SCP", std::string(8 << 20, 'x'));
  dlg::Editor editor;
  dlg::MessageOutput messages = dlg::DiscardedMessages();
  // No faults are asked for; it is here to count the calls.
  InjectedHostFaults counted({});
  EXPECT_THROW(dlg::OpenScript((dir / "BIG.SCP").string(), messages, editor, 1), dlg::RunExit);
  EXPECT_LE(counted.Calls(HostCall::kRead), 3);
}

// A name typed in other letter case finds the file there is and takes its spelling; one that
// matches nothing, as for a new script, comes back as typed.
TEST(ScriptOpening, TheNameIsShownAsItIsOnDisk) {
  TempDir dir;
  WriteFileBytes(dir / "m.scp", ReadFileBytes(kAllKinds));
  const std::string typed = (dir / "M.SCP").string();
  EXPECT_EQ(dlg::NameAsFound(typed), (dir / "m.scp").string());
  EXPECT_EQ(dlg::NameAsFound((dir / "new.SCP").string()), (dir / "new.SCP").string());
}

}  // namespace
}  // namespace dlgtest
