// A program's run over a small tree of files, told as a table row: the tree
// before, the arguments, the exit code, standard output and error, and every
// file left afterwards. The same run can be made as a library call in a child
// process, so that its host calls meet chosen faults.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/message_output.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace dlgtest {

struct FilesCase {
  const char* what;
  TreeContents before;  // as MakeTree makes them
  std::vector<std::string> args;
  int exitCode;
  std::string out;
  std::string err;
  TreeContents after;
};

// Names the case in a test's report.
void PrintTo(const FilesCase& c, std::ostream* os);

// A program under test: the built program, and the same run called as a
// library with its console on standard output.
struct FilesProgram {
  std::string path;
  std::function<int(const std::vector<std::string>& args, dlg::MessageOutput& console)> run;
};

// Makes the tree in a fresh directory, runs the program there, and checks
// the exit code, both outputs and every file left.
void ExpectFilesCase(const FilesProgram& program, const FilesCase& c);

// The same with the library run in a child process whose host calls meet
// `faults`.
void ExpectFilesCaseMeeting(const FilesProgram& program, const FilesCase& c,
                            const std::vector<HostFault>& faults);

// The same, with the disk full from the start: a small file system mounted
// on the directory and filled after the tree is made (the filler file is
// expected among the files after it, unchanged), or, where the machine
// allows no mount, the library run with every write refused for want of
// space.
void ExpectFilesCaseOnFullDisk(const FilesProgram& program, const FilesCase& c);

// The library run in a child process in `dir`, whose host calls meet
// `faults`; with `handlers`, the signal handlers of the programs are in
// place first.
ProgramResult RunMeeting(const FilesProgram& program, const std::vector<std::string>& args,
                         const std::filesystem::path& dir, const std::vector<HostFault>& faults,
                         bool handlers = false);

// Whether an output's temporary (kTemporaryPrefix) is in `dir`; with
// `written`, only one that holds a byte at least.
bool TemporaryIn(const std::filesystem::path& dir, bool written = false);

}  // namespace dlgtest
