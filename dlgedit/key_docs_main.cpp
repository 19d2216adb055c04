// dlgedit-key-docs GUIDE MANUAL README: writes the key tables made from the
// editor's key table into the three documents, between their markers. Run
// by the `doc-key-tables` target; built, never installed.
#include <cstdio>
#include <string>

#include "common/host_file.h"
#include "common/output_file.h"
#include "dlgedit/key_docs.h"

namespace {

bool Rewrite(const std::string& path, dlg::KeyDocument document) {
  std::string text;
  dlg::HostFile in;
  if (dlg::OpenExisting(path, in) == dlg::kNoError) {
    char block[4096];
    for (long long got; (got = in.ReadBlock(block, sizeof block)) > 0;) {
      text.append(block, static_cast<std::size_t>(got));
    }
  }
  const auto updated = dlg::WithKeyDocTable(text, document);
  if (!updated) {
    std::fprintf(stderr, "dlgedit-key-docs: %s has no key table markers\n", path.c_str());
    return false;
  }
  if (*updated == text) return true;
  dlg::OutputFile out;
  if (dlg::CreateHostOutput(path, out, {}) != dlg::kNoError ||
      out.Write(updated->data(), updated->size()) != updated->size() || !out.Commit()) {
    std::fprintf(stderr, "dlgedit-key-docs: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: dlgedit-key-docs GUIDE.md MANUAL.1 README.md\n", stderr);
    return 2;
  }
  const bool ok = Rewrite(argv[1], dlg::KeyDocument::kGuide) &&
                  Rewrite(argv[2], dlg::KeyDocument::kManual) &&
                  Rewrite(argv[3], dlg::KeyDocument::kReadme);
  return ok ? 0 : 1;
}
