// A key as the editor sees it: a character or a named key, with the
// modifiers held. Keys read from and print as text ("x", "<c-s>",
// "<s-right>", "<f1>"), so a test writes what is typed as a string and the
// key list F1 shows prints the same names the code is written with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dlg {

enum class NamedKey : std::uint8_t {
  kNone,  // the key is a character
  kEnter,
  kEscape,
  kTab,
  kBackspace,
  kInsert,
  kDelete,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
};

enum KeyModifier : std::uint8_t {
  kNoModifier = 0,
  kShift = 1,
  kControl = 2,
  kAlt = 4,
};

struct Key {
  NamedKey named = NamedKey::kNone;
  char32_t character = 0;  // when `named` is kNone; a letter with Ctrl is lower case
  std::uint8_t modifiers = kNoModifier;

  static Key Char(char32_t c, std::uint8_t modifiers = kNoModifier) {
    return {NamedKey::kNone, c, modifiers};
  }
  static Key Named(NamedKey named, std::uint8_t modifiers = kNoModifier) {
    return {named, 0, modifiers};
  }
  bool IsCharacter() const { return named == NamedKey::kNone; }
  // The named key with no modifier held.
  bool Is(NamedKey key) const { return named == key && modifiers == kNoModifier; }
  // A character typed as text: no Ctrl or Alt held.
  bool IsText() const { return IsCharacter() && (modifiers & (kControl | kAlt)) == 0; }
  bool operator==(const Key&) const = default;
};

// "<c-s>", "<s-tab>", "<f1>", "<lt>" for "<", "<space>", or the character
// itself; a character outside the printable ASCII range in UTF-8.
std::string KeyName(const Key& key);

// One key in the form KeyName writes: "x", "<ret>", "<c-s>", "<a-s-left>".
// Empty when the text is no key.
std::optional<Key> ParseKey(std::string_view text);

}  // namespace dlg
