// What the fuzz targets share: fuzz input as an open file, and a message
// stream that goes nowhere.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/host_file.h"

namespace dlgfuzz {

// An in-memory file holding `data`, positioned at its start.
dlg::HostFile MemoryFile(const std::uint8_t* data, std::size_t size);

// /dev/null, for messages nobody reads.
dlg::HostFile NullFile();

}  // namespace dlgfuzz
