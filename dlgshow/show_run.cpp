/*
 * Turns dialog scripts and bitmaps into drawings, and ends the run with an exit code that says how
 * it went. Both RunShow entries pass Show to a runner; Show parses the arguments, settles the
 * output form and colour in one RunSettings, then hands over to ShowOne for a single drawing or to
 * ShowMany for a directory of them. Those two draw through DrawInput and share the run's settings
 * and a console font that is loaded at most once. Bad usage and fatal errors leave through EndRun
 * from wherever they are found, while an InputFailure ends a single run but is only recorded and
 * counted in a run of many.
 */
#include "dlgshow/show_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "common/host_calls.h"
#include "common/host_file.h"
#include "common/output_file.h"
#include "common/package_version.h"
#include "common/run_entry.h"
#include "common/run_exit.h"
#include "dlgshow/input_drawing.h"
#include "dlgshow/input_names.h"
#include "dlgshow/picture_index.h"
#include "dlgshow/picture_output.h"
#include "dlgshow/show_messages.h"
#include "dlgshow/show_options.h"
#include "dlgshow/show_terminal.h"
#include "screen/console_font.h"

namespace dlg {
namespace {

// The exit statuses are spelled out in this literal, while the code uses kShowFailed,
// kShowUsageError and kShowOffScreen, so a change to one must be made in both.
constexpr std::string_view kHelp =
    "Usage: dlgshow [OPTION]... SCRIPT[.SCP]|PICTURE.BMP|PICTURE.KVX\n"
    "  or:  dlgshow [OPTION]... INPUT|DIRECTORY... -o DIRECTORY/\n"
    "Draw a dialog script as the text-mode screen shows it, or show a 16-colour\n"
    "bitmap in the colours it will have on the display. Several inputs, or a\n"
    "directory of them, give one picture each and an index.html showing all.\n"
    "\n"
    "  -o, --output=FILE    write to FILE instead of standard output; a name\n"
    "                       ending in .svg, .txt or .png chooses the form; a\n"
    "                       directory (DIR/) takes one picture per input\n"
    "      --format=FORM    terminal, text, svg or png, whatever the name\n"
    "      --color[=WHEN]   colour the terminal drawing: auto (when standard\n"
    "                       output is a terminal and NO_COLOR is not set),\n"
    "                       always or never\n"
    "      --converted      show a .BMP as the conversion to .KVX will look\n"
    "      --control=N      draw only the script's Nth control (1 for the first)\n"
    "                       and show just the cells round it\n"
    "      --screen=COLSxROWS  the text-mode screen (default 80x25, up to 255x255)\n"
    "      --crop           show only the dialog, wherever it lies\n"
    "      --scale=N        enlarge a PNG N times (1 to 8)\n"
    "      --font=FILE      the PSF console font of a dialog's PNG (default\n"
    "                       /usr/share/consolefonts/Unifont-APL8x16.psf.gz)\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "A dialog is drawn on the terminal, as plain text, SVG or PNG; a bitmap on\n"
    "the terminal (half blocks), as plain text or as PNG. FILE - is standard\n"
    "output. Names are used as typed.\n"
    "Exit status: 0 when the drawing was written, 1 when a script, bitmap or\n"
    "file failed, 2 when the command line is wrong, 3 when the dialog lies\n"
    "wholly outside the screen (the picture is still written).\n";

// A program killed by SIGPIPE shows this status; a reader that has seen
// enough ends the run the same way, without a word.
constexpr int kBrokenPipeExit = 128 + 13;

// Does not return, so callers may rely on their condition being settled in the code after the
// call.
[[noreturn]] void Fail(MessageOutput& messages, const std::string& text, int code = kShowFailed) {
  messages.WriteLine("dlgshow: " + text);
  EndRun(code);
}

[[noreturn]] void FailUsage(MessageOutput& messages, const std::string& text) {
  messages.WriteLine("dlgshow: " + text);
  messages.WriteLine("Try 'dlgshow --help' for more information.");
  EndRun(kShowUsageError);
}

// The failure on standard error: the echoed script lines made safe when it
// is a terminal.
void ReportFailure(const InputFailure& failure, bool onTerminal, MessageOutput& messages) {
  // The first line is the message itself and takes the program's prefix; those after it are echoed
  // script text, so only they pass through ShownLine.
  for (std::size_t i = 0; i < failure.lines.size(); ++i) {
    messages.WriteLine(i == 0 ? "dlgshow: " + failure.lines[i]
                              : ShownLine(failure.lines[i], onTerminal));
  }
}

// Standard output, written here so that a reader who stops reading (a
// closed pipe) ends the run quietly.
void WriteStandardOutput(std::string_view bytes, MessageOutput& messages) {
  // Cleared first so that a short write which sets no errno is not reported with a stale error; it
  // is then named as EIO below.
  errno = 0;
  if (WriteAll(STDOUT_FILENO, bytes.data(), bytes.size()) == bytes.size()) return;
  if (errno == EPIPE) EndRun(kBrokenPipeExit);
  Fail(messages,
       std::string("cannot write standard output: ") + std::strerror(errno != 0 ? errno : EIO));
}

// The font of a dialog's PNG, read once for the run.
const ConsoleFont& RunFont(const ShowOptions& options, std::optional<ConsoleFont>& font,
                           MessageOutput& messages) {
  // The optional belongs to Show and outlives the drawing, so the pointer callers put in run.font
  // stays valid for the whole run.
  if (font) return *font;
  font.emplace();
  const std::string path = options.font.empty() ? std::string(kDefaultFontPath) : options.font;
  // Only the default font gets the advice to install a package; a font named with --font goes
  // straight to the loader and fails with the loader's own reason.
  if (options.font.empty() && !DefaultFontInstalled()) {
    Fail(messages, "the console font " + path + " is not there: install the Debian package " +
                       std::string(kDefaultFontPackage) + ", or name a PSF font with --font=FILE");
  }
  const std::string error = LoadConsoleFont(path, *font);
  // The optional already holds a font object here, but Fail does not return, so one that failed to
  // load is never handed out.
  if (!error.empty()) Fail(messages, "cannot use the font " + path + ": " + error);
  return *font;
}

// An input of a run of many. Files found in a directory carry the kind their name gives; typed
// names keep kUnknown until ShowMany resolves them in its drawing loop.
struct RunInput {
  std::string name;
  InputKind kind = InputKind::kUnknown;
};

// One input, one output: the drawing goes where -o says.
void ShowOne(const std::string& typed, RunSettings& run, std::optional<ConsoleFont>& font,
             MessageOutput& messages) {
  const ShowOptions& options = *run.options;
  InputKind kind = InputKind::kUnknown;
  std::string input;
  Drawing drawing;
  try {
    // ResolveInput also sets the kind through its second argument; if that is still kUnknown
    // afterwards, the extension is not one that can be shown.
    input = ResolveInput(typed, kind);
    if (kind == InputKind::kUnknown) {
      const std::size_t dot = typed.find_last_of('.');
      FailUsage(messages, "unknown extension '" + typed.substr(dot) + "' of '" + typed +
                              "' (a script is .SCP, a bitmap .BMP or .KVX)");
    }
    if (options.converted && kind != InputKind::kBitmap) {
      FailUsage(messages, "--converted is for a .BMP bitmap");
    }
    if (options.control != 0 && kind != InputKind::kScript) {
      FailUsage(messages, "--control is for a script");
    }
    // Unknown kinds have already ended the run, so anything that is not a script is a bitmap here.
    if (kind != InputKind::kScript && run.form == OutputForm::kSvg) {
      FailUsage(messages, "a bitmap is shown as PNG, text or on the terminal, not as SVG");
    }
    // The font is loaded only for a script drawn as PNG, so other runs work without any console
    // font installed. It has to be set before DrawInput receives the settings.
    if (kind == InputKind::kScript && run.form == OutputForm::kPng) {
      run.font = &RunFont(options, font, messages);
    }
    drawing = DrawInput(input, kind, run);
  } catch (const InputFailure& failure) {
    ReportFailure(failure, run.terminal.errorIsTerminal, messages);
    EndRun(failure.code);
  }
  for (const std::string& warning : drawing.warnings) messages.WriteLine("dlgshow: " + warning);
  if (options.output == "-") {
    // Standard output opened onto the input itself (1<>a.scp) is refused
    // as the same file by any name is.
    if (IsOneOf(STDOUT_FILENO, {input})) {
      Fail(messages, "cannot write standard output: it is the file being shown");
    }
    WriteStandardOutput(drawing.bytes, messages);
  } else {
    // The resolved input is passed as a file the output must not replace, the counterpart of the
    // IsOneOf check for standard output.
    WriteOutputFile(options.output, drawing.bytes, messages, {input},
                    {.png = run.form == OutputForm::kPng});
  }
  // Tested last, so the picture is already written when the run ends with status 3.
  if (drawing.whollyOff) EndRun(kShowOffScreen);
}

// The picture's name in the output directory: the input's own name with
// the picture's extension added, made unique among the run's pictures.
std::string PictureName(const std::string& input, const std::string& extension,
                        std::set<std::string>& taken) {
  const std::size_t slash = input.find_last_of('/');
  const std::string base = slash == std::string::npos ? input : input.substr(slash + 1);
  std::string name = base + extension;
  // The set's insert both tests and reserves the name. With .png, a/BOX.SCP gives BOX.SCP.png,
  // then b/BOX.SCP finds that taken and gives BOX.SCP-2.png, and a third gives BOX.SCP-3.png.
  for (int n = 2; !taken.insert(name).second; ++n) {
    name = base + "-" + std::to_string(n) + extension;
  }
  return name;
}

// Many inputs, or a directory: one picture per input in the directory -o
// names, and an index of them all.
void ShowMany(const std::vector<std::string>& typed, RunSettings& run,
              std::optional<ConsoleFont>& font, MessageOutput& messages) {
  const ShowOptions& options = *run.options;
  std::string directory = options.output;
  // A name ending in a slash may be a directory still to be made; without the slash it must
  // already exist as one.
  if (directory == "-" || (!directory.ends_with('/') && !IsDirectory(directory))) {
    FailUsage(messages, "several inputs or a directory are drawn into a directory: give -o DIR/");
  }
  // Picture names are appended directly to this string, so it must end in a slash.
  if (!directory.ends_with('/')) directory += '/';
  // Makes one level only: for out/new/ the directory out must already exist, otherwise the run
  // ends with the host's error.
  if (!IsDirectory(directory) && Host().mkdirat(AT_FDCWD, directory.c_str(), 0777) != 0) {
    Fail(messages, "cannot make the directory " + directory + ": " + std::strerror(errno));
  }
  if (run.form != OutputForm::kSvg && run.form != OutputForm::kPng) run.form = OutputForm::kPng;
  // Looks at the form the user asked for, since run.form has just been replaced by PNG where it
  // was neither SVG nor PNG.
  if (options.form != OutputForm::kChosenByName && options.form != OutputForm::kSvg &&
      options.form != OutputForm::kPng) {
    FailUsage(messages, "pictures in a directory are PNG or SVG (--format=png or svg)");
  }

  std::vector<RunInput> inputs;
  std::vector<IndexEntry> entries;
  for (const std::string& name : typed) {
    if (IsDirectory(name)) {
      std::string error;
      const std::vector<std::string> found = PicturesInDirectory(name, error);
      if (!error.empty()) {
        // A directory that cannot be listed becomes an index entry with no picture, and the other
        // inputs are still drawn.
        entries.push_back({name, "", false, "", 0, {name + ": " + error}});
        continue;
      }
      for (const std::string& file : found) inputs.push_back({file, KindOfName(file)});
    } else {
      inputs.push_back({name, InputKind::kUnknown});
    }
  }
  // No picture, nor the index, may be written over any input of the run,
  // nor over a picture written before it: a planted link in the output
  // directory must not turn one into another.
  std::vector<std::string> keptApart;
  // The list is filled for all inputs before the first picture is written, so an early picture
  // cannot replace an input whose turn comes later. A name without extension is entered as the
  // script file it stands for.
  for (const RunInput& input : inputs) {
    if (HasExtension(input.name)) {
      keptApart.push_back(input.name);
    } else {
      std::vector<std::string> others;
      keptApart.push_back(ScriptForBareName(input.name, others));
    }
  }
  // So far entries holds nothing but directories that could not be listed, so its size is the
  // number of failures to start from.
  std::size_t failed = entries.size();
  bool anyWhollyOff = false;
  std::set<std::string> taken = {"index.html"};
  // The counter is shown from 21 inputs on, and only where standard error is a terminal, because
  // it redraws its line with a carriage return.
  const bool progress = run.terminal.errorIsTerminal && inputs.size() > 20;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (progress) {
      messages.WriteControl("\r");
      messages.Write("dlgshow: " + std::to_string(i + 1) + " of " + std::to_string(inputs.size()));
    }
    IndexEntry entry;
    entry.input = inputs[i].name;
    try {
      InputKind kind = inputs[i].kind;
      const std::string input =
          kind == InputKind::kUnknown ? ResolveInput(inputs[i].name, kind) : inputs[i].name;
      if (kind == InputKind::kUnknown) {
        FailInput(input, "not a script or bitmap (a script is .SCP, a bitmap .BMP or .KVX)");
      }
      if (kind == InputKind::kScript && run.form == OutputForm::kPng) {
        // A font that cannot be used ends the whole run through Fail instead of counting against
        // this one input.
        run.font = &RunFont(options, font, messages);
      }
      // A bitmap has no SVG form: its picture is PNG in any case.
      RunSettings inputRun = run;
      // The form is changed in a copy, so a bitmap among scripts drawn as SVG does not turn the
      // scripts after it into PNG.
      if (kind != InputKind::kScript) inputRun.form = OutputForm::kPng;
      Drawing drawing = DrawInput(input, kind, inputRun);
      entry.input = input;
      entry.isScript = drawing.isScript;
      entry.title = drawing.title;
      entry.controls = drawing.controls;
      entry.messages = drawing.warnings;
      anyWhollyOff = anyWhollyOff || drawing.whollyOff;
      // The name is taken only after the drawing succeeded, so an input that cannot be drawn uses
      // up no name.
      entry.picture =
          PictureName(input, inputRun.form == OutputForm::kSvg ? ".svg" : ".png", taken);
      // Moves off the counter's line, which has no line end of its own, so the warnings start on a
      // fresh line.
      if (progress && !drawing.warnings.empty()) messages.WriteControl("\n");
      for (const std::string& warning : drawing.warnings) messages.WriteLine("dlgshow: " + warning);
      WriteOutputFile(directory + entry.picture, drawing.bytes, messages, keptApart,
                      {.png = inputRun.form == OutputForm::kPng,
                       .runGoesOn = true,
                       .overInput = "it is one of the files being shown"});
      // From here on this picture is protected too, from later pictures and from the index.
      keptApart.push_back(directory + entry.picture);
    } catch (const InputFailure& failure) {
      if (progress) messages.WriteControl("\n");
      ReportFailure(failure, run.terminal.errorIsTerminal, messages);
      ++failed;
      // The failure may have come after the picture was named, and the index must not point to a
      // picture that was not written.
      entry.picture.clear();
      entry.messages.clear();
      // The index is UTF-8: script bytes through the display set, names as they are.
      for (std::size_t k = 0; k < failure.lines.size(); ++k) {
        entry.messages.push_back(k == 0 ? failure.lines[k] : ShownLine(failure.lines[k], true));
      }
    }
    // Drawn and failed inputs alike get an entry, in input order, after any directories that could
    // not be listed.
    entries.push_back(std::move(entry));
  }
  if (progress) messages.WriteControl("\n");
  WriteOutputFile(directory + "index.html", PictureIndex(entries), messages, keptApart,
                  {.overInput = "it is one of the files being shown"});
  // A failure outranks a dialog outside the screen: with one of each, the status is 1, not 3. Both
  // are tested only after the index is written.
  if (failed > 0) EndRun(kShowFailed);
  if (anyWhollyOff) EndRun(kShowOffScreen);
}

void Show(const std::vector<std::string>& args, MessageOutput& messages) {
  ParsedArguments parsed = ParseShowArguments(args);
  // An argument error comes before everything else, so --help beside a bad option gives the usage
  // error.
  if (!parsed.error.empty()) FailUsage(messages, parsed.error);
  const ShowOptions& options = parsed.options;
  if (options.help) {
    WriteStandardOutput(kHelp, messages);
    return;
  }
  if (options.version) {
    WriteStandardOutput(
        std::string("dlgshow ") + kShowVersion + "\ndlgtools " DLGTOOLS_VERSION "\n", messages);
    return;
  }
  // Must come before the code below that looks at inputs[0].
  if (options.inputs.empty()) FailUsage(messages, "no script or bitmap named");
  for (const std::string& input : options.inputs) {
    if (input == "-") FailUsage(messages, "a script or bitmap is read from a file, not '-'");
  }

  RunSettings run;
  // The settings only point to the options, which live in parsed until Show returns.
  run.options = &options;
  run.terminal = ReadTerminalTraits();
  // One picture per input into a directory: for several inputs, a
  // directory of them, or an output named as a directory (DIR/).
  const bool many =
      options.inputs.size() > 1 || IsDirectory(options.inputs[0]) || options.output.ends_with('/');
  OutputForm form = options.form;
  // An explicit --format wins over the output name. For a run of many the form may stay
  // kChosenByName here, and ShowMany then makes it PNG.
  if (form == OutputForm::kChosenByName && !many) form = FormForOutputName(options.output);
  if (form == OutputForm::kChosenByName && !many) {
    FailUsage(messages, "cannot tell the form of '" + options.output +
                            "' (name it .svg, .txt, .png or DIR/, or give --format)");
  }
  run.form = form;
  run.toTerminal = options.output == "-" && run.terminal.outputIsTerminal;
  if (run.toTerminal && form == OutputForm::kPng) {
    FailUsage(messages, "a PNG is not written to a terminal: give -o FILE.png, or redirect it");
  }
  switch (options.colour) {
    case ColourChoice::kAlways: run.colour = true; break;
    case ColourChoice::kNever: run.colour = false; break;
    // Automatic colour needs the drawing itself to go to a terminal: with -o FILE it is off even
    // when standard output is one, whereas --color=always holds there too.
    case ColourChoice::kAuto: run.colour = run.toTerminal && !run.terminal.noColour; break;
  }
  std::optional<ConsoleFont> font;
  if (many) {
    ShowMany(options.inputs, run, font, messages);
  } else {
    ShowOne(options.inputs[0], run, font, messages);
  }
}

}  // namespace

// For callers that supply their own message stream; the exit code is returned to them.
int RunShow(const std::vector<std::string>& args, MessageOutput& messages) {
  return RunGuarded(Show, args, messages);
}

// Runs the same Show, with messages going to the host console.
int RunShow(int argc, char** argv) {
  return RunFromCommandLine(Show, argc, argv, MessageOutput::HostConsole());
}

}  // namespace dlg
