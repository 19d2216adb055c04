// How much room a control's texts take as the dialog draws them, and the
// hot key a text marks: what the problems list holds a design against.
#pragma once

#include <cstddef>
#include <string_view>

#include "screen/screen_grid.h"

namespace dlg {

// The columns a text with "~" hot-key marks takes is HotTextWidth, kept
// with the drawing that shows the text.

// The hot key a text marks: the character after its first "~", with a to z
// read as A to Z; 0 when it marks none.
char HotKeyOf(std::string_view text);

// Rows a static text needs in a view `width` columns wide, as the drawing
// wraps it (StaticTextLines). Counts no further than `enough` rows.
int StaticTextRows(std::string_view text, int width, int enough);

// Whether a text is a Pascal expression written in place of a string
// literal, which the dialog never shows as it stands.
bool IsTextExpression(std::string_view text);
// The same for a static text, which may have a centring mark before the "@".
bool IsStaticTextExpression(std::string_view text);

}  // namespace dlg
