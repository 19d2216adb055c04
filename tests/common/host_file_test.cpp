/*
 * Checks how names typed in any case, with either slash, are matched to real host files, and which
 * DOS error codes opening and creating return. Each test builds its own temporary directory, so
 * the expected spellings are those it has just put on disk.
 */
#include "common/host_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/program_runner.h"

namespace dlg {
namespace {

namespace fs = std::filesystem;

// A failed resolve is reported with its name but does not stop the test; the caller still compares
// whatever path came back.
std::string HostPath(const std::string& dosName) {
  std::string path;
  EXPECT_EQ(ResolveHostPath(dosName, path), kNoError) << dosName;
  return path;
}

TEST(HostPath, ResolvesComponentsIgnoringCase) {
  dlgtest::TempDir dir;
  fs::create_directory(dir / "Scripts");
  dlgtest::WriteFileBytes(dir / "Scripts" / "demo.scp", "");
  dlgtest::WriteFileBytes(dir / "Scripts" / "Both.x", "");
  // Differs from the file above only in case, so the ambiguous lookup below needs a file system
  // that tells the two apart.
  dlgtest::WriteFileBytes(dir / "Scripts" / "BOTH.X", "");
  const std::string root = dir.Path().string();

  EXPECT_EQ(HostPath(root + "\\SCRIPTS\\DEMO.SCP"), root + "/Scripts/demo.scp");
  EXPECT_EQ(HostPath(root + "/scripts/Demo.Scp"), root + "/Scripts/demo.scp");
  // An exact match wins; two matches ignoring case leave the name as written.
  EXPECT_EQ(HostPath(root + "/Scripts/BOTH.X"), root + "/Scripts/BOTH.X");
  EXPECT_EQ(HostPath(root + "/Scripts/both.x"), root + "/Scripts/both.x");
  // Names that match nothing stay as written, so new files get the built name.
  EXPECT_EQ(HostPath(root + "/Scripts/out.SRC"), root + "/Scripts/out.SRC");
  // This name is relative, so it stays as written only while the working directory holds no match
  // for it.
  EXPECT_EQ(HostPath("A:DEMO.SCP"), "A:DEMO.SCP");
}

TEST(OpenAndCreate, GiveDosErrorCodes) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "plain.txt", "x");
  fs::create_directory(dir / "sub");
  const std::string root = dir.Path().string();
  HostFile file;

  EXPECT_EQ(OpenExisting(root + "/plain.txt", file), kNoError);
  EXPECT_EQ(OpenExisting(root + "/missing.txt", file), kFileNotFound);
  // A missing directory on the way gives a different code from a missing last component, and so
  // does a plain file used as a directory.
  EXPECT_EQ(OpenExisting(root + "/nodir/missing.txt", file), kPathNotFound);
  EXPECT_EQ(OpenExisting(root + "/plain.txt/x", file), kPathNotFound);
  EXPECT_EQ(OpenExisting(root + "/sub", file), kAccessDenied);

  EXPECT_EQ(CreateNew(root + "/new.txt", file), kNoError);
  EXPECT_EQ(CreateNew(root + "/nodir/new.txt", file), kPathNotFound);
  EXPECT_EQ(CreateNew(root + "/plain.txt/new.txt", file), kPathNotFound);
  EXPECT_EQ(CreateNew(root + "/sub", file), kAccessDenied);
}

TEST(CreateNew, ReplacesAFileThatMatchesIgnoringCase) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "out.src", "old");
  HostFile file;
  ASSERT_EQ(CreateNew((dir / "OUT.SRC").string(), file), kNoError);
  ASSERT_EQ(file.WriteBlock("new", 3), 3u);
  ASSERT_TRUE(file.Close());
  // A single entry shows that the existing spelling was reused and no OUT.SRC was made beside it.
  EXPECT_EQ(dlgtest::ListDirectory(dir.Path()), std::vector<std::string>{"out.src"});
  EXPECT_EQ(dlgtest::ReadFileBytes(dir / "out.src"), "new");
}

}  // namespace
}  // namespace dlg
