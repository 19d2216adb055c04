// Running a built program the way a build script does, and looking at what
// it left behind: exact stdout and stderr bytes, the exit code, the files.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dlgtest {

struct ProgramResult {
  int exitCode = -1;  // 128 + signal number when killed by a signal
  std::string out;
  std::string err;
};

struct RunOptions {
  // When not 0, the child's address space is limited to this many bytes.
  unsigned long long addressSpaceLimit = 0;
  // When not -1, the child runs as this user and group, so that permission
  // checks a superuser passes apply.
  int userId = -1;
  // The child starts with SIGINT ignored, as a launcher may start it.
  bool interruptIgnored = false;
  // When not -1, the child's standard output; nothing is collected from it.
  int standardOutput = -1;
  // When not 0, the most bytes a file of the child may hold (ulimit -f);
  // a write beyond raises SIGXFSZ.
  unsigned long long fileSizeLimit = 0;
};

// Options that make permission checks apply: the unprivileged user when the
// tests run as the superuser, the test's own user otherwise.
RunOptions WithoutPrivileges();

// A started child process whose output is being collected.
struct RunningProgram {
  int pid = -1;
  int outFd = -1;
  int errFd = -1;
};

// Starts `program` with `args` in directory `cwd`, standard input empty.
RunningProgram StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& cwd, const RunOptions& options = {});

// Waits for a started program and collects what it wrote.
ProgramResult WaitProgram(RunningProgram& running);

// StartProgram and WaitProgram in one.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& cwd, const RunOptions& options = {});

// Runs `body` in a child process set up as StartProgram sets up a program
// (cwd, options, output collected) and ends it with the code `body`
// returns: a library's run whose host calls a test has replaced.
ProgramResult RunInChild(const std::function<int()>& body, const std::filesystem::path& cwd,
                         const RunOptions& options = {});

// A fresh directory under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A copy of `program` in `dir`, which is opened to every user: a run as
// another user reaches it from any checkout, even one inside a private
// directory. Returns the copy's path.
std::string ReachableCopy(const std::string& program, const TempDir& dir);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The names in a directory, sorted.
std::vector<std::string> ListDirectory(const std::filesystem::path& dir);

// Every file below `root` by its relative path, with its bytes; a symbolic
// link as "-> " and where it points, never followed (it may lead to a
// device). Hidden files are listed too.
using TreeContents = std::map<std::string, std::string>;
TreeContents ContentsUnder(const std::filesystem::path& root);

// Makes the files of `files` below `root`, directories as needed; a value
// "-> name" makes a symbolic link to name, "=name" a hard link of the file
// `name` (made earlier: the map is in name order).
void MakeTree(const std::filesystem::path& root, const TreeContents& files);

}  // namespace dlgtest
