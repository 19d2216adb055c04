/*
 * Draws the two scripts on a screen each and turns the differences of the dialog and its controls
 * into marks, then hands screens and marks to the SVG, PNG or page writer. DiffPicture picks the
 * form and calls DiffScreens, which pairs the cells the drawing returned with each control's index
 * in its own script. The comparison must come from the same two scripts, and options.files must
 * hold both names.
 */
#include "dlgdiff/diff_picture.h"

#include <unistd.h>

#include "common/terminal_text.h"
#include "dlgdiff/review_page.h"
#include "dlgdiff/script_input.h"
#include "screen/console_font.h"
#include "screen/dialog_drawing.h"

namespace dlg {
namespace {

// An index past the end gives a default rectangle, so both sides of a change can be looked up
// without asking whether the control is on that side.
CellRect DrawnAt(const std::vector<CellRect>& drawn, std::size_t index) {
  return index < drawn.size() ? drawn[index] : CellRect{};
}

std::string Lines(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& line : words) text += line + "\n";
  return text;
}

// Tells a move or resize from other changes by the field's name, so the text must stay the one the
// comparison writes.
bool BoundsChanged(const std::vector<FieldChange>& fields) {
  for (const FieldChange& field : fields) {
    if (field.field == "bounds") return true;
  }
  return false;
}

// Where the dialog lies on a screen.
CellRect DialogCells(const LoadedScript& script, const ScreenGrid& screen) {
  return BoundsOf(script.dialogItem).Intersect(screen.Whole());
}

}  // namespace

ChangeScreens DiffScreens(const LoadedScript& before, const LoadedScript& after,
                          const ScriptComparison& comparison, const DiffOptions& options,
                          bool withWords) {
  ChangeScreens screens;
  // Drawing comes first because it fills the screens whose extent DialogCells reads below.
  const std::vector<CellRect> oldDrawn = DrawDialogScreen(before, screens.oldScreen);
  const std::vector<CellRect> newDrawn = DrawDialogScreen(after, screens.newScreen);
  screens.oldLabel = options.files[0];
  screens.newLabel = options.files[1];
  screens.overlay = options.overlay;
  // How far the dialog itself moved: a left edge going from 10 to 14 gives 4, one going back gives
  // a negative shift.
  screens.shiftX = after.dialogItem.left - before.dialogItem.left;
  screens.shiftY = after.dialogItem.top - before.dialogItem.top;
  // The dialog's own fields: the whole dialog marked, before its controls.
  if (!comparison.dialogWords.empty()) {
    ChangeMark mark;
    mark.kind =
        BoundsChanged(comparison.dialogFields) ? ChangeMarkKind::kMoved : ChangeMarkKind::kChanged;
    mark.oldCells = DialogCells(before, screens.oldScreen);
    mark.newCells = DialogCells(after, screens.newScreen);
    mark.title = Lines(comparison.dialogWords);
    mark.tinted = false;
    screens.marks.push_back(std::move(mark));
  }
  for (const ControlChange& change : comparison.controls) {
    ChangeMark mark;
    switch (change.fate) {
      // The continue belongs to the loop, so an unchanged control leaves no mark.
      case ControlFate::kSame: continue;
      case ControlFate::kAdded: mark.kind = ChangeMarkKind::kAdded; break;
      case ControlFate::kRemoved: mark.kind = ChangeMarkKind::kRemoved; break;
      case ControlFate::kChanged:
        // Moved wins: a control with both new bounds and a new text is marked as moved, and its
        // title still tells both.
        mark.kind =
            BoundsChanged(change.fields) ? ChangeMarkKind::kMoved : ChangeMarkKind::kChanged;
        break;
    }
    mark.oldCells = DrawnAt(oldDrawn, change.oldIndex);
    mark.newCells = DrawnAt(newDrawn, change.newIndex);
    mark.title = Lines(change.words);
    screens.marks.push_back(std::move(mark));
  }
  if (withWords) screens.notes = comparison.Words();
  return screens;
}

std::string DiffPicture(const LoadedScript& before, const LoadedScript& after,
                        const ScriptComparison& comparison, const DiffOptions& options,
                        MessageOutput& messages) {
  switch (options.format) {
    case DiffFormat::kWords: break;
    case DiffFormat::kSvg: return ChangeSvg(DiffScreens(before, after, comparison, options, true));
    case DiffFormat::kHtml:
      // The page holds the words as text of its own, so the picture leaves
      // them out.
      return ReviewPage(options.files[0], options.files[1],
                        ChangeSvg(DiffScreens(before, after, comparison, options, false)),
                        comparison.Words());
    case DiffFormat::kPng: {
      // Picture bytes would be taken by a terminal as its own commands.
      if ((options.output.empty() || options.output == "-") && IsTerminal(STDOUT_FILENO)) {
        FailDiff(messages, "a PNG is no text for a terminal: name a file with -o FILE");
      }
      const std::string path(kDefaultFontPath);
      // Asked before loading, so the message can name the package to install.
      if (!DefaultFontInstalled()) {
        FailDiff(messages, "the console font " + path +
                               " is not there: install the Debian "
                               "package " +
                               std::string(kDefaultFontPackage) + ", or draw --format=svg");
      }
      ConsoleFont font;
      if (const std::string error = LoadConsoleFont(path, font); !error.empty()) {
        FailDiff(messages, "cannot use the font " + path + ": " + error);
      }
      return ChangePng(DiffScreens(before, after, comparison, options, true), font, 1);
    }
  }
  // Only kWords gets here; the other forms have returned or ended the run.
  return Lines(comparison.Words());
}

}  // namespace dlg
