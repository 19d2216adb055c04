/*
 * Runs one dlgdiff command from its arguments to its exit status. Diff parses the arguments and
 * hands the options to one function for each mode that reads scripts; these load their scripts,
 * build the whole result as text and only then write it. Compare and MergeRun write what they
 * found first and end the run with kDiffChanged after that, while the other modes just return.
 * Trouble leaves through FailUsage or FailDiff at the point where it is met.
 */
#include "dlgdiff/diff_run.h"

#include <new>
#include <string_view>

#include "common/package_version.h"
#include "common/run_entry.h"
#include "common/run_exit.h"
#include "dialogdiff/script_comparison.h"
#include "dialogdiff/script_listing.h"
#include "dialogdiff/script_merge.h"
#include "dlgdiff/diff_options.h"
#include "dlgdiff/diff_output.h"
#include "dlgdiff/diff_picture.h"
#include "dlgdiff/script_input.h"
#include "scriptwriter/script_writer.h"

namespace dlg {
namespace {

constexpr std::string_view kHelp =
    "Usage: dlgdiff [OPTION]... OLD.SCP NEW.SCP\n"
    "  or:  dlgdiff --merge BASE.SCP OURS.SCP THEIRS.SCP [-o OUT.SCP]\n"
    "  or:  dlgdiff --textconv SCRIPT.SCP\n"
    "  or:  dlgdiff PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE\n"
    "Tell what changed between two dialog scripts, control by control: the\n"
    "controls added, removed and moved in the creation order, and each changed\n"
    "field with its old and new value. Scripts that differ only in their layout\n"
    "are the same.\n"
    "\n"
    "  -o, --output=FILE    write to FILE instead of standard output; for\n"
    "                       --merge, instead of OURS\n"
    "      --format=FORM    words (the default), or a picture: svg, png, html\n"
    "      --overlay        draw the new screen alone, with the old places of\n"
    "                       removed and moved controls dashed on it\n"
    "      --merge          merge the changes OURS and THEIRS made to BASE; a\n"
    "                       field both changed, or a control one removed and the\n"
    "                       other changed, takes OURS and is listed as a conflict\n"
    "      --textconv       list every field of one script, a line each (git's\n"
    "                       textconv)\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "With seven arguments dlgdiff is git's external diff (GIT_EXTERNAL_DIFF) and\n"
    "exits 0 when it has told the changes. Names are used as typed.\n"
    "Exit status: 0 when the scripts are the same (a merge without conflicts),\n"
    "1 when they differ (a merge with conflicts), 2 for trouble.\n";

// git's name of a side that has no file: an added or a deleted script.
constexpr std::string_view kNoFile = "/dev/null";

// Every line gets its own end, the last one too, so an empty list gives an empty text and no blank
// line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

// A listing has one input, so b falls back to a and the list of files the output may not be still
// has two entries. An output of - means standard output, the same as none.
void Put(const DiffOptions& options, std::string_view text, MessageOutput& messages) {
  if (options.output.empty() || options.output == "-") {
    WriteDiffStandardOutput(text, messages);
  } else {
    const std::string& a = options.files[0];
    const std::string& b = options.files.size() > 1 ? options.files[1] : a;
    WriteDiffFile(options.output, text, messages, {a, b}, options.format == DiffFormat::kPng);
  }
}

[[noreturn]] void FailUsage(MessageOutput& messages, const std::string& text) {
  messages.WriteLine("dlgdiff: " + text);
  messages.WriteLine("Try 'dlgdiff --help' for more information.");
  EndRun(kDiffTrouble);
}

// Both scripts are loaded before any comparing, and the result is written before the status is
// given, since EndRun does not come back.
void Compare(const DiffOptions& options, MessageOutput& messages) {
  LoadedScript before;
  LoadedScript after;
  LoadDiffInput(options.files[0], before, messages);
  LoadDiffInput(options.files[1], after, messages);
  const ScriptComparison comparison = CompareScripts(before, after);
  // Words are joined here and do not pass through DiffPicture, which in a build without the
  // drawing library does nothing but fail.
  Put(options,
      options.format == DiffFormat::kWords
          ? Joined(comparison.Words())
          : DiffPicture(before, after, comparison, options, messages),
      messages);
  if (!comparison.Same()) EndRun(kDiffChanged);
}

// Ends by returning, whatever the script holds: one script alone has no difference to report in
// the status.
void List(const DiffOptions& options, MessageOutput& messages) {
  LoadedScript script;
  LoadDiffInput(options.files[0], script, messages);
  Put(options, Joined(ScriptListing(script)), messages);
}

// git stops at an external diff that exits with anything but 0, so the
// changes told give 0 here; trouble still gives 2.
void GitDiff(const DiffOptions& options, MessageOutput& messages) {
  const std::string& path = options.gitPath;
  // Held back until the outcome is known: scripts that compare the same return below, and not even
  // this heading is written.
  std::string text = "dlgdiff a/" + path + " b/" + path + "\n";
  const bool noOld = options.files[0] == kNoFile;
  const bool noNew = options.files[1] == kNoFile;
  if (noOld || noNew) {
    LoadedScript script;
    // Only the side that has a file is loaded: for an added script that is index 1, for a deleted
    // one index 0.
    LoadDiffInput(options.files[noOld ? 1 : 0], script, messages);
    const std::size_t controls = script.controlItems.size();
    text += std::string(noOld ? "new script, " : "deleted script, ") + std::to_string(controls) +
            (controls == 1 ? " control\n" : " controls\n");
  } else {
    LoadedScript before;
    LoadedScript after;
    LoadDiffInput(options.files[0], before, messages);
    LoadDiffInput(options.files[1], after, messages);
    const ScriptComparison comparison = CompareScripts(before, after);
    if (comparison.Same()) return;
    text += Joined(comparison.Words());
  }
  WriteDiffStandardOutput(text, messages);
}

// The merged script goes to -o, or in place of ours as git's merge driver
// wants it; the conflicts go to standard output.
void MergeRun(const DiffOptions& options, MessageOutput& messages) {
  const std::string& baseName = options.files[0];
  const std::string& oursName = options.files[1];
  const std::string& theirsName = options.files[2];
  LoadedScript base;
  LoadedScript ours;
  LoadedScript theirs;
  LoadDiffInput(baseName, base, messages);
  LoadDiffInput(oursName, ours, messages);
  LoadDiffInput(theirsName, theirs, messages);
  LoadedScript merged;
  const std::vector<MergeConflict> conflicts = MergeScripts(base, ours, theirs, merged);
  // Asked before formatting and writing, so a merge that no script can hold leaves the output file
  // untouched.
  if (const std::string unholdable = FirstUnholdableText(merged); !unholdable.empty()) {
    FailDiff(messages, "the merged " + unholdable + " holds a Ctrl-Z, which no script can hold");
  }
  const std::string text = FormatScript(merged);
  // Here ours is the target, so it is not among the files to keep apart; with -o all three inputs
  // are, and naming ours there is refused.
  if (options.output.empty()) {
    WriteDiffFile(oursName, text, messages, {baseName, theirsName});
  } else {
    WriteDiffFile(options.output, text, messages, {baseName, oursName, theirsName});
  }
  if (conflicts.empty()) return;
  std::vector<std::string> lines;
  for (const MergeConflict& conflict : conflicts) lines.push_back(conflict.words);
  // The merged file is already in place, so a reader that closes the pipe here loses conflict
  // lines but not the merge.
  WriteDiffStandardOutput(Joined(lines), messages);
  EndRun(kDiffChanged);
}

// Nothing is loaded or written until the whole command line has been accepted; the mode then picks
// one function and the switch returns behind it.
void Diff(const std::vector<std::string>& args, MessageOutput& messages) {
  DiffOptions options;
  if (const std::string error = ParseDiffOptions(args, options); !error.empty()) {
    FailUsage(messages, error);
  }
  try {
    switch (options.mode) {
      case DiffMode::kHelp: WriteDiffStandardOutput(kHelp, messages); return;
      case DiffMode::kVersion:
        WriteDiffStandardOutput(
            std::string("dlgdiff ") + kDiffVersion + "\ndlgtools " DLGTOOLS_VERSION "\n", messages);
        return;
      case DiffMode::kCompare: Compare(options, messages); return;
      case DiffMode::kListing: List(options, messages); return;
      case DiffMode::kGitDiff: GitDiff(options, messages); return;
      case DiffMode::kMerge: MergeRun(options, messages); return;
    }
  } catch (const std::bad_alloc&) {
    // Out of memory is trouble, not a difference.
    FailDiff(messages, "out of memory");
  }
}

}  // namespace

// Takes the arguments without the program name, as ParseDiffOptions expects them, and lets the
// caller choose where messages go.
int RunDiff(const std::vector<std::string>& args, MessageOutput& messages) {
  return RunGuarded(Diff, args, messages);
}

// The entry for a main function: messages go to the host's console.
int RunDiff(int argc, char** argv) {
  return RunFromCommandLine(Diff, argc, argv, MessageOutput::HostConsole());
}

}  // namespace dlg
