#include "screen/png_encoder.h"

#include <png.h>

#include <new>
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
extern "C" void RaisePngError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

extern "C" void FlushNothing(png_structp) {}

// libpng reports its own failures by a jump back into EncodeRows; all it
// can fail on while writing to memory is memory.
bool EncodeRows(png_structp png, png_infop info, const RgbImage& image,
                std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
  static_assert(sizeof(Rgb) == 3, "pixels are handed to libpng as RGB bytes");
  std::string out;
  // libpng takes the rows as writable but, asked for no transformation,
  // only reads them.
  Rgb* pixels = const_cast<Rgb*>(image.pixels.data());
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(
        pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width));
  }
  png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, RaisePngError,
                                              IgnorePngWarning, nullptr, AllocateForPng,
                                              FreeForPng);
  if (png == nullptr) throw std::bad_alloc();
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::bad_alloc();
  }
  png_set_write_fn(png, &out, AppendPngBytes, FlushNothing);
  const bool written = EncodeRows(png, info, image, rows);
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::bad_alloc();
  return out;
}

}  // namespace dlg
