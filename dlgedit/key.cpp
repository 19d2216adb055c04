/*
 * Converts a Key to its text and back through one shared table of words, so both directions agree
 * on the names. KeyName writes the modifiers in a fixed order inside angle brackets. ParseKey
 * strips them in whatever order they come, then tries the rest as "lt" or "space", as a table
 * word, and last as a single character.
 */
#include "dlgedit/key.h"

#include <array>

#include "dlgedit/utf8_text.h"
#include "screen/dos_glyphs.h"

namespace dlg {
namespace {

struct KeyWord {
  NamedKey named;
  std::string_view word;
};

// The size must match the number of rows: a spare row would have an empty word, and ParseKey would
// then accept "<>" as a key.
constexpr std::array<KeyWord, 26> kKeyWords = {{
    {NamedKey::kEnter, "ret"},   {NamedKey::kEscape, "esc"},
    {NamedKey::kTab, "tab"},     {NamedKey::kBackspace, "backspace"},
    {NamedKey::kInsert, "ins"},  {NamedKey::kDelete, "del"},
    {NamedKey::kUp, "up"},       {NamedKey::kDown, "down"},
    {NamedKey::kLeft, "left"},   {NamedKey::kRight, "right"},
    {NamedKey::kHome, "home"},   {NamedKey::kEnd, "end"},
    {NamedKey::kPageUp, "pgup"}, {NamedKey::kPageDown, "pgdn"},
    {NamedKey::kF1, "f1"},       {NamedKey::kF2, "f2"},
    {NamedKey::kF3, "f3"},       {NamedKey::kF4, "f4"},
    {NamedKey::kF5, "f5"},       {NamedKey::kF6, "f6"},
    {NamedKey::kF7, "f7"},       {NamedKey::kF8, "f8"},
    {NamedKey::kF9, "f9"},       {NamedKey::kF10, "f10"},
    {NamedKey::kF11, "f11"},     {NamedKey::kF12, "f12"},
}};

// The one character of `text` in UTF-8, or nothing when it holds more or
// less than one.
std::optional<char32_t> SingleCharacter(std::string_view text) {
  const std::u32string decoded = DecodeUtf8(text);
  if (decoded.size() != 1) return std::nullopt;
  return decoded[0];
}

}  // namespace

std::string KeyName(const Key& key) {
  std::string body;
  if (key.IsCharacter()) {
    if (key.character == U'<')
      body = "lt";
    else if (key.character == U' ')
      body = "space";
    else
      AppendUtf8(body, key.character);
  } else {
    for (const KeyWord& word : kKeyWords) {
      if (word.named == key.named) body = word.word;
    }
  }
  // '<' and the space take brackets even with no modifier, since a bare '<' opens a bracketed
  // name. So x prints as "x", Ctrl with x as "<c-x>" and a space as "<space>".
  const bool plain = key.modifiers == kNoModifier && key.IsCharacter() && key.character != U'<' &&
                     key.character != U' ';
  if (plain) return body;
  std::string name = "<";
  if (key.modifiers & kAlt) name += "a-";
  if (key.modifiers & kControl) name += "c-";
  if (key.modifiers & kShift) name += "s-";
  return name + body + ">";
}

std::optional<Key> ParseKey(std::string_view text) {
  // Text without both brackets can only be one bare character. A lone '>' passes here, but a lone
  // '<' is refused and has to be written "<lt>".
  if (text.size() < 2 || text.front() != '<' || text.back() != '>') {
    const std::optional<char32_t> c = SingleCharacter(text);
    if (!c || *c == U'<') return std::nullopt;
    return Key::Char(*c);
  }
  std::string_view body = text.substr(1, text.size() - 2);
  std::uint8_t modifiers = kNoModifier;
  // The size test leaves at least one character for the key itself: "c--" loses "c-" and leaves
  // '-', which is Ctrl with the minus key.
  while (body.size() > 2 && body[1] == '-') {
    const char m = body[0];
    if (m == 'a')
      modifiers |= kAlt;
    else if (m == 'c')
      modifiers |= kControl;
    else if (m == 's')
      modifiers |= kShift;
    else
      return std::nullopt;
    body.remove_prefix(2);
  }
  if (body == "lt") return Key::Char(U'<', modifiers);
  if (body == "space") return Key::Char(U' ', modifiers);
  for (const KeyWord& word : kKeyWords) {
    if (word.word == body) return Key::Named(word.named, modifiers);
  }
  const std::optional<char32_t> c = SingleCharacter(body);
  if (!c) return std::nullopt;
  // Ctrl with a letter is the same key whichever case it is written in.
  char32_t character = *c;
  // Folds ASCII letters only: "<c-S>" becomes 's' with Ctrl and so equals the key read from
  // "<c-s>". Without Ctrl the case is kept.
  if ((modifiers & kControl) && character >= U'A' && character <= U'Z') character += U'a' - U'A';
  return Key::Char(character, modifiers);
}

}  // namespace dlg
