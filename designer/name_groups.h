// The names of a whole problems list made once, told apart as the compiler
// tells them (in any letter case): each name's controls side by side in
// one array, found through a flat table of views into the controls' own
// texts, so that building it copies no name and makes no node per name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace dlg {

// Names hashed as the compiler compares them.
std::size_t NameHashOf(std::string_view name);

class NameGroups {
 public:
  void Reserve(std::size_t names) { entries_.reserve(names); }
  // Controls come in creation order; a control adds each of its names
  // once. The text `name` views must outlive the groups. Hashed here,
  // while the control's texts are at hand.
  void Add(std::string_view name, std::size_t control) {
    entries_.push_back({name, NameHashOf(name), static_cast<std::uint32_t>(control)});
  }
  // The same, unless the control already added `name` in any letter case.
  void AddOnce(std::string_view name, std::size_t control);
  // Groups what was added; Find answers only after this.
  void Seal();
  // The controls holding `name`, lowest first; empty when none.
  std::span<const std::size_t> Find(std::string_view name) const;
  // The first control holding `name`, one that `control` added (found
  // without a look into the table); kDialogIndex when none holds it.
  std::size_t FirstOf(std::size_t control, std::string_view name) const;

 private:
  struct Entry {
    std::string_view name;
    std::size_t hash;
    std::uint32_t control;
    std::uint32_t group = 0;  // once sealed
  };
  struct Group {
    std::string_view name;
    std::size_t first;  // its lowest control
  };
  std::size_t SlotOf(std::string_view name, std::size_t hash) const;

  std::vector<Entry> entries_;
  // Group number + 1 (0 for an empty slot) below, the name's hash above:
  // most slots that hold another name are passed without looking at it.
  std::vector<std::uint64_t> slots_;
  std::vector<Group> groups_;
  std::vector<std::uint32_t> starts_;  // each group's first place in owners_
  std::vector<std::size_t> owners_;
  // Each control's first place in entries_ (controls past the last: none),
  // so FirstOf needs no search.
  std::vector<std::uint32_t> byControl_;
};

}  // namespace dlg
