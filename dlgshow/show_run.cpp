#include "dlgshow/show_run.h"

#include <unistd.h>

#include <span>
#include <string_view>
#include <utility>

#include "bmpconvert/bitmap_header.h"
#include "common/host_file.h"
#include "common/run_entry.h"
#include "common/run_exit.h"
#include "common/text_case.h"
#include "screen/bitmap_image.h"
#include "screen/bitmap_terminal.h"
#include "screen/dialog_drawing.h"
#include "screen/grid_writers.h"
#include "dlgshow/output_file.h"
#include "screen/png_encoder.h"
#include "dlgshow/show_options.h"
#include "scriptreader/script_loader.h"

namespace dlg {
namespace {

constexpr std::string_view kHelp =
    "Usage: dlgshow [OPTION]... SCRIPT[.SCP]\n"
    "  or:  dlgshow [OPTION]... PICTURE.BMP|PICTURE.KVX\n"
    "Draw a dialog script as the 80x25 text-mode screen shows it, or show a\n"
    "16-colour bitmap in the colours it will have on the display.\n"
    "\n"
    "  -o, --output=FILE    write to FILE instead of standard output; a name\n"
    "                       ending in .svg, .txt or .png chooses the form\n"
    "      --format=FORM    terminal, text, svg or png, whatever the name\n"
    "      --color[=WHEN]   colour the terminal drawing: auto (when standard\n"
    "                       output is a terminal), always or never\n"
    "      --converted      show a .BMP as the conversion to .KVX will look\n"
    "      --control=N      draw only the script's Nth control (1 for the first)\n"
    "                       and show just the cells round it\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "A dialog is drawn on the terminal, as plain text or as SVG; a bitmap on\n"
    "the terminal (half blocks), as plain text or as PNG. FILE - is standard\n"
    "output.\n"
    "Exit status: 0 when the drawing was written, 1 when the script, the\n"
    "bitmap or a file failed, 2 when the command line is wrong.\n";

enum class InputKind { kScript, kBitmap, kConverted };

[[noreturn]] void Fail(MessageOutput& messages, const std::string& text, int code = kShowFailed) {
  messages.WriteLine("dlgshow: " + text);
  EndRun(code);
}

[[noreturn]] void FailUsage(MessageOutput& messages, const std::string& text) {
  messages.WriteLine("dlgshow: " + text);
  messages.WriteLine("Try 'dlgshow --help' for more information.");
  EndRun(kShowUsageError);
}

// The kind of the input by its extension, with ".SCP" put in when it has
// none. Fails on any other extension.
InputKind KindOfInput(std::string& input, MessageOutput& messages) {
  const std::size_t slash = input.find_last_of('/');
  const std::size_t dot = input.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    input += ".SCP";
    return InputKind::kScript;
  }
  const std::string ext = UpperCased(std::string_view(input).substr(dot));
  if (ext == ".SCP") return InputKind::kScript;
  if (ext == ".BMP") return InputKind::kBitmap;
  if (ext == ".KVX") return InputKind::kConverted;
  FailUsage(messages, "unknown extension '" + input.substr(dot) + "' of '" + input +
                          "' (a script is .SCP, a bitmap .BMP or .KVX)");
}

HostFile OpenInput(const std::string& input, MessageOutput& messages) {
  HostFile file;
  switch (OpenExisting(input, file)) {
    case kNoError:
      return file;
    case kFileNotFound:
    case kPathNotFound:
      Fail(messages, "cannot open " + input + ": No such file");
    case kTooManyOpenFiles:
      Fail(messages, "cannot open " + input + ": Too many open files");
    default:
      Fail(messages, "cannot open " + input + ": not a file that can be read");
  }
}

bool WantsColour(const ShowOptions& options) {
  switch (options.colour) {
    case ColourChoice::kAlways:
      return true;
    case ColourChoice::kNever:
      return false;
    case ColourChoice::kAuto:
      break;
  }
  return options.output == "-" && ::isatty(STDOUT_FILENO) == 1;
}

// `control` 0 draws every control on the whole screen; any other number
// draws only that control and shows the cells round it.
std::string DrawScript(const std::string& input, std::size_t control, OutputForm form,
                       bool colour, MessageOutput& messages) {
  LoadedScript script;
  LoadScriptFrom(OpenInput(input, messages), input, messages, script);
  ScreenGrid grid;
  CellRect region = grid.Whole();
  if (control == 0) {
    DrawDialogScreen(script, grid);
  } else {
    const std::size_t count = script.controlItems.size();
    if (control > count) {
      Fail(messages, "there is no control " + std::to_string(control) + " in " + input +
                         " (it has " + std::to_string(count) + ")");
    }
    region = DrawOneControl(script, control - 1, grid);
    if (region.Empty()) {
      Fail(messages, "control " + std::to_string(control) + " of " + input +
                         " lies outside its dialog or the screen");
    }
  }
  if (form == OutputForm::kSvg) return SvgGrid(grid, region);
  if (form == OutputForm::kTerminal && colour) return AnsiGrid(grid, region);
  return PlainGrid(grid, region);
}

// Reads the header block, checks it, then the whole bitmap from its first
// byte; bytes a short file does not supply are zero, as for the converter.
std::string DrawBitmap(const std::string& input, BitmapView view, OutputForm form, bool colour,
                       MessageOutput& messages) {
  HostFile file = OpenInput(input, messages);
  HeaderBlock header{};
  if (file.ReadBlock(header.data(), header.size()) < 0) {
    FailFileOperation(kReadFault, "read", input);
  }
  const std::string refusal = CheckShownBitmap(header, input);
  if (!refusal.empty()) Fail(messages, refusal);
  std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(TotalSize(header)));
  if (!file.Rewind() || file.ReadBlock(bitmap.data(), bitmap.size()) < 0) {
    FailFileOperation(kReadFault, "read", input);
  }
  const RgbImage image = DecodeBitmap(header, std::span<const std::uint8_t>(bitmap), view);
  if (form == OutputForm::kPng) return EncodePng(image);
  return HalfBlockImage(image, form == OutputForm::kTerminal && colour);
}

