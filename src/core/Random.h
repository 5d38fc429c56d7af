// The game's source of random numbers: uniform in [0, 1).
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace bw {

class Random {
public:
    virtual ~Random() = default;
    // A number u with 0 <= u < 1.
    virtual double Next() = 0;
    // Seeds again from the clock: the seconds since midnight.
    virtual void SeedFromClock() = 0;
};

// A random slot among n: Int(n * u + 1), kept within 1..n.
int RandomSlot(Random& random, int n);

// The generator of the real game; self-play seeds it explicitly.
class ClockRandom : public Random {
public:
    ClockRandom(); // seeded from the seconds since midnight
    explicit ClockRandom(uint64_t seed) : engine_(seed) {}
    double Next() override;
    void SeedFromClock() override;

private:
    std::mt19937_64 engine_;
};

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
