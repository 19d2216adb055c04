// The names of an item as the compiler reads them where the generated
// source writes them: identifiers, no reserved word, not cut apart, and no
// name the function, the program or the library already gives to another
// thing.
#include "common/short_string.h"
#include "common/text_case.h"
#include "designer/pascal_names.h"
#include "designer/problem_lines.h"
#include "designer/variable_names.h"
#include "generator/emitter_parts.h"
#include "generator/statement_writers.h"
#include "generator/writer_state.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// The limit holds only for a number field written in digits; a named constant is not weighed
// against it.
constexpr unsigned long kLargestWord = 65535;
// Refused as the data record's name only while the dialog has a list box, as that is when the
// source declares this type.
constexpr std::string_view kListBoxRecord = "TListBoxRec";

// A help context of this name counts as none given: the callers skip the name checks for it as
// they do for an empty one.
bool IsNoContext(std::string_view name) { return EqualIgnoringCase(name, "hcNoContext"); }

// Static texts, labels and history lists get no help-context statement.
bool WritesHelpContext(ItemKind kind) {
  return kind != kStaticTextKind && kind != kColorTextKind && kind != kLabelKind &&
         kind != kHistoryKind;
}

// Empty text is no number, and a sign or a space rules a text out too: "12" passes, while "-12"
// goes on to the identifier tests in CheckNameAnew.
bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The library's class of a kind, after the generator's own substitution.
std::string MadeClass(const ScriptItem& c) {
  switch (c.kind) {
    case kStaticTextKind:
    case kColorTextKind: return SubstitutedClass(c, "PStaticText", "PgStaticText");
    case kInputLineKind: return SubstitutedClass(c, "PInputLine", "PgInputLine");
    case kLabelKind: return SubstitutedClass(c, "PLabel", "PgLabel");
    default: return std::string(c.className.View());
  }
}

// The same four kinds that MadeClass sends through SubstitutedClass. Keep the two lists in step:
// CheckClass looks for a substitution only in the kinds named here.
bool CutsClass(ItemKind kind) {
  return kind == kStaticTextKind || kind == kColorTextKind || kind == kInputLineKind ||
         kind == kLabelKind;
}

// Pairs a kind with the one form its library class must have. A kind not listed gets false, so a
// class the library declares is refused for it; a class that FindDeclaredName does not know never
// gets this far.
bool FitsKind(MadeAs made, ItemKind kind) {
  switch (kind) {
    case kButtonKind: return made == MadeAs::kButton;
    case kStaticTextKind:
    case kColorTextKind: return made == MadeAs::kOptionText;
    case kInputLineKind: return made == MadeAs::kInputLine;
    case kLabelKind: return made == MadeAs::kLabel;
    case kCheckBoxesKind:
    case kRadioButtonsKind: return made == MadeAs::kCluster;
    case kMultiStateKind: return made == MadeAs::kMultiCluster;
    case kListBoxKind: return made == MadeAs::kListBox;
    case kMemoKind: return made == MadeAs::kMemo;
    case kScrollBarKind: return made == MadeAs::kBounds;
    default: return false;
  }
}

// The forms that count as validators at all. MakesThis narrows them further for picture and range
// validators.
bool IsValidatorForm(MadeAs made) {
  return made == MadeAs::kValidator || made == MadeAs::kPictureValidator ||
         made == MadeAs::kRangeValidator || made == MadeAs::kFilterValidator ||
         made == MadeAs::kLookupValidator;
}

// Looks at the first letter alone, and only a small vowel takes "an": "input line" gives "an input
// line". Empty text gives "a ".
std::string WithArticle(std::string_view description) {
  const bool vowel = !description.empty() &&
                     std::string_view("aeiou").find(description[0]) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(description);
}

}  // namespace

std::string ProblemLines::What() const { return WithArticle(KindOf(At(i_).kind).description); }

