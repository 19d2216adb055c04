// Any bytes as the entries of a gallery's index.html (names, picture names,
// titles, messages): the page is valid UTF-8 whatever the names hold, and
// once its own markup is taken out no "<", ">" or quote of a name is left,
// so no name can open an element or end an attribute; every link is made
// of the unreserved characters and %XX alone.
//
// The input: fields separated by NUL bytes, four to an entry (the input's
// name, its picture's name, the dialog's title, its message lines).
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dlgshow/picture_index.h"

namespace {

// UTF-8 as the standard defines it, checked without the page's own code.
bool ValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    unsigned long code = lead;
    if (lead >= 0x80) {
      if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F;
      } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F;
      } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07;
      } else {
        return false;
      }
      if (i + length > text.size()) return false;
      for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return false;
        code = code << 6 | (next & 0x3F);
      }
      const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
      if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return false;
      }
    }
    // No raw control reaches the page, nor a character XML refuses.
    if ((code < 0x20 && code != '\n') || (code >= 0x80 && code <= 0x9F)) return false;
    if ((code & 0xFFFE) == 0xFFFE) return false;
    i += length;
  }
  return true;
}

bool UnreservedOrEscape(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~' || c == '%';
}

void RemoveAll(std::string& text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      fields.emplace_back();
    } else {
      fields.back() += static_cast<char>(data[i]);
    }
  }
  std::vector<dlg::IndexEntry> entries;
  for (std::size_t i = 0; i + 3 < fields.size() || i == 0; i += 4) {
    dlg::IndexEntry entry;
    entry.input = fields[i];
    if (i + 1 < fields.size()) entry.picture = fields[i + 1];
    if (i + 2 < fields.size()) entry.title = fields[i + 2];
    entry.isScript = !entry.title.empty();
    entry.controls = entry.input.size();
    if (i + 3 < fields.size() && !fields[i + 3].empty()) {
      std::string_view lines = fields[i + 3];
      for (std::size_t end = lines.find('\n'); !lines.empty(); end = lines.find('\n')) {
        entry.messages.emplace_back(lines.substr(0, end));
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
      }
    }
    entries.push_back(std::move(entry));
  }

  const std::string page = dlg::PictureIndex(entries);
  if (!ValidUtf8(page)) std::abort();

  // The body with the page's own markup taken out, and the links checked.
  const std::size_t bodyAt = page.find("<body>\n");
  if (bodyAt == std::string::npos) std::abort();
  std::string body = page.substr(bodyAt + 7);
  for (std::size_t at = body.find("<img src=\""); at != std::string::npos;
       at = body.find("<img src=\"", at)) {
    const std::size_t end = body.find("\" alt=\"", at);
    if (end == std::string::npos) std::abort();
    for (std::size_t k = at + 10; k < end; ++k) {
      if (!UnreservedOrEscape(body[k])) std::abort();
    }
    body.erase(at, end + 7 - at);
  }
  for (const std::string_view markup :
       {"<section class=\"failed\">", "<section>", "</section>", "<h2>", "</h2>", "<p>", "</p>",
        "<pre>", "</pre>", "\">", "</body>", "</html>"}) {
    RemoveAll(body, markup);
  }
  if (body.find_first_of("<>\"") != std::string::npos) std::abort();
  return 0;
}
