/*
 * Builds the key tables printed in the editor's documents from the rows of KeyBindings, as roff
 * for the manual and as Markdown for the guide and the README. KeyDocTable walks the rows once,
 * and WithKeyDocTable sets its result between the lines given by KeyDocBegin and KeyDocEnd. Text
 * outside the markers is carried over unchanged, so a second run on the result yields the same
 * text.
 */
#include "dlgedit/key_docs.h"

#include <optional>

#include "dlgedit/key_table.h"

namespace dlg {
namespace {

bool InDocument(KeyPlace place, KeyDocument document) {
  return document != KeyDocument::kReadme || place == KeyPlace::kSurface ||
         place == KeyPlace::kForm;
}

// A key's name as roff prints it: a hyphen standing for itself is "\-".
std::string RoffText(std::string_view text) {
  // The label "Ctrl-S" comes out as "Ctrl\-S"; a backslash is doubled so that roff does not read
  // it as an escape.
  std::string roff;
  for (const char c : text) {
    if (c == '-' || c == '\\') roff += '\\';
    roff += c;
  }
  // Roff takes a line that starts with a dot or an apostrophe as a request; the zero-width "\&" in
  // front keeps it text.
  if (!roff.empty() && (roff[0] == '.' || roff[0] == '\'')) roff.insert(0, "\\&");
  return roff;
}

}  // namespace

std::string_view KeyDocBegin(KeyDocument document) {
  return document == KeyDocument::kManual
             ? ".\\\" The key table: made by dlgedit-key-docs from the editor's table."
             : "<!-- The key table: made by dlgedit-key-docs from the editor's table. -->";
}

std::string_view KeyDocEnd(KeyDocument document) {
  return document == KeyDocument::kManual ? ".\\\" The key table ends."
                                          : "<!-- The key table ends. -->";
}

std::string KeyDocTable(KeyDocument document) {
  std::string out;
  std::optional<KeyPlace> place;
  const auto endPlace = [&] {
    if (!place) return;
    const std::string_view note = PlaceNote(*place);
    if (note.empty()) return;
    if (document == KeyDocument::kManual) {
      out += ".PP\n";
      out += RoffText(note);
      out += '\n';
    } else {
      out += '\n';
      out += note;
      out += '\n';
    }
  };
  for (const KeyBinding& binding : KeyBindings()) {
    if (!InDocument(binding.place, document)) continue;
    // A heading starts when the place differs from the row before, so a place's rows must stand
    // together. The first row gets here too, as an empty optional equals no place.
    if (binding.place != place) {
      endPlace();
      place = binding.place;
      if (document == KeyDocument::kManual) {
        out += ".SS ";
        out += PlaceTitle(binding.place);
        out += '\n';
      } else {
        if (!out.empty()) out += '\n';
        out += document == KeyDocument::kGuide ? "### " : "#### ";
        out += PlaceTitle(binding.place);
        out += "\n\n| key | what it does |\n|---|---|\n";
      }
    }
    const std::string label = KeyLabel(binding.key);
    if (document == KeyDocument::kManual) {
      out += ".TP 14\n.B ";
      out += RoffText(label);
      out += '\n';
      out += RoffText(binding.help);
      out += '\n';
    } else {
      out += "| ";
      out += label;
      out += " | ";
      out += binding.help;
      out += " |\n";
    }
  }
  // The loop writes a note only when another place begins, so the last place's note is still due.
  endPlace();
  return out;
}

std::optional<std::string> WithKeyDocTable(std::string_view text, KeyDocument document) {
  const std::string begin = std::string(KeyDocBegin(document)) + "\n";
  const std::string end = std::string(KeyDocEnd(document)) + "\n";
  const std::size_t from = text.find(begin);
  if (from == std::string_view::npos) return std::nullopt;
  // Searching from behind the first marker leaves an end marker that stands before it unseen.
  const std::size_t to = text.find(end, from + begin.size());
  if (to == std::string_view::npos) return std::nullopt;
  std::string out(text.substr(0, from + begin.size()));
  out += KeyDocTable(document);
  out += text.substr(to);
  return out;
}

}  // namespace dlg
