#include "game/Configs/JsonText.h"

#include <charconv>
#include <cstddef>
#include <cmath>
#include <system_error>

namespace Velto::Runeclash::Data {

const char* JsonText::SkipSpaceRun(const char* at, const char* end) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i tab = _mm_set1_epi8('\t');
    while (end - at >= 16) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i white = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, space), _mm_cmpeq_epi8(w, lineFeed)),
                                           _mm_or_si128(_mm_cmpeq_epi8(w, carriageReturn), _mm_cmpeq_epi8(w, tab)));
        const auto notWhite = ~static_cast<unsigned>(_mm_movemask_epi8(white)) & 0xffffu;
        if (notWhite != 0) {
            return at + std::countr_zero(notWhite);
        }
        at += 16;
    }
#endif
    while (at != end) {
        const char c = *at;
        if (c == ' ') {
            while (end - at >= 8) {
                const std::uint64_t notSpace = Load8(at) ^ kEach * ' ';
                if (notSpace != 0) {
                    at += std::countr_zero(notSpace) / 8;
                    break;
                }
                at += 8;
            }
            while (at != end && *at == ' ') {
                ++at;
            }
        } else if (c == '\n' || c == '\r' || c == '\t') {
            ++at;
        } else {
            return at;
        }
    }
    return at;
}

bool JsonText::FromChars(const char* start, const char* end, double& value) {
    const auto [stop, error] = std::from_chars(start, end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}

}  // namespace Velto::Runeclash::Data
