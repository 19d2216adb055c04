// Any bytes as a script, saved and loaded again: every script the loader
// accepts saves to a script that loads to the same records and the same
// bytes behind its end marker, translates to the same source, keeps every
// line within the reader's longest and, being in canonical form, saves to
// itself.
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/text_output.h"
#include "fuzz/fuzz_support.h"
#include "generator/dialog_source.h"
#include "scriptreader/kind_table.h"
#include "scriptwriter/script_lines.h"
#include "scriptwriter/script_writer.h"

namespace {

std::string SourceOf(const dlg::LoadedScript& script) {
  dlg::TextOutput source = dlg::TextOutput::InMemory();
  dlg::WriteDialogSource(script, source);
  return source.Text();
}

bool LinesFit(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (end - start > dlg::kScriptLineMax) return false;
    start = end + 2;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dlg::LoadedScript first;
  if (!dlgfuzz::LoadFuzzScript(data, size, first, {.keepTrailingBytes = true})) return 0;
  const std::string saved = dlg::FormatScript(first);
  // The bytes behind the marker are kept as they were, whatever their lines.
  if (!LinesFit(std::string_view(saved).substr(0, saved.size() - first.trailingBytes->size()))) {
    std::abort();
  }

  dlg::LoadedScript second;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(saved.data());
  if (!dlgfuzz::LoadFuzzScript(bytes, saved.size(), second, {.keepTrailingBytes = true})) {
    std::abort();
  }
  if (!dlg::ScriptDifference(first, second).empty()) std::abort();
  if (SourceOf(first) != SourceOf(second)) std::abort();
  if (dlg::FormatScript(second) != saved) std::abort();
  // What followed the end marker follows it again, unless it starts with a
  // digit, which the writer puts on a line of its own.
  const std::string& trailing = *first.trailingBytes;
  const bool digitFirst = !trailing.empty() && trailing.front() >= '0' && trailing.front() <= '9';
  if (!digitFirst && second.trailingBytes != first.trailingBytes) std::abort();
  return 0;
}
