// Everything a script load produces.
#pragma once

#include <cstddef>
#include <string>

#include "common/stored_text.h"
#include "scriptreader/item_list.h"
#include "scriptreader/script_item.h"

namespace dlg {

inline constexpr std::size_t kUnsupportedListMax = 50;

// Owns every item and text until the end of the run; the list refers to the
// store, so a loaded script stays where it was made.
struct LoadedScript {
  LoadedScript() = default;
  LoadedScript(const LoadedScript&) = delete;
  LoadedScript& operator=(const LoadedScript&) = delete;

  TextStore texts;
  ScriptItem dialogItem;
  ItemList controlItems{texts};
  std::string unsupportedList;  // at most kUnsupportedListMax characters
};

}  // namespace dlg
