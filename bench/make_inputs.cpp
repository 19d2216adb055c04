// Writes the large inputs of compare.sh:
//   make_inputs script COUNT FILE   a dialog script with COUNT controls
//   make_inputs bitmap FILE         a 4-bit bitmap of exactly 65,535 bytes
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/synthetic_inputs.h"

namespace {

int WriteFile(const char* path, const std::string& bytes) {
  FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return 1;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "script") == 0) {
    return WriteFile(argv[3], dlgbench::SyntheticScript(std::atol(argv[2])));
  }
  if (argc == 3 && std::strcmp(argv[1], "bitmap") == 0) {
    return WriteFile(argv[2], dlgbench::SyntheticBitmap());
  }
  std::fprintf(stderr, "usage: make_inputs script COUNT FILE | make_inputs bitmap FILE\n");
  return 2;
}
