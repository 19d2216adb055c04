#include "tests/browser/headless_browser.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

namespace fs = std::filesystem;

// The checking page: it reads the frame's document (file pages may read
// each other with --allow-file-access-from-files) and writes its report
// into its own, which --dump-dom prints once everything has loaded.
const char kCheckingPage[] = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"></head><body>
<iframe id="page" width="1280" height="900" src="PAGE"></iframe>
<pre id="report"></pre>
<script>
const frame = document.getElementById("page");
frame.addEventListener("load", () => {
  const doc = frame.contentDocument;
  const lines = [];
  for (const img of doc.images) {
    lines.push((img.complete && img.naturalWidth > 0 ? "loaded " : "broken ") +
               img.getAttribute("src"));
  }
  for (const svg of doc.querySelectorAll("svg")) {
    const box = svg.getBoundingClientRect();
    lines.push("svg " + Math.round(box.width) + "x" + Math.round(box.height));
  }
  for (const node of doc.querySelectorAll("h2, figcaption, pre")) {
    lines.push("text " + JSON.stringify(node.textContent));
  }
  document.getElementById("report").textContent = "REPORT\n" + lines.join("\n") + "\nEND";
});
</script>
</body></html>
)";

// The flags of every run: headless, nothing fetched or synced, no first-run
// pages, a profile of its own; as root the sandbox cannot start.
std::vector<std::string> BrowserFlags(const fs::path& profile) {
  std::vector<std::string> flags = {"--headless",
                                    "--disable-gpu",
                                    "--disable-quic",
                                    "--no-first-run",
                                    "--disable-background-networking",
                                    "--disable-component-update",
                                    "--disable-sync",
                                    "--hide-scrollbars",
                                    "--user-data-dir=" + profile.string()};
  if (geteuid() == 0) flags.push_back("--no-sandbox");
  return flags;
}

// A path as a URL's path: every byte outside the unreserved set and "/"
// as %XX.
std::string UrlPath(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    const auto code = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~' || c == '/') {
      out += c;
    } else {
      out += '%';
      out += kHex[code >> 4];
      out += kHex[code & 15];
    }
  }
  return out;
}

std::string FileUrl(const fs::path& path) {
  return "file://" + UrlPath(fs::absolute(path).string());
}

// Runs the browser under `timeout`, so a browser that hangs fails the test
// in a minute instead of holding the suite.
ProgramResult RunBrowser(std::vector<std::string> args, const fs::path& cwd) {
  args.insert(args.begin(), {"--kill-after=5", "60", BrowserProgram()});
  return RunProgram("/usr/bin/timeout", args, cwd);
}

}  // namespace

std::string BrowserProgram() {
  if (const char* set = std::getenv("DLGTOOLS_CHROMIUM"); set != nullptr && *set != '\0') {
    return set;
  }
  return CHROMIUM_PROGRAM;
}

PageReport LoadPage(const fs::path& page) {
  PageReport report;
  TempDir profile;
  const fs::path checker = page.parent_path() / "page-check.html";
  std::string checking = kCheckingPage;
  checking.replace(checking.find("PAGE"), 4, UrlPath(page.filename().string()));
  WriteFileBytes(checker, checking);
  std::vector<std::string> args = BrowserFlags(profile.Path());
  args.insert(args.end(), {"--allow-file-access-from-files", "--enable-logging=stderr", "--v=0",
                           "--dump-dom", FileUrl(checker)});
  const ProgramResult run = RunBrowser(args, page.parent_path());
  fs::remove(checker);
  if (run.exitCode != 0) {
    report.failure = "the browser exited " + std::to_string(run.exitCode) + ":\n" + run.err;
    return report;
  }
  // The report is the text of the checking page's <pre>, with the markup's
  // own escapes.
  const std::size_t start = run.out.find("REPORT\n");
  const std::size_t end = run.out.find("\nEND", start);
  if (start == std::string::npos || end == std::string::npos) {
    report.failure = "no report in the page:\n" + run.out;
    return report;
  }
  std::istringstream lines(run.out.substr(start + 7, end - start - 7));
  for (std::string line; std::getline(lines, line);) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
      static const std::pair<std::string_view, char> kEntities[] = {
          {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};
      bool replaced = false;
      for (const auto& [entity, c] : kEntities) {
        if (std::string_view(line).substr(i, entity.size()) == entity) {
          text += c;
          i += entity.size() - 1;
          replaced = true;
          break;
        }
      }
      if (!replaced) text += line[i];
    }
    report.lines.push_back(text);
  }
  std::istringstream log(run.err);
  for (std::string line; std::getline(log, line);) {
    if (line.find(":CONSOLE") != std::string::npos) report.console.push_back(line);
  }
  return report;
}

std::string ScreenshotPage(const fs::path& page, const fs::path& png, int width, int height) {
  TempDir profile;
  std::vector<std::string> args = BrowserFlags(profile.Path());
  args.insert(args.end(), {"--screenshot=" + fs::absolute(png).string(),
                           "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                           FileUrl(page)});
  const ProgramResult run = RunBrowser(args, page.parent_path());
  if (run.exitCode != 0)
    return "the browser exited " + std::to_string(run.exitCode) + ":\n" + run.err;
  if (!fs::exists(png)) return "no screenshot written:\n" + run.err;
  return "";
}

}  // namespace dlgtest
