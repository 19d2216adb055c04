#include "dlgedit/property_fields.h"

#include <charconv>
#include <map>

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
constexpr ValidatorChoice kValidatorChoices[] = {
    {kPictureValidator, "picture"}, {kRangeValidator, "range"},
    {kCharSetValidator, "char set"}, {kArgsValidator, "args"}, {255, "none"}};

// The flag words, with the names the generated code gives their bits.
FlagFormatter FormatterOf(const FieldInfo& field) {
  switch (field.meaning) {
    case FieldMeaning::kOptionsWord: return FormatOptions;
    case FieldMeaning::kEventMaskWord: return FormatEventMask;
    case FieldMeaning::kWindowFlags: return FormatWindowFlags;
    case FieldMeaning::kButtonFlags: return FormatButtonFlags;
    case FieldMeaning::kClusterFlags: return FormatClusterFlags;
    default: return nullptr;
  }
}

bool ParseInteger(std::string_view text, std::int64_t& value) {
  const char* end = text.data() + text.size();
  const auto [rest, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && rest == end;
}

// The words a flag field's names stand for: each name the formatter gives
// a word alone (a bit's name, "bfNormal" for none, a cluster's whole-word
// names), learnt from the formatter once.
const std::map<std::string, std::uint16_t>& NamedWords(FlagFormatter format) {
  static std::map<FlagFormatter, std::map<std::string, std::uint16_t>> known;
  auto [entry, added] = known.try_emplace(format);
  if (added) {
    for (unsigned word = 0; word <= 0xFFFF; ++word) {
      const std::string name = format(static_cast<std::uint16_t>(word));
      if (name.empty() || name[0] == '$' || name.find(' ') != std::string::npos) continue;
      entry->second.try_emplace(name, static_cast<std::uint16_t>(word));
    }
  }
  return entry->second;
}

// A flag word typed by its names, " or " between them (numbers may stand
// among them); false when a part is neither.
bool ParseNamedWord(std::string_view typed, FlagFormatter format, std::int64_t& value) {
  const auto& words = NamedWords(format);
  value = 0;
  while (!typed.empty()) {
    const std::size_t or_at = typed.find(" or ");
    std::string_view part = typed.substr(0, or_at);
    typed = or_at == std::string_view::npos ? std::string_view() : typed.substr(or_at + 4);
    while (part.starts_with(' ')) part.remove_prefix(1);
    while (part.ends_with(' ')) part.remove_suffix(1);
    std::int64_t number = 0;
    if (const auto found = words.find(std::string(part)); found != words.end()) {
      value |= found->second;
    } else if (ParseInteger(part, number) && number >= 0 && number <= 0xFFFF) {
      value |= number;
    } else {
      return false;
    }
  }
  return true;
}

bool IsValidatorKind(const FieldInfo& field) {
  return field.meaning == FieldMeaning::kValidatorForm;
}

// The dialog's palette, as the drawing shows it.
std::string PaletteName(std::int64_t value) {
  return value == 0 ? "0 = blue" : value == 2 ? "2 = grey (none chosen)"
                                              : std::to_string(value) + " = cyan";
}

std::string ValidatorName(std::int64_t value) {
  for (const ValidatorChoice& choice : kValidatorChoices) {
    if (choice.value == value) return std::string(choice.name);
  }
  return std::to_string(value) + " (none)";
}


std::int64_t Lowest(const FieldInfo& field) {
  return field.storedSigned ? -(std::int64_t{1} << (field.bits - 1)) : 0;
}
std::int64_t Highest(const FieldInfo& field) {
  return field.storedSigned ? (std::int64_t{1} << (field.bits - 1)) - 1
                            : (std::int64_t{1} << field.bits) - 1;
}

}  // namespace

std::vector<const FieldInfo*> FormFieldsOf(const ScriptItem& item) {
  std::vector<const FieldInfo*> fields;
  for (const FieldInfo& field : kCommonFields) fields.push_back(&field);
  const std::uint8_t validator =
      item.kind == kInputLineKind ? item.As<InputLineFields>().validatorKind : 0;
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
    case FieldToken::kQuoted:
      return ShownText(field.text(item).View());
    case FieldToken::kTextList: {
      std::string shown;
      for (const StoredText text : field.list(item)) {
        if (!shown.empty()) shown += " | ";
        shown += ShownText(text.View());
      }
      return shown;
    }
    case FieldToken::kNumber:
      break;
  }
  const std::int64_t value = field.number(item);
  if (IsValidatorKind(field)) return ValidatorName(value);
  if (field.meaning == FieldMeaning::kPalette) return PaletteName(value);
  if (const FlagFormatter format = FormatterOf(field)) {
    const std::string names = format(static_cast<std::uint16_t>(value));
    if (!names.empty()) return std::to_string(value) + " = " + names;
  }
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
  if (IsValidatorKind(field)) {
    for (const ValidatorChoice& choice : kValidatorChoices) {
      if (typed == choice.name) {
        field.setNumber(item, choice.value);
        return {};
      }
    }
  }
  // A word shown with its names is taken back by its number.
  const std::size_t equals = typed.find(" = ");
  if (field.meaning != FieldMeaning::kValue && equals != std::string_view::npos) {
    typed = typed.substr(0, equals);
  }
  const FlagFormatter format = FormatterOf(field);
  if (!ParseInteger(typed, value) && !(format && ParseNamedWord(typed, format, value))) {
    if (IsValidatorKind(field)) return "picture, range, char set, args or none";
    return format ? "a whole number or the names of its bits, \" or \" between them"
                  : "a whole number is needed";
  }
  if (value < Lowest(field) || value > Highest(field)) {
    return "the number must lie from " + std::to_string(Lowest(field)) + " to " +
           std::to_string(Highest(field));
  }
  field.setNumber(item, value);
  return {};
}

std::vector<std::string> SplitItemTexts(std::string_view typed, std::string& error) {
  std::vector<std::string> texts;
  error.clear();
  if (typed.empty()) return texts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = typed.find('|', start);
    std::string_view part = typed.substr(start, end == std::string_view::npos ? end : end - start);
    while (part.starts_with(' ')) part.remove_prefix(1);
    while (part.ends_with(' ')) part.remove_suffix(1);
    texts.push_back(ScriptBytesOf(part, error));
    if (!error.empty()) return {};
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return texts;
}

std::string ScriptBytesOf(std::string_view typed, std::string& error) {
  static const std::map<char32_t, unsigned char> bytesOfGlyphs = [] {
    std::map<char32_t, unsigned char> map;
    // Downwards, so a glyph two bytes share (the blank) gets the lower one.
    for (int code = 255; code >= 1; --code) {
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
