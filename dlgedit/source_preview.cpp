/*
 * Writes the whole source into memory, then indexes its lines by offset, so Make must run before
 * Line or ShownLine.
 */
#include "dlgedit/source_preview.h"

#include "dlgedit/property_fields.h"
#include "generator/dialog_source.h"

namespace dlg {

void SourcePreview::Make(const LoadedScript& script, unsigned long version) {
  source_.reset();
  source_.emplace(TextOutput::InMemory());
  WriteDialogSource(script, *source_);
  const std::string& text = source_->Text();
  lines_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t length = end - start;
    // A CRLF end is cut too: "ab\r\n" gives start 0, length 2, and the next line starts at 4.
    if (length > 0 && text[end - 1] == '\r') --length;
    lines_.push_back({start, length});
    start = end + 1;
  }
  version_ = version;
  made_ = true;
}

// The index is not checked, and the view lasts only until the next Make.
std::string_view SourcePreview::Line(std::size_t index) const {
  const Place place = lines_[index];
  return std::string_view(source_->Text()).substr(place.start, place.length);
}

std::string SourcePreview::ShownLine(std::size_t index) const { return ShownText(Line(index)); }

}  // namespace dlg
