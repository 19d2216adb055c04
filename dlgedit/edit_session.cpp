/*
 * Turns terminal events into changes of a dialog document and gathers what the screen shows of it.
 * RunSession draws, waits for an event and passes it to Handle, which sends it to an open
 * question, the trial, the property panel or the place that has the focus. Keys become an
 * EditAction, which Perform carries out on the editor, the file flow or the view. Refresh copies
 * the present state into view_, which DrawSession reads with the document. Controls are known by
 * index, so code that keeps an index must allow for reordering and deletion.
 */
#include "dlgedit/edit_session.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "designer/control_defaults.h"
#include "dlgedit/property_fields.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// A kind can start a link when it has a field for another control's name, which Link fills in.
bool CanLink(ItemKind kind) { return NamingField(kind) != nullptr; }

}  // namespace

EditSession::EditSession(std::string fileName, Editor editor, DiskStamp stamp, ScriptSaver saver,
                         RescueWriter rescueWriter)
    : editor_(std::move(editor)),
      flow_(*this, view_.status, std::move(fileName), stamp, std::move(saver),
            std::move(rescueWriter)) {
  // A dialog at the screen's corner has its handles before it: the surface
  // starts from them, so that the mouse reaches them.
  const ScriptItem& dialog = editor_.Doc().Dialog();
  // A dialog at left 0 starts the surface at -1, the column of its handles; one at left 5 gives
  // min(0, 4), so the surface starts at 0.
  view_.surfaceX = std::min(0, dialog.left - 1);
  view_.surfaceY = std::min(0, dialog.top - 1);
  Refresh();
}

// Built on first use and again once the document's version has moved on. The rebuild replaces the
// object, so a reference from an earlier call must not be kept across an edit.
const LoadedScript& EditSession::Script() {
  if (!script_ || scriptVersion_ != editor_.Doc().Version()) {
    script_ = std::make_unique<LoadedScript>();
    editor_.Doc().WriteTo(*script_);
    scriptVersion_ = editor_.Doc().Version();
  }
  return *script_;
}

// Called from Handle and again from Draw, often with nothing changed between. The panel follows
// the editor before its hint is read, so the hint fits the present selection.
void EditSession::Refresh() {
  view_.fileName = flow_.FileName();
  panel_.Follow(editor_);
  switch (view_.focus) {
    case Focus::kProperties: view_.keysHint = panel_.Hint(); break;
    case Focus::kWidgetBox: view_.keysHint = StatusKeys(KeyPlace::kWidgetBox); break;
    case Focus::kHelp:
    case Focus::kSource: view_.keysHint = StatusKeys(KeyPlace::kList); break;
    case Focus::kProblems: view_.keysHint = StatusKeys(KeyPlace::kProblems); break;
    case Focus::kObjects: view_.keysHint = StatusKeys(KeyPlace::kObjects); break;
    case Focus::kFormatMenu: view_.keysHint = StatusKeys(KeyPlace::kFormatMenu); break;
    case Focus::kSurface:
      view_.keysHint =
          StatusKeys(view_.mode == EditMode::kNormal ? KeyPlace::kSurface : KeyPlace::kMode);
      break;
  }
  view_.selection = editor_.Selected();
  view_.modified = Modified();
  view_.problems = &editor_.Problems();
  view_.problemRow = problems_.Row(view_.problems->size());
  view_.objectRow = objects_.Row(editor_);
  view_.objectSearch = objects_.Search();
  view_.sizeMode = layoutKeys_.SizeMode();
  view_.keeping = keeping_;
  view_.cursor = cursor_;
  const std::optional<CellRect> lasso = drag_.Lasso();
  view_.lasso = lasso.has_value();
  if (lasso) {
    view_.lassoLeft = lasso->left;
    view_.lassoTop = lasso->top;
    view_.lassoRight = lasso->right;
    view_.lassoBottom = lasso->bottom;
  }
  // Made only while shown, and again only after a change.
  if (view_.focus == Focus::kSource && !source_.Holds(editor_.Doc().Version())) {
    source_.Make(Script(), editor_.Doc().Version());
  }
  view_.source = &source_;
  FollowSource();
}

