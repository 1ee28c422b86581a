#include "Utf8Bytes.h"

#include <QByteArray>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace db {
namespace {

// The leading plain ASCII units of `units` written as bytes to `out`; how
// many there were.
inline qsizetype asciiBytes(const char16_t* units, qsizetype n, char* out)
{
    qsizetype k = 0;
#ifdef __SSE2__
    const __m128i high = _mm_set1_epi16(qint16(0xff80));
    for (; k + 8 <= n; k += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + k));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(eight, high), _mm_setzero_si128())) != 0xffff) break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(eight, eight));
    }
    if (k + 4 <= n) {
        const __m128i four = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(units + k));
        if ((_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(four, high), _mm_setzero_si128())) & 0xff) == 0xff) {
            const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(four, four));
            std::memcpy(out + k, &bytes, 4);
            k += 4;
        }
    }
#endif
    for (; k < n && units[k] < 0x80; ++k) out[k] = char(units[k]);
    return k;
}

// A text not plain ASCII, apart, so that the plain ASCII path keeps few
// registers.
Q_NEVER_INLINE qsizetype converted(QStringView text, char* out)
{
    const QByteArray bytes = text.toUtf8();
    std::memcpy(out, bytes.constData(), std::size_t(bytes.size()));
    return bytes.size();
}

} // namespace

qsizetype writeUtf8(QStringView text, char* out, bool* ascii)
{
    const qsizetype n = text.size();
    const qsizetype k = asciiBytes(text.utf16(), n, out);
    if (ascii) *ascii = k == n;
    return k == n ? k : converted(text, out);
}

} // namespace db
