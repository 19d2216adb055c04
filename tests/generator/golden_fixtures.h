// The golden scripts beside their expected sources, and what a run on each
// must end with.
#pragma once

#include <array>
#include <ostream>
#include <string_view>

namespace dlgtest {

struct GoldenFixture {
  std::string_view name;  // golden/<name>.scp and golden/<name>.src
  int exitCode;           // 1 when the script holds kinds the library lacks
  bool designerSaved;     // consistent names: the source must compile
};

// Test names and failure messages show the fixture by its name.
inline void PrintTo(const GoldenFixture& fixture, std::ostream* out) { *out << fixture.name; }

inline constexpr std::array<GoldenFixture, 16> kGoldenFixtures = {{
    {"one_button_dialog", 0, true},
    {"dialog_without_controls", 0, true},
    {"dialog_with_input_line", 0, true},
    {"button_with_command_name", 0, true},
    {"input_line_with_range_validator", 0, true},
    // A button with a stray data field name, flags with no named bit, an
    // options word changing a bit without a name.
    {"buttons_and_option_button", 0, true},
    {"static_texts", 1, true},
    {"input_lines_with_validators", 0, true},
    {"labels_and_histories", 0, true},
    {"numeric_control", 1, true},
    // Clusters without items among them.
    {"clusters", 0, true},
    {"list_boxes_and_scroll_bars", 0, true},
    {"memos", 0, true},
    // A memo passing Control1 though it has no data field.
    {"memo_without_data_field", 0, true},
    // Options, event mask and window flags clearing and setting unnamed bits.
    {"dialog_properties", 0, true},
    // Names cut at their limits, duplicate variables, bounds at the ends of
    // their range and a scroll bar of the option-button class (its OptionRec
    // field): exact text, but no program a compiler accepts.
    {"long_names_and_extreme_bounds", 0, false},
}};

}  // namespace dlgtest
