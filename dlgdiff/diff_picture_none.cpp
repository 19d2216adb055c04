// dlgdiff built without the drawing library: words only.
#include "dlgdiff/diff_picture.h"

#include "dlgdiff/script_input.h"

namespace dlg {

std::string DiffPicture(const LoadedScript&, const LoadedScript&, const ScriptComparison&,
                        const DiffOptions&, MessageOutput& messages) {
  FailDiff(messages, "this dlgdiff was built without its pictures; leave out --format");
}

}  // namespace dlg
