/*
 * Gathers what is known of the terminal from the standard descriptors and the environment, while
 * the choice of colours rests on two strings alone and needs no terminal.
 */
#include "dlgshow/show_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace dlg {

TerminalColours ColoursOfTerminal(const char* term, const char* colorTerm) {
  const std::string_view colour = colorTerm != nullptr ? colorTerm : "";
  const std::string_view name = term != nullptr ? term : "";
  // Tested before the 256-colour case, so COLORTERM "truecolor" wins over TERM "xterm-256color"
  // and gives kDirect.
  if (colour == "truecolor" || colour == "24bit" || name.find("direct") != std::string_view::npos) {
    return TerminalColours::kDirect;
  }
  if (name.find("256color") != std::string_view::npos) return TerminalColours::k256;
  return TerminalColours::k16;
}

TerminalTraits ReadTerminalTraits() {
  TerminalTraits traits;
  traits.outputIsTerminal = ::isatty(STDOUT_FILENO) == 1;
  traits.errorIsTerminal = ::isatty(STDERR_FILENO) == 1;
  traits.colours = ColoursOfTerminal(std::getenv("TERM"), std::getenv("COLORTERM"));
  const char* noColour = std::getenv("NO_COLOR");
  traits.noColour = noColour != nullptr && noColour[0] != '\0';
  if (traits.outputIsTerminal) {
    struct winsize size {};
    // The call can succeed and still report zero columns; COLUMNS is then consulted as it is after
    // a failure.
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
      traits.columns = size.ws_col;
    } else if (const char* columns = std::getenv("COLUMNS"); columns != nullptr) {
      // Text without a leading number and negative values, such as "abc" or "-5", leave the width
      // at 0, not known.
      traits.columns = std::atoi(columns) > 0 ? std::atoi(columns) : 0;
    }
  }
  return traits;
}

}  // namespace dlg
