// Copy and paste between sessions: the copied controls as script text on
// a clipboard the sessions share (a private file), pasted in another
// session as controls, and script text pasted into the surface.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "designer/item_equality.h"
#include "dlgedit/clipboard_file.h"
#include "dlgedit/edit_session.h"
#include "dlgedit/script_text.h"
#include "tests/dlgedit/session_fixture.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

// A clipboard in memory, shared by the sessions given it.
struct MemoryClipboard {
  dlg::SharedClipboard Share() {
    return {[this](std::string_view copied) {
              text = std::string(copied);
              return std::string();
            },
            [this]() { return text; }};
  }
  std::optional<std::string> text;
};

TEST(Clipboard, ControlsCopiedInOneSessionArePastedInAnother) {
  MemoryClipboard shared;
  SessionFixture from("allkinds.scp");
  SessionFixture to("allkinds.scp");
  from.Session().ShareClipboard(shared.Share());
  to.Session().ShareClipboard(shared.Share());
  const SessionRun copied = from.Type("<tab><tab><tab><c-c>");  // the label
  ASSERT_TRUE(shared.text);
  EXPECT_TRUE(shared.text->starts_with("SCRIPT1\r\n")) << *shared.text;
  EXPECT_EQ(copied.terminalClipboard, shared.text);
  EXPECT_EQ(from.Type("<right>").terminalClipboard, std::nullopt) << "offered once";

  to.Type("<c-v>");
  ASSERT_EQ(to.Doc().Size(), 12u);
  const dlg::ScriptItem& pasted = to.Doc().Control(11);
  EXPECT_EQ(pasted.kind, dlg::kLabelKind);
  EXPECT_EQ(pasted.As<dlg::LabelFields>().text.View(), "~A~ge");
  EXPECT_EQ(to.Session().Edits().Selected().controls, std::vector<std::size_t>{11});
  to.Type("<c-z>");
  EXPECT_EQ(to.Doc().Size(), 11u) << "one step";

  // A clipboard that holds no script: the session's own copy is pasted.
  shared.text = "not a script";
  from.Type("<c-v>");
  EXPECT_EQ(from.Doc().Size(), 12u);
  EXPECT_EQ(from.Doc().Control(11).kind, dlg::kLabelKind);
}

TEST(Clipboard, PastedScriptTextIsAddedAsControls) {
  SessionFixture source("allkinds.scp");
  const std::string text = dlg::ControlsAsScriptText(source.Doc(), {6, 1});  // radio, input line
  SessionFixture f("");
  // As a terminal may paste it: line ends of LF alone.
  std::string pasted;
  for (const char c : text) {
    if (c != '\r') pasted += c;
  }
  EXPECT_TRUE(f.Session().PasteScriptText(pasted));
  ASSERT_EQ(f.Doc().Size(), 2u);
  EXPECT_EQ(f.Doc().Control(0).kind, source.Doc().Control(1).kind) << "in creation order";
  EXPECT_EQ(f.Doc().Control(1).kind, source.Doc().Control(6).kind);
  EXPECT_EQ(f.Doc().Control(0).varName.View(), source.Doc().Control(1).varName.View());

  EXPECT_FALSE(f.Session().PasteScriptText("hello"));
  EXPECT_EQ(f.Session().View().status, "The pasted text is no script; nothing was added.");
  EXPECT_EQ(f.Doc().Size(), 2u);
}