// The calls are layers: the session first, the panel over it, the trial last. The panel is left
// out while the widget box or the format menu has the focus.
void EditSession::Draw(TermGrid& grid) {
  Refresh();
  DrawSession(editor_.Doc(), view_, grid);
  const PanelLayout layout = LayOutPanels(grid.Columns(), grid.Rows());
  if (layout.fits && view_.focus != Focus::kWidgetBox && view_.focus != Focus::kFormatMenu) {
    panel_.Draw(layout.properties, view_.focus == Focus::kProperties, grid);
  }
  if (try_ && layout.fits) DrawTrial(layout, grid);
}

// The order of the tests is the precedence. For keys, an open question comes before the trial,
// then the test for a screen too small, then the focus. Mouse events the panel does not take go to
// the trial while it runs, else to HandleMouse; an open question or too small a screen drops them.
void EditSession::Handle(const InputEvent& event, ScreenSize size) {
  const PanelLayout layout = LayOutPanels(size.columns, size.rows);
  lastLayout_ = layout;
  if (event.kind == EventKind::kResize) {
    // The next picture has the new size; the surface shows what it can.
    FitView(layout, false);
    return;
  }
  panel_.SetArea(layout.properties);
  // Uses the same conditions as Draw, and no open question, so that a click cannot change fields
  // that are not on the screen.
  const bool panelShown = layout.fits && !flow_.Asking() && view_.focus != Focus::kWidgetBox &&
                          view_.focus != Focus::kFormatMenu;
  if (event.kind == EventKind::kPaste) {
    if (panelShown && view_.focus == Focus::kProperties) {
      HandlePanelReply(panel_.HandlePaste(event.text, editor_));
    } else if (flow_.Asking()) {
      flow_.Paste(event.text);
    } else if (layout.fits && !try_ && view_.focus == Focus::kSurface) {
      PasteScriptText(event.text);
    }
  } else if ((event.kind == EventKind::kWheelUp || event.kind == EventKind::kWheelDown) &&
             panelShown && layout.properties.Contains(event.x, event.y)) {
    panel_.Scroll(event.kind == EventKind::kWheelUp ? -3 : 3);
  } else if (event.kind == EventKind::kPress && panelShown &&
             layout.properties.Contains(event.x, event.y)) {
    // A click in the panel moves the focus there and picks what it is on.
    view_.focus = Focus::kProperties;
    HandlePanelReply(panel_.HandlePress(event.x, event.y, editor_));
  } else if (event.kind == EventKind::kKey) {
    if (flow_.Asking()) {
      flow_.Answer(event.key);
    } else if (try_) {
      HandleTryKey(event.key);
    } else if (!layout.fits) {
      // Too small to show anything: only quitting still works.
      if (event.key == Key::Char(U'q', kControl)) Perform(EditAction::kQuit);
    } else {
      HandleKey(event.key, layout);
    }
  } else if (layout.fits && !flow_.Asking() && try_) {
    if (event.kind == EventKind::kPress) {
      // The cell is made relative to the dialog, then to the control found there: dialog column 12
      // on a control with left 10 is its column 2.
      const auto [column, row] = DialogCell(event.x, event.y, layout);
      if (const std::optional<std::size_t> control = ControlAt(column, row)) {
        const ScriptItem& item = editor_.Doc().Control(*control);
        try_->Click(*control, column - item.left, row - item.top);
        view_.status = try_->Message().empty() ? view_.status : try_->Message();
      }
    }
  } else if (layout.fits && !flow_.Asking()) {
    HandleMouse(event, layout);
  }
  Refresh();
  // After a wheel turn the view is not brought back to the selection, or scrolling away would be
  // undone by the same event.
  const bool wheel = event.kind == EventKind::kWheelUp || event.kind == EventKind::kWheelDown;
  if (layout.fits && !wheel) FollowSelection(layout);
}