// Says in words what the function already calls `name`, or returns empty text when nothing
// clashes. CheckNameAnew picks out some of these answers by their wording, so a changed text here
// must be changed there too.
std::string ProblemLines::LocalClash(std::string_view name) const {
  if (EqualIgnoringCase(name, scope_.dialogVar)) return "the dialog's variable";
  if (EqualIgnoringCase(name, "R")) return "the rectangle variable R";
  if (EqualIgnoringCase(name, "Control")) return "the general variable Control";
  if (EqualIgnoringCase(name, "Control1")) {
    // Answers at once even when Control1 is not declared, so a control that has it as its variable
    // name is not named as a clash.
    return scope_.control1Declared ? "the general variable Control1" : std::string();
  }
  if (!scope_.function.empty() && EqualIgnoringCase(name, scope_.function)) {
    return "the function's own name";
  }
  // This finds the current control's own variable as well, which is why CheckVariable makes its
  // own comparisons instead of coming through here.
  const std::span<const std::size_t> owners = index_.WithVariable(name);
  if (!owners.empty()) return "the variable of " + NameOf(owners.front());
  return {};
}

// Whether a name the library declares is the right sort of thing for this use. kClass and
// kValidator also read the item at i_, and kValidator needs that item to be an input line, since
// it takes its InputLineFields.
bool ProblemLines::MakesThis(const DeclaredName& declared, Use use) const {
  switch (use) {
    case Use::kNumber: return declared.what == DeclaredAs::kNumber;
    case Use::kClass:
      return declared.what == DeclaredAs::kClass && FitsKind(declared.made, At(i_).kind);
    case Use::kTypeOnly:
      return declared.what == DeclaredAs::kType || declared.what == DeclaredAs::kClass;
    case Use::kDialogClass: return declared.what == DeclaredAs::kClass && declared.holdsDialog;
    case Use::kValidator: {
      if (declared.what != DeclaredAs::kClass || !IsValidatorForm(declared.made)) return false;
      const std::uint8_t form = At(i_).As<InputLineFields>().validatorKind;
      // A picture or range validator must be made of a class of exactly that form; the other kinds
      // accept whatever IsValidatorForm lets through.
      if (form == kPictureValidator) return declared.made == MadeAs::kPictureValidator;
      if (form == kRangeValidator) return declared.made == MadeAs::kRangeValidator;
      return true;  // the arguments are the designer's own text
    }
    case Use::kField: return true;
    default: return false;  // a name of its own may be none the library has
  }
}

// Remembers number names that passed, so that a command shared by many buttons is tested once.
// Failures are not kept, so each control with a bad name gets its own report. An empty name
// bypasses the memory because its result depends on `needed`.
bool ProblemLines::CheckName(std::string_view field, std::string_view name, Use use,
                             std::string_view needed) {
  // What a number field is found to be depends on its name alone: most
  // buttons share a few commands.
  if (use != Use::kNumber || name.empty()) return CheckNameAnew(field, name, use, needed);
  // The match is by exact letters: "cmOK" and "cmok" are each tested and stored, which costs a
  // second lookup but changes no answer.
  for (const std::string& sound : soundNumbers_) {
    if (sound == name) return true;
  }
  if (!CheckNameAnew(field, name, use, needed)) return false;
  // The slots are filled in a ring, so once all are taken the oldest name gives way.
  soundNumbers_[nextSoundNumber_] = name;
  nextSoundNumber_ = (nextSoundNumber_ + 1) % soundNumbers_.size();
  return true;
}

