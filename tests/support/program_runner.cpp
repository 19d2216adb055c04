/*
 * Starts a child process with its output sent to unlinked temporary files, waits for it and
 * returns the exit code and the bytes written. StartProgram and RunInChild both go through
 * StartChild and differ just in the body the child runs: an execv or a function of the test.
 * WaitProgram reaps the child, reads both files back and closes them, so it is to be called once
 * for each started program. The rest makes, reads and lists the small file trees that such runs
 * work on.
 */
#include "tests/support/program_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace dlgtest {
namespace {

std::string Slurp(int fd) {
  std::string text;
  char chunk[65536];
  ssize_t got;
  while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
    text.append(chunk, static_cast<std::size_t>(got));
  return text;
}

// A file in the system's temporary folder, already unlinked.
int UnnamedTemporaryFile(const char* what) {
  // mkstemp writes the chosen name over the X's, so it needs a string of its own to change.
  std::string name =
      (std::filesystem::temp_directory_path() / ("dlgtest-" + std::string(what) + "-XXXXXX"))
          .string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed for " + name);
  ::unlink(name.c_str());
  // The unlinked file lasts as long as a descriptor to it is open, so nothing is left behind even
  // when a test is cut short.
  return fd;
}

}  // namespace

namespace {

// Forks a child with standard input empty, its output collected, in `cwd`
// and as `options` say, that runs `body` and ends with what it returns.
RunningProgram StartChild(const std::function<int()>& body, const std::filesystem::path& cwd,
                          const RunOptions& options) {
  // Output goes to unnamed temporary files, so large outputs cannot block
  // the child.
  const int outFd = UnnamedTemporaryFile("out");
  const int errFd = UnnamedTemporaryFile("err");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The parent's ignored and blocked signals would pass through exec.
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const int nullFd = ::open("/dev/null", O_RDONLY);
    ::dup2(nullFd, STDIN_FILENO);
    ::dup2(options.standardOutput >= 0 ? options.standardOutput : outFd, STDOUT_FILENO);
    ::dup2(errFd, STDERR_FILENO);
    // Done before the user changes: a TempDir is open to its owner alone, and another user could
    // not enter it. Codes 124 to 126 mark a step of this setup that failed.
    if (::chdir(cwd.c_str()) != 0) ::_exit(126);
    if (options.userId >= 0) {
      const auto id = static_cast<uid_t>(options.userId);
      // The groups go first, because after setuid the process no longer has the right to change
      // them.
      if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0) ::_exit(124);
    }
    if (options.interruptIgnored) ::signal(SIGINT, SIG_IGN);
    if (options.addressSpaceLimit != 0) {
      const rlimit limit{options.addressSpaceLimit, options.addressSpaceLimit};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(125);
    }
    // The collected outputs are regular files, so this limit also holds for what the child writes
    // to standard output and error.
    if (options.fileSizeLimit != 0) {
      const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(125);
    }
    ::_exit(body());
  }
  return RunningProgram{pid, outFd, errFd};
}

}  // namespace

RunningProgram StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& cwd, const RunOptions& options) {
  // The pointers lead into `program` and `args`, which outlive the fork; the child then works on
  // its own copy of that memory.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return StartChild(
      [&] {
        ::execv(program.c_str(), argv.data());
        // Reached only when execv fails, with the code a shell gives for a command it cannot find.
        return 127;
      },
      cwd, options);
}

ProgramResult RunInChild(const std::function<int()>& body, const std::filesystem::path& cwd,
                         const RunOptions& options) {
  RunningProgram running = StartChild(body, cwd, options);
  return WaitProgram(running);
}

std::string ReachableCopy(const std::string& program, const TempDir& dir) {
  const std::filesystem::path copy = dir / std::filesystem::path(program).filename();
  std::filesystem::copy_file(program, copy);
  std::filesystem::permissions(copy, std::filesystem::perms(0755));
  // mkdtemp makes the directory with mode 0700, which would keep another user from reaching the
  // copy.
  std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
  return copy.string();
}

ProgramResult WaitProgram(RunningProgram& running) {
  const int outFd = running.outFd;
  const int errFd = running.errFd;
  int status = 0;
  while (::waitpid(running.pid, &status, 0) < 0) {
    // A signal caught while waiting is no failure, so the wait is made again. Another error, such
    // as ECHILD for a process that is no child, would come back each time.
    if (errno != EINTR) {
      ::close(outFd);
      ::close(errFd);
      throw std::runtime_error("waitpid failed: " + std::string(std::strerror(errno)));
    }
  }
  ProgramResult result;
  // A child ended by SIGKILL, signal 9, gives 137, as in a shell.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  ::lseek(outFd, 0, SEEK_SET);
  ::lseek(errFd, 0, SEEK_SET);
  // The child wrote through the same open files, so their shared offset stood at the end of its
  // output; without the seeks above nothing would be read.
  result.out = Slurp(outFd);
  result.err = Slurp(errFd);
  ::close(outFd);
  ::close(errFd);
  return result;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& cwd, const RunOptions& options) {
  RunningProgram running = StartProgram(program, args, cwd, options);
  return WaitProgram(running);
}

RunOptions WithoutPrivileges() {
  // Changing user and groups takes the superuser's rights, so otherwise userId stays -1 and
  // StartChild skips that step.
  RunOptions options;
  // 65534: the unprivileged "nobody" of Debian and most other systems.
  if (::geteuid() == 0) options.userId = 65534;
  return options;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dlgtest-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Errors are dropped because a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> ListDirectory(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TreeContents ContentsUnder(const std::filesystem::path& root) {
  TreeContents files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root).string();
    // Asked first, because is_directory follows a link and would pass over one that leads to a
    // directory. Directories get no entry of their own, so an empty one does not show.
    if (entry.is_symlink()) {
      files[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
    } else if (!entry.is_directory()) {
      files[name] = ReadFileBytes(entry.path());
    }
  }
  return files;
}

void MakeTree(const std::filesystem::path& root, const TreeContents& files) {
  for (const auto& [name, bytes] : files) {
    std::filesystem::create_directories((root / name).parent_path());
    // The start of the value picks the kind, so a file whose bytes begin with "-> " or "=" cannot
    // be made here. A link's target need not exist.
    if (bytes.starts_with("-> ")) {
      std::filesystem::create_symlink(bytes.substr(3), root / name);
    } else if (bytes.starts_with("=")) {
      // ContentsUnder reads a hard link back as plain bytes: "=a" in the tree before is a's
      // content in the tree after.
      std::filesystem::create_hard_link(root / bytes.substr(1), root / name);
    } else {
      WriteFileBytes(root / name, bytes);
    }
  }
}

}  // namespace dlgtest
