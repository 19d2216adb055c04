#include "generator/dialog_source.h"

namespace dlg {

// Placeholder until the statement writers land.
void WriteDialogSource(const LoadedScript&, TextOutput&) {}

}  // namespace dlg
