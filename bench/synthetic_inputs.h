// Large synthetic inputs for the measurements: a dialog script with any
// number of controls of every kind 1 to 13 in turn, and a 4-bit bitmap of
// exactly 65,535 bytes.
#pragma once

#include <string>

namespace dlgbench {

std::string SyntheticScript(long controls);
std::string SyntheticBitmap();

}  // namespace dlgbench
