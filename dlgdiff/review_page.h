// The review page of a comparison, in the gallery's style: the two names,
// the picture of the change, and the words, for a reviewer's browser.
#pragma once

#include <string>
#include <vector>

namespace dlg {

// `oldName` and `newName` are host bytes (shown as text whatever they
// hold); `svg` is a whole SVG file, put inline so its marks name their
// controls on hover; `words` the comparison's lines.
std::string ReviewPage(const std::string& oldName, const std::string& newName,
                       const std::string& svg, const std::vector<std::string>& words);

}  // namespace dlg
