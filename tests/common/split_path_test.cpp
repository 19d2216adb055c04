/*
 * Checks how SplitPath cuts a path into directory, name and extension, with a table of paths run
 * through one loop and a second test whose parts are far longer than the table's. In each case the
 * three parts joined in order give the path back, so no character is lost or added.
 */
#include "common/split_path.h"

#include <gtest/gtest.h>

namespace dlg {
namespace {

struct SplitCase {
  const char* path;
  const char* dir;
  const char* name;
  const char* ext;
};

TEST(SplitPath, SplitsDirectoryNameAndExtension) {
  // A full stop inside a directory starts no extension: in C:\WORK.V2\DEMO the ".V2" stays in dir
  // and ext is empty.
  const SplitCase cases[] = {
      {"DEMO", "", "DEMO", ""},
      {"DEMO.TXT", "", "DEMO", ".TXT"},
      {"DEMO.", "", "DEMO", "."},
      {"C:\\WORK.V2\\DEMO", "C:\\WORK.V2\\", "DEMO", ""},
      {"A:DEMO", "A:", "DEMO", ""},
      // Parts are kept whole: the name up to the first full stop, the
      // extension from it to the end.
      {"LONGFILENAME", "", "LONGFILENAME", ""},
      {"DEMO.SCRIPT", "", "DEMO", ".SCRIPT"},
      {"A.B.C", "", "A", ".B.C"},
      {"one_btn.scp.bak", "", "one_btn", ".scp.bak"},
      {"C:\\ART\\LOGO.BMP", "C:\\ART\\", "LOGO", ".BMP"},
      {"photo.bmpx", "", "photo", ".bmpx"},
      {"ARCHIVE.OLD.BMP", "", "ARCHIVE", ".OLD.BMP"},
      {"LONGFILENAME.BMP", "", "LONGFILENAME", ".BMP"},
      {"scripts/mainwindow.scp", "scripts/", "mainwindow", ".scp"},
      // This host's separator counts like "\".
      {"scripts/demo.scp", "scripts/", "demo", ".scp"},
      {"a.dir/sub\\x", "a.dir/sub\\", "x", ""},
      {"D:\\OUT\\", "D:\\OUT\\", "", ""},
      {"", "", "", ""},
  };
  for (const SplitCase& c : cases) {
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.dir, c.dir) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
    EXPECT_EQ(parts.ext, c.ext) << c.path;
  }
}

// The parts are 121, 200 and 101 characters long, so a fixed limit on any of them below that would
// show.
TEST(SplitPath, KeepsLongPartsWhole) {
  const std::string dir = std::string(120, 'd') + "/";
  const std::string name(200, 'n');
  const std::string ext = "." + std::string(100, 'e');
  const PathParts parts = SplitPath(dir + name + ext);
  EXPECT_EQ(parts.dir, dir);
  EXPECT_EQ(parts.name, name);
  EXPECT_EQ(parts.ext, ext);
}

}  // namespace
}  // namespace dlg
