/*
 * Keeps the clipboard in one file whose folder is worked out from the environment on each call.
 * Writing and reading both start from ClipboardFileName, so they meet at the same place, and
 * FileClipboard hands the two out as a pair of callbacks.
 */
#include "dlgedit/clipboard_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "common/host_calls.h"
#include "dlgedit/private_file.h"
#include "dlgedit/script_opening.h"

namespace dlg {
namespace {

constexpr const char* kClipboardName = "dlgedit-clipboard.scp";
// More than any copy of controls takes; a larger file is no clipboard of ours.
constexpr std::size_t kClipboardMax = 64u << 20;

// A relative value counts as unset, since it would name a different folder for each working
// directory.
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// The state directory, made (0700, as the user's alone) when it is missing.
std::string StateDirectory() {
  std::string state = AbsoluteVariable("XDG_STATE_HOME");
  if (state.empty()) {
    const std::string home = AbsoluteVariable("HOME");
    if (home.empty()) return {};
    Host().mkdirat(AT_FDCWD, (home + "/.local").c_str(), 0700);
    state = home + "/.local/state";
  }
  // The result is not looked at: a folder that is already there is the usual case.
  Host().mkdirat(AT_FDCWD, state.c_str(), 0700);
  return state;
}

std::string WriteClipboard(std::string_view text) {
  const std::string name = ClipboardFileName();
  if (name.empty()) return "no folder for the clipboard (HOME is not set)";
  return WritePrivateFile(name, text);
}

std::optional<std::string> ReadClipboard() {
  const std::string name = ClipboardFileName();
  if (name.empty()) return std::nullopt;
  OpenedFile opened = OpenRegularFile(name, false);
  // The size is tested before the text is allocated, and another user's file counts as no
  // clipboard.
  if (opened.outcome != OpenedFile::Outcome::kOpened || opened.info.st_uid != ::geteuid() ||
      static_cast<std::size_t>(opened.info.st_size) > kClipboardMax) {
    return std::nullopt;
  }
  std::string text(static_cast<std::size_t>(opened.info.st_size), '\0');
  const long long got = opened.file.ReadBlock(text.data(), text.size());
  if (got < 0) return std::nullopt;
  // The file can have shrunk since its size was taken, so the text is cut to the bytes read.
  text.resize(static_cast<std::size_t>(got));
  return text;
}

}  // namespace

std::string ClipboardFileName() {
  std::string directory = AbsoluteVariable("XDG_RUNTIME_DIR");
  if (directory.empty()) directory = StateDirectory();
  return directory.empty() ? std::string() : directory + "/" + kClipboardName;
}

SharedClipboard FileClipboard() { return {WriteClipboard, ReadClipboard}; }

}  // namespace dlg
