/*
 * Reads a PSF console font, plain or gzipped, into glyph bits and a map from characters to glyph
 * numbers. LoadConsoleFont reads the file into memory and hands it to ReadConsoleFont, which
 * inflates it if needed, takes the sizes from either header version, copies the glyphs and then
 * reads the character table. Errors come back as phrases and an empty string means success; only
 * then is the font ready for use.
 */
#include "screen/console_font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <iterator>

#include "common/host_calls.h"
#include "common/host_file.h"
#include "screen/dos_glyphs.h"

namespace dlg {
namespace {

// A console font is tens of kilobytes; anything far larger is no font,
// whatever its header says (and a gzip stream that inflates without end is
// refused the same way).
constexpr std::size_t kFontBytesMax = 16u << 20;
constexpr int kGlyphSideMax = 64;

bool IsGzip(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

// Appends to `out` chunk by chunk and returns an empty string once the stream has ended properly.
std::string Inflate(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out) {
  z_stream stream{};
  // 16 more window bits: a gzip header and trailer around the data.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return "cannot start inflating it";
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::uint8_t chunk[16384];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    // Tested after each chunk, so memory use passes the limit by no more than one chunk's data
    // before the stream is given up.
    if (out.size() > kFontBytesMax) {
      inflateEnd(&stream);
      return "it inflates to more than a font can hold";
    }
    // No input left and room to spare in the chunk: the data stop before the stream's end. The
    // status is still Z_OK, which is reported as damage below.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return "its gzip data are damaged";
  return {};
}

// The caller checks that four bytes are there. Built from single bytes, so the host's byte order
// does not matter: 72 B5 4A 86 gives 0x864AB572.
std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// One UTF-8 character from `bytes` at `at`, moving `at` past it; false for
// a malformed one (then `at` moves one byte).
bool NextUtf8(std::span<const std::uint8_t> bytes, std::size_t& at, char32_t& character) {
  const std::uint8_t lead = bytes[at++];
  int more = 0;
  if (lead < 0x80) {
    character = lead;
    return true;
  }
  if ((lead & 0xE0) == 0xC0) {
    character = lead & 0x1F;
    more = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    character = lead & 0x0F;
    more = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    character = lead & 0x07;
    more = 3;
  } else {
    return false;
  }
  for (; more > 0; --more) {
    // The byte that breaks a sequence is left unread, so an end mark there is still seen by the
    // table loop.
    if (at >= bytes.size() || (bytes[at] & 0xC0) != 0x80) return false;
    // Each further byte adds six bits: E2 96 80 goes 0x2, 0x96, 0x2580.
    character = character << 6 | (bytes[at++] & 0x3F);
  }
  return true;
}

}  // namespace

// Returns -1 for a character the font does not have; 0 is a real glyph.
int ConsoleFont::GlyphFor(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found == glyphs_.end() ? -1 : found->second;
}

std::string ReadConsoleFont(std::span<const std::uint8_t> bytes, ConsoleFont& font) {
  std::vector<std::uint8_t> inflated;
  if (IsGzip(bytes)) {
    const std::string error = Inflate(bytes, inflated);
    if (!error.empty()) return error;
    // From here on both kinds of input are read through `bytes`, so `inflated` must outlive the
    // parsing; the font keeps copies.
    bytes = inflated;
  }
  font = ConsoleFont();
  std::size_t tableStart = 0;
  bool hasTable = false;
  bool wideTable = false;  // version 2: UTF-8; version 1: 16-bit units
  // Version 1 has a four-byte header and a fixed width of 8, so a row is one byte and a glyph has
  // as many bytes as rows.
  if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    const std::uint8_t mode = bytes[2];
    font.width_ = 8;
    font.height_ = bytes[3];
    font.glyphCount_ = (mode & 0x01) != 0 ? 512 : 256;
    hasTable = (mode & 0x06) != 0;
    font.rowBytes_ = 1;
    font.glyphBytes_ = font.height_;
    tableStart = 4;
  } else if (bytes.size() >= 32 && Le32(bytes, 0) == 0x864AB572u) {
    const std::uint32_t headerSize = Le32(bytes, 8);
    const std::uint32_t count = Le32(bytes, 16);
    const std::uint32_t glyphBytes = Le32(bytes, 20);
    const std::uint32_t height = Le32(bytes, 24);
    const std::uint32_t width = Le32(bytes, 28);
    if (width == 0 || height == 0 || width > kGlyphSideMax || height > kGlyphSideMax) {
      return "its glyphs are " + std::to_string(width) + "x" + std::to_string(height) +
             " pixels (1 to 64 each way are drawn)";
    }
    // Keeping the header size within the data also keeps the subtraction before the glyph copy
    // from wrapping below zero.
    if (count == 0 || count > 65536 || headerSize < 32 || headerSize > bytes.size()) {
      return "its header is damaged";
    }
    font.width_ = static_cast<int>(width);
    font.height_ = static_cast<int>(height);
    // Rows are padded to whole bytes: 12 pixels take 2 bytes, so 24 rows make a glyph of 48.
    font.rowBytes_ = (font.width_ + 7) / 8;
    if (glyphBytes != static_cast<std::uint32_t>(font.rowBytes_ * font.height_)) {
      return "its glyph size does not match its width and height";
    }
    font.glyphBytes_ = static_cast<int>(glyphBytes);
    font.glyphCount_ = static_cast<int>(count);
    hasTable = (Le32(bytes, 12) & 1) != 0;
    wideTable = true;
    tableStart = headerSize;
  } else {
    return "it is no PSF font";
  }
  // Needed for version 1, whose height is an unchecked byte of 0 to 255; version 2 heights were
  // tested above.
  if (font.height_ == 0) return "its glyphs have no rows";
  if (font.height_ > kGlyphSideMax) {
    return "its glyphs are 8x" + std::to_string(font.height_) +
           " pixels (1 to 64 each way are drawn)";
  }
  const std::size_t glyphsSize =
      static_cast<std::size_t>(font.glyphCount_) * static_cast<std::size_t>(font.glyphBytes_);
  if (bytes.size() - tableStart < glyphsSize) return "it ends inside its glyphs";
  font.bits_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(tableStart),
                    bytes.begin() + static_cast<std::ptrdiff_t>(tableStart + glyphsSize));

