// The golden scripts beside their expected sources (golden/NAME.scp and
// golden/NAME.src), found in their folder, so a pair added there runs; and
// what a run on each must end with.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dlgtest {

struct GoldenFixture {
  std::string name;           // golden/<name>.scp and golden/<name>.src
  int exitCode = 0;           // 1 when the script holds kinds the library lacks
  bool designerSaved = true;  // consistent names: the source must compile
};

// Test names and failure messages show the fixture by its name.
inline void PrintTo(const GoldenFixture& fixture, std::ostream* out) { *out << fixture.name; }

// The fixtures that end otherwise than a plain script does (exit 0, a source
// that compiles). The rest of the folder needs no entry; among those:
// buttons_and_option_button (a button with a stray data field name, flags
// with no named bit, an options word changing a bit without a name),
// clusters (clusters without items among them), memo_without_data_field (a
// memo passing Control1 though it has no data field) and dialog_properties
// (options, event mask and window flags clearing and setting unnamed bits).
struct GoldenException {
  std::string_view name;
  int exitCode;
  bool designerSaved;
};
inline constexpr std::array<GoldenException, 3> kGoldenExceptions = {{
    {"static_texts", 1, true},
    {"numeric_control", 1, true},
    // Names cut at their limits, duplicate variables, bounds at the ends of
    // their range and a scroll bar of the option-button class (its OptionRec
    // field): exact text, but no program a compiler accepts.
    {"long_names_and_extreme_bounds", 0, false},
}};

inline const std::filesystem::path kGoldenFolder = std::filesystem::path(TEST_DATA_DIR) / "golden";

// Every golden script of the folder, in name order, with what its run ends
// with (GoldenFolder's test holds the pairs and the exceptions to the folder).
inline std::vector<GoldenFixture> GoldenFixtures() {
  std::vector<GoldenFixture> fixtures;
  for (const auto& entry : std::filesystem::directory_iterator(kGoldenFolder)) {
    if (entry.path().extension() != ".scp") continue;
    GoldenFixture fixture;
    fixture.name = entry.path().stem().string();
    for (const GoldenException& exception : kGoldenExceptions) {
      if (exception.name == fixture.name) {
        fixture.exitCode = exception.exitCode;
        fixture.designerSaved = exception.designerSaved;
      }
    }
    fixtures.push_back(fixture);
  }
  std::sort(fixtures.begin(), fixtures.end(),
            [](const GoldenFixture& a, const GoldenFixture& b) { return a.name < b.name; });
  return fixtures;
}

}  // namespace dlgtest
