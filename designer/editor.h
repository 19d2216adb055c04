// The editing core of the dialog designer, with no terminal in it: the
// document, the selection, every edit as an undoable step, the clipboard,
// and the problems of the current state.
//
// Each edit acts on the selection (or on the item it names), is one undo
// step and returns false, recording nothing, when it would change nothing.
// Undo and redo go back and forth without limit and put the selection back
// as it was on each side of the step. A mouse drag is one step: call
// BeginGroup when the button goes down and EndGroup when it comes up.
//
//   Editor editor(loaded);            // or Editor() for a new dialog
//   editor.Select({{2}});             // the third control
//   editor.MoveSelected(2, 0);
//   editor.Undo();
//   if (editor.Modified()) ...;       // compared with the last MarkSaved
//   LoadedScript out; editor.Doc().WriteTo(out);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "designer/change.h"
#include "designer/document.h"
#include "designer/problems.h"
#include "designer/selection.h"
#include "screen/cell_rect.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

enum class Edge { kLeft, kRight, kTop, kBottom };

class Editor {
 public:
  // A new dialog without controls, the dialog selected.
  Editor();
  // The document of `script`, the dialog selected.
  explicit Editor(const LoadedScript& script);

  const Document& Doc() const { return document_; }
  const Selection& Selected() const { return selection_; }

  // Selection changes are no edits: they are not undone on their own.
  // Indices past the last control are dropped, and so are repeats.
  void Select(Selection selection);
  // Tab and Shift-Tab: the next or previous item in creation order, the
  // dialog standing before the first control and after the last.
  void SelectNext();
  void SelectPrevious();

  // Adds a control of `kind` (any but the dialog) at the end of the creation order,
  // its top left corner at `column`, `row` inside the dialog, and selects
  // it. Returns its index; kDialogIndex, adding nothing, for another kind.
  // A corner past the bounds' 16 bits is brought back within them. A new
  // label or history names the selected control where it can.
  std::size_t Add(ItemKind kind, int column, int row);
  // Deletes the selected controls and selects the dialog.
  bool DeleteSelected();
  // Moves the selected controls, or the dialog, by whole cells.
  bool MoveSelected(int dx, int dy);
  // Moves the right and bottom edges of each selected item.
  bool ResizeSelected(int dw, int dh);
  // Gives one item (a control index or kDialogIndex) new bounds.
  bool SetBounds(std::size_t index, CellRect bounds);
  // Sets one field of one item, named as the kind table names it
  // (scriptreader/kind_table.h: "title", "optionIds[2]", "left"). A text is
  // cut to 255 characters; a number must fit the field's stored width, read
  // signed or unsigned. Setting a cluster's itemCount gives it that many
  // item texts, the new ones empty. False, and nothing done, for a field
  // the item's kind has not, a value of the wrong sort, a number that does
  // not fit or a text no script can hold.
  bool SetField(std::size_t index, std::string_view name, std::string_view text);
  bool SetField(std::size_t index, std::string_view name, std::int64_t number);
  // Replaces one item whole with `item` (of the same kind), its texts
  // copied into the document: what a property form commits.
  bool SetItem(std::size_t index, const ScriptItem& item);
  // SetItem for a control whose variable may be renamed: every link of the
  // other controls that named the old name (in any letter case) names the
  // new one, in the same step, so the labels and histories stay joined.
  // Returns how many links followed, or -1 when nothing was set.
  int SetItemFollowingLinks(std::size_t index, const ScriptItem& item);
  // A cluster's item texts (at most 32768); itemCount follows their number.
  bool SetClusterItems(std::size_t index, const std::vector<std::string>& texts);

  // Creation order, which is also the tab order: the control at `from`
  // goes to `to`, the ones between shift by one.
  bool Reorder(std::size_t from, std::size_t to);
  // The whole order at once: `order[k]` is the index of the control that is
  // to come k-th. Must be a permutation of every index.
  bool SetOrder(const std::vector<std::size_t>& order);

  // Copies of the selected controls, one cell right and down (or as near
  // as the dialog's interior holds them), after the last control in creation order, with variable
  // and data-field names made unique (links among them follow); the copies are selected.
  bool DuplicateSelected();
  // The selected controls to the clipboard (no edit).
  void CopySelected();
  bool CanPaste() const { return !clipboard_.empty(); }
  // The clipboard's controls after the last control, their top left corner
  // at `column`, `row`, or as near it as keeps them inside the dialog's
  // interior (at its corner where they are larger), names made unique
  // (links among them follow); the pasted controls are selected.
  bool Paste(int column, int row);
  // The same for the controls of `script` (another session's copy, a pasted
  // script text); false when it has none.
  bool PasteScript(const LoadedScript& script, int column, int row);

  // For two or more selected controls: the edge of each to the primary
  // control's (the first selected), which stays where it is. The other
  // format commands are in designer/format_commands.h.
  bool Align(Edge edge);
  // The first selected control's width (height) to every other selected one.
  bool SameWidth();
  bool SameHeight();

  // Everything between the two calls is one step (they nest).
  void BeginGroup() { history_.BeginGroup(); }
  void EndGroup() { history_.EndGroup(); }

  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  bool Undo();
  bool Redo();

  // Changed since opened or last saved: undoing back to that state clears it.
  bool Modified() const { return history_.Modified(); }
  void MarkSaved() { history_.MarkClean(); }

  // The problems of the current state (designer/problems.h), brought up to
  // date from what changed since they were last asked for.
  const std::vector<Problem>& Problems() const;

 private:
  friend class EditStep;
  bool ReplaceEntry(std::size_t index, DocItem entry);
  bool IsItemIndex(std::size_t index) const {
    return index == kDialogIndex || index < document_.Size();
  }
  std::vector<DocItem> SelectedEntries() const;
  bool SameExtent(bool across);
  // Paste's work: `entries` after the last control, their top left corner
  // at `column`, `row` brought inside the interior.
  bool PasteEntries(const std::vector<DocItem>& entries, int column, int row);
  void AppendCopies(const std::vector<DocItem>& copies, int dx, int dy);

  Document document_;
  Selection selection_;
  History history_;
  std::vector<DocItem> clipboard_;
  mutable LiveProblems problems_;
};

}  // namespace dlg
