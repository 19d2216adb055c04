#include "dlgweave/translator_run.h"

#include <utility>

#include "common/default_extension.h"
#include "common/host_file.h"
#include "common/output_file.h"
#include "common/package_version.h"
#include "common/run_entry.h"
#include "common/run_exit.h"
#include "common/run_services.h"
#include "common/text_output.h"
#include "generator/dialog_source.h"
#include "scriptreader/script_loader.h"

namespace dlg {
namespace {

void WriteUsage(MessageOutput& console) {
  console.WriteLine(std::string("Usage:  DLGWEAVE v") + kTranslatorVersion +
                    " <script filename> <source filename> [error filename]");
  console.WriteLine("     Generates Morvane source code from Panelwright script files.");
}

// The two phases: the whole script is loaded and checked before the source
// file is created, so a script error never touches an existing source file.
// The source replaces an existing file only once it is complete, and it is
// never the script or the error file.
void Translate(const std::vector<std::string>& args, MessageOutput& messages,
               LoadedScript& script) {
  // Asked for, help and version are no usage errors. Only as the sole
  // argument, so they never stand for a script name. Their lines end as
  // the host's do, so `$(dlgweave --version)` holds no CR.
  if (args.size() == 1 && args[0] == "--help") {
    messages.UseHostLineEnds();
    WriteUsage(messages);
    return;
  }
  if (args.size() == 1 && args[0] == "--version") {
    messages.UseHostLineEnds();
    messages.WriteLine(std::string("DLGWEAVE ") + kTranslatorVersion);
    messages.WriteLine("dlgtools " DLGTOOLS_VERSION);
    return;
  }
  if (args.size() < 2) {
    WriteUsage(messages);
    EndRun(kReportedFailure);
  }
  const std::string scriptName = AddDefaultExtension(args[0], ".SCP");
  const std::string errorName = args.size() >= 3 ? args[2] : std::string();
  if (args.size() >= 3) {
    HostFile errorFile;
    const int code = CreateNew(errorName, errorFile, {scriptName});
    if (code != kNoError) FailFileOperation(code, "create", errorName);
    messages.RedirectTo(std::move(errorFile), errorName);
  }

  LoadScript(scriptName, messages, script);

  const std::string sourceName = AddDefaultExtension(args[1], ".SRC");
  OutputFile source;
  const int created = CreateOutput(sourceName, source, {scriptName, errorName});
  ReportTemporaryRefused(source, sourceName, "\r\n");
  CheckFileOpen(messages, created, sourceName);
  TextOutput sourceFile(std::move(source), sourceName);
  WriteDialogSource(script, sourceFile);
  sourceFile.Finish();

  if (!script.unsupportedList.empty()) {
    messages.WriteLineUnchecked("Translating Script File to Morvane Ver2.0 source code.");
    messages.WriteLineUnchecked("UNSUPPORTED OBJECTS: " + script.unsupportedList);
    messages.Close();
    EndRun(kReportedFailure);
  }
  messages.Close();
}

// A run within a longer process gives its script back when it ends.
void TranslateAndRelease(const std::vector<std::string>& args, MessageOutput& messages) {
  LoadedScript script;
  Translate(args, messages, script);
}

// The program's own run keeps its script to the end of the process, which
// takes all its memory back at once: releasing the blocks one by one first
// would only cost time. The script stays reachable from here.
void TranslateToTheEnd(const std::vector<std::string>& args, MessageOutput& messages) {
  static LoadedScript* const script = new LoadedScript;
  Translate(args, messages, *script);
}

}  // namespace

int RunTranslator(const std::vector<std::string>& args, MessageOutput& messages) {
  return RunGuarded(TranslateAndRelease, args, messages);
}

int RunTranslator(int argc, char** argv) {
  return RunFromCommandLine(TranslateToTheEnd, argc, argv);
}

}  // namespace dlg