  if (!hasTable) {
    // Without a table the glyph number is taken as the character code, and DisplayGlyph gives the
    // character it shows. Glyphs from 256 on get no character.
    for (int code = 0; code < 256 && code < font.glyphCount_; ++code) {
      font.glyphs_.emplace(DisplayGlyph(static_cast<unsigned char>(code)), code);
    }
    return {};
  }
  // Each glyph's entry: the characters it stands for, then sequences of
  // combined characters (after a start mark) that a cell never holds, then
  // the entry's end mark. The first glyph named for a character wins.
  std::size_t at = tableStart + glyphsSize;
  for (int glyph = 0; glyph < font.glyphCount_ && at < bytes.size(); ++glyph) {
    bool inSequence = false;
    while (at < bytes.size()) {
      char32_t character = 0;
      if (wideTable) {
        if (bytes[at] == 0xFF) {
          ++at;
          break;
        }
        if (bytes[at] == 0xFE) {
          // Stays set until the end mark, so the rest of this glyph's entry is read but not
          // mapped.
          inSequence = true;
          ++at;
          continue;
        }
        // A malformed character is skipped; at least one byte was consumed, so the loop still
        // moves on.
        if (!NextUtf8(bytes, at, character)) continue;
      } else {
        if (at + 1 >= bytes.size()) {
          // A lone last byte is half a unit; moving to the end stops both loops, and the
          // characters read so far are kept.
          at = bytes.size();
          break;
        }
        const unsigned unit = bytes[at] | static_cast<unsigned>(bytes[at + 1]) << 8;
        at += 2;
        if (unit == 0xFFFF) break;
        if (unit == 0xFFFE) {
          inSequence = true;
          continue;
        }
        character = unit;
      }
      // emplace leaves an existing entry alone, which is what makes the first glyph win.
      if (!inSequence) font.glyphs_.emplace(character, glyph);
    }
  }
  return {};
}

// Tells only that something exists at the path, following links; whether it is a readable font
// shows when it is loaded.
bool DefaultFontInstalled() {
  const std::string path(kDefaultFontPath);
  struct stat info {};
  return Host().fstatat(AT_FDCWD, path.c_str(), &info, 0) == 0;
}

std::string LoadConsoleFont(const std::string& path, ConsoleFont& font) {
  // Without waiting, and a regular file only: a FIFO or device is no font
  // and could hold the run for good.
  const int fd = Host().openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) return std::strerror(errno);
  HostFile file(fd);
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file tested is the one read.
  if (Host().fstat(fd, &info) != 0) return std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) return "it is no regular file";
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[16384];
  for (;;) {
    const long long got = file.ReadBlock(chunk, sizeof chunk);
    if (got < 0) return std::strerror(errno);
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (bytes.size() > kFontBytesMax) return "it is too large for a font";
    // A block that is not full marks the end. A file of exactly 16384 bytes takes a second read,
    // which returns nothing.
    if (static_cast<std::size_t>(got) < sizeof chunk) break;
  }
  return ReadConsoleFont(bytes, font);
}

}  // namespace dlg
