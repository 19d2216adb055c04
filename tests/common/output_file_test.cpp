#include "common/output_file.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/counted_signal.h"
#include "tests/support/external_tool.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

using dlgtest::HostCall;
using dlgtest::HostFault;
using dlgtest::InjectedHostFaults;
using dlgtest::ListDirectory;
using dlgtest::ReadFileBytes;
using Names = std::vector<std::string>;

ino_t InodeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_ino;
}

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Every extended attribute of a file, the ACLs among them, by name.
std::map<std::string, std::string> AttributesOf(const std::filesystem::path& path) {
  std::map<std::string, std::string> attributes;
  std::string names(65536, '\0');
  const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
  EXPECT_GE(size, 0) << path;
  for (std::size_t at = 0; at < static_cast<std::size_t>(size < 0 ? 0 : size);
       at += names.find('\0', at) - at + 1) {
    const std::string name = names.c_str() + at;
    std::string value(65536, '\0');
    const ssize_t length = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    EXPECT_GE(length, 0) << name;
    value.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
    attributes[name] = value;
  }
  return attributes;
}

// Gives a file of `dir` its attributes with an outside tool. Returns ""
// when done, else why not: a file system that keeps no such attributes,
// for the test to skip on, or another failure, which fails the test too.
std::string SetUpWith(const std::string& tool, const std::vector<std::string>& args,
                      const std::filesystem::path& dir) {
  const dlgtest::ProgramResult result = dlgtest::RunProgram(tool, args, dir);
  if (result.exitCode == 0) return "";
  if (result.err.find("not supported") == std::string::npos) {
    ADD_FAILURE() << tool << ": " << result.err;
  }
  return "the test directory's file system keeps no ACLs or extended attributes: " + result.err;
}

// SetUpWith in a test, which is skipped when the file system cannot keep
// the attributes.
#define DLGTEST_SET_UP_WITH(tool, ...)                                                \
  do {                                                                                \
    if (const std::string refused = SetUpWith(tool, __VA_ARGS__); !refused.empty()) { \
      GTEST_SKIP() << refused;                                                        \
    }                                                                                 \
  } while (false)

// Writes `bytes` as the output `path` and commits it.
void Replace(const std::filesystem::path& path, const std::string& bytes) {
  OutputFile output;
  ASSERT_EQ(CreateOutput(path.string(), output), kNoError) << output.Failure().Reason();
  ASSERT_EQ(output.Write(bytes.data(), bytes.size()), bytes.size());
  ASSERT_TRUE(output.Commit()) << output.Failure().Reason();
}

TEST(OutputFile, ReplacesTheTargetOnlyOnCommit) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "out.txt", "old");
  OutputFile output;
  ASSERT_EQ(CreateOutput((dir / "OUT.TXT").string(), output), kNoError);
  ASSERT_EQ(output.Write("new", 3), 3u);
  // Until the commit the target is untouched, the bytes wait beside it.
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "old");
  const Names during = ListDirectory(dir.Path());
  ASSERT_EQ(during.size(), 2u);
  EXPECT_TRUE(during[0].starts_with(".dlgtmp-")) << during[0];
  ASSERT_TRUE(output.Commit());
  EXPECT_EQ(ListDirectory(dir.Path()), Names{"out.txt"});
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "new");
}

TEST(OutputFile, LeavesTheTargetWhenNotCommitted) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "out.txt", "old");
  {
    OutputFile dropped;
    ASSERT_EQ(CreateOutput((dir / "out.txt").string(), dropped), kNoError);
    ASSERT_EQ(dropped.Write("new", 3), 3u);
  }
  OutputFile abandoned;
  ASSERT_EQ(CreateOutput((dir / "new.txt").string(), abandoned), kNoError);
  abandoned.Abandon();
  EXPECT_EQ(ListDirectory(dir.Path()), Names{"out.txt"});
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "old");
}

