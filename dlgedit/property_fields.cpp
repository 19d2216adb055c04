/*
 * Turns the fields of a script item into text for the property panel, and typed text back into
 * stored values. FormFieldsOf and ChoicesOf pick what can be edited, ShowField reads a value
 * through the field's own accessors, and SetField parses and checks before it writes, so a refused
 * value leaves the item as it was. Texts cross between Unicode and the display's bytes through
 * ShownText and ScriptBytesOf.
 */
#include "dlgedit/property_fields.h"

#include <charconv>
#include <map>
#include <optional>

#include "common/dos_text_reader.h"
#include "common/short_string.h"
#include "dlgedit/utf8_text.h"
#include "generator/flag_format.h"
#include "screen/dos_glyphs.h"

namespace dlg {
namespace {

struct ValidatorChoice {
  std::int64_t value;
  std::string_view name;
};
constexpr ValidatorChoice kValidatorChoices[] = {{kPictureValidator, "picture"},
                                                 {kRangeValidator, "range"},
                                                 {kCharSetValidator, "char set"},
                                                 {kArgsValidator, "args"},
                                                 {255, "none"}};

// The whole text must be one decimal number. "12a" fails because parsing stops before the end; an
// empty text, a leading blank, a plus sign or a number too large for 64 bits fails too.
bool ParseInteger(std::string_view text, std::int64_t& value) {
  const char* end = text.data() + text.size();
  const auto [rest, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && rest == end;
}

bool IsValidatorKind(const FieldInfo& field) {
  return field.meaning == FieldMeaning::kValidatorForm;
}

// The dialog's palette, as the drawing shows it.
std::string PaletteName(std::int64_t value) {
  return value == 0   ? "0 = blue"
         : value == 2 ? "2 = grey (none chosen)"
                      : std::to_string(value) + " = cyan";
}

std::string ValidatorName(std::int64_t value) {
  for (const ValidatorChoice& choice : kValidatorChoices) {
    if (choice.value == value) return std::string(choice.name);
  }
  return std::to_string(value) + " (none)";
}

// An 8-bit field runs from -128 to 127 when stored signed and from 0 to 255 otherwise. The shift
// is done in 64 bits, so a 32-bit unsigned field still gets its full upper end of 4294967295.
std::int64_t Lowest(const FieldInfo& field) {
  return field.storedSigned ? -(std::int64_t{1} << (field.bits - 1)) : 0;
}
std::int64_t Highest(const FieldInfo& field) {
  return field.storedSigned ? (std::int64_t{1} << (field.bits - 1)) - 1
                            : (std::int64_t{1} << field.bits) - 1;
}

}  // namespace

std::vector<FieldChoice> ChoicesOf(const FieldInfo& field) {
  std::vector<FieldChoice> choices;
  if (IsValidatorKind(field)) {
    for (const ValidatorChoice& choice : kValidatorChoices) {
      choices.push_back({choice.value, std::string(choice.name)});
    }
  } else if (field.meaning == FieldMeaning::kPalette) {
    for (const std::int64_t value : {0, 1, 2}) choices.push_back({value, PaletteName(value)});
  } else if (const FlagTable* table = FlagTableOf(field); table && table->wholeWords) {
    // Only a table whose words are taken whole becomes a list of choices. A table of separate bits
    // leaves the list empty, and the panel toggles its bits instead.
    for (const FlagName& name : table->names) {
      choices.push_back({name.word, std::string(name.name)});
    }
  }
  return choices;
}

std::vector<const FieldInfo*> FormFieldsOf(const ScriptItem& item) {
  std::vector<const FieldInfo*> fields;
  for (const FieldInfo& field : kCommonFields) fields.push_back(&field);
  const std::uint8_t validator =
      item.kind == kInputLineKind ? item.As<InputLineFields>().validatorKind : 0;
  // validatorForms holds one bit for each validator form, so form 2 needs the bit 1u << 2, which
  // is 4. A form above 7, such as 255 for none, hides all fields of this presence; testing that
  // first keeps the shift within the width of the mask.
  for (const FieldInfo& field : KindOf(item.kind).ownFields) {
    if (field.presence == FieldPresence::kValidatorForm &&
        (validator > 7 || (field.validatorForms & (1u << validator)) == 0)) {
      continue;
    }
    fields.push_back(&field);
  }
  return fields;
}

std::string ShowField(const FieldInfo& field, const ScriptItem& item) {
  switch (field.token) {
    case FieldToken::kQuoted: return ShownText(field.text(item).View());
    case FieldToken::kTextList: {
      std::string shown;
      for (const StoredText text : field.list(item)) {
        if (!shown.empty()) shown += " | ";
        shown += ShownText(text.View());
      }
      return shown;
    }
    case FieldToken::kNumber: break;
  }
  const std::int64_t value = field.number(item);
  if (IsValidatorKind(field)) return ValidatorName(value);
  if (field.meaning == FieldMeaning::kPalette) return PaletteName(value);
  const std::string names = FlagWordNames(field, value);
  if (!names.empty()) return std::to_string(value) + " = " + names;
  return std::to_string(value);
}

std::string SetField(const FieldInfo& field, ScriptItem& item, std::string_view typed,
                     TextStore& texts) {
  if (field.token == FieldToken::kQuoted) {
    std::string error;
    const std::string bytes = ScriptBytesOf(typed, error);
    if (!error.empty()) return error;
    field.setText(item, texts.Store(bytes));
    return {};
  }
  if (field.token != FieldToken::kNumber) return "not a number or a text";
  std::int64_t value = 0;
  // A form's name must match the table exactly, case included. Anything else goes on to the number
  // parser, so "255" sets the same value as "none".
  if (IsValidatorKind(field)) {
    for (const ValidatorChoice& choice : kValidatorChoices) {
      if (typed == choice.name) {
        field.setNumber(item, choice.value);
        return {};
      }
    }
  }
  if (const FlagTable* table = FlagTableOf(field)) {
    std::string unknown;
    const std::optional<std::uint16_t> word = ParseFlags(typed, *table, unknown);
    if (!word) return "not understood: " + unknown;
    value = *word;
  } else if (!ParseInteger(typed, value)) {
    if (IsValidatorKind(field)) {
      return "not understood: \"" + std::string(typed) +
             "\" (picture, range, char set, args or none)";
    }
    return "a whole number is needed";
  }
  // Flag words pass through this check as well as plain numbers, since a parsed word can be wider
  // than the field that stores it. 256 is refused for an unsigned 8-bit field.
  if (value < Lowest(field) || value > Highest(field)) {
    return "the number must lie from " + std::to_string(Lowest(field)) + " to " +
           std::to_string(Highest(field));
  }
  field.setNumber(item, value);
  return {};
}

std::string ScriptBytesOf(std::string_view typed, std::string& error) {
  // The inverse of DisplayGlyph, built once on the first call and then only read.
  static const std::map<char32_t, unsigned char> bytesOfGlyphs = [] {
    std::map<char32_t, unsigned char> map;
    // Downwards, so a glyph two bytes share (the blank) gets the lower one.
    for (int code = 255; code >= 1; --code) {
      // Neither 0 nor kDosEndOfFile gets an entry, so no typed text can come out holding either
      // byte.
      if (code == kDosEndOfFile) continue;
      map[DisplayGlyph(static_cast<unsigned char>(code))] = static_cast<unsigned char>(code);
    }
    return map;
  }();
  error.clear();
  std::string bytes;
  for (const char32_t c : DecodeUtf8(typed)) {
    const auto found = bytesOfGlyphs.find(c);
    if (found == bytesOfGlyphs.end()) {
      std::string shown;
      AppendUtf8(shown, c);
      error = "'" + shown + "' has no place in the display's character set";
      return {};
    }
    bytes += static_cast<char>(found->second);
  }
  // Counts display bytes, not the UTF-8 bytes typed: a character that takes two bytes in UTF-8
  // uses one of the 255 places.
  if (bytes.size() > kShortStringMax) {
    error = "a text holds at most 255 characters";
    return {};
  }
  return bytes;
}

std::string ShownText(std::string_view bytes) {
  std::string shown;
  for (const char byte : bytes) AppendUtf8(shown, DisplayGlyph(static_cast<unsigned char>(byte)));
  return shown;
}

}  // namespace dlg