// Runs the tests from the cheapest and most general to the clashes, and stops at the first that
// fails, so that one name yields one report. True means nothing was reported, which includes an
// empty name that may be empty; callers that go on to use the name must rule that out themselves.
bool ProblemLines::CheckNameAnew(std::string_view field, std::string_view name, Use use,
                                 std::string_view needed) {
  auto shown = [&] { return std::string(field) + " " + QuotedText(name); };
  if (name.empty()) {
    // An empty `needed` marks an optional field; otherwise it holds the reason the report gives.
    if (needed.empty()) return true;
    Report(std::string(field) + " is empty, but " + std::string(needed));
    return false;
  }
  // Digits are settled here and never reach the identifier tests, which a leading digit would
  // fail: "100" passes and "70000" is reported as past 65535.
  if (use == Use::kNumber && AllDigits(name)) {
    if (IsUnsignedNumber(name, kLargestWord)) return true;
    Report(shown() + " is a number past " + std::to_string(kLargestWord));
    return false;
  }
  // A function may be a method: the object type, a dot, its own name.
  std::string_view own = name;
  if (use == Use::kFunction) {
    // "TApp.Run" is split at the first dot: TApp is checked as a type, and only Run goes through
    // the tests below. With ".Run" the prefix is empty, so the missing object type is reported.
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
      const std::string_view prefix = name.substr(0, dot);
      own = name.substr(dot + 1);
      // The nested call has already reported what is wrong with the prefix, so nothing is added
      // here.
      if (!CheckName(field, prefix, Use::kTypeOnly, "the method's object type is missing")) {
        return false;
      }
    }
  }
  // From here on the tests read `own`, while the reports still show the name as the designer wrote
  // it, prefix included.
  if (const std::string fault = IdentifierFault(own); !fault.empty()) {
    Report(shown() + " is no Pascal identifier (" + fault + ")");
    return false;
  }
  if (IsReservedWord(own)) {
    Report(shown() + " is a reserved word of Pascal");
    return false;
  }
  // A field of the data record needs no more than this. Whether two fields share a name is left to
  // CheckDataFields.
  if (use == Use::kField) return true;
  // The function's heading still finds a long name of the program's.
  if (use != Use::kRecord && use != Use::kDialogClass && own.size() > kLongestFoundName) {
    Report(shown() + " is longer than the " + std::to_string(kLongestFoundName) +
           " characters by which the compiler finds a name");
    return false;
  }
  // A library name that does not suit its use is always reported, except for a record or a
  // function. Those two are new names of the program's, so they are reported only when they would
  // hide a library name that HidesUsedName says is used.
  if (const DeclaredName* declared = FindDeclaredName(own);
      declared != nullptr && !MakesThis(*declared, use) &&
      (HidesUsedName(*declared, use == Use::kRecord) ||
       (use != Use::kRecord && use != Use::kFunction))) {
    std::string what = shown() + " is " + DescribeDeclared(*declared);
    if (use == Use::kNumber) what += ", not a number";
    if (use == Use::kClass || use == Use::kValidator) {
      what += declared->what == DeclaredAs::kClass ? ", which cannot make " + What() : ", no class";
    }
    if (use == Use::kDialogClass) what += ", which cannot hold the dialog";
    if (use == Use::kTypeOnly) what += ", no type";
    Report(what);
    return false;
  }
  // The record's name is compared with the function's name and the list-box type only, and never
  // reaches LocalClash.
  if (use == Use::kRecord) {
    const std::string_view function = document_.Dialog().As<DialogFields>().functionName.View();
    if (EqualIgnoringCase(own, function)) {
      Report(shown() + " is the function's name");
      return false;
    }
    if (index_.AnyListBox() && EqualIgnoringCase(own, kListBoxRecord)) {
      Report(shown() + " is the list-box data type the source declares");
      return false;
    }
    return true;
  }
  // The function's result type is read before anything of the function.
  if (use == Use::kDialogClass) return true;
  std::string clash = LocalClash(own);
  // The function's own clashes are said at the names it meets.
  if (use == Use::kFunction && clash != "the rectangle variable R" &&
      clash.rfind("the general variable", 0) != 0) {
    clash.clear();
  }
  if (!clash.empty()) {
    Report(shown() + " is " + clash);
    return false;
  }
  return true;
}

// The checks do not wait on each other: a control with a bad class still has its option ids,
// fields and variable looked at, and may get a report from each.
void ProblemLines::CheckControlNames() {
  CheckClass();
  CheckOptionIds();
  CheckHelpContext();
  CheckDataFields();
  CheckVariable();
  CheckOwnNames();
}

