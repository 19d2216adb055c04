// The pieces of the HTML pages the programs write next to their pictures
// (dlgshow's gallery, dlgdiff's review): one look for both, and the text
// and link forms that keep any file name or script text inert in a page
// declared UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace dlg {

// The page up to and with <body>: `title` (HTML already) in <title>, the
// shared style sheet, then `extraStyle` (CSS rules of the page's own).
std::string HtmlPageStart(std::string_view title, std::string_view extraStyle = {});

// </body> and </html>.
std::string HtmlPageEnd();

// Host bytes (file names, messages) as HTML text or attribute value: the
// characters HTML reserves as entities, control characters as their
// display glyphs, and every byte that is not part of valid UTF-8 (and the
// bytes of a character that shows nothing, see ShowsAsText) as a visible
// "\xHH", so the page stays valid UTF-8 and shows each name as the bytes it
// has.
std::string HtmlText(std::string_view bytes);

// Script bytes as HTML text: every byte through the display character set,
// the way the text-mode screen shows it.
std::string HtmlDisplayText(std::string_view bytes);

// A file name as a relative link: every byte outside the unreserved set as
// %XX, so names with blanks, "#", "?", quotes or any byte still lead to
// their file.
std::string HtmlLink(std::string_view name);

// The length of the valid UTF-8 sequence that starts `bytes` (1 to 4), or
// 0 where its first byte begins none: overlong forms, surrogates and
// code points past U+10FFFF are not valid. `code` gets the code point.
std::size_t Utf8SequenceAt(std::string_view bytes, char32_t& code);

// Whether a decoded character above the C0 controls and DEL is shown as
// itself: not a C1 control (invisible, and a terminal acts on it) and not
// a noncharacter (XML takes no U+FFFE or U+FFFF).
bool ShowsAsText(char32_t code);

}  // namespace dlg
