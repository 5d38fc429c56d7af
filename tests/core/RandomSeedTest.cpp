#include "core/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace bw {
namespace {

// The game's generator gives the standard library's mt19937_64 numbers,
// word for word, across many refills of its state and after seeding again.
TEST(MersenneTwister64, GivesTheStandardSequence) {
    for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{7}, uint64_t{5489},
                          uint64_t{0x0123456789abcdefu}, ~uint64_t{0}}) {
        MersenneTwister64 ours(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(ours(), standard()) << "seed " << seed << ", number " << i;
        ours.Seed(seed ^ 0x5a5a5a5au);
        standard.seed(seed ^ 0x5a5a5a5au);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(ours(), standard()) << "seed again " << seed << ", number " << i;
    }
    MersenneTwister64 unseeded;
    std::mt19937_64 standardUnseeded;
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(unseeded(), standardUnseeded()) << i;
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
