#include "designer/name_groups.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "common/text_case.h"
#include "designer/document.h"

namespace dlg {
namespace {

constexpr std::uint64_t kGroupBits = 0xffffffffu;
std::uint64_t TagOf(std::size_t hash) { return static_cast<std::uint64_t>(hash) & ~kGroupBits; }
std::size_t GroupOf(std::uint64_t slot) { return static_cast<std::size_t>(slot & kGroupBits) - 1; }

}  // namespace

// Eight characters at a time, a to z read as A to Z on the way.
std::size_t NameHashOf(std::string_view name) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
  auto capitals = [](std::uint64_t bytes) {
    // Per byte, without a carry into the next: the high bit set from 'a'
    // on, and from past 'z' on, for bytes below 0x80.
    const std::uint64_t low = bytes & (0x7F * kOnes);
    const std::uint64_t fromA = low + (0x80 - 'a') * kOnes;
    const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kOnes;
    const std::uint64_t small = fromA & ~pastZ & ~bytes & (0x80 * kOnes);
    return bytes ^ (small >> 2);  // 0x20 off each small letter
  };
  std::uint64_t hash = name.size() * kMix;
  const char* at = name.data();
  std::size_t left = name.size();
  for (; left >= 8; at += 8, left -= 8) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, 8);
    hash = std::rotl((hash ^ capitals(bytes)) * kMix, 29);
  }
  if (left > 0) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, left);
    hash = std::rotl((hash ^ capitals(bytes)) * kMix, 29);
  }
  // Every bit of the name into the low bits that pick a slot.
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  return static_cast<std::size_t>(hash);
}

void NameGroups::AddOnce(std::string_view name, std::size_t control) {
  for (auto it = entries_.rbegin(); it != entries_.rend() && it->control == control; ++it) {
    if (EqualIgnoringCase(it->name, name)) return;
  }
  Add(name, control);
}

// The slot holding `name`'s group, or the empty slot where it would go.
std::size_t NameGroups::SlotOf(std::string_view name, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint64_t tag = TagOf(hash);
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t held = slots_[slot];
    if (held == 0) return slot;
    if ((held & ~kGroupBits) == tag && EqualIgnoringCase(groups_[GroupOf(held)].name, name)) {
      return slot;
    }
  }
}

void NameGroups::Seal() {
  slots_.assign(std::bit_ceil(entries_.size() * 2 + 2), 0);
  groups_.clear();
  groups_.reserve(entries_.size());
  std::vector<std::uint32_t> counts;
  counts.reserve(entries_.size());
  // Each name's slot is fetched from memory a few names before it is
  // needed: the table is larger than the caches.
  constexpr std::size_t kAhead = 16;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t e = 0; e < entries_.size(); ++e) {
    if (e + kAhead < entries_.size()) __builtin_prefetch(&slots_[entries_[e + kAhead].hash & mask]);
    const std::size_t hash = entries_[e].hash;
    const std::size_t slot = SlotOf(entries_[e].name, hash);
    if (slots_[slot] == 0) {
      groups_.push_back({entries_[e].name, entries_[e].control});
      counts.push_back(0);
      slots_[slot] = TagOf(hash) | groups_.size();
    }
    entries_[e].group = static_cast<std::uint32_t>(GroupOf(slots_[slot]));
    ++counts[entries_[e].group];
  }
  starts_.assign(groups_.size() + 1, 0);
  for (std::size_t g = 0; g < groups_.size(); ++g) starts_[g + 1] = starts_[g] + counts[g];
  owners_.resize(entries_.size());
  // Entries came in creation order, so each group's controls stay sorted.
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (const Entry& entry : entries_) owners_[next[entry.group]++] = entry.control;
  byControl_.assign(entries_.empty() ? 1 : entries_.back().control + 2,
                    static_cast<std::uint32_t>(entries_.size()));
  for (std::size_t e = entries_.size(); e-- > 0;) {
    byControl_[entries_[e].control] = static_cast<std::uint32_t>(e);
  }
  // A control with no entry starts where the next one does.
  for (std::size_t c = byControl_.size() - 1; c-- > 0;) {
    byControl_[c] = std::min(byControl_[c], byControl_[c + 1]);
  }
}

std::size_t NameGroups::FirstOf(std::size_t control, std::string_view name) const {
  auto it = entries_.end();
  if (control < byControl_.size()) it = entries_.begin() + byControl_[control];
  for (; it != entries_.end() && it->control == control; ++it) {
    // Asked most often with the very text the control added.
    const bool same = it->name.data() == name.data() && it->name.size() == name.size();
    if (same || EqualIgnoringCase(it->name, name)) return groups_[it->group].first;
  }
  const std::span<const std::size_t> owners = Find(name);
  return owners.empty() ? kDialogIndex : owners.front();
}

std::span<const std::size_t> NameGroups::Find(std::string_view name) const {
  if (slots_.empty()) return {};
  const std::uint64_t held = slots_[SlotOf(name, NameHashOf(name))];
  if (held == 0) return {};
  const std::size_t g = GroupOf(held);
  return std::span<const std::size_t>(owners_).subspan(starts_[g], starts_[g + 1] - starts_[g]);
}

}  // namespace dlg
