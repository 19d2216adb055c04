// The words of one problem line put together in one string, sized before
// anything is copied: a list of a hundred thousand problems then costs one
// allocation a line, not one for each part of it.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace dlg {

// A text as a script writes it inside its quotes, control characters in
// hexadecimal, so that every problem stays on its one line.
struct Quoted {
  std::string_view text;
};
std::size_t EscapedSize(std::string_view text);
void AppendEscaped(std::string& out, std::string_view text);

// How a line names an item: "control 3 AgeLine", "control 4 (TLabel)" for
// a control without a variable name, "the dialog Dialog" or "the dialog".
struct ItemName {
  std::size_t number = 0;  // the control's, from 1; 0 for the dialog
  std::string_view var;
  std::string_view type;
};

// A whole number in decimal.
class Decimal {
 public:
  template <std::integral T>
  explicit Decimal(T value)
      : size_(static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr -
                                       digits_)) {}
  std::string_view View() const { return {digits_, size_}; }

 private:
  char digits_[24];
  std::size_t size_;
};

namespace problem_text {

inline std::size_t SizeOf(std::string_view text) { return text.size(); }
inline std::size_t SizeOf(char) { return 1; }
inline std::size_t SizeOf(const Decimal& number) { return number.View().size(); }
inline std::size_t SizeOf(const Quoted& quoted) { return 2 + EscapedSize(quoted.text); }
std::size_t SizeOf(const ItemName& name);

inline void AppendTo(std::string& out, std::string_view text) { out.append(text); }
inline void AppendTo(std::string& out, char c) { out.push_back(c); }
inline void AppendTo(std::string& out, const Decimal& number) { out.append(number.View()); }
inline void AppendTo(std::string& out, const Quoted& quoted) {
  out.push_back('"');
  AppendEscaped(out, quoted.text);
  out.push_back('"');
}
void AppendTo(std::string& out, const ItemName& name);

}  // namespace problem_text

// Appends every piece (texts, characters, Decimal, Quoted, ItemName) to
// `out`, which grows once.
template <class... Pieces>
void AppendPieces(std::string& out, const Pieces&... pieces) {
  out.reserve(out.size() + (problem_text::SizeOf(pieces) + ... + 0));
  (problem_text::AppendTo(out, pieces), ...);
}

}  // namespace dlg
