/*
 * Turns the arguments into one DiffOptions in two stages: a single pass sorts them into options
 * and operands, then the checks behind the loop choose the mode from the flags and the number of
 * operands. The checks wait for the whole pass because options may stand before, between or behind
 * the operands. The first error met is returned as text, and options may then be half filled.
 */
#include "dlgdiff/diff_options.h"

#include <string_view>

namespace dlg {
namespace {

// git's external diff is called with exactly this many arguments.
constexpr std::size_t kGitDiffArguments = 7;

bool ParseFormat(std::string_view name, DiffFormat& format) {
  if (name == "words" || name == "text") {
    format = DiffFormat::kWords;
  } else if (name == "svg") {
    format = DiffFormat::kSvg;
  } else if (name == "png") {
    format = DiffFormat::kPng;
  } else if (name == "html") {
    format = DiffFormat::kHtml;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string ParseDiffOptions(const std::vector<std::string>& args, DiffOptions& options) {
  options = DiffOptions{};
  bool merge = false;
  bool listing = false;
  bool outputGiven = false;
  std::vector<std::string> operands;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (arg == "--") {
      operands.insert(operands.end(), args.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                      args.end());
      break;
    }
    if (arg == "-h" || arg == "--help") {
      options.mode = DiffMode::kHelp;
      return {};
    }
    if (arg == "--version") {
      options.mode = DiffMode::kVersion;
      return {};
    }
    if (arg == "--merge") {
      merge = true;
    } else if (arg == "--textconv") {
      listing = true;
    } else if (arg == "--overlay") {
      options.overlay = true;
    } else if (arg.starts_with("--format=")) {
      // The prefix is nine characters long, so --format=svg hands on svg.
      if (!ParseFormat(std::string_view(arg).substr(9), options.format)) {
        return "unknown format '" + arg.substr(9) + "' (words, svg, png or html)";
      }
      options.formatGiven = true;
    } else if (arg == "-o" || arg == "--output") {
      if (k + 1 == args.size()) return "option '" + arg + "' needs a file name";
      // Steps over the file name, so the loop does not take it for an operand or an option, even
      // when it starts with a dash.
      options.output = args[++k];
      outputGiven = true;
    } else if (arg.starts_with("--output=")) {
      options.output = arg.substr(9);
      outputGiven = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone - does not come here: it counts as an operand.
      return "unknown option '" + arg + "'";
    } else {
      operands.push_back(arg);
    }
  }
  // An empty output means none was given, which for a merge is writing over ours, so --output=
  // with nothing behind it must stop here.
  if (outputGiven && options.output.empty()) return "-o needs a file name";
  if (merge && listing) return "--merge and --textconv do not go together";
  if ((merge || listing) && (options.formatGiven || options.overlay)) {
    return std::string(merge ? "--merge" : "--textconv") + " writes no picture";
  }
  if (merge) {
    if (operands.size() != 3) return "--merge takes three scripts: BASE OURS THEIRS";
    if (options.output == "-") return "the merged script goes to a file, not standard output";
    options.mode = DiffMode::kMerge;
    options.files = operands;
    return {};
  }
  if (listing) {
    if (operands.size() != 1) return "--textconv takes one script";
    options.mode = DiffMode::kListing;
    options.files = operands;
    return {};
  }
  if (operands.size() == kGitDiffArguments) {
    options.mode = DiffMode::kGitDiff;
    // Of git's arguments 0 is the path, 1 the old file and 4 the new one; the hex and mode values
    // go unused.
    options.gitPath = operands[0];
    options.files = {operands[1], operands[4]};
    return {};
  }
  if (operands.size() != 2) return "two scripts to compare are needed: OLD NEW";
  if (options.overlay && options.format == DiffFormat::kWords) {
    return "--overlay is for a picture (--format=svg, png or html)";
  }
  options.mode = DiffMode::kCompare;
  options.files = operands;
  return {};
}

}  // namespace dlg
