// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace bw {
namespace {

// The game's generator gives the standard library's mt19937_64 numbers, word
// for word (the top 53 bits of each, as a fraction), across many refills of
// its state.
TEST(ClockRandom, DrawsTheStandardSequence) {
    for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{7}, uint64_t{5489},
                          uint64_t{0x0123456789abcdefu}, ~uint64_t{0}}) {
        ClockRandom ours(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(ours.Next(), static_cast<double>(standard() >> 11) * 0x1p-53)
                << "seed " << seed << ", number " << i;
    }
}

TEST(RandomSeed, OnlyAWholeNumberFixesTheSeed) {
    const struct {
        const char* value;
        std::optional<uint64_t> seed;
    } cases[] = {
        {"42", 42},
        {"0", 0},
        {"18446744073709551615", 18446744073709551615ull},
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"seven", std::nullopt},
        {"12x", std::nullopt},
        {" 12", std::nullopt},
        {"-1", std::nullopt},
        {"1.5", std::nullopt},
        {"18446744073709551616", std::nullopt}, // one past the largest
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSeed(c.value), c.seed) << (c.value ? c.value : "(unset)");
}

// The result window asks for a fresh seed from the clock after every round;
// a fixed seed must not let the clock back in, or the next deal would differ.
TEST(RandomSeed, FixedSeedIgnoresTheClock) {
    FixedSeedRandom a(7), b(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.Next(), b.Next());
    a.SeedFromClock();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.Next(), b.Next());
}

} // namespace
} // namespace bw
