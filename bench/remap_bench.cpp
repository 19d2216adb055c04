// The pixel remapping of the bitmap converter on a 64 KiB buffer, beside a
// plain memcpy of a buffer of the same size. One table look-up per byte
// takes tens of microseconds for the largest bitmap: far below the cost of
// starting the program and writing the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "bench/synthetic_inputs.h"
#include "bmpconvert/colour_remap.h"

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// The synthetic bitmap's bytes, padded with pixel bytes to 64 KiB.
std::vector<std::uint8_t> SampleBuffer() {
  const std::string bitmap = dlgbench::SyntheticBitmap();
  std::vector<std::uint8_t> buffer(kBufferSize, 0x5A);
  std::copy(bitmap.begin(), bitmap.end(), buffer.begin());
  return buffer;
}

void BM_RemapPixels(benchmark::State& state) {
  std::vector<std::uint8_t> buffer = SampleBuffer();
  dlg::HeaderBlock header;
  std::copy_n(buffer.begin(), header.size(), header.begin());
  for (auto _ : state) {
    dlg::RemapPixels(header, std::span<std::uint8_t>(buffer));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBufferSize));
}
BENCHMARK(BM_RemapPixels);

void BM_Memcpy(benchmark::State& state) {
  const std::vector<std::uint8_t> source = SampleBuffer();
  std::vector<std::uint8_t> target(kBufferSize);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), kBufferSize);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBufferSize));
}
BENCHMARK(BM_Memcpy);

}  // namespace
