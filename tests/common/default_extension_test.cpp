/*
 * Checks that a default extension is added only when the last path component has no dot:
 * C:\WORK.V2\DEMO gains .SCP despite the dot in its directory, while DEMO. stays as typed because
 * a trailing dot already counts.
 */
#include "common/default_extension.h"

#include <gtest/gtest.h>

namespace dlg {
namespace {

TEST(AddDefaultExtension, CompletesNamesWithoutExtensionAndKeepsTheRestAsTyped) {
  const struct {
    const char* path;
    const char* completed;
  } cases[] = {
      {"DEMO", "DEMO.SCP"},
      {"DEMO.TXT", "DEMO.TXT"},
      {"DEMO.", "DEMO."},
      {"C:\\WORK.V2\\DEMO", "C:\\WORK.V2\\DEMO.SCP"},
      {"A:DEMO", "A:DEMO.SCP"},
      {"LONGFILENAME", "LONGFILENAME.SCP"},
      {"mainwindow", "mainwindow.SCP"},
      {"DEMO.SCRIPT", "DEMO.SCRIPT"},
      {"A.B.C", "A.B.C"},
      {"one_btn.scp.bak", "one_btn.scp.bak"},
      {"scripts/mainwindow.scp", "scripts/mainwindow.scp"},
      {"scripts/demo", "scripts/demo.SCP"},
      {"my.dir/demo", "my.dir/demo.SCP"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddDefaultExtension(c.path, ".SCP"), c.completed);
}

TEST(AddDefaultExtension, KeepsLongDirectoriesWhole) {
  // At 300 characters, the directory would expose a result cut to a shorter fixed length.
  const std::string dir(300, 'd');
  EXPECT_EQ(AddDefaultExtension(dir + "/demo", ".SRC"), dir + "/demo.SRC");
}

}  // namespace
}  // namespace dlg
