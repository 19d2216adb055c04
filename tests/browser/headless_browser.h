// A page loaded in Debian's headless chromium, the way a reviewer's browser
// loads it: what the page's pictures and texts became, what it said on the
// console, and a screenshot. Each run has a fresh profile and no network.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dlgtest {

// The browser's path: $DLGTOOLS_CHROMIUM where set, else the chromium the
// build found on PATH; empty when there is none.
std::string BrowserProgram();

struct PageReport {
  // One line for each <img>: "loaded SRC" or "broken SRC"; for each inline
  // <svg>: "svg WIDTHxHEIGHT" as laid out; for each <h2>, <figcaption> and
  // <pre>: "text " and its text content as a JSON string.
  std::vector<std::string> lines;
  // The console messages of the page, as chromium logs them.
  std::vector<std::string> console;
  std::string failure;  // empty when the browser ran and reported
};

// Loads `page` (a file) in a frame of a small checking page next to it and
// reports on it once it has loaded.
PageReport LoadPage(const std::filesystem::path& page);

// A screenshot of `page`, `width` by `height`, written to `png`; returns
// empty, or what went wrong.
std::string ScreenshotPage(const std::filesystem::path& page, const std::filesystem::path& png,
                           int width, int height);

}  // namespace dlgtest
