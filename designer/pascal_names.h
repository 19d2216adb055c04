// How the Pascal compiler reads a name the generated source holds: the
// identifiers of Free Pascal's default mode, the mode the source is compiled
// in, its reserved words, and the names the view library and Pascal itself
// already declare.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dlg {

// The compiler finds no name longer than this many characters: one may be
// declared, but nothing can refer to it.
inline constexpr std::size_t kLongestFoundName = 127;

// Why the compiler reads `name` as no identifier, in a few words that follow
// "is no Pascal identifier" ("a space", "it starts with a digit", "the
// character '~'"); empty when it is an identifier. Reserved words are
// identifiers here: IsReservedWord tells them.
std::string IdentifierFault(std::string_view name);

// A word of the language (begin, END, Record), in any letter case.
bool IsReservedWord(std::string_view name);

// Decimal digits alone, of a value no greater than `max`.
bool IsUnsignedNumber(std::string_view text, unsigned long max);

// What a name the library's units or Pascal itself declare stands for.
enum class DeclaredAs : unsigned char {
  kNumber,   // an integer constant: a command, a help context, option bits
  kBoolean,  // True and False
  kType,     // a type that is no class of a view or a validator
  kClass,    // a pointer to an object type with a constructor Init
  kRoutine,  // a procedure or function (New, NewSItem)
};

// How a class's constructor Init is called: what the generated statement
// passes it, so whether it can make a given control.
enum class MadeAs : unsigned char {
  kNone,              // the class has no constructor of its own to call
  kBounds,            // Init(R): a view made from its bounds alone
  kDialog,            // Init(R, title)
  kButton,            // Init(R, title, command, flags)
  kOptionButton,      // Init(R, title, command)
  kText,              // Init(R, text)
  kOptionText,        // Init(R, text, options)
  kInputLine,         // Init(R, length, options)
  kLabel,             // Init(R, text, link, options)
  kHistory,           // Init(R, link, number)
  kCluster,           // Init(R, items)
  kMultiCluster,      // Init(R, items, states, flags, characters)
  kListBox,           // Init(R, columns, scroll bar)
  kMemo,              // Init(R, scroll bar, scroll bar, indicator, size)
  kValidator,         // Init: the validator all others descend from
  kPictureValidator,  // Init(picture, fill)
  kRangeValidator,    // Init(least, greatest)
  kFilterValidator,   // Init(characters)
  kLookupValidator,   // Init(strings)
};

struct DeclaredName {
  std::string_view name;
  DeclaredAs what;
  MadeAs made = MadeAs::kNone;  // classes only
  // A class of the view the generated function returns, or of one it
  // descends from: what the function's result type may be.
  bool holdsDialog = false;
  bool fromLibrary = true;  // else one of Pascal's own (System)
  // Of Pascal's own: used by the generated function's statements (New,
  // False), or by the data record's types (Word); a variable of that name
  // would hide it there. Every name of the library counts as used.
  bool inFunction = false;
  bool inRecord = false;
};

// Whether a variable named as `declared`, in the function (`inRecord`
// false) or beside the data record, hides a name the generated source uses.
bool HidesUsedName(const DeclaredName& declared, bool besideRecord);

// The entry of `name`, compared as the compiler compares names (any letter
// case); null for a name neither the library nor Pascal declares.
const DeclaredName* FindDeclaredName(std::string_view name);

// Every entry, for the check that keeps them beside the library stand-in.
std::size_t DeclaredNameCount();
const DeclaredName& DeclaredNameAt(std::size_t index);

// How the problems list speaks of an entry: "the library's class PButton",
// "Pascal's type Integer".
std::string DescribeDeclared(const DeclaredName& declared);

}  // namespace dlg
