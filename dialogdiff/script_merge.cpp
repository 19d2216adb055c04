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

// A cluster's count says how many item texts the script holds after it,
// so the two must come from one side: where the merge took them from two
// (ours changed the texts, theirs the count), both are ours', and the
// count is a conflict.
void KeepTextsCounted(const ScriptItem& base, const ScriptItem& ours, const ScriptItem& theirs,
                      ScriptItem& merged, std::vector<Pending>& conflicts) {
  for (const ComparedField& list : ComparedFields(base.kind)) {
    if (list.IsBounds() || list.info->token != FieldToken::kTextList) continue;
    if (list.info->listCount(merged) == list.info->list(merged).size()) continue;
    const ComparedField count{FindField(base.kind, "itemCount")};
    TakeValue(list, ours, merged);
    TakeValue(count, ours, merged);
    if (std::none_of(conflicts.begin(), conflicts.end(),
                     [&](const Pending& p) { return p.field == count.Name(); })) {
      // In the table's order: the count stands before its texts.
      const auto texts = std::find_if(conflicts.begin(), conflicts.end(),
                                      [&](const Pending& p) { return p.field == list.Name(); });
      conflicts.insert(texts, {std::string(count.Name()),
                               ShownValue(count, base),
                               ShownValue(count, ours),
                               ShownValue(count, theirs),
                               {}});
    }
  }
}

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
      conflicts.push_back({std::string(field.Name()),
                           ShownValue(field, base),
                           ShownValue(field, ours),
                           ShownValue(field, theirs),
                           {}});
    }
  }
  KeepTextsCounted(base, ours, theirs, merged, conflicts);
  return merged;
}

