// What the browser tests ask of every page: nothing said on the console,
// every picture loaded, and a screenshot that is no blank page.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/browser/headless_browser.h"

namespace dlgtest {

// `text` as JSON.stringify writes a string, for comparing with the report.
std::string JsonString(const std::string& text);

// Whether `lines` holds `line`, whole.
bool HasLine(const std::vector<std::string>& lines, const std::string& line);

// Fails the test unless the report has no console message and no broken
// picture; returns the number of pictures that loaded.
int ExpectQuietAndLoaded(const PageReport& report);

// Fails the test unless a screenshot of `page` shows more than a plain
// background: at least a tenth of its pixels unlike the top left one.
void ExpectScreenshotNotBlank(const std::filesystem::path& page);

}  // namespace dlgtest
