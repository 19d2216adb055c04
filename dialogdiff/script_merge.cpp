#include "dialogdiff/script_merge.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "designer/document.h"
#include "designer/item_equality.h"
#include "dialogdiff/control_matching.h"
#include "dialogdiff/field_values.h"
#include "dialogdiff/script_comparison.h"
#include "dialogdiff/script_items.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

constexpr std::string_view kRemoved = "removed";
constexpr std::string_view kAbsent = "absent";
constexpr std::string_view kOrderField = "creation order";

// A conflict before the merged order, and so the item's number, is known.
struct Pending {
  std::string field;
  std::string base;
  std::string ours;
  std::string theirs;
  std::string note;  // behind the values
};

// A control of the merged script and where it came from.
struct Entry {
  ScriptItem item;
  std::size_t base = kNoControl;
  std::size_t ours = kNoControl;
  std::size_t theirs = kNoControl;
  std::vector<Pending> conflicts;
};

// Ours with each field only theirs changed taken from theirs; a field both
// changed differently stays ours and is a conflict, where the script holds it.
ScriptItem MergedItem(const ScriptItem& base, const ScriptItem& ours, const ScriptItem& theirs,
                      std::vector<Pending>& conflicts) {
  ScriptItem merged = ours;
  for (const ComparedField& field : ComparedFields(base.kind)) {
    const bool oursKept = SameValue(field, base, ours);
    const bool theirsKept = SameValue(field, base, theirs);
    if (oursKept && !theirsKept) {
      TakeValue(field, theirs, merged);
    } else if (!oursKept && !theirsKept && !SameValue(field, ours, theirs) &&
               FieldHeld(field, merged)) {
      conflicts.push_back({std::string(field.Name()), ShownValue(field, base),
                           ShownValue(field, ours), ShownValue(field, theirs), {}});
    }
  }
  return merged;
}

// The conflicts of a control one side removed and the other changed: one
// per changed field, and the creation order when it was moved.
void RemovalConflicts(const ScriptItem& base, const ScriptItem& changed, bool moved,
                      bool oursRemoved, std::vector<Pending>& conflicts) {
  const std::string removed(kRemoved);
  for (const ComparedField& field : ComparedFields(base.kind)) {
    if (SameValue(field, base, changed) || !FieldHeld(field, changed)) continue;
    const std::string value = ShownValue(field, changed);
    conflicts.push_back({std::string(field.Name()), ShownValue(field, base),
                         oursRemoved ? removed : value, oursRemoved ? value : removed, {}});
  }
  if (moved) {
    conflicts.push_back({std::string(kOrderField), "", oursRemoved ? removed : "moved",
                         oursRemoved ? "moved" : removed, {}});
  }
}

std::string ConflictWords(const std::string& subject, const Pending& p) {
  std::string words = "conflict: " + subject + ": " + p.field + " base " + p.base + ", ours " +
                      p.ours + ", theirs " + p.theirs;
  if (!p.note.empty()) words += "; " + p.note;
  return words;
}

class Merge {
 public:
  Merge(const LoadedScript& base, const LoadedScript& ours, const LoadedScript& theirs)
      : baseScript_(base),
        oursScript_(ours),
        theirsScript_(theirs),
        b_(ControlsOf(base)),
        o_(ControlsOf(ours)),
        t_(ControlsOf(theirs)),
        toOurs_(MatchControls(b_, o_)),
        toTheirs_(MatchControls(b_, t_)) {}

  std::vector<MergeConflict> Run(LoadedScript& merged) {
    TakeOursOrder();
    FollowTheirMoves();
    AddTheirControls();
    CheckLinks();
    std::vector<Pending> scriptConflicts;
    std::vector<Pending> dialogConflicts;
    const ScriptItem dialog = MergedItem(baseScript_.dialogItem, oursScript_.dialogItem,
                                         theirsScript_.dialogItem, dialogConflicts);
    Write(dialog, merged);
    MergeFraming(merged, scriptConflicts);

    std::vector<MergeConflict> all;
    const auto add = [&](const std::string& subject, const std::vector<Pending>& list) {
      for (const Pending& p : list) {
        all.push_back({subject, p.field, p.base, p.ours, p.theirs, ConflictWords(subject, p)});
      }
    };
    add("script", scriptConflicts);
    add("dialog", dialogConflicts);
    for (std::size_t k = 0; k < entries_.size(); ++k) {
      add(ControlName(k, entries_[k].item), entries_[k].conflicts);
    }
    for (const auto& [index, list] : removedByOurs_) add("base " + ControlName(index, b_[index]), list);
    return all;
  }

