// The key tables of the editor's documents, made from the key table itself
// so that they never drift from what the editor reads: the guide's
// Markdown tables (every place), the manual page's (every place) and the
// README's (the surface and the property panel). Each document holds its
// table between two marker lines; the test of the documents compares what
// stands there with what is made here, and `dlgedit-key-docs` writes it in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dlg {

enum class KeyDocument { kGuide, kManual, kReadme };

// The table's lines for `document`, each ended by "\n", the markers left out.
std::string KeyDocTable(KeyDocument document);

// The marker lines that enclose the table in `document`.
std::string_view KeyDocBegin(KeyDocument document);
std::string_view KeyDocEnd(KeyDocument document);

// `text` with what stands between the markers replaced by the table; empty
// when the markers are not both there, in order.
std::optional<std::string> WithKeyDocTable(std::string_view text, KeyDocument document);

}  // namespace dlg
