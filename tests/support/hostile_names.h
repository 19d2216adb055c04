// File names that break a page which takes them as markup, as UTF-8 or as
// a link: quotes that end an attribute, a tag, an entity, a line end,
// bytes that are no UTF-8, and the characters a URL gives meaning to; each
// with the text a page shows for it and the link that leads to its
// picture, worked out by hand.
#pragma once

#include <string>
#include <vector>

namespace dlgtest {

struct HostileName {
  std::string file;   // the script's file name
  std::string shown;  // the name as the page's text shows it
  std::string link;   // its picture's name, percent-encoded
};

inline const std::vector<HostileName>& HostileNames() {
  static const std::vector<HostileName> names = {
      {"a\"b\" onerror=\"x.scp", "a\"b\" onerror=\"x.scp", "a%22b%22%20onerror%3D%22x.scp.png"},
      {"<img src=x>&amp;.scp", "<img src=x>&amp;.scp", "%3Cimg%20src%3Dx%3E%26amp%3B.scp.png"},
      {"it's.scp", "it's.scp", "it%27s.scp.png"},
      {"two\nlines.scp", "two\xE2\x97\x99lines.scp", "two%0Alines.scp.png"},
      {"caf\xE9 \xFF.scp", "caf\\xE9 \\xFF.scp", "caf%E9%20%FF.scp.png"},
      // A link taken as written would end its path at "?" or "#".
      {"50% #1?.scp", "50% #1?.scp", "50%25%20%231%3F.scp.png"},
  };
  return names;
}

}  // namespace dlgtest
