// The object list when it has the keys (F6): a cursor of its own over the
// dialog and its controls (thousands of them: by the line, the screen, the
// ends, the wheel), a name typed to find a control, Enter to select the one
// under the cursor alone and Space to add it to the selection or take it
// out.
#pragma once

#include <cstddef>
#include <string>

#include "designer/editor.h"
#include "dlgedit/key.h"
#include "dlgedit/list_cursor.h"

namespace dlg {

class ObjectList {
 public:
  enum class Outcome {
    kStay,    // the list keeps the keys
    kClose,   // back to the surface
    kPassOn,  // a key of the surface's: it acts there
  };

  // The cursor on the selected item (the last picked).
  void Open(const Editor& editor);
  // `page` rows make one screen; `status` gets what the status line says.
  Outcome Key(const Key& key, Editor& editor, int page, std::string& status);
  // The wheel moves the cursor three rows a turn.
  void Wheel(int notches, const Editor& editor);
  // A click on `row`: selects it, with Shift adds or takes it out.
  void Click(std::size_t row, bool shift, Editor& editor);

  // 0 the dialog, k the control k - 1; kept inside the list as it changes.
  std::size_t Row(const Editor& editor);
  const std::string& Search() const { return search_; }

 private:
  void Find(const Editor& editor, std::string& status);

  ListCursor cursor_;
  std::string search_;
};

}  // namespace dlg