// The new file is on the disk before it takes the target's name, so a crash
// leaves the old file or the whole new one; a sync, close or rename that
// fails leaves the old one, with the host's reason, and no temporary.
TEST(OutputFile, CommitSyncsAndFailsWhole) {
  const struct {
    HostCall call;
    int error;  // 0: nothing fails
  } cases[] = {
      {HostCall::kSync, 0},    {HostCall::kSync, EIO},   {HostCall::kSync, ENOSPC},
      {HostCall::kClose, EIO}, {HostCall::kRename, EIO},
  };
  for (const auto& c : cases) {
    dlgtest::TempDir dir;
    dlgtest::WriteFileBytes(dir / "out.txt", "old");
    OutputFile output;
    ASSERT_EQ(CreateOutput((dir / "out.txt").string(), output), kNoError);
    ASSERT_EQ(output.Write("new", 3), 3u);
    const std::vector<HostFault> failing = {{c.call, c.error}};
    const InjectedHostFaults faults(c.error == 0 ? std::vector<HostFault>{} : failing);
    EXPECT_EQ(output.Commit(), c.error == 0) << c.error;
    EXPECT_EQ(faults.Calls(HostCall::kSync), 1) << c.error;
    EXPECT_EQ(faults.Calls(HostCall::kRename), c.call == HostCall::kRename || c.error == 0 ? 1 : 0)
        << c.error;
    EXPECT_EQ(output.Failure().hostError, c.error) << c.error;
    EXPECT_EQ(ReadFileBytes(dir / "out.txt"), c.error == 0 ? "new" : "old") << c.error;
    EXPECT_EQ(ListDirectory(dir.Path()), Names{"out.txt"}) << c.error;
  }
}

TEST(OutputFile, RefusesWhatItMayNotReplace) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "in.txt", "input");
  std::filesystem::create_directory(dir / "sub");
  const std::string root = dir.Path().string();
  OutputFile output;
  EXPECT_EQ(CreateOutput(root + "/IN.TXT", output, {root + "/in.txt"}), kAccessDenied);
  EXPECT_EQ(CreateOutput(root + "/sub", output), kAccessDenied);
  EXPECT_EQ(CreateOutput(root + "/nodir/out.txt", output), kPathNotFound);
  EXPECT_EQ(CreateOutput(root + "/in.txt/out.txt", output), kPathNotFound);
  EXPECT_EQ(ListDirectory(dir.Path()), (Names{"in.txt", "sub"}));
  EXPECT_EQ(ReadFileBytes(dir / "in.txt"), "input");
}

// Commits "new" as `path`, with a hang-up sent while the rename is made.
bool CommitHungUp(const std::filesystem::path& path, TerminationHold* hold) {
  OutputFile output;
  EXPECT_EQ(CreateOutput(path.string(), output), kNoError);
  EXPECT_EQ(output.Write("new", 3), 3u);
  HostFault hangUp{HostCall::kRename};
  hangUp.signal = SIGHUP;
  const InjectedHostFaults faults({hangUp});
  return hold != nullptr ? output.Commit(*hold) : output.Commit();
}

// A program that goes on after saving has the terminating signals wait only
// while the output is put in place and until it has recorded the outcome;
// one that came meanwhile is taken then. A plain commit, for a program that
// ends once its output is written, keeps them waiting to the end.
TEST(OutputFile, SignalsWaitAsLongAsTheCommitSays) {
  dlgtest::TempDir dir;
  const dlgtest::CountedSignal hangUps(SIGHUP);
  {
    TerminationHold hold;
    ASSERT_TRUE(CommitHungUp(dir / "scoped.txt", &hold));
    EXPECT_EQ(ReadFileBytes(dir / "scoped.txt"), "new");
    EXPECT_TRUE(hangUps.Waits());
    EXPECT_EQ(hangUps.Deliveries(), 0);
  }
  EXPECT_FALSE(hangUps.Waits());
  EXPECT_EQ(hangUps.Deliveries(), 1);

  ASSERT_TRUE(CommitHungUp(dir / "to-the-end.txt", nullptr));
  EXPECT_EQ(ReadFileBytes(dir / "to-the-end.txt"), "new");
  EXPECT_TRUE(hangUps.Waits());
  EXPECT_EQ(hangUps.Deliveries(), 1);
  // It waited, it was not lost.
  hangUps.TakeWaiting();
  EXPECT_EQ(hangUps.Deliveries(), 2);
  EXPECT_EQ(ListDirectory(dir.Path()), (Names{"scoped.txt", "to-the-end.txt"}));
}

