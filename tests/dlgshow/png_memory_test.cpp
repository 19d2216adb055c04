// Running out of memory while a PNG is made: whichever memory request
// fails, inside libpng's own work or in the bytes it hands back, the run
// ends with "Out of memory" and exit code 1 and leaves no picture, and no
// exception crosses libpng's C frames (that would end the process).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "common/run_exit.h"
#include "dlgshow/show_run.h"
#include "screen/console_font.h"
#include "screen/grid_image.h"
#include "screen/png_encoder.h"
#include "screen/screen_grid.h"
#include "tests/dlgshow/image_files.h"
#include "tests/support/captured_messages.h"
#include "tests/support/program_runner.h"

namespace {
// The number of memory requests that still succeed; below 0, all do.
long requestsLeft = -1;
// The largest request since it was last set to 0.
std::size_t largestRequest = 0;
}  // namespace

// GCC takes the free in the replaced delete for a mismatch with new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  largestRequest = std::max(largestRequest, size);
  if (requestsLeft == 0) throw std::bad_alloc();
  if (requestsLeft > 0) --requestsLeft;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
// libpng's memory comes through the nothrow form: it counts the same.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  largestRequest = std::max(largestRequest, size);
  if (requestsLeft == 0) return nullptr;
  if (requestsLeft > 0) --requestsLeft;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

namespace fs = std::filesystem;

// 64 by 64 pixels of changing colours, so the encoder writes in pieces.
dlg::RgbImage Pattern() {
  dlg::RgbImage image;
  image.width = 64;
  image.height = 64;
  for (int i = 0; i < 64 * 64; ++i) {
    image.pixels.push_back({static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i >> 3),
                            static_cast<std::uint8_t>(i * 13)});
  }
  return image;
}

TEST(PngMemory, EveryFailedRequestOfTheEncoderIsABadAlloc) {
  const dlg::RgbImage image = Pattern();
  const std::string whole = dlg::EncodePng(image);
  int failures = 0;
  for (long n = 0;; ++n) {
    requestsLeft = n;
    bool failed = false;
    std::string png;
    try {
      png = dlg::EncodePng(image);
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    requestsLeft = -1;
    if (!failed) {
      EXPECT_EQ(png, whole) << "after " << n << " requests";
      break;
    }
    ++failures;
    ASSERT_LT(n, 100000) << "the encoder never succeeds";
  }
  EXPECT_GT(failures, 3) << "libpng's own requests and the output's are both reached";
}

TEST(PngMemory, ARunThatRunsOutLeavesNoPicture) {
  dlgtest::TempDir work;
  dlgtest::TempDir messagesDir;
  std::string bitmap = dlgtest::BitmapFile(64, 16);
  for (std::size_t i = 54; i < bitmap.size(); ++i) bitmap[i] = static_cast<char>(i * 5);
  dlgtest::WriteFileBytes(work / "in.bmp", bitmap);
  const std::vector<std::string> args = {(work / "in.bmp").string(), "--scale=2", "-o",
                                         (work / "out.png").string()};
  for (long n = 0;; ++n) {
    const dlgtest::CapturedRun run =
        dlgtest::CaptureMessages(messagesDir, [&](dlg::MessageOutput& messages) {
          requestsLeft = n;
          const int code = dlg::RunShow(args, messages);
          requestsLeft = -1;
          if (code != 0) throw dlg::RunExit{code};
        });
    if (!run.ended) {
      EXPECT_EQ(dlgtest::ReadFileBytes(work / "out.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
      break;
    }
    EXPECT_EQ(run.exitCode, 1) << n;
    EXPECT_EQ(run.messages, "Out of memory\r\n") << n;
    EXPECT_EQ(dlgtest::ListDirectory(work.Path()), std::vector<std::string>{"in.bmp"})
        << "after " << n << " requests";
    ASSERT_LT(n, 100000) << "the run never succeeds";
  }
}

// A dialog's PNG is made one pixel row at a time: a screen 255 cells high
// at scale 8 is 640 by 32640 pixels, 10 MB at 4 bits a pixel, yet no
// request comes near that (the whole file, of blank rows, is small too).
TEST(PngMemory, ADialogsPictureTakesMemoryForARowNotForItsHeight) {
  std::string psf("\x36\x04\x00\x10", 4);  // version 1, 8x16, no table
  psf += std::string(256 * 16, '\0');
  dlg::ConsoleFont font;
  ASSERT_EQ(dlg::ReadConsoleFont(std::span<const std::uint8_t>(
                                     reinterpret_cast<const std::uint8_t*>(psf.data()), psf.size()),
                                 font),
            "");
  const dlg::ScreenGrid grid(10, 255);
  largestRequest = 0;
  const std::string png = dlg::GridPng(grid, grid.Whole(), font, 8);
  const std::size_t largest = largestRequest;
  EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n"));
  const std::size_t wholeImage = 640u / 2 * 32640u;
  EXPECT_LT(largest, wholeImage / 10) << "of " << wholeImage;
}

}  // namespace
