// The editor's costs a user feels: one keystroke's edit and the redraw of
// the whole screen on a dialog of 1,000 controls (laid out side by side, and
// all on top of each other, the longest problems list; all of them moved at
// once, the status line's place their box); the same with the generated
// source shown; opening a script of 200,000 controls; undoing 10,000
// moves on it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/grid_layout.h"
#include "bench/synthetic_inputs.h"
#include "common/host_file.h"
#include "designer/editor.h"
#include "dlgedit/edit_session.h"
#include "scriptreader/script_loader.h"

namespace {

// A synthetic script of `controls` controls, written once to a file.
std::string ScriptFile(long controls) {
  const std::string path = "/tmp/dlgedit-bench-" + std::to_string(controls) + ".scp";
  const std::string text = dlgbench::SyntheticScript(controls);
  dlg::HostFile file;
  dlg::CreateNew(path, file);
  file.WriteBlock(text.data(), text.size());
  file.Close();
  return path;
}

void Load(const std::string& path, dlg::LoadedScript& script) {
  dlg::MessageOutput messages;
  dlg::LoadScript(path, messages, script);
}

std::string NoSave(const dlg::LoadedScript&, const std::string&) { return {}; }

// 1,000 static texts side by side in 40 columns and 25 rows of a dialog
// 250 cells wide: a design without problems, as one is usually edited.
dlg::Editor LaidOutDialog() {
  dlg::Editor editor;
  editor.SetBounds(dlg::kDialogIndex, {0, 0, 250, 60});
  for (int i = 0; i < 1000; ++i)
    editor.Add(dlg::kStaticTextKind, 2 + 6 * (i % 40), 1 + 2 * (i / 40));
  editor.Select({});
  return editor;
}

// Every control of the synthetic script lies on the others: the problems
// list is at its longest.
dlg::Editor OverlappingDialog() {
  static const std::string path = ScriptFile(1000);
  dlg::LoadedScript script;
  Load(path, script);
  return dlg::Editor(script);
}

// `select`: the key that makes the selection (Tab: the first control;
// Ctrl-A: all of them, the property panel showing what they share).
void KeystrokeAndRedraw(benchmark::State& state, dlg::Editor editor,
                        dlg::Key select = dlg::Key::Named(dlg::NamedKey::kTab)) {
  dlg::EditSession session("/tmp/dlgedit-bench.scp", std::move(editor), {}, NoSave);
  const dlg::ScreenSize size{100, 40};
  dlg::TermGrid grid(size.columns, size.rows);
  session.Handle(dlg::InputEvent::OfKey(select), size);
  session.Draw(grid);
  bool right = true;
  for (auto _ : state) {
    const auto key = dlg::Key::Named(right ? dlg::NamedKey::kRight : dlg::NamedKey::kLeft);
    session.Handle(dlg::InputEvent::OfKey(key), size);
    session.Draw(grid);
    right = !right;
    benchmark::DoNotOptimize(grid.At(0, 0));
  }
}

void BM_KeystrokeAndRedraw(benchmark::State& state) { KeystrokeAndRedraw(state, LaidOutDialog()); }
BENCHMARK(BM_KeystrokeAndRedraw)->Unit(benchmark::kMillisecond);

void BM_KeystrokeAndRedrawOverlapping(benchmark::State& state) {
  KeystrokeAndRedraw(state, OverlappingDialog());
}
BENCHMARK(BM_KeystrokeAndRedrawOverlapping)->Unit(benchmark::kMillisecond);

// The generated source shown (F4) on 1,000 controls. Tab and Shift-Tab
// move the selection and the source follows it; an arrow moves the
// selection (on the surface, which closes the source) and F4 shows the
// source again, made for the moved control.
void SourceShown(benchmark::State& state, dlg::Editor editor, bool editing) {
  dlg::EditSession session("/tmp/dlgedit-bench.scp", std::move(editor), {}, NoSave);
  const dlg::ScreenSize size{100, 40};
  dlg::TermGrid grid(size.columns, size.rows);
  const auto press = [&](dlg::Key key) { session.Handle(dlg::InputEvent::OfKey(key), size); };
  press(dlg::Key::Named(dlg::NamedKey::kTab));
  press(dlg::Key::Named(dlg::NamedKey::kF4));
  session.Draw(grid);
  bool forward = true;
  for (auto _ : state) {
    if (editing) {
      press(dlg::Key::Named(forward ? dlg::NamedKey::kRight : dlg::NamedKey::kLeft));
      press(dlg::Key::Named(dlg::NamedKey::kF4));
    } else {
      press(dlg::Key::Named(dlg::NamedKey::kTab, forward ? dlg::kNoModifier : dlg::kShift));
    }
    session.Draw(grid);
    forward = !forward;
    benchmark::DoNotOptimize(grid.At(1, 2));
  }
}

void BM_SourceShownFollowingTab(benchmark::State& state) {
  SourceShown(state, LaidOutDialog(), false);
}
BENCHMARK(BM_SourceShownFollowingTab)->Unit(benchmark::kMillisecond);

void BM_SourceShownAfterAMove(benchmark::State& state) {
  SourceShown(state, LaidOutDialog(), true);
}
BENCHMARK(BM_SourceShownAfterAMove)->Unit(benchmark::kMillisecond);

void BM_SourceShownAfterAMovePiled(benchmark::State& state) {
  SourceShown(state, OverlappingDialog(), true);
}
BENCHMARK(BM_SourceShownAfterAMovePiled)->Unit(benchmark::kMillisecond);

// The synthetic script's 200,000 controls laid out in 20 columns, one
// below the other every second row, as a real dialog would have them.
dlg::Editor LaidOutLargeDialog() {
  static const std::string path = ScriptFile(200000);
  dlg::LoadedScript script;
  Load(path, script);
  dlg::Document document(script);
  dlgbench::LayOutInGrid(document);
  dlg::LoadedScript laidOut;
  document.WriteTo(laidOut);
  return dlg::Editor(laidOut);
}

void BM_KeystrokeAndRedrawTwoHundredThousand(benchmark::State& state) {
  KeystrokeAndRedraw(state, LaidOutLargeDialog());
}
BENCHMARK(BM_KeystrokeAndRedrawTwoHundredThousand)->Unit(benchmark::kMillisecond);

// Every one of the 1,000 controls selected and moved by an arrow: the
// status line's place is the box round all of them, worked out anew for
// each picture, and every control is drawn reversed with its handles.
void BM_KeystrokeAndRedrawAllSelected(benchmark::State& state) {
  KeystrokeAndRedraw(state, LaidOutDialog(), dlg::Key::Char(U'a', dlg::kControl));
}
BENCHMARK(BM_KeystrokeAndRedrawAllSelected)->Unit(benchmark::kMillisecond);

void BM_OpenLargeScript(benchmark::State& state) {
  static const std::string path = ScriptFile(200000);
  for (auto _ : state) {
    dlg::LoadedScript script;
    Load(path, script);
    dlg::Editor editor(script);
    benchmark::DoNotOptimize(editor.Doc().Size());
  }
}
BENCHMARK(BM_OpenLargeScript)->Unit(benchmark::kMillisecond);

// On the 200,000 controls just opened.
void BM_UndoTenThousandMoves(benchmark::State& state) {
  static const std::string path = ScriptFile(200000);
  dlg::LoadedScript script;
  Load(path, script);
  for (auto _ : state) {
    state.PauseTiming();
    dlg::Editor editor(script);
    editor.Select({{100000}});
    for (int i = 0; i < 10000; ++i) editor.MoveSelected(i % 2 == 0 ? 1 : -1, 0);
    state.ResumeTiming();
    while (editor.Undo()) {
    }
    benchmark::DoNotOptimize(editor.Doc().Version());
  }
}
BENCHMARK(BM_UndoTenThousandMoves)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
