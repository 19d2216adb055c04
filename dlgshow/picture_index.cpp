/*
 * Builds an HTML page as one string: the counts first, then a section per input in the order
 * given. An empty picture name is the sole mark of failure; it decides the failed count, the
 * section's class and whether an image appears.
 */
#include "dlgshow/picture_index.h"

#include "screen/html_page.h"

namespace dlg {

std::string PictureIndex(const std::vector<IndexEntry>& entries) {
  std::size_t failed = 0;
  for (const IndexEntry& entry : entries) failed += entry.picture.empty() ? 1 : 0;
  std::string out = HtmlPageStart("dlgshow: " + std::to_string(entries.size()) + " inputs");
  out += "<p>" + std::to_string(entries.size()) + " inputs, " + std::to_string(failed) +
         " failed.</p>\n";
  for (const IndexEntry& entry : entries) {
    const bool drawn = !entry.picture.empty();
    out += drawn ? "<section>\n" : "<section class=\"failed\">\n";
    out += "<h2>" + HtmlText(entry.input) + "</h2>\n";
    // The title goes through HtmlDisplayText because it holds display-set bytes, unlike the host
    // names, which go through HtmlText.
    if (drawn && entry.isScript) {
      out += "<p>&ldquo;" + HtmlDisplayText(entry.title) + "&rdquo;, " +
             std::to_string(entry.controls) + (entry.controls == 1 ? " control" : " controls") +
             "</p>\n";
    }
    if (drawn) {
      out +=
          "<img src=\"" + HtmlLink(entry.picture) + "\" alt=\"" + HtmlText(entry.input) + "\">\n";
    }
    if (!entry.messages.empty()) {
      out += "<pre>";
      for (const std::string& line : entry.messages) out += HtmlText(line) + "\n";
      out += "</pre>\n";
    }
    out += "</section>\n";
  }
  out += HtmlPageEnd();
  return out;
}

}  // namespace dlg
