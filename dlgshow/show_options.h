// The dlgshow command line, read the GNU way: options and the one operand in
// any order, "--" ending the options, long options by any unambiguous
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
  std::string input;
  std::string output = "-";  // "-" is standard output
  ColourChoice colour = ColourChoice::kAuto;
  OutputForm form = OutputForm::kChosenByName;
  bool converted = false;
  std::size_t control = 0;  // --control: 1 for the first control; 0 for all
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
