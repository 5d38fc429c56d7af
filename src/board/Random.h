// SPDX-License-Identifier: GPL-3.0-or-later
// The game's source of random numbers: uniform in [0, 1).
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace bw {

class Random {
public:
    virtual ~Random() = default;
    // A number u with 0 <= u < 1.
    virtual double Next() = 0;
    // Seeds again from the clock: the seconds since midnight.
    virtual void SeedFromClock() = 0;
    // The whole state of the source as text, and putting such a text back:
    // a position gone back to gets the numbers that followed it before. A
    // source with nothing to keep gives an empty text and ignores one.
    virtual std::string SavedState() const { return {}; }
    virtual void RestoreState(const std::string&) {}
};

// The generator of the real game, the standard 64-bit Mersenne Twister;
// self-play seeds it explicitly.
class ClockRandom : public Random {
public:
    ClockRandom(); // seeded from the seconds since midnight
    explicit ClockRandom(uint64_t seed) : engine_(seed) {}
    double Next() override {
        // 53 random bits give a double strictly below 1.
        return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    }
    void SeedFromClock() override;
    std::string SavedState() const override;
    void RestoreState(const std::string& state) override;

private:
    std::mt19937_64 engine_;
};

// A random slot among n: Int(n * u + 1), kept within 1..n. Inline, with the
// generator's draw above: a round takes dozens of them.
inline int RandomSlot(Random& random, int n) {
    if (n < 1)
        return 1;
    // Int: for the positive values a draw in [0, 1) gives, truncation is the
    // floor, and anything below 1 is clamped to 1 either way.
    int slot = static_cast<int>(n * random.Next() + 1);
    if (slot < 1)
        slot = 1;
    if (slot > n)
        slot = n;
    return slot;
}

// A generator that never looks at the clock, not even when the result window
// asks for a fresh seed: every run from the same seed deals the same rounds.
// Tests that play the real program set it through BONEWICK_SEED.
class FixedSeedRandom : public ClockRandom {
public:
    explicit FixedSeedRandom(uint64_t seed) : ClockRandom(seed) {}
    void SeedFromClock() override {}
};

// The name of the environment variable that asks for a fixed seed.
inline constexpr const char* SeedVariable = "BONEWICK_SEED";
// The seed a value of BONEWICK_SEED asks for: a whole number, nothing else.
// No value, or one that is not a whole number, leaves the deal to the clock.
std::optional<uint64_t> ParseSeed(const char* value);

// Seconds since local midnight, with fractions.
double SecondsSinceMidnight();

} // namespace bw
