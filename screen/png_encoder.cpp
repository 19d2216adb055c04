#include "screen/png_encoder.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace dlg {
namespace {

// No exception may leave a callback: libpng's frames are C and are not
// unwound. A failure is handed to libpng's own error path instead, once the
// exception is gone, and comes back out of EncodeRows as false.
extern "C" void AppendPngBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    out->append(reinterpret_cast<const char*>(data), size);
  } catch (...) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

// libpng's own memory comes from the same place as the rest of the run's,
// so running out of it is one and the same condition everywhere.
extern "C" png_voidp AllocateForPng(png_structp, png_alloc_size_t size) {
  return ::operator new(size, std::nothrow);
}

extern "C" void FreeForPng(png_structp, png_voidp memory) { ::operator delete(memory); }

// Warnings are of no use to the caller; errors arrive through the jump.
extern "C" void IgnorePngWarning(png_structp, png_const_charp) {}
extern "C" void RaisePngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

extern "C" void FlushNothing(png_structp) {}

// The colours of an image with at most 256 of them, and each pixel's index
// among them; false for an image with more.
bool IndexColours(const RgbImage& image, std::vector<Rgb>& palette,
                  std::vector<std::uint8_t>& indices) {
  palette.clear();
  indices.resize(image.pixels.size());
  Rgb last{};
  std::uint8_t lastIndex = 0;
  bool any = false;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgb& pixel = image.pixels[i];
    if (!any || !(pixel == last)) {
      const auto found = std::find(palette.begin(), palette.end(), pixel);
      if (found == palette.end()) {
        if (palette.size() == 256) return false;
        palette.push_back(pixel);
      }
      last = pixel;
      lastIndex = static_cast<std::uint8_t>(std::find(palette.begin(), palette.end(), pixel) -
                                            palette.begin());
      any = true;
    }
    indices[i] = lastIndex;
  }
  return true;
}

// A drawn screen or a 16-colour bitmap has few colours: as a palette image
// of 4 bits a pixel (8 beyond 16 colours) it is a sixth of the bytes to
// compress, and as much smaller on disk.
struct PngRows {
  int colourType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  std::vector<png_color> palette;
  std::vector<std::uint8_t> packed;  // palette rows, packed
  std::vector<png_bytep> rows;
};

void PrepareRows(const RgbImage& image, PngRows& out) {
  const auto width = static_cast<std::size_t>(image.width);
  const auto height = static_cast<std::size_t>(image.height);
  out.rows.resize(height);
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;
  if (!IndexColours(image, palette, indices)) {
    // libpng takes the rows as writable but, asked for no transformation,
    // only reads them.
    Rgb* pixels = const_cast<Rgb*>(image.pixels.data());
    for (std::size_t y = 0; y < height; ++y) {
      out.rows[y] = reinterpret_cast<png_bytep>(pixels + y * width);
    }
    return;
  }
  out.colourType = PNG_COLOR_TYPE_PALETTE;
  out.bitDepth = palette.size() <= 16 ? 4 : 8;
  for (const Rgb& colour : palette) out.palette.push_back({colour.red, colour.green, colour.blue});
  const std::size_t rowBytes = out.bitDepth == 4 ? (width + 1) / 2 : width;
  out.packed.assign(rowBytes * height, 0);
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* row = out.packed.data() + y * rowBytes;
    const std::uint8_t* index = indices.data() + y * width;
    if (out.bitDepth == 8) {
      std::copy_n(index, width, row);
    } else {
      for (std::size_t x = 0; x < width; ++x) {
        row[x / 2] |= static_cast<std::uint8_t>(index[x] << (x % 2 == 0 ? 4 : 0));
      }
    }
    out.rows[y] = row;
  }
}

// libpng reports its own failures by a jump back into EncodeRows; all it
// can fail on while writing to memory is memory.
bool EncodeRows(png_structp png, png_infop info, int width, int height, PngRows& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               rows.bitDepth, rows.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (rows.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, rows.palette.data(), static_cast<int>(rows.palette.size()));
    // Filters buy a palette image nothing (the PNG book's advice), and
    // trying each of them for every row is most of libpng's own time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    // Runs of a few colours compress well at once: more effort makes a
    // file of a few kilobytes a third smaller at twice the time.
    png_set_compression_level(png, 1);
  }
  png_write_info(png, info);
  png_write_image(png, rows.rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

namespace {

std::string EncodeRowsToPng(int width, int height, PngRows& rows) {
  std::string out;
  png_structp png =
      png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, RaisePngError, IgnorePngWarning,
                                nullptr, AllocateForPng, FreeForPng);
  if (png == nullptr) throw std::bad_alloc();
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::bad_alloc();
  }
  png_set_write_fn(png, &out, AppendPngBytes, FlushNothing);
  const bool written = EncodeRows(png, info, width, height, rows);
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::bad_alloc();
  return out;
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
  static_assert(sizeof(Rgb) == 3, "pixels are handed to libpng as RGB bytes");
  PngRows rows;
  PrepareRows(image, rows);
  return EncodeRowsToPng(image.width, image.height, rows);
}

bool PngFits(long long width, long long height) {
  return width > 0 && height > 0 && width <= kPngSideMax && height <= kPngSideMax &&
         width * height <= kPngPixelsMax;
}

struct PngRowWriter::State {
  std::string out;
  png_structp png = nullptr;
  png_infop info = nullptr;
};

namespace {

// Each step that may fail inside libpng, in a frame of its own: the jump
// of a failure lands here and becomes std::bad_alloc outside it.
template <typename Step>
bool PngStep(png_structp png, const Step& step) {
  if (setjmp(png_jmpbuf(png))) return false;
  step();
  return true;
}

}  // namespace

PngRowWriter::PngRowWriter(int width, int height, const std::vector<Rgb>& palette)
    : state_(new State) {
  State& s = *state_;
  s.png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, RaisePngError, IgnorePngWarning,
                                    nullptr, AllocateForPng, FreeForPng);
  if (s.png != nullptr) s.info = png_create_info_struct(s.png);
  if (s.info == nullptr) {
    png_destroy_write_struct(&s.png, nullptr);
    delete state_;
    throw std::bad_alloc();
  }
  png_set_write_fn(s.png, &s.out, AppendPngBytes, FlushNothing);
  std::vector<png_color> colours;
  for (const Rgb& colour : palette) colours.push_back({colour.red, colour.green, colour.blue});
  const bool started = PngStep(s.png, [&] {
    png_set_IHDR(s.png, s.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(s.png, s.info, colours.data(), static_cast<int>(colours.size()));
    png_set_filter(s.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(s.png, 1);
    png_write_info(s.png, s.info);
  });
  if (!started) {
    png_destroy_write_struct(&s.png, &s.info);
    delete state_;
    throw std::bad_alloc();
  }
}

PngRowWriter::~PngRowWriter() {
  png_destroy_write_struct(&state_->png, &state_->info);
  delete state_;
}

void PngRowWriter::WriteRow(const std::uint8_t* row) {
  // libpng takes the row as writable but, asked for no transformation,
  // only reads it.
  auto* bytes = const_cast<png_bytep>(row);
  if (!PngStep(state_->png, [&] { png_write_row(state_->png, bytes); })) throw std::bad_alloc();
}

std::string PngRowWriter::Finish() {
  if (!PngStep(state_->png, [&] { png_write_end(state_->png, nullptr); })) throw std::bad_alloc();
  return std::move(state_->out);
}

}  // namespace dlg
