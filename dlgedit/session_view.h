// The editor's picture as a pure function: the script, the selection and
// the session's state in, a finished grid of cells out. The terminal and
// the tests only ever see this grid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "designer/document.h"
#include "designer/problems.h"
#include "designer/selection.h"
#include "dlgedit/source_preview.h"
#include "dlgedit/term_grid.h"
#include "screen/screen_grid.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

// kTry: the dialog tried as its user meets it; the selection is not shown.
enum class EditMode { kNormal, kTabOrder, kLinks, kTry };

// The panel the keys go to.
enum class Focus {
  kSurface,
  kProperties,
  kProblems,
  kSource,
  kHelp,
  kWidgetBox,
  kObjects,     // the object list has the keys
  kFormatMenu,  // in the object list's place
};

inline const std::vector<Problem> kNoProblems;
inline const SourcePreview kNoSource;

struct SessionView {
  std::string fileName;
  bool modified = false;
  EditMode mode = EditMode::kNormal;
  Focus focus = Focus::kSurface;
  Selection selection;
  // The problems of the current state, as the designer found them.
  const std::vector<Problem>* problems = &kNoProblems;
  std::string status;  // a message, or a question waiting for its answer
  // The generated source (F4), the session's.
  const SourcePreview* source = &kNoSource;
  std::string keysHint;  // the status line when there is no message: the keys of the focus
  std::size_t widgetRow = 0;
  std::size_t problemRow = 0;
  std::size_t tabOrderNext = 0;  // tab-order mode: how many are placed
  int scroll = 0;                // the first line of the source or the help
  int surfaceX = 0;              // the screen cell at the surface's top left
  int surfaceY = 0;

  // The layout's state: the object list's cursor (0 the dialog, then the
  // controls) and the name typed to find one, the format menu's row, the
  // size mode, the surface's cursor while the selection is kept (Space), a
  // lasso being drawn (in screen cells).
  std::size_t objectRow = 0;
  std::string objectSearch;
  std::size_t formatRow = 0;
  bool sizeMode = false;
  bool keeping = false;
  std::size_t cursor = static_cast<std::size_t>(-1);
  bool lasso = false;
  int lassoLeft = 0;
  int lassoTop = 0;
  int lassoRight = 0;
  int lassoBottom = 0;
  // No colours on the terminal: kinds drawn as blanks get a fill, hot keys
  // are underlined.
  bool monochrome = false;
};

// The first of `count` lines that a list of `rows` rows shows so that line
// `current` is among them, as near the middle as the ends allow.
int FirstShown(std::size_t current, std::size_t count, int rows);

// The first row the object list shows on `rows` rows: its cursor's, or
// the selection's, in sight.
int ObjectsFirstShown(const Document& document, const SessionView& view, int rows);

// `text` cut into lines of at most `width` characters, at blanks where it
// can be.
std::vector<std::string> WrapText(std::string_view text, int width);

// The kinds of control the widget box offers, one a row, in kind order,
// and their names as it shows them: a kind the target library does not
// offer is marked so.
const std::vector<ItemKind>& WidgetKinds();
const std::vector<std::string>& WidgetNames();

// The size of the screen a dialog is drawn on: at least the text mode's,
// larger when the dialog reaches beyond it.
int SurfaceColumns(const ScriptItem& dialog);
int SurfaceRows(const ScriptItem& dialog);

// The design surface: the dialog as the screen shows it, the controls
// outside its interior where they are (marked), the selection with its
// handles beside it, and the marks of the modes (surface_drawing.cpp).
void DrawSurface(const Document& document, const SessionView& view, const CellRect& area,
                 TermGrid& grid);

// The status line's right end: the selected item's position and size in
// cells, or the box round several controls.
std::string PlaceText(const Document& document, const Selection& selection);

// Draws the whole screen; a grid smaller than the editor needs gets a
// message instead.
void DrawSession(const Document& document, const SessionView& view, TermGrid& grid);

// The help screen's lines: every key of the key table with what it does.
std::vector<std::string> HelpLines();

}  // namespace dlg
