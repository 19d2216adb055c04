// dlgdiff's pictures of a comparison: both scripts drawn on the text-mode
// screen through the drawing library, each changed control marked with its
// words as the mark's title, as SVG, PNG, or the review page around them.
#pragma once

#include <string>

#include "common/message_output.h"
#include "dialogdiff/script_comparison.h"
#include "dlgdiff/diff_options.h"
#include "screen/change_picture.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

// The two screens with a mark for each added, removed, moved or resized and
// otherwise changed control; the names over them are the files as typed.
// `withWords` lists every line of the comparison beside the screens.
ChangeScreens DiffScreens(const LoadedScript& before, const LoadedScript& after,
                          const ScriptComparison& comparison, const DiffOptions& options,
                          bool withWords);

// The bytes of the picture or page `options.format` asks for (not words);
// a PNG takes the default console font, and its absence ends the run.
std::string DiffPicture(const LoadedScript& before, const LoadedScript& after,
                        const ScriptComparison& comparison, const DiffOptions& options,
                        MessageOutput& messages);

}  // namespace dlg
