// The editor's picture as a pure function: the script, the selection and
// the session's state in, a finished grid of cells out. The terminal and
// the tests only ever see this grid.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "designer/document.h"
#include "designer/problems.h"
#include "designer/selection.h"
#include "dlgedit/term_grid.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

// kTry: the dialog tried as its user meets it; the selection is not shown.
enum class EditMode { kNormal, kTabOrder, kLinks, kTry };

// The panel the keys go to.
enum class Focus { kSurface, kProperties, kProblems, kSource, kHelp, kWidgetBox };

inline const std::vector<Problem> kNoProblems;

struct SessionView {
  std::string fileName;
  bool modified = false;
  EditMode mode = EditMode::kNormal;
  Focus focus = Focus::kSurface;
  Selection selection;
  // The problems of the current state, as the designer found them.
  const std::vector<Problem>* problems = &kNoProblems;
  std::string status;  // a message, or a question waiting for its answer
  std::vector<std::string> sourceLines;
  std::string keysHint;  // the status line when there is no message: the keys of the focus
  std::size_t widgetRow = 0;
  std::size_t problemRow = 0;
  std::size_t tabOrderNext = 0;  // tab-order mode: how many are placed
  int scroll = 0;                // the first line of the source or the help
  int surfaceX = 0;              // the screen cell at the surface's top left
  int surfaceY = 0;
};

// The first of `count` lines that a list of `rows` rows shows so that line
// `current` is among them, as near the middle as the ends allow.
int FirstShown(std::size_t current, std::size_t count, int rows);

// The kinds of control the widget box offers, one a row, in kind order,
// and their names as it shows them: a kind the target library does not
// offer is marked so.
const std::vector<ItemKind>& WidgetKinds();
const std::vector<std::string>& WidgetNames();

// The size of the screen a dialog is drawn on: at least the text mode's,
// larger when the dialog reaches beyond it.
int SurfaceColumns(const LoadedScript& script);
int SurfaceRows(const LoadedScript& script);

// Draws the whole screen (`script` is `document` as a loaded script, for
// the drawing library); a grid smaller than the editor needs gets a
// message instead.
void DrawSession(const Document& document, const LoadedScript& script, const SessionView& view,
                 TermGrid& grid);

// The help screen's lines: every key of the key table with what it does.
std::vector<std::string> HelpLines();

}  // namespace dlg
