/*
 * Runs one table row in a fresh TempDir and compares the exit code, both outputs and the files
 * left. The run is either the built program, started by its path, or the library entry called in a
 * forked child by RunMeeting, because injected faults reach just the process whose host-call table
 * was replaced. Both kinds of run are waited for before ExpectResult reads the directory, so it
 * sees the finished tree.
 */
#include "tests/support/files_case.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "common/signal_handlers.h"
#include "tests/support/small_file_system.h"

namespace dlgtest {
namespace {

namespace fs = std::filesystem;

void ExpectResult(const FilesCase& c, const ProgramResult& result, const fs::path& dir,
                  const TreeContents& after) {
  EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
  EXPECT_EQ(result.out, c.out) << c.what;
  EXPECT_EQ(result.err, c.err) << c.what;
  EXPECT_EQ(ContentsUnder(dir), after) << c.what;
}

}  // namespace

void PrintTo(const FilesCase& c, std::ostream* os) { *os << c.what; }

void ExpectFilesCase(const FilesProgram& program, const FilesCase& c) {
  TempDir dir;
  MakeTree(dir.Path(), c.before);
  ExpectResult(c, RunProgram(program.path, c.args, dir.Path()), dir.Path(), c.after);
}

void ExpectFilesCaseMeeting(const FilesProgram& program, const FilesCase& c,
                            const std::vector<HostFault>& faults) {
  TempDir dir;
  MakeTree(dir.Path(), c.before);
  ExpectResult(c, RunMeeting(program, c.args, dir.Path(), faults), dir.Path(), c.after);
}

void ExpectFilesCaseOnFullDisk(const FilesProgram& program, const FilesCase& c) {
  TempDir dir;
  const fs::path disk = dir / "disk";
  fs::create_directory(disk);
  SmallFileSystem small(disk, 64 * 1024);
  // The tree is made after the mount, which would hide files put there earlier, and before the
  // filler, while there is still room.
  MakeTree(disk, c.before);
  TreeContents after = c.after;
  ProgramResult result;
  if (small.Mounted()) {
    SmallFileSystem::FillWith(disk / "filler");
    // How much filler fits depends on the tree, so its bytes are read back, and a run that changes
    // the file fails the comparison.
    after["filler"] = ReadFileBytes(disk / "filler");
    result = RunProgram(program.path, c.args, disk);
  } else {
    // From the first write on (nth 1, times -1) the run's own files meet ENOSPC, while opens still
    // succeed.
    result = RunMeeting(program, c.args, disk, {{HostCall::kWrite, ENOSPC, 1, -1}});
  }
  ExpectResult(c, result, disk, after);
}

ProgramResult RunMeeting(const FilesProgram& program, const std::vector<std::string>& args,
                         const fs::path& dir, const std::vector<HostFault>& faults, bool handlers) {
  return RunInChild(
      [&] {
        // This runs after the fork, so the test process keeps its own signal handlers.
        if (handlers) dlg::InstallSignalHandlers();
        const InjectedHostFaults injected(faults);
        dlg::MessageOutput console;
        return program.run(args, console);
      },
      dir);
}

bool TemporaryIn(const fs::path& dir, bool written) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.path().filename().string().starts_with(kTemporaryPrefix)) continue;
    if (!written) return true;
    // A temporary gone since the listing holds nothing.
    std::error_code gone;
    const std::uintmax_t size = fs::file_size(entry.path(), gone);
    if (!gone && size > 0) return true;
  }
  return false;
}

}  // namespace dlgtest
