// The game's source of random numbers: uniform in [0, 1).
#pragma once

#include <cstdint>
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

// Seconds since local midnight, with fractions.
double SecondsSinceMidnight();

} // namespace bw