void ProblemLines::CheckClass() {
  const ScriptItem& c = At(i_);
  // An option button's class is accepted as it is; what else it needs from the designer is checked
  // in CheckOptionIds and CheckDataFields.
  if (c.kind == kButtonKind && IsOptionButtonClass(c.className.View())) return;
  const std::string_view var = c.varName.View();
  // Control and Control1 are the function's general variables, so a control using one of them has
  // no variable declared of its own class.
  const bool declared =
      !var.empty() && !EqualIgnoringCase(var, "Control") && !EqualIgnoringCase(var, "Control1");
  // A history list's class matters only for the variable declared of it; without such a variable
  // there is nothing to check.
  const bool made = c.kind != kHistoryKind;
  if (!declared && !made) return;
  const std::string_view name = c.className.View();
  // A name that is merely cut does not count as substituted, hence the comparison with the cut
  // name. Where the generator does put in another class, the designer's class need only be a type,
  // not one that can make the control.
  const bool substituted =
      CutsClass(c.kind) && !EqualIgnoringCase(MadeClass(c), Cut(name, kClassNameMax));
  const Use use = made && !substituted ? Use::kClass : Use::kTypeOnly;
  // Most controls of a kind share a class: one found sound for the kind is
  // not looked up again.
  SoundClass& sound = soundClasses_[static_cast<std::uint8_t>(c.kind)];
  const bool known = !name.empty() && sound.use == use && sound.name == name;
  if (!known) {
    if (!CheckName("className", name, use,
                   made ? "the source makes the control of it"
                        : "the source declares its variable of it")) {
      return;
    }
    if (!name.empty()) sound = {std::string(name), use};
  }
  // Kept outside the remembered result, so every control with an overlong class is told of the
  // cut, not just the first.
  if (made && CutsClass(c.kind) && !substituted && name.size() > kClassNameMax) {
    Report("className " + QuotedText(name) + " is cut to " + std::to_string(kClassNameMax) +
           " characters where the control is made");
  }
}

// Static texts and input lines use their ids as a list of options, while an option button gives
// each place its own meaning: title, command, and a record field that CheckDataFields looks at.
void ProblemLines::CheckOptionIds() {
  const ScriptItem& c = At(i_);
  if (c.kind == kStaticTextKind || c.kind == kInputLineKind) {
    // The list ends at the first empty id, so ids after a gap are not checked. Reports count from
    // 1, so optionIds[0] is shown as "optionIds[1]". A bad id ends the whole check, and the joined
    // length is then not measured.
    for (std::size_t k = 0; k < c.optionIds.size() && !c.optionIds[k].empty(); ++k) {
      const std::string field = "optionIds[" + std::to_string(k + 1) + "]";
      if (!CheckName(field, c.optionIds[k].View(), Use::kNumber)) return;
    }
    const std::string joined = JoinOptionIds(c);
    if (joined.size() > kOptionsArgumentMax) {
      Report("optionIds make the options argument " + QuotedText(joined) +
             ", which the source cuts to " + std::to_string(kOptionsArgumentMax) + " characters");
    }
  } else if (c.kind == kButtonKind && IsOptionButtonClass(c.className.View())) {
    if (!CheckName("optionIds[1]", c.optionIds[0].View(), Use::kText,
                   "the source passes it as the option button's title")) {
      return;
    }
    CheckName("optionIds[2]", c.optionIds[1].View(), Use::kNumber,
              "the source passes it as the option button's command");
  }
}

// Only a context the source writes and that is given by name is checked; a kind without the
// statement may hold anything here.
void ProblemLines::CheckHelpContext() {
  const ScriptItem& c = At(i_);
  const std::string_view name = c.helpCtxName.View();
  if (!WritesHelpContext(c.kind) || name.empty() || IsNoContext(name)) return;
  CheckName("helpCtxName", name, Use::kNumber);
}

// The fields each control adds to the data record, as the generator writes
// them: told apart from the others' by the compiler's comparison.
void ProblemLines::CheckDataFields() {
  const ScriptItem& c = At(i_);
  auto field = [&](std::string_view fieldName, std::string_view name, std::string_view needed,
                   bool second) {
    if (!CheckName(fieldName, name, Use::kField, needed) || name.empty()) return;
    // Only the later control reports a shared field: if controls 2 and 5 both have it, 5 names 2
    // and 2 stays silent.
    const std::size_t first = index_.FirstWithDataField(i_, name);
    auto shown = [&] { return std::string(fieldName) + " " + QuotedText(name); };
    if (first < i_) {
      Report(shown() + " is also a field of " + NameOf(first));
    } else if (second && EqualIgnoringCase(name, c.dataFieldName.View())) {
      Report(shown() + " is also another of its fields");
    }
  };
  // The further fields count only when the first is filled and the kind holds data. Otherwise an
  // option button may still bring a field, named by its third id.
  if (!c.dataFieldName.empty() && KindOf(c.kind).hasData) {
    ForEachDataFieldOf(c, [&](const FieldInfo& info, StoredText name) {
      const bool second = info.name != "dataFieldName";
      // The first field was found filled above, so only the others need a reason for being
      // required.
      field(info.name, name.View(),
            second ? "the source declares a field of it beside the first" : "", second);
    });
  } else if (IsOptionButtonClass(c.className.View())) {
    field("optionIds[3]", c.optionIds[2].View(),
          "the source gives the control an OptionRec field named by it", false);
  }
}

