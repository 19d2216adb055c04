// One input of a dlgshow run, drawn: a script loaded and drawn on the
// screen the options ask for, or a bitmap decoded, then written in the
// run's form. A failure of the input is thrown as an InputFailure, so a run
// of many inputs can go on with the next.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dlgshow/input_names.h"
#include "dlgshow/show_options.h"
#include "dlgshow/show_terminal.h"
#include "screen/console_font.h"

namespace dlg {

// Everything a run decides once for all its inputs.
struct RunSettings {
  const ShowOptions* options = nullptr;
  TerminalTraits terminal;
  OutputForm form = OutputForm::kTerminal;
  bool colour = false;
  bool toTerminal = false;            // the drawing goes to standard output, a terminal
  const ConsoleFont* font = nullptr;  // for a dialog's PNG
};

// One drawn input.
struct Drawing {
  std::string bytes;
  bool isScript = false;
  std::string title;  // a script's dialog title, display-set bytes
  std::size_t controls = 0;
  std::vector<std::string> warnings;  // after "dlgshow: "
  bool whollyOff = false;             // the dialog lies wholly outside the screen
};

// Throws the failure of `input`: "INPUT: TEXT".
[[noreturn]] void FailInput(const std::string& input, const std::string& text);

// The input a typed name stands for, and its kind (kUnknown for an
// extension that is none of the three).
std::string ResolveInput(const std::string& typed, InputKind& kind);

// Draws `input`, a script or a bitmap as `kind` says.
Drawing DrawInput(const std::string& input, InputKind kind, const RunSettings& run);

}  // namespace dlg