// Every way the temporary can fail to be made, beside an existing output.
// Only a directory that refuses new files (EACCES, EPERM) lets the output be
// written in place; every other failure is the create's, with the host's
// reason, and the old output stays as it was, byte for byte.
TEST(OutputFile, TemporaryThatCannotBeMade) {
  const struct {
    const char* what;
    int error;
    int code;  // kNoError: written in place
  } cases[] = {
      {"directory refuses new files", EACCES, kNoError},
      {"directory refuses new files to this user", EPERM, kNoError},
      {"no free inodes", ENOSPC, kAccessDenied},
      {"over the quota", EDQUOT, kAccessDenied},
      {"descriptor limit of the process", EMFILE, kTooManyOpenFiles},
      {"descriptor limit of the system", ENFILE, kTooManyOpenFiles},
      {"name too long", ENAMETOOLONG, kPathNotFound},
      {"read-only file system", EROFS, kAccessDenied},
      {"the device fails", EIO, kAccessDenied},
  };
  for (const auto& c : cases) {
    dlgtest::TempDir dir;
    dlgtest::WriteFileBytes(dir / "out.txt", "old output");
    const ino_t before = InodeOf(dir / "out.txt");
    OutputFile output;
    {
      const InjectedHostFaults faults(
          {{HostCall::kOpen, c.error, 1, 1, dlgtest::kTemporaryPrefix}});
      EXPECT_EQ(CreateOutput((dir / "out.txt").string(), output), c.code) << c.what;
    }
    if (c.code == kNoError) {
      ASSERT_EQ(output.Write("new", 3), 3u) << c.what;
      ASSERT_TRUE(output.Commit()) << c.what;
      EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "new") << c.what;
      EXPECT_EQ(InodeOf(dir / "out.txt"), before) << c.what;
    } else {
      EXPECT_FALSE(output.IsOpen()) << c.what;
      EXPECT_TRUE(output.TemporaryRefused()) << c.what;
      EXPECT_EQ(output.Failure().hostError, c.error) << c.what;
      EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "old output") << c.what;
    }
    EXPECT_EQ(ListDirectory(dir.Path()), Names{"out.txt"}) << c.what;
  }
}

// With no file to write in place, a directory that refuses new files
// refuses the output, and nothing is made.
TEST(OutputFile, NewOutputInADirectoryThatRefusesNewFiles) {
  dlgtest::TempDir dir;
  OutputFile output;
  const InjectedHostFaults faults({{HostCall::kOpen, EACCES, 1, 1, dlgtest::kTemporaryPrefix}});
  EXPECT_EQ(CreateOutput((dir / "out.txt").string(), output), kAccessDenied);
  EXPECT_EQ(output.Failure().Reason(), "Permission denied");
  EXPECT_TRUE(ListDirectory(dir.Path()).empty());
}

// A target whose path nearly fills the host's limit: the temporary, named
// relative to the directory, fits as well, and the old file is replaced,
// not written in place.
TEST(OutputFile, PathAtTheHostsLimitIsReplacedWhole) {
  dlgtest::TempDir dir;
  std::filesystem::path deep = dir.Path();
  while (deep.string().size() < 4078 - 201) deep /= std::string(200, 'd');
  deep /= std::string(4078 - deep.string().size() - 1, 'e');
  ASSERT_EQ(deep.string().size(), 4078u);
  std::filesystem::create_directories(deep);
  const std::filesystem::path target = deep / "o.SRC";
  ASSERT_EQ(target.string().size(), 4084u);
  Replace(target, "first");
  const ino_t first = InodeOf(target);
  Replace(target, "second");
  EXPECT_EQ(ReadFileBytes(target), "second");
  EXPECT_NE(InodeOf(target), first);
  EXPECT_EQ(ListDirectory(deep), Names{"o.SRC"});
}

