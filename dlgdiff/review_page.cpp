/*
 * Builds the page as one string, in order: page start, a section with both names and the inline
 * picture, a section with the lines, page end. Names and lines go through HtmlText, while the
 * picture is put in as markup.
 */
#include "dlgdiff/review_page.h"

#include <string_view>

#include "screen/html_page.h"

namespace dlg {

std::string ReviewPage(const std::string& oldName, const std::string& newName,
                       const std::string& svg, const std::vector<std::string>& words) {
  const std::string names = HtmlText(oldName) + " &rarr; " + HtmlText(newName);
  std::string out = HtmlPageStart("dlgdiff: " + names,
                                  "section svg { max-width: 100%; height: auto; }\n"
                                  "pre.words { color: #000; }\n");
  out += "<section>\n<h2>" + names + "</h2>\n";
  // Inline, the picture needs no XML declaration of its own.
  std::string_view picture = svg;
  // A declaration with no line end gives npos, and npos + 1 is 0, so nothing is removed.
  if (picture.starts_with("<?xml")) picture.remove_prefix(picture.find('\n') + 1);
  out += picture;
  out += "</section>\n<section>\n<h2>";
  out += words.empty() ? "No change" : "What changed";
  out += "</h2>\n";
  if (!words.empty()) {
    out += "<pre class=\"words\">";
    for (const std::string& line : words) out += HtmlText(line) + "\n";
    out += "</pre>\n";
  }
  out += "</section>\n";
  out += HtmlPageEnd();
  return out;
}

}  // namespace dlg
