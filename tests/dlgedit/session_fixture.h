// A session of the editor driven without a terminal: a script opened from
// a file of a temporary folder, the events typed as text, every save kept.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dlgedit/edit_session.h"
#include "dlgedit/scripted_ui.h"
#include "tests/support/program_runner.h"

namespace dlgtest {

struct SessionRun {
  bool finished = false;
  dlg::TermGrid picture;                         // the last one drawn
  std::optional<std::string> terminalClipboard;  // what was offered to the terminal's
};

class SessionFixture {
 public:
  // A copy of the example `example` (a file of examples/), or with an empty
  // name no file: a new dialog.
  explicit SessionFixture(const std::string& example);

  // Types `events` (as ParseEvents reads them) on a screen of `width` by
  // `height`; the session goes on from where the last call left it, its
  // clock too ("<wait:MS>" moves it on).
  SessionRun Type(const std::string& events, int width = 100, int height = 40);

  dlg::EditSession& Session() { return *session_; }
  const dlg::Document& Doc() { return session_->Edits().Doc(); }
  const std::string& FileName() const { return fileName_; }
  // The names every save was made to, in order.
  const std::vector<std::string>& Saves() const { return saves_; }
  // Every rescue written, in order: its name and the script it held.
  struct Rescue {
    std::string name;
    std::string text;
  };
  const std::vector<Rescue>& Rescues() const { return rescues_; }
  // The next save fails with this text (once).
  void FailNextSave(std::string why) { failure_ = std::move(why); }
  // The item `index` of the file as it was opened.
  const dlg::ScriptItem& Original(std::size_t index) const;

 private:
  TempDir dir_;
  std::string fileName_;
  std::unique_ptr<dlg::LoadedScript> original_;
  std::vector<dlg::ScriptItem> originalItems_;
  std::unique_ptr<dlg::EditSession> session_;
  std::vector<std::string> saves_;
  std::vector<Rescue> rescues_;
  std::string failure_;
  std::int64_t now_ = 0;
};

}  // namespace dlgtest
