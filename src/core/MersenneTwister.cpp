#include "core/MersenneTwister.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bw {

void MersenneTwister64::Refill() {
    size_t k = 0;
#if defined(__SSE2__)
    // Words k and k + 1 at once. Each new word reads the old words k and
    // k + 1 and a far word: M ahead (old) in the first part, N - M back
    // (already new) in the second, as the one-at-a-time order reads them.
    const __m128i upper = _mm_set1_epi64x(static_cast<long long>(Upper));
    const __m128i lower = _mm_set1_epi64x(static_cast<long long>(Lower));
    const __m128i one = _mm_set1_epi64x(1);
    const __m128i twist = _mm_set1_epi64x(static_cast<long long>(Twist));
    const __m128i zero = _mm_setzero_si128();
    const auto pair = [&](size_t at, size_t far) {
        const __m128i word = _mm_load_si128(reinterpret_cast<const __m128i*>(x_ + at));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x_ + at + 1));
        const __m128i farWords = _mm_load_si128(reinterpret_cast<const __m128i*>(x_ + far));
        const __m128i y = _mm_or_si128(_mm_and_si128(word, upper), _mm_and_si128(next, lower));
        const __m128i odd = _mm_sub_epi64(zero, _mm_and_si128(y, one)); // all ones when odd
        const __m128i mixed =
            _mm_xor_si128(_mm_xor_si128(farWords, _mm_srli_epi64(y, 1)), _mm_and_si128(odd, twist));
        _mm_store_si128(reinterpret_cast<__m128i*>(x_ + at), mixed);
    };
    for (; k + 1 < N - M; k += 2)
        pair(k, k + M);
    for (; k + 1 < N - 1; k += 2)
        pair(k, k + M - N);
#endif
    for (; k < N - M; ++k)
        x_[k] = Mix(x_[k], x_[k + 1], x_[k + M]);
    for (; k < N - 1; ++k)
        x_[k] = Mix(x_[k], x_[k + 1], x_[k + M - N]);
    x_[N - 1] = Mix(x_[N - 1], x_[0], x_[M - 1]);
    next_ = 0;
}

} // namespace bw
