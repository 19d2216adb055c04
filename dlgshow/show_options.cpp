/*
 * Turns an argument list into ShowOptions or one error text. ArgumentReader walks the list with an
 * index its methods share, sorts each argument into operand, long or short handling, and stops at
 * the first error. The value readers store only what they accept, so a refused value leaves the
 * earlier setting in place. Parsing does not work out the form an output name implies;
 * FormForOutputName gives it on request.
 */
#include "dlgshow/show_options.h"

#include <array>
#include <string_view>

#include "common/text_case.h"

namespace dlg {
namespace {

enum class LongOption {
  kOutput,
  kColor,
  kFormat,
  kConverted,
  kControl,
  kFont,
  kScale,
  kScreen,
  kCrop,
  kHelp,
  kVersion
};

struct LongOptionName {
  std::string_view name;
  LongOption option;
};

// The size has to grow with the list: a slot left over would have an empty name, which "--=x"
// would match exactly. The order is free, as prefixes are counted over the whole table.
constexpr std::array<LongOptionName, 11> kLongOptions = {{
    {"output", LongOption::kOutput},
    {"color", LongOption::kColor},
    {"format", LongOption::kFormat},
    {"converted", LongOption::kConverted},
    {"control", LongOption::kControl},
    {"font", LongOption::kFont},
    {"scale", LongOption::kScale},
    {"screen", LongOption::kScreen},
    {"crop", LongOption::kCrop},
    {"help", LongOption::kHelp},
    {"version", LongOption::kVersion},
}};

// The option `name` stands for: its exact name or the one name it begins.
const LongOptionName* FindLongOption(std::string_view name, std::string& error) {
  // "con" begins both "converted" and "control", so two matches make it ambiguous; "conv" leaves
  // one. An empty name, as from "--=x", matches nothing and is reported as unrecognized.
  const LongOptionName* found = nullptr;
  int matches = 0;
  for (const LongOptionName& candidate : kLongOptions) {
    if (candidate.name == name) return &candidate;
    if (!name.empty() && candidate.name.starts_with(name)) {
      found = &candidate;
      ++matches;
    }
  }
  if (matches == 1) return found;
  error = std::string(matches > 1 ? "option '--" : "unrecognized option '--") + std::string(name) +
          (matches > 1 ? "' is ambiguous" : "'");
  return nullptr;
}

bool ReadColour(std::string_view value, ColourChoice& colour) {
  if (value == "auto")
    colour = ColourChoice::kAuto;
  else if (value == "always")
    colour = ColourChoice::kAlways;
  else if (value == "never")
    colour = ColourChoice::kNever;
  else
    return false;
  return true;
}

bool ReadForm(std::string_view value, OutputForm& form) {
  if (value == "terminal")
    form = OutputForm::kTerminal;
  else if (value == "text")
    form = OutputForm::kText;
  else if (value == "svg")
    form = OutputForm::kSvg;
  else if (value == "png")
    form = OutputForm::kPng;
  else
    return false;
  return true;
}

// A control number: 1 or more, in at most nine decimal digits.
bool ReadControlNumber(std::string_view value, std::size_t& number) {
  // Nine digits reach at most 999999999, which fits a 32-bit size, so the sum below cannot
  // overflow. Leading zeros count towards the limit.
  if (value.empty() || value.size() > 9) return false;
  std::size_t n = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  if (n == 0) return false;
  number = n;
  return true;
}

// A whole number from `low` to `high`, in decimal digits only.
bool ReadNumberIn(std::string_view value, int low, int high, int& number) {
  // Three digits keep n at 999 or less before the range check; "080" reads as 80, while "0080" is
  // refused for its length.
  if (value.empty() || value.size() > 3) return false;
  int n = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < low || n > high) return false;
  number = n;
  return true;
}

// COLSxROWS, each side 1 to 255.
bool ReadScreenSize(std::string_view value, int& columns, int& rows) {
  // For "80x25" the cross is at 2, giving 80 and 25. Only the first x splits, so a second one
  // lands in the rows part and fails there.
  const std::size_t cross = value.find_first_of("xX");
  if (cross == std::string_view::npos) return false;
  int c = 0, r = 0;
  if (!ReadNumberIn(value.substr(0, cross), 1, 255, c) ||
      !ReadNumberIn(value.substr(cross + 1), 1, 255, r)) {
    return false;
  }
  columns = c;
  rows = r;
  return true;
}

// Good for one Read: the result stays in the object, so a second call would add to it. The list is
// held by reference and has to outlive the reader.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