void EditSession::HandleKey(const Key& key, const PanelLayout& layout) {
  switch (view_.focus) {
    case Focus::kProperties: HandlePanelReply(panel_.HandleKey(key, editor_)); return;
    case Focus::kWidgetBox: HandleWidgetKey(key); return;
    case Focus::kHelp:
    case Focus::kSource: HandleListKey(key, layout); return;
    case Focus::kProblems: HandleProblemsKey(key, layout); return;
    case Focus::kObjects: HandleObjectsKey(key, layout); return;
    case Focus::kFormatMenu: HandleFormatKey(key); return;
    case Focus::kSurface: break;
  }
  // The modes act on the last selected control, so back() needs a selection that is not the
  // dialog. Keys that are no pick fall through to their ordinary action, which lets the user move
  // to the next control without leaving the mode.
  if (view_.mode != EditMode::kNormal && !editor_.Selected().IsDialog()) {
    const std::size_t control = editor_.Selected().controls.back();
    const std::optional<EditAction> pick = ActionOfKey(key, KeyPlace::kMode);
    if (pick == EditAction::kPick) {
      HandleModePick(control, false);
      return;
    }
    if (pick == EditAction::kStartAfter && view_.mode == EditMode::kTabOrder) {
      HandleModePick(control, true);
      return;
    }
  }
  if (const auto action = ActionOfKey(key)) Perform(*action, key);
}

