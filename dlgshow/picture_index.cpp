#include "dlgshow/picture_index.h"

#include "screen/dos_glyphs.h"
#include "screen/grid_writers.h"

namespace dlg {
namespace {

// `bytes` as HTML text; `displaySet` reads every byte through the display
// character set (script texts), else the bytes are taken as UTF-8 already
// (host names and messages), with control bytes shown as their glyphs.
std::string Escaped(const std::string& bytes, bool displaySet) {
  std::string out;
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"') {
      out += "&quot;";
    } else if (const char* entity = XmlEntity(code)) {
      out += entity;
    } else if (code < 32 || code == 127 || (displaySet && code >= 128)) {
      AppendUtf8(out, DisplayGlyph(code));
    } else {
      out += c;
    }
  }
  return out;
}

// A file name as a relative URL: every byte outside the unreserved set as
// %XX, so names with blanks, "#" or "?" still lead to their picture.
std::string UrlOf(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[code >> 4];
      out += kHex[code & 15];
    }
  }
  return out;
}

}  // namespace

std::string PictureIndex(const std::vector<IndexEntry>& entries) {
  std::size_t failed = 0;
  for (const IndexEntry& entry : entries) failed += entry.picture.empty() ? 1 : 0;
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>dlgshow: " + std::to_string(entries.size()) + " inputs</title>\n"
      "<style>\n"
      "body { font-family: sans-serif; background: #f4f4f4; }\n"
      "section { display: inline-block; vertical-align: top; margin: 8px; padding: 8px; "
      "background: #fff; border: 1px solid #ccc; }\n"
      "h2 { font-size: 1em; margin: 0 0 4px 0; }\n"
      "img { image-rendering: pixelated; display: block; }\n"
      ".failed { border-color: #c00; }\n"
      "pre { white-space: pre; color: #c00; }\n"
      "</style>\n</head>\n<body>\n";
  out += "<p>" + std::to_string(entries.size()) + " inputs, " + std::to_string(failed) +
         " failed.</p>\n";
  for (const IndexEntry& entry : entries) {
    const bool drawn = !entry.picture.empty();
    out += drawn ? "<section>\n" : "<section class=\"failed\">\n";
    out += "<h2>" + Escaped(entry.input, false) + "</h2>\n";
    if (drawn && entry.isScript) {
      out += "<p>&ldquo;" + Escaped(entry.title, true) + "&rdquo;, " +
             std::to_string(entry.controls) + (entry.controls == 1 ? " control" : " controls") +
             "</p>\n";
    }
    if (drawn) {
      out += "<img src=\"" + UrlOf(entry.picture) + "\" alt=\"" + Escaped(entry.input, false) +
             "\">\n";
    }
    if (!entry.messages.empty()) {
      out += "<pre>";
      for (const std::string& line : entry.messages) out += Escaped(line, false) + "\n";
      out += "</pre>\n";
    }
    out += "</section>\n";
  }
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace dlg
