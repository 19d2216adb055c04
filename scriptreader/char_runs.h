// How far a run of one class of characters reaches: the lexer's inner
// loops. Sixteen characters are classed at once where the processor
// allows, so the end of a short run costs no mispredicted branch.
//
// Each function may look at up to 15 bytes behind `limit`, which must be
// readable (the script reader keeps kLineLookBehind bytes behind a line);
// the count it gives never reaches past `limit`.
#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dlg {

namespace char_runs {

inline bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsPlainInQuotes(char c) { return c != '"' && c != '\\'; }

#if defined(__SSE2__)
struct BlankClass {
  static int Mask(__m128i v) {
    const __m128i blank = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
        _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
    return _mm_movemask_epi8(blank);
  }
};
struct DigitClass {
  static int Mask(__m128i v) {
    // Bytes from 128 up compare as negative, below '0'.
    const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)),
                                        _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
    return _mm_movemask_epi8(digit);
  }
};
struct PlainClass {
  static int Mask(__m128i v) {
    const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                                         _mm_cmpeq_epi8(v, _mm_set1_epi8('\\')));
    return ~_mm_movemask_epi8(special) & 0xFFFF;
  }
};

template <typename Class>
std::size_t Run(const char* from, const char* limit) {
  const auto room = static_cast<std::size_t>(limit - from);
  std::size_t n = 0;
  for (;;) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + n));
    const unsigned outside = ~static_cast<unsigned>(Class::Mask(v)) & 0xFFFFu;
    if (outside != 0) {
      n += static_cast<std::size_t>(__builtin_ctz(outside));
      break;
    }
    n += 16;
    if (n >= room) break;
  }
  return n < room ? n : room;
}
#endif

template <bool (*Accepted)(char)>
std::size_t ScalarRun(const char* from, const char* limit) {
  const char* p = from;
  while (p < limit && Accepted(*p)) ++p;
  return static_cast<std::size_t>(p - from);
}

}  // namespace char_runs

// Blanks (TAB, CR, space) from `from` on, before `limit`.
inline std::size_t BlankRun(const char* from, const char* limit) {
#if defined(__SSE2__)
  return char_runs::Run<char_runs::BlankClass>(from, limit);
#else
  return char_runs::ScalarRun<char_runs::IsBlank>(from, limit);
#endif
}

// Digits 0 to 9.
inline std::size_t DigitRun(const char* from, const char* limit) {
#if defined(__SSE2__)
  return char_runs::Run<char_runs::DigitClass>(from, limit);
#else
  return char_runs::ScalarRun<char_runs::IsDigit>(from, limit);
#endif
}

// Characters of a string that stand for themselves: all but the double
// quote and the backslash.
inline std::size_t PlainRun(const char* from, const char* limit) {
#if defined(__SSE2__)
  return char_runs::Run<char_runs::PlainClass>(from, limit);
#else
  return char_runs::ScalarRun<char_runs::IsPlainInQuotes>(from, limit);
#endif
}

}  // namespace dlg
