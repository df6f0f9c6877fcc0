#pragma once
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Scans over runs of ASCII, sixteen bytes at a time where the processor has SSE2 (every
// x86-64): office parts and text files are mostly ASCII, and a byte at a time was the largest
// cost of reading them (docs/benchmarks.md).
namespace ascii_scan {

inline bool IsControl(char byte) { return static_cast<unsigned char>(byte) < 0x20; }

// The first byte at or after in that is a control code or one of a, b, c; end when none is.
inline const char* FindControlOr(const char* in, const char* end, char a, char b, char c) {
#if defined(__SSE2__)
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    const __m128i first = _mm_set1_epi8(a), second = _mm_set1_epi8(b), third = _mm_set1_epi8(c);
    for (; end - in >= 16; in += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, lastControl), bytes);
        const __m128i wanted = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second)),
                                            _mm_or_si128(_mm_cmpeq_epi8(bytes, third), control));
        if (const int mask = _mm_movemask_epi8(wanted)) return in + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    while (in < end && !IsControl(*in) && *in != a && *in != b && *in != c) ++in;
    return in;
}

// Copies printable ASCII (0x20 to 0x7F) other than stop to out as UTF-16 and returns where
// the run ends: at a control code, a byte of a multi-byte sequence, stop or end.
inline const char* CopyAsciiRun(const char* in, const char* end, char16_t*& out, char stop) {
#if defined(__SSE2__)
    const __m128i lastControl = _mm_set1_epi8(0x1F), stopByte = _mm_set1_epi8(stop), zero = _mm_setzero_si128();
    for (; end - in >= 16; in += 16, out += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, lastControl), bytes);
        const __m128i other = _mm_or_si128(control, _mm_cmpeq_epi8(bytes, stopByte));
        // The sign bit marks the bytes of multi-byte sequences.
        if (_mm_movemask_epi8(_mm_or_si128(bytes, other)) != 0) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    for (; in < end; ++in) {
        const auto byte = static_cast<unsigned char>(*in);
        if (byte < 0x20 || byte >= 0x80 || *in == stop) break;
        *out++ = byte;
    }
    return in;
}

}  // namespace ascii_scan
