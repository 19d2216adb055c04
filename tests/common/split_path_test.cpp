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
  const SplitCase cases[] = {
      {"DEMO", "", "DEMO", ""},
      {"DEMO.TXT", "", "DEMO", ".TXT"},
      {"DEMO.", "", "DEMO", "."},
      {"C:\\WORK.V2\\DEMO", "C:\\WORK.V2\\", "DEMO", ""},
      {"A:DEMO", "A:", "DEMO", ""},
      {"LONGFILENAME", "", "LONGFILE", ""},
      {"DEMO.SCRIPT", "", "DEMO", ".SCR"},
      {"A.B.C", "", "A", ".B.C"},
      {"C:\\ART\\LOGO.BMP", "C:\\ART\\", "LOGO", ".BMP"},
      {"photo.bmpx", "", "photo", ".bmp"},
      {"ARCHIVE.OLD.BMP", "", "ARCHIVE", ".OLD"},
      {"LONGFILENAME.BMP", "", "LONGFILE", ".BMP"},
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

TEST(SplitPath, KeepsLongDirectoriesWhole) {
  const std::string dir = std::string(120, 'd') + "/";
  EXPECT_EQ(SplitPath(dir + "x.y").dir, dir);
}

}  // namespace
}  // namespace dlg