// The status is cleared first, so a message seen afterwards belongs to this action. An action that
// HandleLayoutAction takes does not reach the switch.
void EditSession::Perform(EditAction action, const Key& key) {
  view_.status.clear();
  if (HandleLayoutAction(action, key)) return;
  switch (action) {
    case EditAction::kNextItem: editor_.SelectNext(); break;
    case EditAction::kPreviousItem: editor_.SelectPrevious(); break;
    case EditAction::kAdd:
      view_.focus = Focus::kWidgetBox;
      view_.widgetRow = 0;
      break;
    case EditAction::kDelete:
      if (!editor_.DeleteSelected()) view_.status = "The dialog itself cannot be deleted.";
      break;
    case EditAction::kProperties: view_.focus = Focus::kProperties; break;
    case EditAction::kUndo:
      if (!editor_.Undo()) view_.status = "Nothing to undo.";
      break;
    case EditAction::kRedo:
      if (!editor_.Redo()) view_.status = "Nothing to redo.";
      break;
    case EditAction::kCopy: Copy(); break;
    case EditAction::kPaste: PasteHere(); break;
    case EditAction::kDuplicate:
      if (!editor_.DuplicateSelected()) view_.status = "Select controls to duplicate.";
      break;
    case EditAction::kSelectAll: {
      Selection all;
      all.controls.resize(editor_.Doc().Size());
      std::iota(all.controls.begin(), all.controls.end(), std::size_t{0});
      editor_.Select(all);
      break;
    }
    case EditAction::kEarlier:
    case EditAction::kLater: {
      const Selection& selected = editor_.Selected();
      if (selected.controls.size() != 1) break;
      const std::size_t index = selected.controls[0];
      const bool earlier = action == EditAction::kEarlier;
      // The first control cannot go earlier nor the last one later: of three controls, index 2
      // stops because 2 + 1 >= 3. The test for 0 also keeps index - 1 from wrapping round.
      if (earlier ? index == 0 : index + 1 >= editor_.Doc().Size()) break;
      const std::size_t to = earlier ? index - 1 : index + 1;
      // The selection goes by index, so it has to be set to the new place; the old index now means
      // the neighbour.
      if (editor_.Reorder(index, to)) editor_.Select({{to}});
      break;
    }
    case EditAction::kSave: flow_.Save(false); break;
    case EditAction::kSaveAs: flow_.StartSaveAs(); break;
    case EditAction::kTryMode: StartTrying(); break;
    case EditAction::kRevert: flow_.Revert(); break;
    case EditAction::kQuit: flow_.Quit(); break;
    case EditAction::kHelp:
      view_.focus = Focus::kHelp;
      view_.scroll = 0;
      break;
    case EditAction::kTabOrderMode:
      // The same action starts and ends the mode. The count goes back to 0, so a new round does
      // not go on where an earlier one stopped.
      view_.mode = view_.mode == EditMode::kTabOrder ? EditMode::kNormal : EditMode::kTabOrder;
      view_.tabOrderNext = 0;
      if (view_.mode == EditMode::kTabOrder) {
        view_.status =
            "Pick the controls in their new order (Enter or click); s starts after "
            "the selected one. Esc ends.";
      }
      break;
    case EditAction::kLinkMode: {
      const Selection& selected = editor_.Selected();
      if (view_.mode == EditMode::kLinks) {
        view_.mode = EditMode::kNormal;
      } else if (selected.controls.size() == 1 &&
                 CanLink(editor_.Doc().Control(selected.controls[0]).kind)) {
        view_.mode = EditMode::kLinks;
        // Kept apart from the selection, which moves away while the user goes to the target.
        linkFrom_ = selected.controls[0];
        view_.status = "Pick the control it names (Enter or click). Esc ends.";
      } else {
        view_.status = "Link mode: select one label, history or list box first.";
      }
      break;
    }
    case EditAction::kSource:
      view_.focus = view_.focus == Focus::kSource ? Focus::kSurface : Focus::kSource;
      view_.scroll = 0;
      break;
    case EditAction::kProblems: view_.focus = Focus::kProblems; break;
    case EditAction::kLeaveMode:
      view_.mode = EditMode::kNormal;
      view_.focus = Focus::kSurface;
      break;
    case EditAction::kMoveLeft:
    case EditAction::kMoveRight:
    case EditAction::kMoveUp:
    case EditAction::kMoveDown:
    case EditAction::kGrowLeft:
    case EditAction::kGrowRight:
    case EditAction::kGrowUp:
    case EditAction::kGrowDown:
    case EditAction::kAlignLeft:
    case EditAction::kAlignRight:
    case EditAction::kAlignTop:
    case EditAction::kAlignBottom:
    case EditAction::kSameWidth:
    case EditAction::kSameHeight:
    case EditAction::kStepLeft:
    case EditAction::kStepRight:
    case EditAction::kStepUp:
    case EditAction::kStepDown:
    case EditAction::kCount:
    case EditAction::kSnap:
    case EditAction::kSizeMode:
    case EditAction::kFormatMenu:
    case EditAction::kObjectList:
    case EditAction::kMark:
    case EditAction::kCentreView:
    case EditAction::kNextProblem:
      // Named one by one with no default, so a compiler that checks enum switches can warn when a
      // new action has no case.
      break;  // the layout's keys: HandleLayoutAction (session_layout.cpp)
    case EditAction::kPick:
    case EditAction::kStartAfter:
    case EditAction::kLineDown:
    case EditAction::kLineUp:
    case EditAction::kScreenDown:
    case EditAction::kScreenUp:
    case EditAction::kToTop:
    case EditAction::kChoose:
    case EditAction::kClose:
    case EditAction::kToBottom:
    case EditAction::kSetValue:
    case EditAction::kCancelValue:
    case EditAction::kEraseCharacter:
    case EditAction::kCursorLeft:
    case EditAction::kCursorRight:
    case EditAction::kCursorHome:
    case EditAction::kCursorEnd:
    case EditAction::kWordLeft:
    case EditAction::kWordRight:
    case EditAction::kEraseForward:
    case EditAction::kEraseToStart:
    case EditAction::kEraseToEnd:
    case EditAction::kToggle:
    case EditAction::kAddRow:
    case EditAction::kRemoveRow:
    case EditAction::kRowUp:
    case EditAction::kRowDown:
    case EditAction::kYes:
    case EditAction::kNo:
    case EditAction::kGoBack: break;  // keys of the other places, handled there
  }
}

