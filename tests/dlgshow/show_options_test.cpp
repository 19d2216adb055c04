// The dlgshow command line: the GNU forms of each option, operands among
// options, abbreviations, and the errors that stop a run before it starts.
#include "dlgshow/show_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dlg::ColourChoice;
using dlg::OutputForm;
using dlg::ParseShowArguments;

// Hands ParseShowArguments lists of arguments, without a program name, and compares the options or
// the error text it returns; no picture is made here. An empty error marks a list that was
// accepted, and only then do the tables look at the options. The parser leaves the form open
// unless --format names one, so the step from an output name to a form is tested by itself,
// through FormForOutputName. The tables are walked in loops, and each check prints the arguments
// it was given, since the line number alone would not tell the rows apart.
struct GoodCase {
  std::vector<std::string> args;
  std::string input;
  std::string output;
  ColourChoice colour;
  OutputForm form;
  bool converted;
};

TEST(ShowOptions, EveryFormOfAnOptionReadsTheSame) {
  // A bare --color means always, while leaving it out means auto; it does not take the next word
  // as its value, so "a" stays the input. "--out" and "--conv" are long enough to fit one option
  // each. After "--" even "-o" is an input, and a lone "-" is one too. A name such as x.svg still
  // leaves the form at kChosenByName.
  const GoodCase cases[] = {
      {{"a.scp"}, "a.scp", "-", ColourChoice::kAuto, OutputForm::kChosenByName, false},
      {{"-o", "x.svg", "a"}, "a", "x.svg", ColourChoice::kAuto, OutputForm::kChosenByName, false},
      {{"-ox.svg", "a"}, "a", "x.svg", ColourChoice::kAuto, OutputForm::kChosenByName, false},
      {{"--output=x.svg", "a"},
       "a",
       "x.svg",
       ColourChoice::kAuto,
       OutputForm::kChosenByName,
       false},
      {{"--output", "x.svg", "a"},
       "a",
       "x.svg",
       ColourChoice::kAuto,
       OutputForm::kChosenByName,
       false},
      {{"--out=x.svg", "a"}, "a", "x.svg", ColourChoice::kAuto, OutputForm::kChosenByName, false},
      {{"a", "-o", "-"}, "a", "-", ColourChoice::kAuto, OutputForm::kChosenByName, false},
      {{"--color", "a"}, "a", "-", ColourChoice::kAlways, OutputForm::kChosenByName, false},
      {{"--color=never", "a"}, "a", "-", ColourChoice::kNever, OutputForm::kChosenByName, false},
      {{"--color=auto", "a"}, "a", "-", ColourChoice::kAuto, OutputForm::kChosenByName, false},
      {{"p.bmp", "--conv"}, "p.bmp", "-", ColourChoice::kAuto, OutputForm::kChosenByName, true},
      {{"--format=png", "p.bmp"}, "p.bmp", "-", ColourChoice::kAuto, OutputForm::kPng, false},
      {{"--format", "svg", "a"}, "a", "-", ColourChoice::kAuto, OutputForm::kSvg, false},
      {{"--", "-o"}, "-o", "-", ColourChoice::kAuto, OutputForm::kChosenByName, false},
      {{"-"}, "-", "-", ColourChoice::kAuto, OutputForm::kChosenByName, false},
  };
  for (const GoodCase& c : cases) {
    const dlg::ParsedArguments parsed = ParseShowArguments(c.args);
    const std::string shown = ::testing::PrintToString(c.args);
    // Stops the whole test at the first refused row, so the rows after it are not tried.
    ASSERT_EQ(parsed.error, "") << shown;
    // Comparing the whole list also catches an option's value that was taken for a second input.
    EXPECT_EQ(parsed.options.inputs, std::vector<std::string>{c.input}) << shown;
    EXPECT_EQ(parsed.options.output, c.output) << shown;
    EXPECT_EQ(parsed.options.colour, c.colour) << shown;
    EXPECT_EQ(parsed.options.form, c.form) << shown;
    EXPECT_EQ(parsed.options.converted, c.converted) << shown;
  }
}

TEST(ShowOptions, AControlIsNamedByItsNumberFromOne) {
  EXPECT_EQ(ParseShowArguments({"a", "--control=3"}).options.control, 3u);
  EXPECT_EQ(ParseShowArguments({"--control", "12", "a"}).options.control, 12u);
  // 0 stands for no control chosen, which is why "--control=0" has to be an error below.
  EXPECT_EQ(ParseShowArguments({"a"}).options.control, 0u);
  // The value is joined with "=", so "-1" and the empty string arrive as values and are not taken
  // for an option or a missing argument. The ten digits would fit in 32 bits, so the parser's
  // limit lies lower than the type's.
  for (const char* bad : {"0", "x", "-1", "", "1234567890"}) {
    EXPECT_EQ(ParseShowArguments({"a", std::string("--control=") + bad}).error,
              std::string("invalid argument '") + bad +
                  "' for '--control' (a control number, 1 for the first)");
  }
}

