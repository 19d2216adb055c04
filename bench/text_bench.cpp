// The two text builders of the generator on texts up to the longest a
// script holds (255 characters): the quoted literal and the static text
// broken into lines. Both should cost the same per character at every
// length.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "generator/statement_writers.h"
#include "generator/text_emitters.h"

namespace {

// Ordinary words with an apostrophe now and then and, for static texts, a
// CR at the end of each sentence.
std::string SampleText(std::size_t length, bool withLineEnds) {
  const std::string sentence =
      withLineEnds ? "It's a plain line of dialog text.\r" : "It's a plain line of dialog text. ";
  std::string text;
  while (text.size() < length) text += sentence;
  text.resize(length);
  return text;
}

void BM_QuoteText(benchmark::State& state) {
  const std::string text = SampleText(static_cast<std::size_t>(state.range(0)), false);
  for (auto _ : state) benchmark::DoNotOptimize(dlg::QuoteText(text));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QuoteText)->Arg(16)->Arg(64)->Arg(255);

void BM_StaticTextLiteral(benchmark::State& state) {
  const std::string text = SampleText(static_cast<std::size_t>(state.range(0)), true);
  for (auto _ : state) benchmark::DoNotOptimize(dlg::StaticTextLiteral(text));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StaticTextLiteral)->Arg(16)->Arg(64)->Arg(255);

}  // namespace
