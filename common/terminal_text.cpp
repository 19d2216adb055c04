/*
 * Rewrites control bytes as visible escapes, one unit at a time: a well-formed UTF-8 character, or
 * a single byte where there is none. ShowForTerminal does the work into a caller's buffer and
 * reports how far it got. TerminalShown calls it until the text is used up, and the line and caret
 * functions build on that.
 */
#include "common/terminal_text.h"

#include <unistd.h>

namespace dlg {
namespace {

// The length of the UTF-8 character at the start of `text`, and its code
// point; 0 when the bytes there are no well-formed character.
std::size_t Utf8Character(std::string_view text, char32_t& character) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    character = lead & 0x1Fu;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    character = lead & 0x0Fu;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    character = lead & 0x07u;
    lowest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    character = character << 6 | (next & 0x3Fu);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // The lowest value for the length rejects overlong forms: E0 80 AF decodes to 0x2F, below 0x800.
  // F4 90 80 80 gives 0x110000, past the last code point.
  if (character < lowest || character > 0x10FFFF || surrogate) return 0;
  return length;
}

bool IsC1(char32_t character) { return character >= 0x80 && character <= 0x9F; }

}  // namespace

bool IsTerminal(int fd) { return ::isatty(fd) == 1; }

std::size_t ShowForTerminal(std::string_view text, char* out, std::size_t room,
                            std::size_t& written) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  written = 0;
  std::size_t taken = 0;
  while (taken < text.size()) {
    const std::string_view rest = text.substr(taken);
    const auto byte = static_cast<unsigned char>(rest[0]);
    std::size_t unit = 1;
    bool escaped = byte < 0x20 || byte == 0x7F;
    if (byte >= 0x80) {
      char32_t character = 0;
      const std::size_t length = Utf8Character(rest, character);
      if (length > 0) {
        unit = length;
        escaped = IsC1(character);
      } else {
        // A stray byte is a unit of its own, so the byte after it is examined afresh: 0x9B alone
        // is escaped, 0xE9 alone stays.
        escaped = IsC1(byte);
      }
    }
    const std::size_t size = escaped ? 4 * unit : unit;
    if (written + size > room) break;
    for (std::size_t i = 0; i < unit; ++i) {
      const auto b = static_cast<unsigned char>(rest[i]);
      if (escaped) {
        out[written++] = '\\';
        out[written++] = 'x';
        out[written++] = kHex[b >> 4];
        out[written++] = kHex[b & 0xF];
      } else {
        out[written++] = rest[i];
      }
    }
    taken += unit;
  }
  return taken;
}

std::string TerminalShown(std::string_view text) {
  std::string shown;
  char chunk[256];
  while (!text.empty()) {
    std::size_t written = 0;
    // The chunk must hold at least kShownUnitMax bytes: with less, a long escape would never fit,
    // nothing would be taken and the loop would not end.
    text.remove_prefix(ShowForTerminal(text, chunk, sizeof chunk, written));
    shown.append(chunk, written);
  }
  return shown;
}

std::string TerminalShownLines(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    shown += TerminalShown(text.substr(0, end));
    if (end == std::string_view::npos) break;
    shown += '\n';
    text.remove_prefix(end + 1);
  }
  return shown;
}

std::string CaretLineShown(std::string_view echoedLine, std::string caretLine) {
  const std::string_view before = echoedLine.substr(0, caretLine.find('^'));
  // An escaped byte takes four columns in place of one, so a tab before the caret adds three
  // spaces. The shown text is never shorter than the original, so the subtraction cannot wrap.
  caretLine.insert(0, TerminalShown(before).size() - before.size(), ' ');
  return caretLine;
}

}  // namespace dlg