// Links are followed as an open follows them, for outputs and logs alike: in a sticky directory
// that everyone may write, a link of a third user's leads nowhere (the owner of the link is made to
// look another user's), whether it names the file or a directory on the way, while elsewhere, or
// owned by the process's own user, it is followed; a loop of links is a path not found.
TEST(OutputFile, LinksFollowedAsTheHostFollowsThem) {
  dlgtest::TempDir dir;
  std::filesystem::create_directory(dir / "shared");
  std::filesystem::create_directory(dir / "own");
  std::filesystem::permissions(dir / "shared", std::filesystem::perms(01777));
  dlgtest::MakeTree(dir.Path(), {{"victim.txt", "kept"},
                                 {"shared/link.txt", "-> ../victim.txt"},
                                 {"own/link.txt", "-> ../victim.txt"},
                                 {"shared/up", "-> .."},
                                 {"own/up", "-> .."},
                                 {"loop.txt", "-> loop.txt"},
                                 {"loop", "-> loop"}});
  const uid_t other = ::geteuid() + 1;
  const struct {
    const char* link;
    bool plantedByAnother;
    int code;
  } cases[] = {
      {"shared/link.txt", true, kAccessDenied},  {"shared/link.txt", false, kNoError},
      {"own/link.txt", true, kNoError},          {"shared/up/victim.txt", true, kAccessDenied},
      {"shared/up/victim.txt", false, kNoError}, {"own/up/victim.txt", true, kNoError},
      {"loop.txt", false, kPathNotFound},        {"loop/out.txt", false, kPathNotFound},
  };
  for (const auto& c : cases) {
    OutputFile output;
    {
      InjectedHostFaults faults({});
      if (c.plantedByAnother) faults.ShowLinksOwnedBy(other);
      EXPECT_EQ(CreateOutput((dir / c.link).string(), output), c.code) << c.link;
      // A log, written in place, meets the same rule.
      HostFile log;
      if (c.code != kNoError) {
        EXPECT_EQ(CreateNew((dir / c.link).string(), log), c.code) << c.link;
      }
    }
    if (output.IsOpen()) {
      output.Abandon();
    }
  }
  EXPECT_EQ(ReadFileBytes(dir / "victim.txt"), "kept");
  EXPECT_EQ(dlgtest::ContentsUnder(dir.Path()),
            (dlgtest::TreeContents{{"victim.txt", "kept"},
                                   {"shared/link.txt", "-> ../victim.txt"},
                                   {"own/link.txt", "-> ../victim.txt"},
                                   {"shared/up", "-> .."},
                                   {"own/up", "-> .."},
                                   {"loop.txt", "-> loop.txt"},
                                   {"loop", "-> loop"}}));
}

// A file that another user left in a sticky directory that everyone may
// write is neither replaced nor written: the output would be that user's to
// read and change. The same file is replaced when it is the process's own
// user's, or in a directory of the usual kind.
TEST(OutputFile, FilePlantedByAnotherUserIsLeftAlone) {
  dlgtest::TempDir dir;
  std::filesystem::create_directory(dir / "shared");
  std::filesystem::create_directory(dir / "own");
  std::filesystem::permissions(dir / "shared", std::filesystem::perms(01777));
  dlgtest::MakeTree(dir.Path(), {{"shared/out.txt", "theirs"}, {"own/out.txt", "theirs"}});
  const struct {
    const char* file;
    bool plantedByAnother;
    int code;
  } cases[] = {
      {"shared/out.txt", true, kAccessDenied},
      {"own/out.txt", true, kNoError},
      {"shared/out.txt", false, kNoError},
  };
  for (const auto& c : cases) {
    OutputFile output;
    HostFile log;
    {
      InjectedHostFaults faults({});
      if (c.plantedByAnother) faults.ShowFilesOwnedBy(::geteuid() + 1);
      EXPECT_EQ(CreateOutput((dir / c.file).string(), output), c.code) << c.file;
      if (c.code != kNoError) {
        EXPECT_EQ(output.Failure().hostError, EACCES) << c.file;
        EXPECT_EQ(CreateNew((dir / c.file).string(), log), c.code) << c.file;
      }
    }
    output.Abandon();
    EXPECT_EQ(ReadFileBytes(dir / c.file), "theirs") << c.file;
  }
  EXPECT_EQ(ListDirectory(dir / "shared"), Names{"out.txt"});
}

