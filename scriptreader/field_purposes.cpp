/*
 * Looks up a one-line description of a script field, given the kind of item it belongs to. The
 * texts sit in one constant table whose rows hold either for a single kind or for any kind. A
 * lookup walks the table by field name, returns a row for the exact kind as soon as it meets one,
 * and otherwise falls back on the general row. Nothing is allocated or changed, so calls can come
 * in any order.
 */
#include "scriptreader/field_purposes.h"

namespace dlg {
namespace {

// `kind` -1: the field means the same in every kind that has it.
struct Purpose {
  // An int rather than an ItemKind, so that one member can hold both a real kind and the -1 that
  // matches them all.
  int kind;
  // Compared whole and case-sensitively with FieldInfo::name, index included: "optionIds[1]" and
  // "optionIds[2]" are separate rows, and a bare "optionIds" would match neither.
  std::string_view field;
  // Views a string literal, so the text FieldPurpose hands out stays valid for the whole run and
  // needs no copy.
  std::string_view text;
};

// Must differ from every real kind; a kind with this value would turn the general rows into exact
// matches and end the search at the first of them.
constexpr int kAnyKind = -1;

// A field needs a general row, a row for each kind that has it, or both where one kind departs
// from the rest. "className" has both: a dialog gets the result type of the function, other kinds
// the pointer type. "title" has rows for dialogs and buttons only, so asking for it with another
// kind gives an empty text. Renaming a field in the table of kinds means renaming it here too,
// since the name is the only tie between them.
constexpr Purpose kPurposes[] = {
    {kAnyKind, "typeName", "the designer's type name; only listed for unsupported kinds"},
    {kAnyKind, "className", "the pointer type in New and of the variable"},
    {kDialogKind, "className", "the result type of the generated function"},
    {kAnyKind, "left", "left column of the bounds (R.A.X)"},
    {kAnyKind, "top", "top row of the bounds (R.A.Y)"},
    {kAnyKind, "right", "right column of the bounds (R.B.X), one past the last"},
    {kAnyKind, "bottom", "bottom row of the bounds (R.B.Y), one past the last"},
    {kAnyKind, "defaultOptions", "the Options the class sets itself"},
    {kAnyKind, "options", "Options wanted; a statement when they differ from the default"},
    {kAnyKind, "defaultEventMask", "the EventMask the class sets itself"},
    {kAnyKind, "eventMask", "EventMask wanted; a statement when it differs from the default"},
    {kAnyKind, "helpCtx", "help context number, used when helpCtxName is empty"},
    {kAnyKind, "spareNumber", "kept in the script; the generated code does not use it"},
    {kAnyKind, "optionIds[1]",
     "options argument (input line, static text), VOptions (dialog), option button's first"},
    {kAnyKind, "optionIds[2]", "more options, \" + \" between; an option button's second argument"},
    {kAnyKind, "optionIds[3]", "more options; an option button's data record field"},
    {kAnyKind, "optionIds[4]", "more options, joined to the ones before"},
    {kAnyKind, "optionIds[5]", "more options, joined to the ones before"},
    {kAnyKind, "optionIds[6]", "more options, joined to the ones before"},
    {kAnyKind, "helpCtxName", "help context identifier; empty: helpCtx is written"},
    {kAnyKind, "dataFieldName", "the control's field in the data record; empty for none"},
    {kDialogKind, "dataFieldName", "the name of the data record variable"},
    {kAnyKind, "varName", "the control's variable in the generated code"},
    {kDialogKind, "varName", "the dialog's variable in the generated function"},

    {kDialogKind, "palette", "0 blue (dpBlueDialog), 2 no palette statement, other cyan"},
    {kDialogKind, "windowFlags", "window Flags; 5 needs no statement"},
    {kDialogKind, "functionName", "the generated function's name (a \"Type.\" prefix allowed)"},
    {kDialogKind, "spareText", "kept in the script; the generated code does not use it"},
    {kDialogKind, "title", "the dialog's title"},

    {kButtonKind, "commandName", "the command identifier; empty: command is written"},
    {kButtonKind, "title", "the button's text, ~ marks the hot key"},
    {kButtonKind, "command", "the command number, written when commandName is empty"},
    {kButtonKind, "buttonFlags", "the button's flags argument; none named gives bfNormal"},

    {kStaticTextKind, "color", "not read for a plain static text"},
    {kColorTextKind, "color", "the colour attribute, written as two hexadecimal digits"},
    {kStaticTextKind, "text", "the text shown"},
    {kColorTextKind, "text", "the text shown"},

    {kInputLineKind, "maxLen", "the longest text it takes; its data field's string length"},
    {kInputLineKind, "validatorKind", "picture, range, char set, args, or no validator"},
    {kInputLineKind, "validatorClass", "the validator's pointer type in New"},
    {kInputLineKind, "autoFill", "0 writes False, any other True (picture's AutoFill)"},
    {kInputLineKind, "picture", "the picture the text must match"},
    {kInputLineKind, "rangeMin", "the lowest number the range validator takes"},
    {kInputLineKind, "rangeMax", "the highest number the range validator takes"},
    {kInputLineKind, "transfer", "not 0: the value goes as a number (voTransfer, LongInt field)"},
    {kInputLineKind, "validatorArgs", "the validator's constructor arguments, as written"},
    {kInputLineKind, "charSet[1]", "bits of a character set; kept, not written"},
    {kInputLineKind, "charSet[2]", "bits of a character set; kept, not written"},
    {kInputLineKind, "charSet[3]", "bits of a character set; kept, not written"},
    {kInputLineKind, "charSet[4]", "bits of a character set; kept, not written"},
    {kInputLineKind, "charSet[5]", "bits of a character set; kept, not written"},
    {kInputLineKind, "charSet[6]", "bits of a character set; kept, not written"},
    {kInputLineKind, "charSet[7]", "bits of a character set; kept, not written"},
    {kInputLineKind, "charSet[8]", "bits of a character set; kept, not written"},

    {kLabelKind, "text", "the label's text, ~ marks the hot key"},
    {kLabelKind, "linkName", "the variable of the control the label belongs to"},
    {kHistoryKind, "historyId", "the history list's number"},
    {kHistoryKind, "linkName", "the variable of the input line it belongs to"},

    {kNumericKind, "spareText", "kept in the script; the generated code does not use it"},
    {kNumericKind, "numArg1", "first constructor argument after the bounds"},
    {kNumericKind, "numArg2", "second constructor argument"},
    {kNumericKind, "numArg3", "third constructor argument"},
    {kNumericKind, "numArg4", "fourth constructor argument"},

    {kAnyKind, "itemCount", "how many items; follows the item list"},
    {kAnyKind, "enabledMask", "one bit per enabled item; -1 all (no state statement)"},
    {kAnyKind, "items", "the item texts (the NewSItem list), ~ marks a hot key"},
    {kMultiStateKind, "clusterFlags", "the cluster's flags argument"},
    {kMultiStateKind, "selRange", "how many states each item has"},
    {kMultiStateKind, "states", "the characters that show the states"},

    {kListBoxKind, "columns", "how many columns the list has"},
    {kListBoxKind, "scrollBarName", "the variable of its scroll bar; empty for none"},
    {kMemoKind, "bufferFieldName", "the text buffer's field in the data record"},
    {kMemoKind, "bufSize", "the buffer's size, also its field's length"},
    {kMemoKind, "scrollBarName", "not empty: the memo gets the Control scroll bar"},
    {kMemoKind, "scrollBar1Name", "not empty: the memo gets the Control1 scroll bar"},
};

}  // namespace

// One pass settles both choices, because a general match is only remembered while an exact one
// returns at once. For "varName" in a dialog the general row is met first and kept, then the
// dialog row further down is returned instead; for a button no exact row turns up and the kept
// text is the answer.
std::string_view FieldPurpose(ItemKind kind, const FieldInfo& field) {
  // Starts as an empty view, which is also the result when no row fits.
  std::string_view general;
  for (const Purpose& purpose : kPurposes) {
    if (purpose.field != field.name) continue;
    // Tested before the general case and returned directly, so a kind's own row wins whether it
    // stands above or below the general one. Of two rows with the same kind and field, the first
    // would win.
    if (purpose.kind == kind) return purpose.text;
    // No return here, since a row for the exact kind may still follow. Were a field given two
    // general rows, the later would replace the earlier.
    if (purpose.kind == kAnyKind) general = purpose.text;
  }
  return general;
}

}  // namespace dlg
