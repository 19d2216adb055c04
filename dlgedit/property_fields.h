// The property panel's fields: every field of the item's kind from the table
// of kinds, each shown and set by its type. Numbers are checked against the
// width they are stored in, flag words show their named bits, the
// validator form reads as a choice, and texts take up to 255 characters of
// the display's character set, typed in Unicode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/stored_text.h"
#include "designer/flag_words.h"  // FlagTableOf, used with the fields
#include "generator/flag_format.h"
#include "scriptreader/kind_table.h"
#include "scriptreader/script_item.h"

namespace dlg {

// The fields of `item` in file order, those of validator forms it does not
// have left out.
std::vector<const FieldInfo*> FormFieldsOf(const ScriptItem& item);

// A value of a field whose values are a closed set, with its name.
struct FieldChoice {
  std::int64_t value;
  std::string name;
};
// The values to pick from (the validator form, the palette, a cluster's
// flags); empty for a field typed freely.
std::vector<FieldChoice> ChoicesOf(const FieldInfo& field);

// The field's value as the panel shows it; a cluster's item texts joined by
// " | ".
std::string ShowField(const FieldInfo& field, const ScriptItem& item);

// Sets a number or text field from `typed`: returns an empty text, or why
// it cannot be taken (the item is then unchanged). Texts go into `texts`.
std::string SetField(const FieldInfo& field, ScriptItem& item, std::string_view typed,
                     TextStore& texts);

// A typed Unicode text as script bytes in the display's character set; an
// empty result with `error` set when a character has no place in it, or
// the text is longer than 255 characters.
std::string ScriptBytesOf(std::string_view typed, std::string& error);

// Script bytes as the display shows them, in UTF-8.
std::string ShownText(std::string_view bytes);

}  // namespace dlg
