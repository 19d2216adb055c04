/*
 * Keeps a cursor over rows made of the dialog and then its controls, and turns keys and clicks
 * into selections in the editor. Moving the cursor or searching leaves the selection alone;
 * choosing, marking and clicking change it. Since the document can change between calls, the row
 * is clamped to its present size before it is turned into an item. A key is tried as an action of
 * the list, then as search text, then as an action of the surface.
 */
#include "dlgedit/object_list.h"

#include <optional>

#include "common/text_case.h"
#include "dlgedit/key_table.h"
#include "dlgedit/property_fields.h"
#include "dlgedit/utf8_text.h"
#include "screen/dialog_drawing.h"
#include "screen/dos_glyphs.h"

namespace dlg {
namespace {

std::size_t Rows(const Editor& editor) { return editor.Doc().Size() + 1; }

// Row 0 is the dialog, so control 4 stands on row 5; the lists of controls count from 0.
std::size_t ItemAt(std::size_t row) { return row == 0 ? kDialogIndex : row - 1; }

}  // namespace

void ObjectList::Open(const Editor& editor) {
  const Selection& selected = editor.Selected();
  cursor_.Set(selected.IsDialog() ? 0 : selected.controls.back() + 1, Rows(editor));
  search_.clear();
}

std::size_t ObjectList::Row(const Editor& editor) {
  cursor_.Set(cursor_.Row(), Rows(editor));
  return cursor_.Row();
}

void ObjectList::Wheel(int notches, const Editor& editor) { cursor_.Wheel(notches, Rows(editor)); }

void ObjectList::Click(std::size_t row, bool shift, Editor& editor) {
  cursor_.Set(row, Rows(editor));
  const std::size_t item = ItemAt(cursor_.Row());
  // The dialog cannot be toggled into a set of controls, so a click on it with Shift selects it
  // alone.
  if (shift && item != kDialogIndex) {
    Selection more = editor.Selected();
    more.Toggle(item);
    editor.Select(more);
  } else {
    editor.Select(item == kDialogIndex ? Selection{} : Selection{{item}});
  }
}

ObjectList::Outcome ObjectList::Key(const dlg::Key& key, Editor& editor, int page,
                                    std::string& status) {
  const std::size_t count = Rows(editor);
  const std::optional<EditAction> own = ActionOfKey(key, KeyPlace::kObjects);
  const bool typing = key.IsText() && key.character != U' ';
  const bool erasing = own == EditAction::kEraseCharacter;
  // Any key but a typed character or an erasure ends the search, so typing after an arrow starts a
  // new name.
  if (!typing && !erasing) search_.clear();
  // kGoBack stands in for "no action here": it has no case below, so such a key reaches the search
  // and the surface's keys.
  switch (own.value_or(EditAction::kGoBack)) {
    case EditAction::kLineDown: cursor_.LineDown(count); return Outcome::kStay;
    case EditAction::kLineUp: cursor_.LineUp(count); return Outcome::kStay;
    case EditAction::kScreenDown: cursor_.ScreenDown(count, page); return Outcome::kStay;
    case EditAction::kScreenUp: cursor_.ScreenUp(count, page); return Outcome::kStay;
    case EditAction::kToTop: cursor_.ToTop(); return Outcome::kStay;
    case EditAction::kToBottom: cursor_.ToEnd(count); return Outcome::kStay;
    case EditAction::kChoose: {
      const std::size_t item = ItemAt(Row(editor));
      editor.Select(item == kDialogIndex ? Selection{} : Selection{{item}});
      return Outcome::kClose;
    }
    case EditAction::kMark: {
      const std::size_t item = ItemAt(Row(editor));
      if (item == kDialogIndex) return Outcome::kStay;
      Selection changed = editor.Selected();
      changed.Toggle(item);
      editor.Select(changed);
      return Outcome::kStay;
    }
    case EditAction::kClose: return Outcome::kClose;
    default: break;
  }
  if (typing || erasing) {
    if (typing) {
      AppendUtf8(search_, key.character);
    } else if (!search_.empty()) {
      // Decoded first, so that erasing takes a whole character and not one byte of its UTF-8 form.
      std::u32string text = DecodeUtf8(search_);
      text.pop_back();
      search_.clear();
      for (const char32_t c : text) AppendUtf8(search_, c);
    }
    Find(editor, status);
    return Outcome::kStay;
  }
  // The key that stands for the object list on the surface closes it here; a key with no action at
  // all is swallowed.
  if (ActionOfKey(key) == EditAction::kObjectList) return Outcome::kClose;
  return ActionOfKey(key) ? Outcome::kPassOn : Outcome::kStay;
}

// The first control, from the top, whose variable name begins with what was
// typed (in either case), else the first whose name or kind holds it.
void ObjectList::Find(const Editor& editor, std::string& status) {
  const std::string wanted = UpperCased(search_);
  if (wanted.empty()) return;
  const Document& document = editor.Doc();
  // Only a fallback: a name that begins with the text wins even further down. With controls "xOK"
  // and "OKButton", typing "ok" remembers the first but puts the cursor on row 2, the second.
  std::optional<std::size_t> holding;
  for (std::size_t i = 0; i < document.Size(); ++i) {
    const ScriptItem& control = document.Control(i);
    const std::string name = UpperCased(ShownText(control.varName.View()));
    if (name.starts_with(wanted)) {
      cursor_.Set(i + 1, Rows(editor));
      return;
    }
    if (!holding && (name.find(wanted) != std::string::npos ||
                     UpperCased(KindName(control.kind)).find(wanted) != std::string::npos)) {
      holding = i;
    }
  }
  if (holding)
    cursor_.Set(*holding + 1, Rows(editor));
  else
    status = "No control's name holds " + search_ + ".";
}

}  // namespace dlg
