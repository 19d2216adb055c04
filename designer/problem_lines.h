// The problems of one item, worked out from the item and what the index
// (designer/problem_index.h) says of the others: what the whole list and
// the list kept up to date after each edit are both made of, so the two
// say the same in the same words.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "designer/document.h"
#include "designer/pascal_names.h"
#include "designer/problem_index.h"
#include "designer/problem_text.h"
#include "designer/problems.h"

namespace dlg {

// The names the generated function declares itself, as the compiler sees
// them there.
struct FunctionScope {
  std::string dialogVar;  // the dialog's varName as declared: cut to 50
  std::string function;   // the function's own name, without its prefix
  bool control1Declared = false;
};
FunctionScope ScopeOf(const Document& document, const ProblemIndex& index);

// A text as a script writes it inside its quotes, control characters in
// hexadecimal, so that every problem stays on its one line.
std::string Escaped(std::string_view text);
std::string QuotedText(std::string_view text);

class ProblemLines {
 public:
  ProblemLines(const Document& document, const ProblemIndex& index, const FunctionScope& scope)
      : document_(document), index_(index), scope_(scope) {}

  // The problems of control `i`, or of the dialog for kDialogIndex, in the
  // order the list gives them, appended to `out`.
  void Of(std::size_t i, std::vector<Problem>& out);

  // "control 3 AgeLine", "control 4 (TLabel)", "the dialog Dialog".
  std::string NameOf(std::size_t i) const;
  ItemName NamePartsOf(std::size_t i) const;

 private:
  const ScriptItem& At(std::size_t i) const { return document_.Item(i); }
  // A problem of the item being checked: its name, then the pieces (see
  // AppendPieces).
  // The pieces go into room kept from line to line, and the line is then
  // copied out at its size.
  template <class... Pieces>
  void Report(const Pieces&... what) {
    line_.clear();
    problem_text::AppendTo(line_, NamePartsOf(i_));
    line_ += ": ";
    (problem_text::AppendTo(line_, what), ...);
    out_->push_back({i_, line_});
  }

  void CheckKind();
  void CheckDialogNames();
  void CheckControlNames();
  void CheckVariable();
  void CheckClass();
  void CheckOptionIds();
  void CheckHelpContext();
  void CheckDataFields();
  void CheckOwnNames();
  void CheckLink(std::string_view field, std::string_view name);
  void CheckPassedScrollBar(std::string_view field, std::string_view name,
                            std::string_view variable, const std::vector<std::size_t>& holders);
  void CheckPlace();
  void CheckOverlaps();
  void CheckTextFit();
  void CheckClusterFit(int w, int h);
  void CheckHotKeys();

  // How a name stands in the source, for CheckName.
  enum class Use : unsigned char {
    kVariable,     // a variable of the function
    kRecord,       // the data record, a variable of the program
    kField,        // a field of the data record
    kFunction,     // the function's own name
    kNumber,       // a Word value: an identifier or an unsigned number
    kText,         // a String value
    kClass,        // the class a control is made of
    kTypeOnly,     // a type a variable is declared of, nothing made of it
    kDialogClass,  // the function's result type
    kValidator,    // the class of an input line's validator
  };
  // Checks `name`, written into the source as `use` demands; `needed` says
  // why it may not be empty (empty: it may). False when it found a fault.
  bool CheckName(std::string_view field, std::string_view name, Use use,
                 std::string_view needed = {});
  bool CheckNameAnew(std::string_view field, std::string_view name, Use use,
                     std::string_view needed);
  // For a name the source uses within the function: one of the names the
  // function declares itself. Empty when none.
  std::string LocalClash(std::string_view name) const;
  // Whether a class the library declares can make the item being checked.
  bool MakesThis(const DeclaredName& declared, Use use) const;
  std::string What() const;  // "a button", for "cannot make ..."

  const Document& document_;
  const ProblemIndex& index_;
  const FunctionScope& scope_;
  std::size_t i_ = 0;
  std::vector<Problem>* out_ = nullptr;
  std::string line_;
  std::string outside_;  // "lies outside ...", once made
  // For each kind, the class name last found sound and how it was used.
  struct SoundClass {
    std::string name;
    Use use = Use::kVariable;
  };
  std::array<SoundClass, 256> soundClasses_;
  // Controls piled at one place all name the same first one: its name is
  // made once for them.
  std::size_t overlapped_ = kDialogIndex;
  std::string overlappedName_;
  // The last few names found sound where a number may stand.
  std::array<std::string, 4> soundNumbers_;
  std::size_t nextSoundNumber_ = 0;
  // How many controls before a link CheckLink looks at first.
  static constexpr std::size_t kNearLinks = 4;
  // CheckHotKeys' room, kept from control to control.
  std::string ownKeys_;
  std::vector<std::string_view> ownKeyTexts_;
};

}  // namespace dlg
