// The 64-bit Mersenne Twister (MT19937-64), the game's source of random bits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bw {

// The same numbers as std::mt19937_64 from the same seed, word for word; the
// state is refilled two words at a time where the processor can, which is
// most of what a draw costs.
class MersenneTwister64 {
public:
    static constexpr uint64_t DefaultSeed = 5489u;

    explicit MersenneTwister64(uint64_t seed = DefaultSeed) { Seed(seed); }

    void Seed(uint64_t seed) {
        x_[0] = seed;
        for (size_t i = 1; i < N; ++i)
            x_[i] = Multiplier * (x_[i - 1] ^ (x_[i - 1] >> 62)) + i;
        next_ = N;
    }

    uint64_t operator()() {
        if (next_ >= N)
            Refill();
        uint64_t z = x_[next_++];
        z ^= (z >> 29) & 0x5555555555555555u;
        z ^= (z << 17) & 0x71d67fffeda60000u;
        z ^= (z << 37) & 0xfff7eee000000000u;
        z ^= z >> 43;
        return z;
    }

private:
    static constexpr size_t N = 312;
    static constexpr size_t M = 156;
    static constexpr uint64_t Multiplier = 6364136223846793005u;
    static constexpr uint64_t Twist = 0xb5026f5aa96619e9u;
    static constexpr uint64_t Upper = ~uint64_t{0} << 31;
    static constexpr uint64_t Lower = ~Upper;

    static uint64_t Mix(uint64_t word, uint64_t next, uint64_t far) {
        const uint64_t y = (word & Upper) | (next & Lower);
        return far ^ (y >> 1) ^ ((y & 1) != 0 ? Twist : 0);
    }

    void Refill();

    alignas(16) uint64_t x_[N];
    size_t next_;
};

} // namespace bw
