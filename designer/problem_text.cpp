/*
 * Writes texts and item names into a problem line, escaping quotes, backslashes and control
 * characters so that it stays one line. Each writer has a sizing twin that AppendPieces calls
 * first to reserve room. A change to what one writes must be made in the other too, or the
 * reserved size is off.
 */
#include "designer/problem_text.h"

namespace dlg {
namespace {

bool IsControlByte(char c) {
  // Unsigned first: where char is signed, bytes from 0x80 up would be negative and pass for
  // control characters.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::size_t EscapedSize(std::string_view text) {
  std::size_t size = text.size();
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '\r') {
      size += 1;
    } else if (IsControlByte(c)) {
      size += 3;
    }
  }
  return size;
}

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::size_t plain = 0;  // the characters before `k` not yet appended
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c != '"' && c != '\\' && !IsControlByte(c)) continue;
    out.append(text.substr(plain, k - plain));
    plain = k + 1;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      // A carriage return is a control byte too, so it is picked out before the hexadecimal form;
      // a line feed becomes \x0A.
      out += "\\n";
    } else {
      const auto byte = static_cast<unsigned char>(c);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  out.append(text.substr(plain));
}

namespace problem_text {

std::size_t SizeOf(const ItemName& name) {
  if (name.number == 0) return name.var.empty() ? 10 : 11 + EscapedSize(name.var);
  // The 9 is "control " and the space after the number: "control 4 (TLabel)" takes 9 + 1 + 2 + 6 =
  // 18.
  const std::size_t lead = 9 + Decimal(name.number).View().size();
  return name.var.empty() ? lead + 2 + EscapedSize(name.type) : lead + EscapedSize(name.var);
}

void AppendTo(std::string& out, const ItemName& name) {
  if (name.number == 0) {
    out += "the dialog";
    if (!name.var.empty()) {
      out += ' ';
      AppendEscaped(out, name.var);
    }
    return;
  }
  out += "control ";
  out += Decimal(name.number).View();
  out += ' ';
  if (!name.var.empty()) {
    AppendEscaped(out, name.var);
    return;
  }
  out += '(';
  AppendEscaped(out, name.type);
  out += ')';
}

}  // namespace problem_text
}  // namespace dlg