// The panel's answer: a message, the focus back on the surface, or a key it
// does not take done as on the surface. Moving the selection, undoing,
// copying, saving and quitting leave the focus in the panel, which follows;
// the keys that open another place go there, the trial too. The keys that move, resize or
// delete the selection work on the surface only: in the panel Left, Right or
// Del pressed to change a value must not change the dialog.
void EditSession::HandlePanelReply(PropertyPanel::Reply reply) {
  view_.status = std::move(reply.status);
  if (reply.leave) view_.focus = Focus::kSurface;
  if (!reply.surfaceAction) return;
  switch (*reply.surfaceAction) {
    case EditAction::kNextItem:
    case EditAction::kPreviousItem:
    case EditAction::kUndo:
    case EditAction::kRedo:
    case EditAction::kCopy:
    case EditAction::kPaste:
    case EditAction::kDuplicate:
    case EditAction::kSelectAll:
    case EditAction::kSave:
    case EditAction::kQuit: break;
    case EditAction::kAdd:
    case EditAction::kHelp:
    case EditAction::kTabOrderMode:
    case EditAction::kLinkMode:
    case EditAction::kSource:
    // Adding, help, source and problems get their focus in Perform, but the two modes leave it
    // alone, and HandleKey reads their pick keys only when the surface has it.
    case EditAction::kProblems: view_.focus = Focus::kSurface; break;
    case EditAction::kTryMode:            // the trial,
    case EditAction::kObjectList:         // the object list and
    case EditAction::kFormatMenu: break;  // the format menu take the focus themselves
    // Returns before Perform, which would carry the key out and clear this message.
    default: view_.status = "That key works on the surface: Esc goes there."; return;
  }
  Perform(*reply.surfaceAction);
}

// In tab order mode the controls before tabOrderNext have their places, and picking one of them
// again moves nothing. With A B C D and 0, picking C gives C A B D and 1, then B gives C B A D and
// 2, then D gives C B D A and 3, where the mode ends with A last.
void EditSession::HandleModePick(std::size_t control, bool startAfter) {
  if (view_.mode == EditMode::kLinks) {
    Link(control);
    return;
  }
  if (startAfter) {
    // Leaves the order up to this control as it is: after index 1, the next pick goes to place 2.
    view_.tabOrderNext = control + 1;
  } else if (control >= view_.tabOrderNext) {
    editor_.Reorder(control, view_.tabOrderNext);
    ++view_.tabOrderNext;
  }
  // The last control left has its place without being picked.
  if (view_.tabOrderNext + 1 >= editor_.Doc().Size()) {
    view_.mode = EditMode::kNormal;
    view_.status = "Tab order set.";
  }
}

void EditSession::Link(std::size_t target) {
  // The index was kept when the mode began, so it is tested against the present size in case
  // controls were deleted since. Picking the linking control itself leaves the mode on.
  if (linkFrom_ >= editor_.Doc().Size() || target == linkFrom_) return;
  ScriptItem item = editor_.Doc().Control(linkFrom_);
  const StoredText name = scratch_.Store(editor_.Doc().Control(target).varName.View());
  const FieldInfo* field = NamingField(item.kind);
  if (field == nullptr) return;
  field->setText(item, name);
  // The field was set on a copy, so the document gets the finished item in one change.
  editor_.SetItem(linkFrom_, item);
  editor_.Select({{linkFrom_}});
  view_.mode = EditMode::kNormal;
  view_.status = "Linked to " + std::string(name.View()) + ".";
}

