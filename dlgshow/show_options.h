// The dlgshow command line, read the GNU way: options and operands in any
// order, "--" ending the options, long options by any unambiguous
// beginning, "-oFILE" and "--output=FILE" as well as the separate forms.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dlg {

enum class ColourChoice { kAuto, kAlways, kNever };

// What is written: the terminal drawing (coloured as --color says), plain
// characters, an SVG picture or a PNG image. kChosenByName: by the output
// file's extension, or the terminal drawing on standard output.
enum class OutputForm { kChosenByName, kTerminal, kText, kSvg, kPng };

struct ShowOptions {
  std::vector<std::string> inputs;  // files and directories, as typed
  std::string output = "-";         // "-" is standard output
  ColourChoice colour = ColourChoice::kAuto;
  OutputForm form = OutputForm::kChosenByName;
  bool converted = false;
  std::size_t control = 0;  // --control: 1 for the first control; 0 for all
  std::string font;         // --font: a PSF file; empty for the default
  int scale = 1;            // --scale: 1 to 8
  int screenColumns = 80;   // --screen=COLSxROWS
  int screenRows = 25;
  bool crop = false;
  bool help = false;
  bool version = false;
};

struct ParsedArguments {
  ShowOptions options;
  std::string error;  // empty when the command line is good
};

ParsedArguments ParseShowArguments(const std::vector<std::string>& args);

// The form an output name asks for: ".svg", ".txt", ".png" (any case), the
// terminal drawing for "-"; kChosenByName when the name does not tell.
OutputForm FormForOutputName(const std::string& output);

}  // namespace dlg