void Show(const std::vector<std::string>& args, MessageOutput& messages) {
  ParsedArguments parsed = ParseShowArguments(args);
  if (!parsed.error.empty()) FailUsage(messages, parsed.error);
  ShowOptions& options = parsed.options;
  if (options.help) {
    WriteOutputFile("-", kHelp, messages);
    return;
  }
  if (options.version) {
    WriteOutputFile("-", std::string("dlgshow ") + kShowVersion + "\ndlgtools " DLGTOOLS_VERSION "\n",
                    messages);
    return;
  }
  if (options.input.empty()) FailUsage(messages, "no script or bitmap named");
  if (options.input == "-") FailUsage(messages, "a script or bitmap is read from a file, not '-'");

  OutputForm form = options.form;
  if (form == OutputForm::kChosenByName) form = FormForOutputName(options.output);
  if (form == OutputForm::kChosenByName) {
    FailUsage(messages, "cannot tell the form of '" + options.output +
                            "' (name it .svg, .txt or .png, or give --format)");
  }
  const InputKind kind = KindOfInput(options.input, messages);
  if (options.converted && kind != InputKind::kBitmap) {
    FailUsage(messages, "--converted is for a .BMP bitmap");
  }
  if (options.control != 0 && kind != InputKind::kScript) {
    FailUsage(messages, "--control is for a script");
  }
  if (kind == InputKind::kScript && form == OutputForm::kPng) {
    FailUsage(messages, "a dialog is drawn as SVG, text or on the terminal, not as PNG");
  }
  if (kind != InputKind::kScript && form == OutputForm::kSvg) {
    FailUsage(messages, "a bitmap is shown as PNG, text or on the terminal, not as SVG");
  }

  const bool colour = WantsColour(options);
  std::string drawing;
  if (kind == InputKind::kScript) {
    drawing = DrawScript(options.input, options.control, form, colour, messages);
  } else {
    const BitmapView view = kind == InputKind::kConverted ? BitmapView::kDisplay
                            : options.converted           ? BitmapView::kConverted
                                                          : BitmapView::kOwnPalette;
    drawing = DrawBitmap(options.input, view, form, colour, messages);
  }
  WriteOutputFile(options.output, drawing, messages, options.input);
  return;
}

}  // namespace

int RunShow(const std::vector<std::string>& args, MessageOutput& messages) {
  return RunGuarded(Show, args, messages);
}

int RunShow(int argc, char** argv) {
  return RunFromCommandLine(Show, argc, argv, MessageOutput::HostConsole());
}

}  // namespace dlg
