// The index.html of a run over many inputs: one entry per input, in the
// order of the run, with its picture or the message it failed with.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dlg {

struct IndexEntry {
  std::string input;    // the input's name, as given or found
  std::string picture;  // the picture's file name in the index's directory; empty on failure
  bool isScript = false;
  std::string title;                  // a script's dialog title, as display-set bytes
  std::size_t controls = 0;           // a script's number of controls
  std::vector<std::string> messages;  // the failure, or the warnings of a drawn input
};

// The whole page, UTF-8; names and texts escaped, script texts shown
// through the display character set.
std::string PictureIndex(const std::vector<IndexEntry>& entries);

}  // namespace dlg
