/*
 * Goes through the bytes once, taking each sequence's length from its lead byte.
 */
#include "dlgedit/utf8_text.h"

namespace dlg {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF8 ? 0
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    bool valid = length > 0 && i + length <= text.size();
    // Keeps the lead byte's payload bits: the mask is 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t c = length <= 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = c << 6 | (next & 0x3F);
    }
    // Only the lead byte is used up, so C3 41 gives U+00C3 and then A.
    if (!valid) {
      out += static_cast<char32_t>(lead);
      ++i;
      continue;
    }
    out += c;
    i += length;
  }
  return out;
}

}  // namespace dlg