// A paste is read as a script file is, from a file in memory: where the
// host gives none, or cannot fill it, the paste is refused with the host's
// reason, the dialog as it was and the pasted text still there to paste
// again; the session's own older copy is not pasted in its place.
TEST(Clipboard, APasteTheHostCannotReadIsRefusedWithItsReason) {
  struct Case {
    HostFault fault;
    const char* reason;
  };
  const Case cases[] = {
      {{HostCall::kMemoryFile, EMFILE, 1, -1}, "Too many open files"},
      {{HostCall::kMemoryFile, ENOMEM, 1, -1}, "Cannot allocate memory"},
      {{HostCall::kWrite, ENOSPC, 1, -1}, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    MemoryClipboard shared;
    SessionFixture f("allkinds.scp");
    f.Session().ShareClipboard(shared.Share());
    f.Type("<tab><tab><tab><c-c>");  // the label, on both clipboards
    const std::string radio = dlg::ControlsAsScriptText(f.Doc(), {5});
    shared.text = radio;  // as another session copied it
    {
      const InjectedHostFaults failing({c.fault});
      EXPECT_FALSE(f.Session().PasteScriptText(radio));
      EXPECT_EQ(f.Session().View().status, std::string("The pasted text could not be read (") +
                                               c.reason + "); nothing was added.");
      f.Type("<c-v>");
      EXPECT_EQ(f.Session().View().status, std::string("The shared clipboard could not be read (") +
                                               c.reason + "); nothing was pasted.");
    }
    EXPECT_EQ(f.Doc().Size(), 11u);
    EXPECT_FALSE(f.Session().Modified());
    EXPECT_EQ(shared.text, radio);

    f.Type("<c-v>");
    ASSERT_EQ(f.Doc().Size(), 12u);
    EXPECT_EQ(f.Doc().Control(11).kind, f.Doc().Control(5).kind) << "the shared copy";
    EXPECT_TRUE(f.Session().PasteScriptText(radio));
    EXPECT_EQ(f.Doc().Size(), 13u);
  }
}

// Sets an environment variable while it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) before_ = was;
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~Variable() {
    if (before_)
      ::setenv(name_, before_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(ClipboardFile, PrivateUnderTheRuntimeOrElseTheStateDirectory) {
  TempDir runtime;
  TempDir home;
  {
    Variable at("XDG_RUNTIME_DIR", runtime.Path().c_str());
    const dlg::SharedClipboard clipboard = dlg::FileClipboard();
    EXPECT_EQ(clipboard.read(), std::nullopt);
    ASSERT_EQ(clipboard.write("SCRIPT1\r\n"), "");
    EXPECT_EQ(clipboard.read(), "SCRIPT1\r\n");
    EXPECT_EQ(ModeOf(runtime / "dlgedit-clipboard.scp"), 0600u);
    if (::geteuid() == 0) {
      // Another user's file there is no clipboard of ours: not read, not replaced.
      ASSERT_EQ(::chown((runtime / "dlgedit-clipboard.scp").c_str(), 65534, 65534), 0);
      EXPECT_EQ(clipboard.read(), std::nullopt);
      EXPECT_NE(clipboard.write("mine"), "");
      EXPECT_EQ(ReadFileBytes(runtime / "dlgedit-clipboard.scp"), "SCRIPT1\r\n");
    }
  }
  Variable noRuntime("XDG_RUNTIME_DIR", nullptr);
  Variable noState("XDG_STATE_HOME", nullptr);
  Variable at("HOME", home.Path().c_str());
  EXPECT_EQ(dlg::ClipboardFileName(), (home / ".local/state/dlgedit-clipboard.scp").string());
  ASSERT_EQ(dlg::FileClipboard().write("copied"), "");
  EXPECT_EQ(ReadFileBytes(home / ".local/state/dlgedit-clipboard.scp"), "copied");
  EXPECT_EQ(ModeOf(home / ".local/state"), 0700u);
  EXPECT_EQ(ModeOf(home / ".local/state/dlgedit-clipboard.scp"), 0600u);
}

// The state directory is made through the host calls: where it cannot be
// made, the copy says it failed and leaves no file.
TEST(ClipboardFile, AStateDirectoryThatCannotBeMadeFailsTheCopy) {
  TempDir home;
  Variable noRuntime("XDG_RUNTIME_DIR", nullptr);
  Variable noState("XDG_STATE_HOME", nullptr);
  Variable at("HOME", home.Path().c_str());
  const InjectedHostFaults refused({{HostCall::kMakeDirectory, EACCES, 1, -1}});
  EXPECT_NE(dlg::FileClipboard().write("copied"), "");
  EXPECT_EQ(refused.Calls(HostCall::kMakeDirectory), 2);
  EXPECT_EQ(ContentsUnder(home.Path()), TreeContents{});
}

}  // namespace
}  // namespace dlgtest