void EditSession::HandleListKey(const Key& key, const PanelLayout& layout) {
  // One line less than the lines shown, so a line stays in sight: a surface 20 high shows 19 and
  // moves by 18.
  const int page = std::max(1, layout.surface.Height() - 2);
  const std::optional<EditAction> own = ActionOfKey(key, KeyPlace::kList);
  if (own == EditAction::kLineDown)
    view_.scroll += 1;
  else if (own == EditAction::kLineUp)
    view_.scroll -= 1;
  else if (own == EditAction::kScreenDown)
    view_.scroll += page;
  else if (own == EditAction::kScreenUp)
    view_.scroll -= page;
  else if (own == EditAction::kToTop)
    view_.scroll = 0;
  else if (own == EditAction::kToBottom)
    view_.scroll = std::numeric_limits<int>::max() / 2;
  else if (own == EditAction::kClose)
    view_.focus = Focus::kSurface;
  else if (const auto action = ActionOfKey(key);
           view_.focus == Focus::kSource &&
           (action == EditAction::kNextItem || action == EditAction::kPreviousItem)) {
    // The source stays and follows the selection.
    Perform(*action, key);
  } else if (action) {
    // The keys that are no scrolling act as on the surface; the key that
    // opened the list closes it.
    const Focus shown = view_.focus;
    view_.focus = Focus::kSurface;
    // The focus is already back on the surface, so performing the source key here would open the
    // source again instead of closing it. The source key pressed in the help is no opener and goes
    // on to open the source.
    const bool opener = (action == EditAction::kHelp && shown == Focus::kHelp) ||
                        (action == EditAction::kSource && shown == Focus::kSource);
    if (!opener) Perform(*action, key);
    return;
  }
  const int lines = view_.focus == Focus::kHelp ? static_cast<int>(HelpLines().size())
                                                : static_cast<int>(source_.LineCount());
  // The last screen is a full one: no scrolling past the end into blanks.
  const int shown = std::max(1, layout.surface.Height() - 1);
  // 50 lines with 19 shown stop at 31, and fewer lines than fit give 0. This also cuts the very
  // large value of kToBottom down to the last screen.
  view_.scroll = std::clamp(view_.scroll, 0, std::max(0, lines - shown));
}

void EditSession::HandleWidgetKey(const Key& key) {
  const std::size_t count = WidgetNames().size();
  // Keys the box does not know are ignored. The steps wrap round, and count is added before 1 is
  // taken off because the numbers are unsigned: with 5 rows, up from row 0 gives (0 + 5 - 1) % 5 =
  // 4.
  const std::optional<EditAction> own = ActionOfKey(key, KeyPlace::kWidgetBox);
  if (own == EditAction::kLineDown)
    view_.widgetRow = (view_.widgetRow + 1) % count;
  else if (own == EditAction::kLineUp)
    view_.widgetRow = (view_.widgetRow + count - 1) % count;
  else if (own == EditAction::kClose)
    view_.focus = Focus::kSurface;
  else if (own == EditAction::kChoose) {
    // The row was wrapped by the number of names but picks a kind, so both lists must have the
    // same order and length.
    const ItemKind kind = WidgetKinds()[view_.widgetRow];
    const auto [column, row] = NewControlPlace(kind);
    editor_.Add(kind, column, row);
    view_.focus = Focus::kSurface;
  }
}

// With the dialog selected this is a fixed cell near its corner, else the place below the last
// selected control: left 5 and bottom 8 give {5, 8}.
std::pair<int, int> EditSession::InsertionPoint() const {
  const Selection& selected = editor_.Selected();
  if (selected.IsDialog()) return {2, 2};
  const ScriptItem& last = editor_.Doc().Control(selected.controls.back());
  return {last.left, last.bottom};
}

// True when the session finished, false when the interface has no more events; Edit answers false
// by keeping unsaved changes in the rescue file.
bool RunSession(EditSession& session, UserInterface& ui) {
  TermGrid grid;
  // The first picture shows as much of the dialog as a resize to the
  // terminal's size would: a dialog that fits beside the panels is not
  // left cut by them.
  const ScreenSize first = ui.Size();
  session.Handle(InputEvent::Resize(first.columns, first.rows), first);
  while (!session.Finished()) {
    const ScreenSize size = ui.Size();
    grid.Resize(size.columns, size.rows);
    session.Draw(grid);
    ui.Draw(grid);
    ui.WakeBy(session.WakeAt());
    const std::optional<InputEvent> event = ui.NextEvent();
    if (!event) return false;
    // A wake carries no input and ends the wait so that Tick runs. Passed to Handle, it would
    // bring a scrolled view back to the selection.
    if (event->kind != EventKind::kWake) session.Handle(*event, ui.Size());
    if (auto copied = session.TakeTerminalClipboard()) ui.SetClipboard(*copied);
    session.Tick(ui.NowMs());
  }
  return true;
}

}  // namespace dlg
