// The editing core on large dialogs: what one keystroke costs on a dialog
// of 1,000 controls (the edit, the problems list and the live preview of
// the generated source; the program then redraws within the same 16 ms),
// opening a document of 200,000 controls, and undoing 10,000 moves in it.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>

#include "bench/grid_layout.h"
#include "bench/synthetic_inputs.h"
#include "common/host_file.h"
#include "common/text_output.h"
#include "designer/editor.h"
#include "generator/dialog_source.h"
#include "scriptreader/script_loader.h"

namespace {

// The synthetic script of `controls` controls, loaded once.
const dlg::LoadedScript& Script(long controls) {
  static std::map<long, std::unique_ptr<dlg::LoadedScript>> loaded;
  auto& slot = loaded[controls];
  if (!slot) {
    const std::string path = "/tmp/dlgbench-designer-" + std::to_string(controls) + ".scp";
    const std::string text = dlgbench::SyntheticScript(controls);
    dlg::HostFile file;
    dlg::CreateNew(path, file);
    file.WriteBlock(text.data(), text.size());
    file.Close();
    slot = std::make_unique<dlg::LoadedScript>();
    dlg::MessageOutput messages;
    dlg::LoadScript(path, messages, *slot);
  }
  return *slot;
}

// The synthetic dialog's controls all stand at the same place; here they
// are laid out in a grid of 20 columns, as a real dialog would have them.
const dlg::LoadedScript& LaidOut(long controls) {
  static std::map<long, std::unique_ptr<dlg::LoadedScript>> made;
  std::unique_ptr<dlg::LoadedScript>& laidOut = made[controls];
  if (!laidOut)
    laidOut = [&] {
      dlg::Document document(Script(controls));
      dlgbench::LayOutInGrid(document);
      auto script = std::make_unique<dlg::LoadedScript>();
      document.WriteTo(*script);
      return script;
    }();
  return *laidOut;
}

// One arrow key: the move, the problems list worked out again, and the
// source generated again for the preview.
void Keystroke(benchmark::State& state, const dlg::LoadedScript& script) {
  dlg::Editor editor(script);
  editor.Select({{500}});
  int dx = 1;
  for (auto _ : state) {
    editor.MoveSelected(dx, 0);
    dx = -dx;
    benchmark::DoNotOptimize(editor.Problems().size());
    dlg::LoadedScript preview;
    editor.Doc().WriteTo(preview);
    dlg::TextOutput source = dlg::TextOutput::InMemory();
    dlg::WriteDialogSource(preview, source);
    benchmark::DoNotOptimize(source.Text().size());
  }
}

void BM_KeystrokeOnThousandControls(benchmark::State& state) { Keystroke(state, LaidOut(1000)); }
BENCHMARK(BM_KeystrokeOnThousandControls)->Unit(benchmark::kMillisecond);

// The same with all 1,000 controls piled on one another, each overlapping
// every other.
void BM_KeystrokeOnThousandPiledControls(benchmark::State& state) {
  Keystroke(state, Script(1000));
}
BENCHMARK(BM_KeystrokeOnThousandPiledControls)->Unit(benchmark::kMillisecond);

// One arrow key on a laid-out dialog of 200,000 controls: the move and its
// problems, brought up to date (the preview of the generated source is
// left out: at this size it is only made when asked for).
void BM_MoveAndProblemsOnTwoHundredThousandControls(benchmark::State& state) {
  dlg::Editor editor(LaidOut(200000));
  benchmark::DoNotOptimize(editor.Problems().size());
  editor.Select({{100000}});
  int dx = 1;
  for (auto _ : state) {
    editor.MoveSelected(dx, 0);
    dx = -dx;
    benchmark::DoNotOptimize(editor.Problems().size());
  }
}
BENCHMARK(BM_MoveAndProblemsOnTwoHundredThousandControls)->Unit(benchmark::kMillisecond);

// The same on 1,000 controls.
void BM_MoveAndProblemsOnThousandControls(benchmark::State& state) {
  dlg::Editor editor(LaidOut(1000));
  benchmark::DoNotOptimize(editor.Problems().size());
  editor.Select({{500}});
  int dx = 1;
  for (auto _ : state) {
    editor.MoveSelected(dx, 0);
    dx = -dx;
    benchmark::DoNotOptimize(editor.Problems().size());
  }
}
BENCHMARK(BM_MoveAndProblemsOnThousandControls)->Unit(benchmark::kMicrosecond);

// The whole list of the laid-out 200,000-control dialog, as --check prints
// it.
void BM_ProblemsOfTwoHundredThousandLaidOut(benchmark::State& state) {
  const dlg::Document document(LaidOut(200000));
  for (auto _ : state) benchmark::DoNotOptimize(dlg::FindProblems(document).size());
}
BENCHMARK(BM_ProblemsOfTwoHundredThousandLaidOut)->Unit(benchmark::kMillisecond)->Iterations(3);

// The document made from a loaded script of 200,000 controls.
void BM_OpenTwoHundredThousandControls(benchmark::State& state) {
  const dlg::LoadedScript& script = Script(200000);
  for (auto _ : state) {
    dlg::Editor editor(script);
    benchmark::DoNotOptimize(editor.Doc().Size());
  }
}
BENCHMARK(BM_OpenTwoHundredThousandControls)->Unit(benchmark::kMillisecond)->Iterations(3);

// The problems list of the whole 200,000-control document, as the program
// shows it after opening.
void BM_ProblemsOfTwoHundredThousandControls(benchmark::State& state) {
  const dlg::Document document(Script(200000));
  for (auto _ : state) benchmark::DoNotOptimize(dlg::FindProblems(document).size());
}
BENCHMARK(BM_ProblemsOfTwoHundredThousandControls)->Unit(benchmark::kMillisecond)->Iterations(3);

// 10,000 moves of single controls spread over a 200,000-control document,
// then all undone (timed), then redone for the next round (not timed).
void BM_UndoTenThousandMoves(benchmark::State& state) {
  dlg::Editor editor(Script(200000));
  std::mt19937 random(1);
  std::uniform_int_distribution<std::size_t> pick(0, editor.Doc().Size() - 1);
  for (int i = 0; i < 10000; ++i) {
    editor.Select({{pick(random)}});
    editor.MoveSelected(1, 0);
  }
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) editor.Undo();
    state.PauseTiming();
    while (editor.Redo()) {
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoTenThousandMoves)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every control of the 200,000 selected and deleted, then the delete
// undone: one pass over the document each way.
void BM_DeleteAllTwoHundredThousandAndUndo(benchmark::State& state) {
  dlg::Editor editor(Script(200000));
  dlg::Selection all;
  all.controls.resize(editor.Doc().Size());
  for (std::size_t i = 0; i < all.controls.size(); ++i) all.controls[i] = i;
  for (auto _ : state) {
    editor.Select(all);
    editor.DeleteSelected();
    editor.Undo();
  }
}
BENCHMARK(BM_DeleteAllTwoHundredThousandAndUndo)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