// The conflicts of a control one side removed and the other changed: one
// per changed field, and the creation order (the places in the base and in
// the side that moved it, 1 for the first) when it was moved.
void RemovalConflicts(const ScriptItem& base, const ScriptItem& changed, bool moved,
                      std::size_t basePlace, std::size_t changedPlace, bool oursRemoved,
                      std::vector<Pending>& conflicts) {
  const std::string removed(kRemoved);
  for (const ComparedField& field : ComparedFields(base.kind)) {
    if (SameValue(field, base, changed) || !FieldHeld(field, changed)) continue;
    const std::string value = ShownValue(field, changed);
    conflicts.push_back({std::string(field.Name()),
                         ShownValue(field, base),
                         oursRemoved ? removed : value,
                         oursRemoved ? value : removed,
                         {}});
  }
  if (moved) {
    const std::string place = std::to_string(changedPlace + 1);
    conflicts.push_back({std::string(kOrderField),
                         std::to_string(basePlace + 1),
                         oursRemoved ? removed : place,
                         oursRemoved ? place : removed,
                         {}});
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
    PlaceTheirControls();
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
    for (const auto& [index, list] : removedByOurs_)
      add("base " + ControlName(index, b_[index]), list);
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
        RemovalConflicts(b_[b], o_[o], toOurs_.movedOld[b], b, o, false, entry.conflicts);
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
      RemovalConflicts(b_[b], t_[t], toTheirs_.movedOld[b], b, t, true, conflicts);
      if (!conflicts.empty()) removedByOurs_.emplace_back(b, std::move(conflicts));
    }
  }

  // For each control of `side`, the base index of the nearest control
  // before it in that side's order that the base has; kNoControl for none.
  static std::vector<std::size_t> BaseBefore(const ControlPairing& pairing) {
    std::vector<std::size_t> before(pairing.oldOfNew.size(), kNoControl);
    std::size_t last = kNoControl;
    for (std::size_t j = 0; j < before.size(); ++j) {
      before[j] = last;
      if (pairing.oldOfNew[j] != kNoControl) last = pairing.oldOfNew[j];
    }
    return before;
  }

  // Theirs' added controls, and those theirs moved in the creation order
  // and ours did not, each behind the control it follows in theirs' order
  // and behind ours' controls added at that place; a control added alike
  // on both sides is taken once. One both sides moved stays where ours put
  // it, a conflict when theirs put it behind another control. One walk of
  // theirs' order: each control placed goes to the end of the list of
  // controls put behind one of ours' places, so the next follows it.
  void PlaceTheirControls() {
    const std::size_t count = entries_.size();
    std::vector<std::size_t> entryOfTheirs(t_.size(), kNoControl);
    for (std::size_t k = 0; k < count; ++k) {
      if (entries_[k].theirs != kNoControl) entryOfTheirs[entries_[k].theirs] = k;
    }
    const auto oursAdded = [&](std::size_t k) { return entries_[k].base == kNoControl; };
    // The last of ours' added controls that directly follow place k
    // (count stands for the start, before the first).
    std::vector<std::size_t> runEnd(count + 1);
    for (std::size_t k = count; k-- > 0;) {
      runEnd[k] = k + 1 < count && oursAdded(k + 1) ? runEnd[k + 1] : k;
    }
    runEnd[count] = count > 0 && oursAdded(0) ? runEnd[0] : count;
    const std::vector<std::size_t> oursBefore = BaseBefore(toOurs_);
    const std::vector<std::size_t> theirsBefore = BaseBefore(toTheirs_);

    std::vector<std::vector<Entry>> behind(count + 1);  // behind[count]: at the start
    std::vector<bool> relocated(count, false);
    std::size_t anchor = count;  // the place behind which the last of theirs stands
    std::size_t slot = runEnd[count];
    for (std::size_t t = 0; t < t_.size(); ++t) {
      const std::size_t b = toTheirs_.oldOfNew[t];
      const std::size_t k = entryOfTheirs[t];
      if (b == kNoControl) {
        bool same = false;
        for (std::size_t j = anchor == count ? 0 : anchor + 1;
             !same && j < count && j <= runEnd[anchor] && oursAdded(j); ++j) {
          if (entries_[j].theirs == kNoControl && SameItem(entries_[j].item, t_[t])) {
            entries_[j].theirs = t;
            same = true;
          }
        }
        if (!same) behind[slot].push_back({t_[t], kNoControl, kNoControl, t, {}});
        continue;
      }
      if (k == kNoControl) continue;  // left out of the merge
      if (toTheirs_.movedOld[b] && !toOurs_.movedOld[b]) {
        relocated[k] = true;
        behind[slot].push_back(std::move(entries_[k]));
        continue;
      }
      if (toTheirs_.movedOld[b] && oursBefore[entries_[k].ours] != theirsBefore[t]) {
        entries_[k].conflicts.push_back({std::string(kOrderField),
                                         std::to_string(b + 1),
                                         std::to_string(entries_[k].ours + 1),
                                         std::to_string(t + 1),
                                         {}});
      }
      anchor = k;
      slot = runEnd[k];
    }
    std::vector<Entry> merged;
    merged.reserve(count + t_.size());
    const auto take = [&](std::vector<Entry>& list) {
      for (Entry& entry : list) merged.push_back(std::move(entry));
    };
    take(behind[count]);
    for (std::size_t k = 0; k < count; ++k) {
      if (!relocated[k]) merged.push_back(std::move(entries_[k]));
      take(behind[k]);
    }
    entries_ = std::move(merged);
  }

  static std::set<std::string_view> NamesOf(const std::vector<ScriptItem>& items) {
    std::set<std::string_view> names;
    for (const ScriptItem& item : items) {
      if (!item.varName.empty()) names.insert(item.varName.View());
    }
    return names;
  }

  // A link that names no control of the merged script, where it named one
  // in ours and in theirs, each with its own value, as far as they hold
  // the control, is a conflict: the merge removed or renamed what it
  // pointed at. One a side left naming nothing is that side's own.
  void CheckLinks() {
    std::set<std::string_view> merged;
    for (const Entry& entry : entries_) {
      if (!entry.item.varName.empty()) merged.insert(entry.item.varName.View());
    }
    const std::set<std::string_view> oursNames = NamesOf(o_);
    const std::set<std::string_view> theirsNames = NamesOf(t_);
    for (Entry& entry : entries_) {
      for (const ComparedField& field : ComparedFields(entry.item.kind)) {
        if (field.IsBounds() || !NamesControl(*field.info)) continue;
        const std::string_view link = field.info->text(entry.item).View();
        if (link.empty() || merged.contains(link)) continue;
        const auto resolved = [&](const std::vector<ScriptItem>& items, std::size_t index,
                                  const std::set<std::string_view>& names) {
          if (index == kNoControl) return true;
          const std::string_view own = field.info->text(items[index]).View();
          return own.empty() || names.contains(own);
        };
        if (!resolved(o_, entry.ours, oursNames) || !resolved(t_, entry.theirs, theirsNames)) {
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
    for (const Entry& entry : entries_)
      document.Insert(document.Size(), document.Adopt(entry.item));
    document.WriteTo(merged);
  }

  // What a script holds besides its items, merged the same way.
  void MergeFraming(LoadedScript& merged, std::vector<Pending>& conflicts) const {
    const auto pick = [&](const std::string& field, auto base, auto ours, auto theirs, auto shown) {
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