 private:
  // Ours' controls in ours' order, each merged with theirs; the base's
  // controls theirs removed are left out unless ours changed them.
  void TakeOursOrder() {
    for (std::size_t o = 0; o < o_.size(); ++o) {
      const std::size_t b = toOurs_.oldOfNew[o];
      if (b == kNoControl) {
        entries_.push_back({o_[o], kNoControl, o, kNoControl, {}});
        continue;
      }
      const std::size_t t = toTheirs_.newOfOld[b];
      if (t == kNoControl) {
        Entry entry{o_[o], b, o, kNoControl, {}};
        RemovalConflicts(b_[b], o_[o], toOurs_.movedOld[b], false, entry.conflicts);
        if (!entry.conflicts.empty()) entries_.push_back(std::move(entry));
        continue;
      }
      Entry entry{{}, b, o, t, {}};
      entry.item = MergedItem(b_[b], o_[o], t_[t], entry.conflicts);
      entries_.push_back(std::move(entry));
    }
    for (std::size_t b = 0; b < b_.size(); ++b) {
      const std::size_t t = toTheirs_.newOfOld[b];
      if (toOurs_.newOfOld[b] != kNoControl || t == kNoControl) continue;
      std::vector<Pending> conflicts;
      RemovalConflicts(b_[b], t_[t], toTheirs_.movedOld[b], true, conflicts);
      if (!conflicts.empty()) removedByOurs_.emplace_back(b, std::move(conflicts));
    }
  }

  // The merged place right behind the nearest control before theirs' `t`
  // in theirs' order that the merge holds; 0 when there is none.
  std::size_t PlaceAfterTheirs(std::size_t t) const {
    for (std::size_t before = t; before-- > 0;) {
      for (std::size_t k = 0; k < entries_.size(); ++k) {
        if (entries_[k].theirs == before) return k + 1;
      }
    }
    return 0;
  }

