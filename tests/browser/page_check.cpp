/*
 * Turns a page's report and screenshot into googletest failures. The string helpers build and find
 * exact report lines, ExpectQuietAndLoaded goes through the console messages and picture lines,
 * and ExpectScreenshotNotBlank takes and decodes a screenshot of its own.
 */
#include "tests/browser/page_check.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/dlgshow/image_files.h"

namespace dlgtest {

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // The cast above keeps UTF-8 bytes, negative where char is signed, out of this branch. Six
      // characters and the terminator fit in 8.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& each : lines) {
    if (each == line) return true;
  }
  return false;
}

int ExpectQuietAndLoaded(const PageReport& report) {
  EXPECT_EQ(report.failure, "");
  for (const std::string& message : report.console) ADD_FAILURE() << "console: " << message;
  int loaded = 0;
  for (const std::string& line : report.lines) {
    // Searching from position 0 backwards matches only at the start, so a text line that contains
    // the word does not count.
    EXPECT_NE(line.rfind("broken ", 0), 0U) << line;
    if (line.rfind("loaded ", 0) == 0) ++loaded;
  }
  return loaded;
}

void ExpectScreenshotNotBlank(const std::filesystem::path& page) {
  const std::filesystem::path shot = page.parent_path() / "screenshot.png";
  ASSERT_EQ(ScreenshotPage(page, shot, 1024, 768), "");
  const Image image = DecodePng(shot.string());
  ASSERT_EQ(image.width, 1024);
  ASSERT_EQ(image.height, 768);
  const Colour background = image.At(0, 0);
  std::size_t unlike = 0;
  for (const Colour& pixel : image.pixels) unlike += pixel == background ? 0 : 1;
  // Multiplying avoids rounding: of 786432 pixels, at least 78644 must differ.
  EXPECT_GE(unlike * 10, image.pixels.size()) << unlike << " pixels unlike the background";
  std::filesystem::remove(shot);
}

}  // namespace dlgtest
