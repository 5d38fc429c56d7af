#include "core/Text.h"

#include <charconv>

namespace bw {

std::string Str(long long n) {
    return std::to_string(n);
}

std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // A number below one is written with its leading zero ("0.6").
    return text;
}

std::string DominoText(int first, int second) {
    return Str(first) + "-" + Str(second);
}

} // namespace bw