  // A control theirs moved and ours left in its place goes where theirs
  // put it; one both moved stays where ours put it, a conflict when theirs
  // put it elsewhere.
  void FollowTheirMoves() {
    for (std::size_t t = 0; t < t_.size(); ++t) {
      const std::size_t b = toTheirs_.oldOfNew[t];
      if (b == kNoControl || !toTheirs_.movedOld[b]) continue;
      const auto at = std::find_if(entries_.begin(), entries_.end(),
                                   [&](const Entry& e) { return e.theirs == t; });
      if (at == entries_.end()) continue;
      if (toOurs_.movedOld[b]) {
        const std::size_t k = static_cast<std::size_t>(at - entries_.begin());
        if (PlaceAfterTheirs(t) != k) {
          at->conflicts.push_back({std::string(kOrderField), std::to_string(b + 1),
                                   std::to_string(at->ours + 1), std::to_string(t + 1), {}});
        }
        continue;
      }
      Entry entry = std::move(*at);
      entries_.erase(at);
      const std::size_t place = PlaceAfterTheirs(t);
      entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(place), std::move(entry));
    }
  }

  // Theirs' own controls, each behind the control it follows in theirs'
  // order and behind ours' controls added at that place; one ours added
  // alike is taken once.
  void AddTheirControls() {
    for (std::size_t t = 0; t < t_.size(); ++t) {
      if (toTheirs_.oldOfNew[t] != kNoControl) continue;
      std::size_t place = PlaceAfterTheirs(t);
      bool same = false;
      while (place < entries_.size() && entries_[place].base == kNoControl &&
             entries_[place].theirs == kNoControl) {
        if (SameItem(entries_[place].item, t_[t])) {
          entries_[place].theirs = t;
          same = true;
          break;
        }
        ++place;
      }
      if (!same) {
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(place),
                        Entry{t_[t], kNoControl, kNoControl, t, {}});
      }
    }
  }

  static std::set<std::string_view> NamesOf(const std::vector<ScriptItem>& items) {
    std::set<std::string_view> names;
    for (const ScriptItem& item : items) {
      if (!item.varName.empty()) names.insert(item.varName.View());
    }
    return names;
  }

  // A link that names no control of the merged script, where the name was
  // a control's in one of the three, is a conflict: the merge removed or
  // renamed what it pointed at.
  void CheckLinks() {
    std::set<std::string_view> merged;
    for (const Entry& entry : entries_) {
      if (!entry.item.varName.empty()) merged.insert(entry.item.varName.View());
    }
    const std::set<std::string_view> known[] = {NamesOf(b_), NamesOf(o_), NamesOf(t_)};
    for (Entry& entry : entries_) {
      for (const ComparedField& field : ComparedFields(entry.item.kind)) {
        if (field.IsBounds() || !NamesControl(*field.info)) continue;
        const std::string_view link = field.info->text(entry.item).View();
        if (link.empty() || merged.contains(link)) continue;
        if (std::none_of(std::begin(known), std::end(known),
                         [&](const auto& names) { return names.contains(link); })) {
          continue;
        }
        // A side without the control removed it when the base has it.
        const auto value = [&](const std::vector<ScriptItem>& items, std::size_t index) {
          if (index != kNoControl) return ShownValue(field, items[index]);
          return std::string(entry.base == kNoControl ? kAbsent : kRemoved);
        };
        entry.conflicts.push_back({std::string(field.Name()), value(b_, entry.base),
                                   value(o_, entry.ours), value(t_, entry.theirs),
                                   "names no control of the merged script"});
      }
    }
  }

  void Write(const ScriptItem& dialog, LoadedScript& merged) const {
    Document document;
    document.Replace(kDialogIndex, document.Adopt(dialog));
    for (const Entry& entry : entries_) document.Insert(document.Size(), document.Adopt(entry.item));
    document.WriteTo(merged);
  }

  // What a script holds besides its items, merged the same way.
  void MergeFraming(LoadedScript& merged, std::vector<Pending>& conflicts) const {
    const auto pick = [&](const std::string& field, auto base, auto ours, auto theirs,
                          auto shown) {
      if (ours == base) return theirs;
      if (theirs != base && theirs != ours) {
        conflicts.push_back({field, shown(base), shown(ours), shown(theirs), {}});
      }
      return ours;
    };
    const auto number = [](std::int32_t n) { return std::to_string(n); };
    const auto text = [](std::string_view t) { return ShownText(t); };
    const std::string_view leading =
        pick("leading text", baseScript_.leadingText.View(), oursScript_.leadingText.View(),
             theirsScript_.leadingText.View(), text);
    merged.leadingText = merged.texts.Store(leading);
    merged.leadingNumber = pick("leading number", baseScript_.leadingNumber,
                                oursScript_.leadingNumber, theirsScript_.leadingNumber, number);
    merged.endMarker = pick("end marker", baseScript_.endMarker, oursScript_.endMarker,
                            theirsScript_.endMarker, number);
    merged.trailingBytes.reset();
  }

  const LoadedScript& baseScript_;
  const LoadedScript& oursScript_;
  const LoadedScript& theirsScript_;
  std::vector<ScriptItem> b_;
  std::vector<ScriptItem> o_;
  std::vector<ScriptItem> t_;
  ControlPairing toOurs_;
  ControlPairing toTheirs_;
  std::vector<Entry> entries_;
  std::vector<std::pair<std::size_t, std::vector<Pending>>> removedByOurs_;
};

}  // namespace

std::vector<MergeConflict> MergeScripts(const LoadedScript& base, const LoadedScript& ours,
                                        const LoadedScript& theirs, LoadedScript& merged) {
  return Merge(base, ours, theirs).Run(merged);
}

}  // namespace dlg
