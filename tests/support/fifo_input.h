// A program whose input file is a FIFO the test writes: to stall it while it
// reads and break it, or to give it a file that can be read once but not
// reopened.
#pragma once

#include <string>
#include <vector>

#include "tests/support/program_runner.h"

namespace dlgtest {

// Creates the FIFO `fifoName` in `dir`, starts `program` there, writes
// `prefix` once the program has opened the FIFO (its break handler is in
// place by then), waits a moment with the FIFO still open, and sends the
// keyboard break (SIGINT).
ProgramResult BreakWhileReading(const std::string& program, const std::vector<std::string>& args,
                                const TempDir& dir, const std::string& fifoName,
                                const std::string& prefix);

// Creates the FIFO `fifoName` in `dir`, starts `program` there, writes all
// of `bytes` (at most a pipe's buffer) once it has opened the FIFO, then
// closes it: the program reads `bytes` and the end of the file, and any
// seek on it fails.
ProgramResult RunReadingFifo(const std::string& program, const std::vector<std::string>& args,
                             const TempDir& dir, const std::string& fifoName,
                             const std::string& bytes);

}  // namespace dlgtest