TEST(ShowOptions, PicturesTakeAScaleAScreenSizeAFontAndManyInputs) {
  // Inputs stand before, between and after the options and must keep their order; "132x50" is a
  // word of its own and must not become an input.
  const dlg::ParsedArguments parsed = ParseShowArguments(
      {"a.scp", "--scale=3", "--screen", "132x50", "--crop", "--font=v.psf", "dir", "b.bmp"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.inputs, (std::vector<std::string>{"a.scp", "dir", "b.bmp"}));
  EXPECT_EQ(parsed.options.scale, 3);
  EXPECT_EQ(parsed.options.screenColumns, 132);
  EXPECT_EQ(parsed.options.screenRows, 50);
  EXPECT_TRUE(parsed.options.crop);
  EXPECT_EQ(parsed.options.font, "v.psf");
  const dlg::ShowOptions defaults = ParseShowArguments({"a"}).options;
  EXPECT_EQ(defaults.scale, 1);
  EXPECT_EQ(defaults.screenColumns, 80);
  EXPECT_EQ(defaults.screenRows, 25);
  EXPECT_FALSE(defaults.crop);
  // A capital X separates as well, and 255 is the largest size; 256 is refused in the error table.
  EXPECT_EQ(ParseShowArguments({"--screen=255X255", "a"}).options.screenRows, 255);
}

TEST(ShowOptions, HelpAndVersionAreOptionsLikeAnyOther) {
  EXPECT_TRUE(ParseShowArguments({"--help"}).options.help);
  EXPECT_TRUE(ParseShowArguments({"-h"}).options.help);
  EXPECT_TRUE(ParseShowArguments({"--vers"}).options.version);
}

TEST(ShowOptions, ABadCommandLineSaysWhatIsWrong) {
  // "--co" fits --color, --control and --converted, and "--con" still fits the last two. "0x25" is
  // read as 0 columns by 25 rows, not as a hexadecimal number, and fails on the range. The texts
  // carry no program name.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-o"}, "option '-o' requires an argument"},
      {{"a", "--output"}, "option '--output' requires an argument"},
      {{"-x", "a"}, "invalid option -- 'x'"},
      {{"--frobnicate"}, "unrecognized option '--frobnicate'"},
      {{"--co", "a"}, "option '--co' is ambiguous"},
      {{"--con", "a"}, "option '--con' is ambiguous"},
      {{"--help=yes"}, "option '--help' doesn't allow an argument"},
      {{"--color=sometimes"},
       "invalid argument 'sometimes' for '--color' (valid: auto, always, never)"},
      {{"--format=gif"}, "invalid argument 'gif' for '--format' (valid: terminal, text, svg, png)"},
      {{"--scale=0", "a"}, "invalid argument '0' for '--scale' (1 to 8)"},
      {{"--scale=9", "a"}, "invalid argument '9' for '--scale' (1 to 8)"},
      {{"--screen=80", "a"},
       "invalid argument '80' for '--screen' "
       "(COLSxROWS, each 1 to 255, as 80x25 or 132x50)"},
      {{"--screen=256x25", "a"},
       "invalid argument '256x25' for '--screen' "
       "(COLSxROWS, each 1 to 255, as 80x25 or 132x50)"},
      {{"--screen=0x25", "a"},
       "invalid argument '0x25' for '--screen' "
       "(COLSxROWS, each 1 to 255, as 80x25 or 132x50)"},
      {{"--font=", "a"}, "an empty font name"},
      {{"-o", "", "a"}, "an empty output name"},
  };
  for (const auto& [args, error] : cases) {
    EXPECT_EQ(ParseShowArguments(args).error, error) << ::testing::PrintToString(args);
  }
}

TEST(ShowOptions, TheOutputNameChoosesTheForm) {
  EXPECT_EQ(dlg::FormForOutputName("-"), OutputForm::kTerminal);
  EXPECT_EQ(dlg::FormForOutputName("pic.SVG"), OutputForm::kSvg);
  EXPECT_EQ(dlg::FormForOutputName("grid.txt"), OutputForm::kText);
  EXPECT_EQ(dlg::FormForOutputName("a/b.png"), OutputForm::kPng);
  // Only the last part of the path counts: "x" has no extension, whatever its directory is called.
  EXPECT_EQ(dlg::FormForOutputName("pictures.svg/x"), OutputForm::kChosenByName);
  // An unknown extension is no error here; kChosenByName comes back to say that the name settled
  // nothing.
  EXPECT_EQ(dlg::FormForOutputName("x.gif"), OutputForm::kChosenByName);
}

}  // namespace
