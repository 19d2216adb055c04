// The generated source as the editor shows it (F4): made in memory once
// for each state of the document, its lines kept as places in that one
// text and put into the display's glyphs only when they are drawn.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_output.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

class SourcePreview {
 public:
  // True when what is held was made for the document at `version`.
  bool Holds(unsigned long version) const { return made_ && version_ == version; }
  // Makes the source of `script`, the document at `version`.
  void Make(const LoadedScript& script, unsigned long version);
  // Another document: what is held no longer tells its versions apart.
  void Forget() { made_ = false; }

  std::size_t LineCount() const { return lines_.size(); }
  // Line `index` as the generator wrote it, in the display's character
  // set, without its line end.
  std::string_view Line(std::size_t index) const;
  // The same in UTF-8, the glyphs the screen shows for its bytes.
  std::string ShownLine(std::size_t index) const;

 private:
  struct Place {
    std::size_t start;
    std::size_t length;
  };
  std::optional<TextOutput> source_;
  std::vector<Place> lines_;
  unsigned long version_ = 0;
  bool made_ = false;
};

}  // namespace dlg
