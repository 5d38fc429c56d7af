#include "core/Random.h"

#include <gtest/gtest.h>

#include <optional>

namespace bw {
namespace {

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
