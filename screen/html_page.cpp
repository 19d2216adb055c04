/*
 * Turns raw bytes into HTML text and link names, and supplies the start and end of the page around
 * them. Bytes are read either as UTF-8, with what cannot be shown written as \xNN, or one at a
 * time as display characters. Both ways end in the same escaping step, which also turns line feeds
 * and tabs into glyphs, not white space. The functions keep no state between calls.
 */
#include "screen/html_page.h"

#include "screen/dos_glyphs.h"
#include "screen/grid_writers.h"

namespace dlg {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendByteEscape(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

// One character of the text: entities for what HTML reserves (the quote
// too, as the text may stand in an attribute), glyphs for C0 and DEL.
void AppendHtmlCharacter(std::string& out, char32_t code) {
  if (code == U'"') {
    out += "&quot;";
  } else if (const char* entity = XmlEntity(code)) {
    out += entity;
  } else if (code < 32 || code == 127) {
    AppendUtf8(out, DisplayGlyph(static_cast<unsigned char>(code)));
  } else {
    AppendUtf8(out, code);
  }
}

}  // namespace

// Returns the sequence's length, or 0 with `code` left unset when the bytes are empty, cut short
// or malformed.
std::size_t Utf8SequenceAt(std::string_view bytes, char32_t& code) {
  if (bytes.empty()) return 0;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;
  // C0 and C1 could only begin overlong forms, and F5 upwards would pass 0x10FFFF, so neither is
  // taken as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = value << 6 | (next & 0x3F);
  }
  // The lead alone does not settle the range: E0 80 80 gives 0, below its least of 0x800, and F4
  // 90 80 80 gives 0x110000.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  code = value;
  return length;
}

bool ShowsAsText(char32_t code) {
  if (code >= 0x80 && code <= 0x9F) return false;
  if (code >= 0xFDD0 && code <= 0xFDEF) return false;
  // Clearing the lowest bit catches the last two codes of every plane at once, such as 0x1FFFE and
  // 0x1FFFF.
  return (code & 0xFFFE) != 0xFFFE;
}

std::string HtmlText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    char32_t code = 0;
    const std::size_t length = Utf8SequenceAt(bytes, code);
    // A malformed sequence gives up just one byte, so decoding resumes at the next and a valid
    // character there is kept.
    if (length == 0 || !ShowsAsText(code)) {
      // Not text, or text that shows nothing: the bytes themselves.
      const std::size_t shown = length == 0 ? 1 : length;
      for (std::size_t i = 0; i < shown; ++i) {
        AppendByteEscape(out, static_cast<unsigned char>(bytes[i]));
      }
      bytes.remove_prefix(shown);
      continue;
    }
    AppendHtmlCharacter(out, code);
    bytes.remove_prefix(length);
  }
  return out;
}

std::string HtmlDisplayText(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    // Bytes from 128 up are mapped first, as the escaping step would take them for Unicode codes.
    AppendHtmlCharacter(out, code < 128 ? code : DisplayGlyph(code));
  }
  return out;
}

std::string HtmlLink(std::string_view name) {
  std::string out;
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    // A slash is escaped too, as %2F, so the name stays one path segment.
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

std::string HtmlPageStart(std::string_view title, std::string_view extraStyle) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  // Added unescaped, so the title must already be HTML text.
  out += title;
  out +=
      "</title>\n<style>\n"
      "body { font-family: sans-serif; background: #f4f4f4; }\n"
      "section { display: inline-block; vertical-align: top; margin: 8px; padding: 8px; "
      "background: #fff; border: 1px solid #ccc; }\n"
      "h2 { font-size: 1em; margin: 0 0 4px 0; }\n"
      "img, svg { image-rendering: pixelated; display: block; }\n"
      ".failed { border-color: #c00; }\n"
      "pre { white-space: pre; color: #c00; }\n";
  out += extraStyle;
  out += "</style>\n</head>\n<body>\n";
  return out;
}

std::string HtmlPageEnd() { return "</body>\n</html>\n"; }

}  // namespace dlg
