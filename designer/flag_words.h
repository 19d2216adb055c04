// A flag word's value by the names the generated code gives its bits, for
// every tool that shows a field of the table of kinds: the designer's panel,
// the comparison of scripts.
#pragma once

#include <cstdint>
#include <string>

#include "generator/flag_format.h"
#include "scriptreader/kind_table.h"

namespace dlg {

// The names the generated code gives a flag word's values; null for a
// field that is no flag word.
const FlagTable* FlagTableOf(const FieldInfo& field);

// `value` of `field` as the generated code names it: the named bits " or "
// between them (a cluster's flags by their one name), the bits without a
// name after them as "$" and hexadecimal. Empty for a field that is no flag
// word, and for a word with nothing to name (options 0).
std::string FlagWordNames(const FieldInfo& field, std::int64_t value);

}  // namespace dlg
