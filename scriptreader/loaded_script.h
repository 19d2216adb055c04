// Everything a script load produces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/stored_text.h"
#include "scriptreader/item_list.h"
#include "scriptreader/script_item.h"

namespace dlg {

// The first line of every script, alone on it.
inline constexpr std::string_view kScriptHeader = "SCRIPT1";

inline constexpr std::size_t kUnsupportedListMax = 50;
// The end marker a new script is given.
inline constexpr std::int32_t kEndMarker = -1;

// Owns every item and text until the end of the run; the list refers to the
// store, so a loaded script stays where it was made.
struct LoadedScript {
  LoadedScript() = default;
  LoadedScript(const LoadedScript&) = delete;
  LoadedScript& operator=(const LoadedScript&) = delete;

  TextStore texts;
  // The text and number before the dialog, which nothing reads; kept so
  // that a script saved again holds them.
  StoredText leadingText;
  std::int32_t leadingNumber = 0;
  ScriptItem dialogItem;
  ItemList controlItems{texts};
  std::string unsupportedList;  // at most kUnsupportedListMax characters
  // The number that ended the list of controls, as read.
  std::int32_t endMarker = kEndMarker;
  // Every byte behind the end marker's last digit, as the file holds it,
  // when the load was asked to keep them (LoadOptions); a script saved
  // without them ends its marker with CR LF.
  std::optional<std::string> trailingBytes;
};

}  // namespace dlg
