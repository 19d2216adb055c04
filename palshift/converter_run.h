// The PALSHIFT run: the command line, the names it builds, the conversion of
// one bitmap and the exit code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/message_output.h"

namespace dlg {

inline constexpr const char* kConverterVersion = "2.04";

// Converts the bitmap named by `args` (source, optional destination) and
// returns the exit code: 0 only when the .KVX file was written completely.
// Lines go to `console`. Never throws RunExit.
int RunConverter(const std::vector<std::string>& args, MessageOutput& console);

// The program entry: installs the signal handlers and runs on argv.
int RunConverter(int argc, char** argv);

}  // namespace dlg
