// dlgshow's pictures: one 80x25 dialog to PNG, step by step (drawing, the
// font's pixels, the PNG encoding) and as a whole run, against the cost of
// starting the program at all; the drawn dialog as SVG and as terminal
// text; and a directory of 1,000 scripts to PNG at scale 1 with its index,
// as one run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dlgshow/show_run.h"
#include "screen/console_font.h"
#include "screen/dialog_drawing.h"
#include "screen/grid_image.h"
#include "screen/grid_writers.h"
#include "screen/png_encoder.h"
#include "scriptreader/script_loader.h"

namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(DLGTOOLS_EXAMPLES) + "/allkinds.scp";

// A directory of its own for the run's files, removed at the end.
struct WorkDirectory {
  WorkDirectory() {
    char name[] = "/tmp/dlgshow-bench-XXXXXX";
    path = ::mkdtemp(name);
  }
  ~WorkDirectory() { fs::remove_all(path); }
  fs::path path;
};

dlg::ScreenGrid DrawnExample() {
  dlg::LoadedScript script;
  dlg::MessageOutput messages;
  dlg::LoadScript(kExample, messages, script);
  dlg::ScreenGrid grid;
  dlg::DrawDialogScreen(script, grid);
  return grid;
}

void BM_DrawDialog(benchmark::State& state) {
  dlg::LoadedScript script;
  dlg::MessageOutput messages;
  dlg::LoadScript(kExample, messages, script);
  for (auto _ : state) {
    dlg::ScreenGrid grid;
    benchmark::DoNotOptimize(dlg::DrawDialogScreen(script, grid));
  }
}
BENCHMARK(BM_DrawDialog)->Unit(benchmark::kMicrosecond);

void BM_LoadDefaultFont(benchmark::State& state) {
  for (auto _ : state) {
    dlg::ConsoleFont font;
    benchmark::DoNotOptimize(dlg::LoadConsoleFont(std::string(dlg::kDefaultFontPath), font));
  }
}
BENCHMARK(BM_LoadDefaultFont)->Unit(benchmark::kMicrosecond);

void BM_ScreenToPng(benchmark::State& state) {
  dlg::LoadedScript script;
  dlg::MessageOutput messages;
  dlg::LoadScript(kExample, messages, script);
  dlg::ConsoleFont font;
  if (!dlg::LoadConsoleFont(std::string(dlg::kDefaultFontPath), font).empty()) {
    state.SkipWithError("the default font (psf-unifont) is not installed");
    return;
  }
  dlg::ScreenGrid grid;
  dlg::DrawDialogScreen(script, grid);
  for (auto _ : state) {
    benchmark::DoNotOptimize(dlg::GridPng(grid, grid.Whole(), font, 1));
  }
}
BENCHMARK(BM_ScreenToPng)->Unit(benchmark::kMicrosecond);

void BM_ScreenToSvg(benchmark::State& state) {
  const dlg::ScreenGrid grid = DrawnExample();
  for (auto _ : state) benchmark::DoNotOptimize(dlg::SvgGrid(grid));
}
BENCHMARK(BM_ScreenToSvg)->Unit(benchmark::kMicrosecond);

// The terminal's drawing in colour, and as plain text.
void BM_ScreenToText(benchmark::State& state) {
  const dlg::ScreenGrid grid = DrawnExample();
  for (auto _ : state) {
    benchmark::DoNotOptimize(dlg::AnsiGrid(grid));
    benchmark::DoNotOptimize(dlg::PlainGrid(grid));
  }
}
BENCHMARK(BM_ScreenToText)->Unit(benchmark::kMicrosecond);

// The whole run of `dlgshow allkinds.scp -o out.png`, in this process.
void BM_OneDialogPngRun(benchmark::State& state) {
  WorkDirectory work;
  const std::vector<std::string> args = {kExample, "-o", (work.path / "out.png").string()};
  for (auto _ : state) {
    dlg::MessageOutput messages;
    if (dlg::RunShow(args, messages) != 0) state.SkipWithError("the run failed");
  }
}
BENCHMARK(BM_OneDialogPngRun)->Unit(benchmark::kMicrosecond);

// What any run costs before it draws anything: starting `dlgshow --version`.
void BM_ProgramStart(benchmark::State& state) {
  char* argv[] = {const_cast<char*>(DLGSHOW_PROGRAM), const_cast<char*>("--version"), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, DLGSHOW_PROGRAM, &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start dlgshow");
      break;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMicrosecond);

// `dlgshow DIR -o OUT/` over 1,000 scripts, at scale 1.
void BM_ThousandScriptsToPng(benchmark::State& state) {
  WorkDirectory work;
  fs::create_directory(work.path / "in");
  for (int i = 0; i < 1000; ++i) {
    fs::copy_file(kExample, work.path / "in" / ("dialog" + std::to_string(i) + ".scp"));
  }
  const std::vector<std::string> args = {(work.path / "in").string(), "-o",
                                         (work.path / "out").string() + "/"};
  for (auto _ : state) {
    dlg::MessageOutput messages;
    if (dlg::RunShow(args, messages) != 0) state.SkipWithError("the run failed");
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandScriptsToPng)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
