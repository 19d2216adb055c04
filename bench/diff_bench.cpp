// The comparison and the merge on large scripts: scattered edits in a
// synthetic dialog of 1,000 and of 200,000 controls, as a review of a
// generated dialog would give them.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/synthetic_inputs.h"
#include "common/host_file.h"
#include "dialogdiff/script_comparison.h"
#include "dialogdiff/script_merge.h"
#include "scriptreader/script_loader.h"

namespace {

std::unique_ptr<dlg::LoadedScript> Loaded(const std::string& text, const std::string& name) {
  const std::string path = "/tmp/dlgbench-diff-" + name + ".scp";
  dlg::HostFile file;
  dlg::CreateNew(path, file);
  file.WriteBlock(text.data(), text.size());
  file.Close();
  auto script = std::make_unique<dlg::LoadedScript>();
  dlg::MessageOutput messages;
  dlg::LoadScript(path, messages, *script);
  return script;
}

// The synthetic script with the title of every `every`-th button (the
// buttons are controls 0, 13, 26, ...) changed, starting at `first`.
std::string Edited(long controls, long first, long every) {
  std::string text = dlgbench::SyntheticScript(controls);
  for (long i = first; i < controls; i += every) {
    const std::string title = "\"~O~k number " + std::to_string(i) + "\"";
    const std::size_t at = text.find(title);
    if (at != std::string::npos)
      text.replace(at, title.size(), "\"Changed " + std::to_string(i) + "\"");
  }
  return text;
}

struct Scripts {
  std::unique_ptr<dlg::LoadedScript> base;
  std::unique_ptr<dlg::LoadedScript> ours;
  std::unique_ptr<dlg::LoadedScript> theirs;
};

// Ten edited buttons on each side, spread over the whole script.
const Scripts& ScriptsOf(long controls) {
  static std::map<long, Scripts> made;
  Scripts& scripts = made[controls];
  if (!scripts.base) {
    const long every = (controls / 10 / 13) * 13;
    const std::string n = std::to_string(controls);
    scripts.base = Loaded(dlgbench::SyntheticScript(controls), "base-" + n);
    scripts.ours = Loaded(Edited(controls, 0, every), "ours-" + n);
    scripts.theirs = Loaded(Edited(controls, 13, every), "theirs-" + n);
  }
  return scripts;
}

void BM_CompareScatteredEdits(benchmark::State& state) {
  const Scripts& scripts = ScriptsOf(state.range(0));
  for (auto _ : state) {
    const dlg::ScriptComparison comparison = dlg::CompareScripts(*scripts.base, *scripts.ours);
    benchmark::DoNotOptimize(comparison.controls.size());
  }
}
BENCHMARK(BM_CompareScatteredEdits)->Arg(1000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_MergeScatteredEdits(benchmark::State& state) {
  const Scripts& scripts = ScriptsOf(state.range(0));
  for (auto _ : state) {
    dlg::LoadedScript merged;
    const auto conflicts = dlg::MergeScripts(*scripts.base, *scripts.ours, *scripts.theirs, merged);
    benchmark::DoNotOptimize(conflicts.size());
  }
}
BENCHMARK(BM_MergeScatteredEdits)->Arg(1000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
