#include "palshift/converter_run.h"

#include <new>
#include <optional>
#include <span>
#include <utility>

#include "bmpconvert/bitmap_header.h"
#include "bmpconvert/colour_remap.h"
#include "common/host_file.h"
#include "common/output_file.h"
#include "common/package_version.h"
#include "common/run_entry.h"
#include "common/run_exit.h"
#include "common/run_services.h"
#include "common/split_path.h"
#include "common/text_case.h"

namespace dlg {
namespace {

constexpr std::string_view kInputExtension = ".BMP";
constexpr std::string_view kOutputExtension = ".KVX";

void WriteBanner(MessageOutput& console) {
  console.WriteLine(std::string("Morvane Color conversion utility for .BMP files. Ver") +
                    kConverterVersion);
  console.WriteLine("  Reads a .BMP bitmap file and creates a corresponding .KVX file.");
}

// Every failure the converter reports itself ends the run with code 1, so
// that a build script can tell a failed conversion from a good one.
[[noreturn]] void FailWith(MessageOutput& console, std::string_view line) {
  console.WriteLine(line);
  EndRun(kReportedFailure);
}

bool IsUsageError(const std::vector<std::string>& args, std::string_view extPart) {
  return args.empty() || args.size() > 2 || (!extPart.empty() && extPart != kInputExtension);
}

// The buffer is zero-filled, so bytes a short file does not supply are
// zero. It is refused only when the allocation itself fails.
std::optional<std::vector<std::uint8_t>> RequestBuffer(std::size_t size) {
  try {
    return std::vector<std::uint8_t>(size);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

HeaderBlock ReadHeaderBlock(HostFile& input, const std::string& inputPath) {
  HeaderBlock header{};  // zeros past the end of a short file
  if (input.ReadBlock(header.data(), header.size()) < 0) {
    FailFileOperation(kReadFault, "read", inputPath);
  }
  return header;
}

// Reads the whole bitmap a second time, from its first byte, and remaps it.
void LoadPixels(HostFile& input, const std::string& inputPath, const HeaderBlock& header,
                std::vector<std::uint8_t>& bitmap) {
  if (!input.Rewind()) FailFileOperation(kReadFault, "reopen", inputPath);
  if (input.ReadBlock(bitmap.data(), bitmap.size()) < 0) {
    FailFileOperation(kReadFault, "read", inputPath);
  }
  RemapPixels(header, std::span<std::uint8_t>(bitmap));
}

// Opens, checks and loads the input; returns the remapped bitmap. The input
// is opened for reading only, so a read-only bitmap is converted.
std::vector<std::uint8_t> LoadConvertedBitmap(const std::string& inputPath,
                                              std::string_view displayName,
                                              MessageOutput& console) {
  HostFile input;
  if (OpenExisting(inputPath, input) != kNoError) FailWith(console, "Can't open file " + inputPath);

  const HeaderBlock header = ReadHeaderBlock(input, inputPath);
  std::string message = FlattenMessage(CheckBitmapHeader(header, displayName));
  std::vector<std::uint8_t> bitmap;
  if (message.empty()) {
    console.WriteLine("  Reading  " + UpperCased(inputPath));
    // The checks have kept TotalSize within one buffer.
    std::optional<std::vector<std::uint8_t>> granted =
        RequestBuffer(static_cast<std::size_t>(TotalSize(header)));
    if (granted) {
      bitmap = std::move(*granted);
      LoadPixels(input, inputPath, header, bitmap);
    } else {
      message = "Not enough memory to hold Bitmap.";
    }
  }
  if (!input.Close()) FailFileOperation(kReadFault, "close", inputPath);
  if (!message.empty()) FailWith(console, "  Error: " + message);
  return bitmap;
}

// Creates the output and writes the whole bitmap in one write. A write that
// stores fewer bytes than asked is a failure, reported or not by the host;
// the output then replaces nothing. The output is never the input.
void WriteConvertedBitmap(const std::string& outputPath, const std::string& inputPath,
                          const std::vector<std::uint8_t>& bitmap, MessageOutput& console) {
  OutputFile output;
  if (CreateOutput(outputPath, output, {inputPath}) != kNoError) {
    ReportTemporaryRefused(output, outputPath, "\r\n");
    FailWith(console, "Can't open output file " + outputPath);
  }
  console.WriteLine("  Writing  " + UpperCased(outputPath));
  if (output.Write(bitmap.data(), bitmap.size()) != bitmap.size()) {
    output.Abandon();
    FailWith(console, "DOS error writing output file.");
  }
  if (!output.Commit()) FailFileOperation(kWriteFault, "close", outputPath);
  ReportNotKept(output, outputPath, "\r\n");
}

void WriteSyntax(MessageOutput& console) {
  console.WriteLine("Syntax :");
  console.WriteLine(" PALSHIFT  <source[.BMP]>  <optional - destination[.KVX]>");
}

void Convert(const std::vector<std::string>& args, MessageOutput& console) {
  // Asked for, help and version are no usage errors. Only as the sole
  // argument, so they never stand for a bitmap name. Their lines end as
  // the host's do, so `$(palshift --version)` holds no CR.
  const bool soleArgument = args.size() == 1;
  const bool helpOrVersion = soleArgument && (args[0] == "--help" || args[0] == "--version");
  if (helpOrVersion) console.UseHostLineEnds();
  if (soleArgument && args[0] == "--version") {
    console.WriteLine(std::string("PALSHIFT ") + kConverterVersion);
    console.WriteLine("dlgtools " DLGTOOLS_VERSION);
    return;
  }
  PathParts parts = SplitPath(args.empty() ? std::string() : args[0]);
  const std::string extPart = UpperCased(parts.ext);
  WriteBanner(console);
  if (soleArgument && args[0] == "--help") {
    WriteSyntax(console);
    return;
  }
  if (IsUsageError(args, extPart)) {
    WriteSyntax(console);
    EndRun(kReportedFailure);
  }

  // The extension is .BMP whatever case was typed; the check shows the name
  // without directory.
  const std::string inputPath = parts.dir + parts.name + std::string(kInputExtension);
  const std::string displayName = UpperCased(parts.name + std::string(kInputExtension));
  const std::vector<std::uint8_t> bitmap = LoadConvertedBitmap(inputPath, displayName, console);

  if (args.size() == 2) {
    // The destination's extension is ignored: the output is always .KVX.
    PathParts destination = SplitPath(args[1]);
    parts.dir = std::move(destination.dir);
    parts.name = std::move(destination.name);
  }
  const std::string outputPath = parts.dir + parts.name + std::string(kOutputExtension);
  WriteConvertedBitmap(outputPath, inputPath, bitmap, console);
}

}  // namespace

int RunConverter(const std::vector<std::string>& args, MessageOutput& console) {
  return RunGuarded(Convert, args, console);
}

int RunConverter(int argc, char** argv) { return RunFromCommandLine(Convert, argc, argv); }

}  // namespace dlg
