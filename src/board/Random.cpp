// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Random.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <sstream>

namespace bw {

double SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction =
        duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

ClockRandom::ClockRandom() {
    SeedFromClock();
}

std::optional<uint64_t> ParseSeed(const char* value) {
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    const char* end = value;
    while (*end != '\0')
        ++end;
    uint64_t seed = 0;
    const auto [stop, error] = std::from_chars(value, end, seed);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return seed;
}

void ClockRandom::SeedFromClock() {
    // The seconds since midnight carry too little entropy to tell two quick
    // reseeds apart, so the fraction of the second takes part as well.
    engine_.seed(static_cast<uint64_t>(SecondsSinceMidnight() * 1e6));
}

std::string ClockRandom::SavedState() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
}

void ClockRandom::RestoreState(const std::string& state) {
    if (state.empty())
        return;
    std::istringstream in(state);
    std::mt19937_64 engine;
    // A text that is not a whole state leaves the source as it was.
    if (in >> engine)
        engine_ = engine;
}

} // namespace bw
