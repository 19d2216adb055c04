// dlgdiff's command line: two scripts to compare, one to list for git's
// textconv, git's seven arguments of an external diff, or three scripts to
// merge; the form of the comparison and where it goes.
#pragma once

#include <string>
#include <vector>

namespace dlg {

enum class DiffMode {
  kCompare,  // OLD NEW
  kListing,  // --textconv SCRIPT
  kGitDiff,  // PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE
  kMerge,    // --merge BASE OURS THEIRS
  kHelp,
  kVersion,
};

enum class DiffFormat { kWords, kSvg, kPng, kHtml };

struct DiffOptions {
  DiffMode mode = DiffMode::kCompare;
  DiffFormat format = DiffFormat::kWords;
  bool formatGiven = false;
  bool overlay = false;
  // -o: where the comparison or the merged script goes; empty for standard
  // output, or for a merge the ours file itself.
  std::string output;
  // The scripts, in the order of the mode's arguments; for kGitDiff the
  // old and the new file git names.
  std::vector<std::string> files;
  std::string gitPath;  // kGitDiff: the path in the work tree
};

// Fills `options` from the arguments (without the program name); returns
// an empty text, or what is wrong with the command line.
std::string ParseDiffOptions(const std::vector<std::string>& args, DiffOptions& options);

}  // namespace dlg
