// The translator's phases on a large synthetic script: loading (lexer and
// loader together) and writing the whole source to a discarded writer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/synthetic_inputs.h"
#include "common/host_file.h"
#include "common/text_output.h"
#include "generator/dialog_source.h"
#include "scriptreader/script_loader.h"

namespace {

constexpr long kControls = 200000;

// The synthetic script, written once to a temporary file.
const std::string& ScriptFile() {
  static const std::string name = [] {
    std::string path = "/tmp/dlgbench-script.scp";
    const std::string text = dlgbench::SyntheticScript(kControls);
    dlg::HostFile file;
    dlg::CreateNew(path, file);
    file.WriteBlock(text.data(), text.size());
    file.Close();
    return path;
  }();
  return name;
}

void Load(dlg::LoadedScript& script) {
  dlg::MessageOutput messages;
  dlg::LoadScript(ScriptFile(), messages, script);
}

void BM_LoadScript(benchmark::State& state) {
  for (auto _ : state) {
    dlg::LoadedScript script;
    Load(script);
    benchmark::DoNotOptimize(script.controlItems.size());
  }
  state.SetItemsProcessed(state.iterations() * kControls);
}
BENCHMARK(BM_LoadScript)->Unit(benchmark::kMillisecond);

void BM_WriteDialogSource(benchmark::State& state) {
  dlg::LoadedScript script;
  Load(script);
  for (auto _ : state) {
    dlg::TextOutput sink = dlg::TextOutput::InMemory(/*discard=*/true);
    dlg::WriteDialogSource(script, sink);
  }
  state.SetItemsProcessed(state.iterations() * kControls);
}
BENCHMARK(BM_WriteDialogSource)->Unit(benchmark::kMillisecond);

}  // namespace