// Replaced by a user who may not give the new file the old one's owner or
// group: the owner not kept is said; a group not kept is said and takes the
// group's permissions (and set-group-ID) with it, as they were the old
// group's to have; a group the user belongs to is kept with its bits.
TEST(OutputFile, AnOwnerOrGroupNotKeptIsSaidAndItsPermissionsGo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to replace a file as a second user";
  constexpr uid_t kNobody = 65534;  // and its own group, nogroup, of the same number
  const struct {
    uid_t owner;
    gid_t group;
    mode_t mode;
    mode_t modeAfter;
    gid_t groupAfter;
    Names notKept;
  } cases[] = {
      {kNobody,
       0,
       0640,
       0600,
       kNobody,
       {"its group root (so no group permissions): Operation not permitted"}},
      {kNobody,
       0,
       02670,
       0600,
       kNobody,
       {"its group root (so no group permissions): Operation not permitted"}},
      {0, kNobody, 0664, 0664, kNobody, {"its owner root: Operation not permitted"}},
      {0,
       0,
       0666,
       0606,
       kNobody,
       {"its owner root: Operation not permitted",
        "its group root (so no group permissions): Operation not permitted"}},
  };
  for (const auto& c : cases) {
    dlgtest::TempDir dir;
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0777));
    dlgtest::WriteFileBytes(dir / "out.txt", "old");
    ASSERT_EQ(::chown((dir / "out.txt").c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod((dir / "out.txt").c_str(), c.mode), 0);
    const std::string path = (dir / "out.txt").string();
    dlgtest::RunOptions asNobody;
    asNobody.userId = static_cast<int>(kNobody);
    const dlgtest::ProgramResult run = dlgtest::RunInChild(
        [&path] {
          OutputFile output;
          if (CreateOutput(path, output) != kNoError || output.Write("new", 3) != 3 ||
              !output.Commit()) {
            return 1;
          }
          for (const std::string& line : output.NotKept()) {
            (void)!::write(STDOUT_FILENO, (line + "\n").data(), line.size() + 1);
          }
          return 0;
        },
        dir.Path(), asNobody);
    ASSERT_EQ(run.exitCode, 0) << std::oct << c.mode;
    std::string lines;
    for (const std::string& line : c.notKept) lines += line + "\n";
    EXPECT_EQ(run.out, lines) << std::oct << c.mode;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "new");
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, c.groupAfter) << std::oct << c.mode;
    EXPECT_EQ(info.st_mode & 07777, c.modeAfter) << std::oct << c.mode;
  }
}

// A replaced file keeps every extended attribute and its ACL, named users
// and mask included; the mode's group bits stay the mask's.
TEST(OutputFile, ReplacedFileKeepsItsAttributesAndAcl) {
  DLGTEST_REQUIRE_TOOL(SETFACL_PROGRAM, "acl");
  DLGTEST_REQUIRE_TOOL(SETFATTR_PROGRAM, "attr");
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "out.txt", "old");
  std::filesystem::permissions(dir / "out.txt", std::filesystem::perms(0640));
  DLGTEST_SET_UP_WITH(SETFACL_PROGRAM, {"-m", "u:daemon:rw-,m::rwx", "out.txt"}, dir.Path());
  DLGTEST_SET_UP_WITH(SETFATTR_PROGRAM, {"-n", "user.tag", "-v", "hello", "out.txt"}, dir.Path());
  const auto before = AttributesOf(dir / "out.txt");
  ASSERT_EQ(before.count("system.posix_acl_access"), 1u);
  ASSERT_EQ(before.count("user.tag"), 1u);
  EXPECT_EQ(before.at("user.tag"), "hello");
  const mode_t mode = ModeOf(dir / "out.txt");
  ASSERT_EQ(mode, 0670u);  // the group bits show the mask

  OutputFile output;
  ASSERT_EQ(CreateOutput((dir / "out.txt").string(), output), kNoError);
  ASSERT_EQ(output.Write("new", 3), 3u);
  ASSERT_TRUE(output.Commit());
  EXPECT_TRUE(output.NotKept().empty());
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "new");
  EXPECT_EQ(AttributesOf(dir / "out.txt"), before);
  EXPECT_EQ(ModeOf(dir / "out.txt"), mode);
}

