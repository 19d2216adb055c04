// dlgedit-picture SCRIPT KEYS WIDTH HEIGHT OUT.svg: types KEYS into a session
// on SCRIPT without a terminal and writes the last picture as SVG. It draws
// the screens of the editor's guide; it is built, never installed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/host_file.h"
#include "common/message_output.h"
#include "dlgedit/disk_stamp.h"
#include "dlgedit/edit_session.h"
#include "dlgedit/scripted_ui.h"
#include "dlgedit/session_picture.h"
#include "screen/grid_writers.h"
#include "scriptreader/script_loader.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: dlgedit-picture SCRIPT KEYS WIDTH HEIGHT OUT.svg\n", stderr);
    return 2;
  }
  dlg::LoadedScript script;
  dlg::MessageOutput messages = dlg::MessageOutput::HostConsole();
  dlg::LoadScript(argv[1], messages, script);
  std::string error;
  const auto events = dlg::ParseEvents(argv[2], &error);
  if (!events) {
    std::fprintf(stderr, "dlgedit-picture: no event: %s\n", error.c_str());
    return 2;
  }
  // The guide shows the script by its own name, not the path it was read from.
  std::string shown = argv[1];
  shown = shown.substr(shown.find_last_of('/') + 1);
  dlg::EditSession session(shown, dlg::Editor(script), dlg::StampOf(argv[1]),
                           [](const dlg::LoadedScript&, const std::string&) {
                             return std::string("the guide's pictures save nothing");
                           });
  dlg::ScriptedUi ui({std::atoi(argv[3]), std::atoi(argv[4])}, *events);
  dlg::RunSession(session, ui);
  const std::string svg = dlg::SvgGrid(dlg::ToScreenGrid(ui.LastPicture()));
  dlg::HostFile out;
  if (dlg::CreateNew(argv[5], out) != dlg::kNoError ||
      out.WriteBlock(svg.data(), svg.size()) != svg.size() || !out.Close()) {
    std::fprintf(stderr, "dlgedit-picture: cannot write %s\n", argv[5]);
    return 1;
  }
  return 0;
}