// Unlike CheckName, this goes on after a clash, so one variable can be reported as a duplicate and
// as the dialog's variable alike. Only faults of the name itself, such as a reserved word, end it
// early.
void ProblemLines::CheckVariable() {
  const ScriptItem& c = At(i_);
  const std::string_view name = c.varName.View();
  const bool assigned = KindOf(c.kind).hasVariable;
  if (name.empty()) {
    // A kind whose variable is never assigned may leave the name empty.
    if (assigned) Report("varName is empty, but the source puts the control in a variable");
    return;
  }
  if (IsSharedName(name)) return;
  auto shown = [&] { return "varName " + QuotedText(name); };
  // Control1 is never compared with the other names. It is wrong only when the source assigns to
  // it without declaring it.
  if (EqualIgnoringCase(name, "Control1")) {
    if (!scope_.control1Declared && assigned) {
      Report(shown() +
             " is not declared: only a memo that names a second scroll bar declares "
             "Control1");
    }
    return;
  }
  if (const std::string fault = IdentifierFault(name); !fault.empty()) {
    Report(shown() + " is no Pascal identifier (" + fault + ")");
    return;
  }
  if (IsReservedWord(name)) {
    Report(shown() + " is a reserved word of Pascal");
    return;
  }
  // The variable of a label or a history list is declared, never used.
  if (assigned && name.size() > kLongestFoundName) {
    Report(shown() + " is longer than the " + std::to_string(kLongestFoundName) +
           " characters by which the compiler finds a name");
    return;
  }
  // As with data fields, the first holder of the name stays silent and each later one points back
  // to it.
  if (const std::size_t first = index_.FirstWithVariable(i_, name); first < i_) {
    Report(shown() + " is also the name of " + NameOf(first));
  }
  if (EqualIgnoringCase(name, scope_.dialogVar)) Report(shown() + " is the dialog's variable");
  if (EqualIgnoringCase(name, "R")) Report(shown() + " is the rectangle variable R");
  if (!scope_.function.empty() && EqualIgnoringCase(name, scope_.function)) {
    Report(shown() + " is the function's own name");
  }
  // A library name is no fault in itself here: a variable may take it unless that hides a name in
  // use.
  if (const DeclaredName* declared = FindDeclaredName(name);
      declared != nullptr && HidesUsedName(*declared, false)) {
    Report(shown() + " is " + DescribeDeclared(*declared));
  }
}

void ProblemLines::CheckOwnNames() {
  const ScriptItem& c = At(i_);
  // An option button is left out, since its command comes from its second option id.
  if (c.kind == kButtonKind && !IsOptionButtonClass(c.className.View())) {
    const std::string_view command = c.As<ButtonFields>().commandName.View();
    // The cut is mentioned only for a command that passed, so a bad name is not reported twice.
    if (!command.empty() && CheckName("commandName", command, Use::kNumber) &&
        command.size() > kCommandTextMax) {
      Report("commandName " + QuotedText(command) + " is cut to " +
             std::to_string(kCommandTextMax) + " characters in the source");
    }
  }
  // Relies on the order of the validator kinds: those up to kArgsValidator are made from a class,
  // so the class may not be empty.
  if (c.kind == kInputLineKind && c.As<InputLineFields>().validatorKind <= kArgsValidator) {
    CheckName("validatorClass", c.As<InputLineFields>().validatorClass.View(), Use::kValidator,
              "the input line has a validator, which the source makes of it");
  }
  ForEachLinkField(c.kind, [&](const FieldInfo& field) {
    const std::string_view name = field.text(c).View();
    // A required link is checked even when empty, an optional one only when filled.
    if (field.role == FieldRole::kLink ||
        (field.role == FieldRole::kOptionalLink && !name.empty())) {
      CheckLink(field.name, name);
    }
  });
  // The general variable a memo passes for each scroll bar it names.
  if (c.kind == kMemoKind) {
    const auto& memo = c.As<MemoFields>();
    if (!memo.scrollBarName.empty()) {
      CheckPassedScrollBar("scrollBarName", memo.scrollBarName.View(), "Control",
                           index_.ControlHolders());
    }
    if (!memo.scrollBar1Name.empty()) {
      CheckPassedScrollBar("scrollBar1Name", memo.scrollBar1Name.View(), "Control1",
                           index_.Control1Holders());
    }
  }
}

