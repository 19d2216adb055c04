// What the fuzz targets share: fuzz input as an open file, and a message
// stream that goes nowhere.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/host_file.h"
#include "scriptreader/loaded_script.h"
#include "scriptreader/script_loader.h"

namespace dlgfuzz {

// A file that reads as `data` (which must outlive its reading), positioned
// at its start, answered from memory through the host call table. Every
// call refills the same file: a file it gave is read before the next call.
dlg::HostFile MemoryFile(const std::uint8_t* data, std::size_t size);

// Loads `data` as a script, its messages going nowhere. False when the
// loader refused it; any other way of ending the run is a finding.
bool LoadFuzzScript(const std::uint8_t* data, std::size_t size, dlg::LoadedScript& script,
                    dlg::LoadOptions options = {});

}  // namespace dlgfuzz
