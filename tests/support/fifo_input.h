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
// place by then), waits until the program has read it, and sends the
// keyboard break (SIGINT) with the FIFO still open.
ProgramResult BreakWhileReading(const std::string& program, const std::vector<std::string>& args,
                                const TempDir& dir, const std::string& fifoName,
                                const std::string& prefix);

// Waits until everything written to the FIFO or pipe `fd` (either end)
// has been read from it.
void WaitUntilRead(int fd);

// Creates the FIFO `fifoName` in `dir`, starts `program` there, writes all
// of `bytes` (at most a pipe's buffer) once it has opened the FIFO, then
// closes it: the program reads `bytes` and the end of the file, and any
// seek on it fails.
ProgramResult RunReadingFifo(const std::string& program, const std::vector<std::string>& args,
                             const TempDir& dir, const std::string& fifoName,
                             const std::string& bytes);

}  // namespace dlgtest