  ParsedArguments Read() {
    bool optionsEnded = false;
    // Starting at 0 means the list must come without the program's name, which would be taken as
    // an input.
    for (index_ = 0; index_ < args_.size() && result_.error.empty(); ++index_) {
      const std::string& arg = args_[index_];
      // After "--" everything is an operand, a second "--" included. An empty argument also gets
      // here and is refused by Operand.
      if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
        Operand(arg);
      } else if (arg == "--") {
        optionsEnded = true;
      } else if (arg.starts_with("--")) {
        Long(std::string_view(arg).substr(2));
      } else {
        Short(arg);
      }
    }
    return result_;
  }

 private:
  void Operand(const std::string& arg) {
    if (arg.empty()) {
      result_.error = "an empty file name";
    } else {
      result_.options.inputs.push_back(arg);
    }
  }

  // The value of an option that needs one: behind "=" or the next argument.
  bool Value(std::string_view option, const std::string_view* attached, std::string& value) {
    // A null pointer means no value was attached. An attached empty one, as in "--output=", is
    // still a value, so the next argument is not taken in its place.
    if (attached != nullptr) {
      value = std::string(*attached);
      return true;
    }
    if (index_ + 1 >= args_.size()) {
      result_.error = "option '" + std::string(option) + "' requires an argument";
      return false;
    }
    // Advancing the shared index keeps Read from seeing the value again. It is taken whatever it
    // looks like: "-o --help" names the output "--help".
    value = args_[++index_];
    return true;
  }

  void Long(std::string_view body) {
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const std::string_view attachedValue =
        equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
    const std::string_view* attached = equals == std::string_view::npos ? nullptr : &attachedValue;
    const LongOptionName* option = FindLongOption(name, result_.error);
    if (option == nullptr) return;
    // Messages give the full name, even when a shortened one such as "--out" was typed.
    const std::string spelled = "--" + std::string(option->name);
    // An option left off this list has any "=value" refused before its case is reached. --color is
    // on it though its value may be missing.
    const bool takesValue =
        option->option == LongOption::kOutput || option->option == LongOption::kColor ||
        option->option == LongOption::kFormat || option->option == LongOption::kControl ||
        option->option == LongOption::kFont || option->option == LongOption::kScale ||
        option->option == LongOption::kScreen;
    if (attached != nullptr && !takesValue) {
      result_.error = "option '" + spelled + "' doesn't allow an argument";
      return;
    }
    ShowOptions& options = result_.options;
    std::string value;
    switch (option->option) {
      case LongOption::kOutput:
        if (Value(spelled, attached, value)) Output(value);
        break;
      case LongOption::kColor:
        // Alone it means always, as with the host's other tools.
        if (attached == nullptr) {
          // The next argument is not consumed: in "--color never" the word "never" becomes an
          // input.
          options.colour = ColourChoice::kAlways;
        } else if (!ReadColour(*attached, options.colour)) {
          result_.error = "invalid argument '" + std::string(*attached) +
                          "' for '--color' (valid: auto, always, never)";
        }
        break;
      case LongOption::kFormat:
        // Value has already set its own error when the argument is missing; the && keeps that text
        // from being replaced.
        if (Value(spelled, attached, value) && !ReadForm(value, options.form)) {
          result_.error =
              "invalid argument '" + value + "' for '--format' (valid: terminal, text, svg, png)";
        }
        break;
      case LongOption::kConverted: options.converted = true; break;
      case LongOption::kControl:
        if (Value(spelled, attached, value) && !ReadControlNumber(value, options.control)) {
          result_.error = "invalid argument '" + value +
                          "' for '--control' (a control number, 1 for the first)";
        }
        break;
      case LongOption::kFont:
        if (Value(spelled, attached, value)) {
          if (value.empty()) result_.error = "an empty font name";
          options.font = value;
        }
        break;
      case LongOption::kScale:
        if (Value(spelled, attached, value) && !ReadNumberIn(value, 1, 8, options.scale)) {
          result_.error = "invalid argument '" + value + "' for '--scale' (1 to 8)";
        }
        break;
      case LongOption::kScreen:
        if (Value(spelled, attached, value) &&
            !ReadScreenSize(value, options.screenColumns, options.screenRows)) {
          result_.error = "invalid argument '" + value +
                          "' for '--screen' (COLSxROWS, each 1 to 255, as 80x25 or 132x50)";
        }
        break;
      case LongOption::kCrop: options.crop = true; break;
      // Help and version only set flags; reading goes on, so a later bad option still gives an
      // error.
      case LongOption::kHelp: options.help = true; break;
      case LongOption::kVersion: options.version = true; break;
    }
  }

  // Short options may be grouped; "o" takes the rest of the argument or the
  // next one.
  void Short(const std::string& arg) {
    for (std::size_t i = 1; i < arg.size(); ++i) {
      const char letter = arg[i];
      if (letter == 'o') {
        std::string value;
        // "-ho pic.svg" sets help, then finds nothing behind the o and takes "pic.svg"; in "-oh"
        // the h is the file name.
        const std::string_view rest = std::string_view(arg).substr(i + 1);
        if (Value("-o", rest.empty() ? nullptr : &rest, value)) Output(value);
        return;
      }
      if (letter == 'h') {
        result_.options.help = true;
      } else {
        result_.error = std::string("invalid option -- '") + letter + "'";
        return;
      }
    }
  }

  void Output(const std::string& value) {
    if (value.empty()) {
      result_.error = "an empty output name";
      return;
    }
    result_.options.output = value;
  }

  const std::vector<std::string>& args_;
  std::size_t index_ = 0;
  ParsedArguments result_;
};

}  // namespace

ParsedArguments ParseShowArguments(const std::vector<std::string>& args) {
  return ArgumentReader(args).Read();
}

OutputForm FormForOutputName(const std::string& output) {
  if (output == "-") return OutputForm::kTerminal;
  // The last dot counts, and only after the last slash: "out.d/pic" tells nothing, while "a.b.Png"
  // is judged by ".Png" and gives kPng.
  const std::size_t dot = output.find_last_of('.');
  const std::size_t slash = output.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return OutputForm::kChosenByName;
  }
  const std::string ext = UpperCased(std::string_view(output).substr(dot));
  if (ext == ".SVG") return OutputForm::kSvg;
  if (ext == ".TXT") return OutputForm::kText;
  if (ext == ".PNG") return OutputForm::kPng;
  return OutputForm::kChosenByName;
}

}  // namespace dlg
