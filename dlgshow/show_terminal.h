// What dlgshow knows of the terminal it writes to: whether standard output
// and standard error are terminals, how wide the terminal is, how many
// colours it shows, and whether the user asked for none (NO_COLOR).
#pragma once

#include "screen/bitmap_terminal.h"

namespace dlg {

struct TerminalTraits {
  bool outputIsTerminal = false;
  bool errorIsTerminal = false;
  int columns = 0;  // 0 when not known
  TerminalColours colours = TerminalColours::k16;
  bool noColour = false;  // NO_COLOR is set and not empty
};

// Read once at the start of a run, from the descriptors and the
// environment (COLORTERM, TERM, COLUMNS, NO_COLOR).
TerminalTraits ReadTerminalTraits();

// The colours a terminal of this TERM and COLORTERM shows: 24-bit for a
// COLORTERM of "truecolor" or "24bit" or a TERM naming "direct", 256 for a
// TERM naming "256color", else the 16 every colour terminal has.
TerminalColours ColoursOfTerminal(const char* term, const char* colorTerm);

}  // namespace dlg
