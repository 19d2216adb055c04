// A console font in the PSF form the host's consoles load (version 1 or 2,
// gzip-compressed or not): fixed-size glyphs of one bit per pixel, and the
// Unicode characters each glyph stands for.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dlg {

// Where Debian's psf-unifont package puts its 8x16 font, the default.
inline constexpr std::string_view kDefaultFontPath =
    "/usr/share/consolefonts/Unifont-APL8x16.psf.gz";
inline constexpr std::string_view kDefaultFontPackage = "psf-unifont";

// Whether the default font is installed, so that a program can name the
// package that brings it rather than fail to open it.
bool DefaultFontInstalled();

class ConsoleFont {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The glyph drawn for `character`, or -1 when the font has none.
  int GlyphFor(char32_t character) const;

  // The bits of row `y` of glyph `glyph`, the leftmost pixel in the top bit
  // of the first byte.
  const std::uint8_t* Row(int glyph, int y) const {
    return bits_.data() + static_cast<std::size_t>(glyph) * static_cast<std::size_t>(glyphBytes_) +
           static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes_);
  }

  // Whether pixel (x, y) of glyph `glyph` is set (x from the left, y from
  // the top, inside Width() by Height()).
  bool Pixel(int glyph, int x, int y) const {
    const std::size_t row =
        static_cast<std::size_t>(glyph) * static_cast<std::size_t>(glyphBytes_) +
        static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes_);
    return (bits_[row + static_cast<std::size_t>(x / 8)] >> (7 - x % 8) & 1) != 0;
  }

 private:
  friend std::string ReadConsoleFont(std::span<const std::uint8_t> bytes, ConsoleFont& font);

  int width_ = 0;
  int height_ = 0;
  int rowBytes_ = 0;
  int glyphBytes_ = 0;
  int glyphCount_ = 0;
  std::vector<std::uint8_t> bits_;
  std::unordered_map<char32_t, int> glyphs_;
};

// Reads a font from the bytes of a PSF file, inflating them first when they
// are gzip data. Returns empty when the font is read, else what is wrong
// with it, in a few words. A font without a Unicode table is taken to hold
// the display character set in its order, as the text-mode screen's own does.
std::string ReadConsoleFont(std::span<const std::uint8_t> bytes, ConsoleFont& font);

// Reads the font file at `path` (a host name, used as written). Returns
// empty, or the reason the file gives no font.
std::string LoadConsoleFont(const std::string& path, ConsoleFont& font);

}  // namespace dlg
