#include "dlgshow/input_drawing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "bmpconvert/bitmap_header.h"
#include "common/host_calls.h"
#include "common/host_file.h"
#include "common/message_capture.h"
#include "common/run_exit.h"
#include "dlgshow/show_messages.h"
#include "dlgshow/show_run.h"
#include "screen/bitmap_image.h"
#include "screen/bitmap_terminal.h"
#include "screen/dialog_drawing.h"
#include "screen/grid_image.h"
#include "screen/grid_writers.h"
#include "screen/image_scale.h"
#include "screen/png_encoder.h"
#include "scriptreader/script_loader.h"

namespace dlg {

void FailInput(const std::string& input, const std::string& text) {
  throw InputFailure{{input + ": " + text}, kShowFailed};
}

namespace {

// By the host name as typed, through the same host calls as every other
// file of the run. Without waiting: a FIFO or a device holds no picture,
// and one that never ends or never answers would hold the run for good.
HostFile OpenInput(const std::string& input) {
  const int fd = Host().openat(AT_FDCWD, input.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) FailInput(input, std::strerror(errno));
  HostFile file(fd);
  struct stat info {};
  if (Host().fstat(fd, &info) != 0) FailInput(input, std::strerror(errno));
  if (S_ISDIR(info.st_mode)) FailInput(input, std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) {
    FailInput(input, std::string("it is no regular file but a ") +
                         (S_ISFIFO(info.st_mode)   ? "FIFO"
                          : S_ISSOCK(info.st_mode) ? "socket"
                                                   : "device") +
                         ", and holds no picture");
  }
  return file;
}

std::string Bounds(const CellRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

std::string ScreenName(int columns, int rows) {
  return std::to_string(columns) + "x" + std::to_string(rows);
}

// The warning for a dialog not wholly on the screen, with the options that
// would show it: --crop always, --screen where a larger screen reaches it.
std::string OffScreenWarning(const std::string& input, const CellRect& dialog,
                             const CellRect& screen, bool wholly) {
  std::string text = input + ": the dialog at " + Bounds(dialog) + " lies " +
                     (wholly ? "wholly" : "partly") + " outside the " +
                     ScreenName(screen.right, screen.bottom) + " screen; --crop shows it";
  if (dialog.left >= 0 && dialog.top >= 0 && dialog.right <= kScreenSideMax &&
      dialog.bottom <= kScreenSideMax) {
    text += ", or --screen=" + ScreenName(std::max(screen.right, dialog.right),
                                          std::max(screen.bottom, dialog.bottom));
  }
  return text;
}

// Whether the drawing is in characters for a terminal of known width; one
// the terminal is too narrow for is cut at its right edge, with a word.
bool FittedToTerminal(const RunSettings& run) {
  return run.toTerminal && run.terminal.columns > 0 &&
         (run.form == OutputForm::kTerminal || run.form == OutputForm::kText);
}

std::string CutWarning(const std::string& input, int width, int columns) {
  return input + ": the drawing is " + std::to_string(width) + " columns wide, the terminal " +
         std::to_string(columns) + "; cut at its right edge (-o FILE.png shows it whole)";
}

// The `columns` leftmost columns of `image`.
RgbImage LeftColumns(const RgbImage& image, int columns) {
  RgbImage left;
  left.width = columns;
  left.height = image.height;
  left.pixels.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    left.pixels.insert(left.pixels.end(), row, row + columns);
  }
  return left;
}

std::string LoadFailureText(const std::vector<std::string>& report) {
  // The translator's report: the echoed line, then the error with the
  // caret under the place it stopped, after the error's text when the text
  // is shorter than the place is far in, else before it.
  if (report.size() >= 2) {
    std::string_view caret = report.back();
    caret.remove_prefix(std::min(caret.find_first_not_of(' '), caret.size()));
    if (caret.starts_with('^')) return std::string(caret.substr(1));
    if (caret.ends_with('^')) return std::string(caret.substr(0, caret.size() - 1));
  }
  return report.empty() ? std::string("not a script that can be read") : report.back();
}

void LoadInputScript(const std::string& input, LoadedScript& script) {
  HostFile file = OpenInput(input);
  try {
    MessageCapture capture;
    try {
      LoadScriptFrom(std::move(file), input, capture.Output(), script);
    } catch (const RunExit& exit) {
      const std::vector<std::string> report = capture.Lines();
      InputFailure failure{{input + ": " + LoadFailureText(report)}, exit.code};
      if (report.size() >= 2) {
        failure.lines.insert(failure.lines.end(), report.begin(), report.end());
      }
      throw failure;
    }
  } catch (const MessageCaptureUnavailable& unavailable) {
    throw InputFailure{
        {input + ": cannot take its report from the loader: " + std::strerror(unavailable.error)},
        kReportedFailure};
  }
}

std::string WriteGrid(const ScreenGrid& grid, const CellRect& region, const RunSettings& run,
                      const std::vector<SvgControl>& controls) {
  switch (run.form) {
    case OutputForm::kSvg: return SvgGrid(grid, region, controls);
    case OutputForm::kPng: return GridPng(grid, region, *run.font, run.options->scale);
    case OutputForm::kTerminal:
      if (run.colour) return AnsiGrid(grid, region);
      return PlainGrid(grid, region);
    default: return PlainGrid(grid, region);
  }
}

Drawing DrawScript(const std::string& input, const RunSettings& run) {
  const ShowOptions& options = *run.options;
  LoadedScript script;
  LoadInputScript(input, script);
  Drawing drawing;
  drawing.isScript = true;
  drawing.title = std::string(script.dialogItem.As<DialogFields>().title.View());
  drawing.controls = script.controlItems.size();

  ScriptItem& dialogItem = script.dialogItem;
  const CellRect dialog{dialogItem.left, dialogItem.top, dialogItem.right, dialogItem.bottom};
  const CellRect screen{0, 0, options.screenColumns, options.screenRows};
  const bool onScreen = !dialog.Intersect(screen).Empty();
  // A drawing in characters is fitted to the terminal it goes to: when the
  // terminal cannot show the whole screen, the dialog alone, as --crop.
  const bool fitToTerminal = FittedToTerminal(run);
  const bool narrowTerminal =
      fitToTerminal && run.terminal.columns < screen.right && options.control == 0;
  if (options.crop) {
    if (dialog.Empty()) FailInput(input, "the dialog at " + Bounds(dialog) + " has no cells");
    // Drawn on a screen of its own size with the dialog in the corner, so
    // a dialog anywhere, on the screen or not, is shown whole.
    dialogItem.left = 0;
    dialogItem.top = 0;
    dialogItem.right = static_cast<std::int16_t>(std::min(dialog.Width(), kScreenSideMax));
    dialogItem.bottom = static_cast<std::int16_t>(std::min(dialog.Height(), kScreenSideMax));
  }
  ScreenGrid grid = options.crop ? ScreenGrid(dialogItem.right, dialogItem.bottom)
                                 : ScreenGrid(screen.right, screen.bottom);
  CellRect region = grid.Whole();
  std::vector<SvgControl> controls;
  if (options.control == 0) {
    const std::vector<CellRect> parts = DrawDialogScreen(script, grid);
    if (run.form == OutputForm::kSvg) {
      std::size_t i = 0;
      for (const ScriptItem& control : script.controlItems) {
        controls.push_back({i + 1, parts[i], ControlDescription(control, i + 1)});
        ++i;
      }
    }
    if (narrowTerminal && onScreen && !options.crop) region = dialog.Intersect(screen);
    if (!options.crop && dialog.Empty()) {
      // Bounds that hold no cell show nothing anywhere: told as a dialog
      // off the screen is, for the screen drawn is blank.
      drawing.whollyOff = true;
      drawing.warnings.push_back(input + ": the dialog at " + Bounds(dialog) +
                                 " has no cells; the screen is drawn without it");
    } else if (!options.crop && dialog.Intersect(screen) != dialog) {
      drawing.whollyOff = !onScreen;
      drawing.warnings.push_back(OffScreenWarning(input, dialog, screen, !onScreen));
    }
  } else {
    const std::size_t count = script.controlItems.size();
    if (options.control > count) {
      FailInput(input, "there is no control " + std::to_string(options.control) + " (it has " +
                           std::to_string(count) + ")");
    }
    region = DrawOneControl(script, options.control - 1, grid);
    std::size_t i = 0;
    for (const ScriptItem& control : script.controlItems) {
      if (++i == options.control) {
        controls.push_back({i, region, ControlDescription(control, i)});
        break;
      }
    }
    if (region.Empty()) {
      FailInput(input, "control " + std::to_string(options.control) +
                           " lies outside its dialog or the screen");
    }
  }
  if (fitToTerminal && region.Width() > run.terminal.columns) {
    drawing.warnings.push_back(CutWarning(input, region.Width(), run.terminal.columns));
    region.right = region.left + run.terminal.columns;
  }
  if (run.form == OutputForm::kPng) {
    const long long width = static_cast<long long>(region.Width()) * run.font->Width() *
                            std::clamp(options.scale, 1, kScaleMax);
    const long long height = static_cast<long long>(region.Height()) * run.font->Height() *
                             std::clamp(options.scale, 1, kScaleMax);
    if (!PngFits(width, height)) {
      FailInput(input, "the picture would be " + std::to_string(width) + "x" +
                           std::to_string(height) + " pixels, more than a PNG may be (" +
                           std::to_string(kPngSideMax) + " a side, " +
                           std::to_string(kPngPixelsMax) + " in all)");
    }
  }
  drawing.bytes = WriteGrid(grid, region, run, controls);
  return drawing;
}

// Reads the header block, checks it, then the whole bitmap from its first
// byte; bytes a short file does not supply are zero, as for the converter.
Drawing DrawBitmap(const std::string& input, BitmapView view, const RunSettings& run) {
  HostFile file = OpenInput(input);
  HeaderBlock header{};
  if (file.ReadBlock(header.data(), header.size()) < 0) FailInput(input, std::strerror(errno));
  const std::string refusal = CheckShownBitmap(header, input);
  if (!refusal.empty()) FailInput(input, refusal);
  std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(TotalSize(header)));
  if (!file.Rewind() || file.ReadBlock(bitmap.data(), bitmap.size()) < 0) {
    FailInput(input, std::strerror(errno));
  }
  RgbImage image = DecodeBitmap(header, std::span<const std::uint8_t>(bitmap), view);
  Drawing drawing;
  if (run.form == OutputForm::kPng) {
    drawing.bytes = EncodePng(ScaledImage(image, run.options->scale));
  } else {
    // One character a pixel column.
    if (FittedToTerminal(run) && image.width > run.terminal.columns) {
      drawing.warnings.push_back(CutWarning(input, image.width, run.terminal.columns));
      image = LeftColumns(image, run.terminal.columns);
    }
    const bool colour = run.form == OutputForm::kTerminal && run.colour;
    drawing.bytes = HalfBlockImage(image, colour ? run.terminal.colours : TerminalColours::kNone);
  }
  return drawing;
}

}  // namespace

// The input a name stands for: a name without extension is a script, and
// when none is there the message names the bitmaps of that name.
std::string ResolveInput(const std::string& typed, InputKind& kind) {
  if (HasExtension(typed)) {
    kind = KindOfName(typed);
    return typed;
  }
  std::vector<std::string> others;
  const std::string script = ScriptForBareName(typed, others);
  kind = InputKind::kScript;
  if (!Exists(script) && !others.empty()) {
    std::string text = "no script " + typed + ".scp or " + typed + ".SCP; there is ";
    for (std::size_t i = 0; i < others.size(); ++i) {
      text += (i == 0 ? "" : i + 1 == others.size() ? " and " : ", ") + others[i];
    }
    FailInput(typed, text + " (name it with its extension)");
  }
  return script;
}

Drawing DrawInput(const std::string& input, InputKind kind, const RunSettings& run) {
  const ShowOptions& options = *run.options;
  if (kind == InputKind::kScript) return DrawScript(input, run);
  const BitmapView view = kind == InputKind::kConverted ? BitmapView::kDisplay
                          : options.converted           ? BitmapView::kConverted
                                                        : BitmapView::kOwnPalette;
  return DrawBitmap(input, view, run);
}

}  // namespace dlg