// Goes through the dialog's own names in the same way, reading the item at kDialogIndex rather
// than the one at i_.
void ProblemLines::CheckDialogNames() {
  const ScriptItem& d = At(kDialogIndex);
  const auto& own = d.As<DialogFields>();
  CheckName("className", d.className.View(), Use::kDialogClass,
            "the source names the function's result type by it");
  if (!d.optionIds[0].empty()) CheckName("optionIds[1]", d.optionIds[0].View(), Use::kNumber);
  const std::string_view help = d.helpCtxName.View();
  if (!help.empty() && !IsNoContext(help)) CheckName("helpCtxName", help, Use::kNumber);
  // Without a control that holds data no record is needed, so its name may then be empty or wrong.
  if (index_.AnyData()) {
    CheckName("dataFieldName", d.dataFieldName.View(), Use::kRecord,
              "controls hold data, and the source names the data record by it");
  }

  const std::string_view var = d.varName.View();
  const std::string shown = "varName " + QuotedText(var);
  // The first three tests exclude each other; the clashes in the last branch are reported one by
  // one, so several may show at once.
  if (var.empty()) {
    Report("varName is empty, but the source puts the dialog in it");
  } else if (const std::string fault = IdentifierFault(var); !fault.empty()) {
    Report(shown + " is no Pascal identifier (" + fault + ")");
  } else if (IsReservedWord(scope_.dialogVar)) {
    Report(shown + " is a reserved word of Pascal");
  } else {
    // The source writes the uncut name only in statements for settings that differ from these
    // values. With no help context, palette 2, window flags 5 and no first option id there is no
    // such statement, and a long name may be cut without harm.
    const bool namedWhole = (!help.empty() && !IsNoContext(help)) ||
                            (help.empty() && d.helpCtx != 0) || own.palette != 2 ||
                            own.windowFlags != 5 || !d.optionIds[0].empty();
    if (var.size() > kDialogVarNameMax && namedWhole) {
      Report(shown + " is cut to " + std::to_string(kDialogVarNameMax) +
             " characters where it is declared, but the source also names it whole");
    }
    // Clashes are sought with the cut name, since that is the one declared: a long name may clash
    // only after it is cut.
    const std::string& cut = scope_.dialogVar;
    if (EqualIgnoringCase(cut, "R")) Report(shown + " is the rectangle variable R");
    if (EqualIgnoringCase(cut, "Control") ||
        (scope_.control1Declared && EqualIgnoringCase(cut, "Control1"))) {
      Report(shown + " is a general variable of the function");
    }
    if (!scope_.function.empty() && EqualIgnoringCase(cut, scope_.function)) {
      Report(shown + " is the function's own name");
    }
    if (const DeclaredName* declared = FindDeclaredName(cut);
        declared != nullptr && HidesUsedName(*declared, false)) {
      Report(shown + " is " + DescribeDeclared(*declared));
    }
  }

  const std::string_view function = own.functionName.View();
  // The length is that of the whole name, object type and dot included, and it is measured only
  // once the name has passed.
  if (CheckName("functionName", function, Use::kFunction, "the source names the function by it") &&
      function.size() > kResultNameMax) {
    Report("functionName " + QuotedText(function) + " is cut to " + std::to_string(kResultNameMax) +
           " characters in the result line, which then names no function");
  }
}

}  // namespace dlg