// Where an attribute cannot be copied, the file is replaced all the same
// and the output says what was not kept; an ACL that is lost leaves group
// bits that grant no more than the ACL's group entry and mask did.
TEST(OutputFile, WhatCannotBeCopiedIsNamed) {
  DLGTEST_REQUIRE_TOOL(SETFACL_PROGRAM, "acl");
  DLGTEST_REQUIRE_TOOL(SETFATTR_PROGRAM, "attr");
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "out.txt", "old");
  std::filesystem::permissions(dir / "out.txt", std::filesystem::perms(0640));
  // group::r--, u:daemon:rw-, mask::rwx: the group bits read rwx.
  DLGTEST_SET_UP_WITH(SETFACL_PROGRAM, {"-m", "u:daemon:rw-,m::rwx", "out.txt"}, dir.Path());
  DLGTEST_SET_UP_WITH(SETFATTR_PROGRAM, {"-n", "user.tag", "-v", "hello", "out.txt"}, dir.Path());

  OutputFile output;
  {
    const InjectedHostFaults faults({{HostCall::kSetAttribute, EPERM, 1, -1, "user.tag"},
                                     {HostCall::kSetAttribute, ENOTSUP, 1, -1, "system."}});
    ASSERT_EQ(CreateOutput((dir / "out.txt").string(), output), kNoError);
  }
  ASSERT_EQ(output.Write("new", 3), 3u);
  ASSERT_TRUE(output.Commit());
  EXPECT_EQ(output.NotKept(), (Names{"system.posix_acl_access: Operation not supported",
                                     "user.tag: Operation not permitted"}));
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "new");
  EXPECT_TRUE(AttributesOf(dir / "out.txt").empty());
  EXPECT_EQ(ModeOf(dir / "out.txt"), 0640u);
}

// A new output is made as a plain create makes a file: 0666 under the
// umask and the directory's default ACL, the same as a file the test
// creates beside it.
TEST(OutputFile, NewOutputGetsWhatAPlainCreateGives) {
  DLGTEST_REQUIRE_TOOL(SETFACL_PROGRAM, "acl");
  dlgtest::TempDir dir;
  std::filesystem::create_directory(dir / "shared");
  DLGTEST_SET_UP_WITH(SETFACL_PROGRAM, {"-d", "-m", "u:daemon:rw-,g::r--,o::---", "shared"},
                      dir.Path());
  const mode_t saved = ::umask(022);
  Replace(dir / "shared" / "out.txt", "new");
  dlgtest::WriteFileBytes(dir / "shared" / "plain.txt", "plain");
  ::umask(saved);
  const auto plain = AttributesOf(dir / "shared" / "plain.txt");
  ASSERT_EQ(plain.count("system.posix_acl_access"), 1u);
  EXPECT_EQ(AttributesOf(dir / "shared" / "out.txt"), plain);
  EXPECT_EQ(ModeOf(dir / "shared" / "out.txt"), ModeOf(dir / "shared" / "plain.txt"));
}

// A replaced file in a directory with a default ACL keeps its own mode and
// no ACL, as it had none; the temporary's inherited ACL goes.
TEST(OutputFile, ReplacedFileGainsNoInheritedAcl) {
  DLGTEST_REQUIRE_TOOL(SETFACL_PROGRAM, "acl");
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "out.txt", "old");
  std::filesystem::permissions(dir / "out.txt", std::filesystem::perms(0600));
  DLGTEST_SET_UP_WITH(SETFACL_PROGRAM, {"-d", "-m", "u:daemon:rwx", "."}, dir.Path());
  Replace(dir / "out.txt", "new");
  EXPECT_TRUE(AttributesOf(dir / "out.txt").empty());
  EXPECT_EQ(ModeOf(dir / "out.txt"), 0600u);
}

}  // namespace
}  // namespace dlg
