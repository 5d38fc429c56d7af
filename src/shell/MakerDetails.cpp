// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MakerDetails.h"

namespace bw {

namespace {

constexpr int MakerNameCodes[] = {84,  104, 101, 32, 66,  111, 110, 101, 119,
                                  105, 99,  107, 32, 116, 101, 97,  109};
constexpr int MakerEMailCodes[] = {98,  111, 110, 101, 119, 105, 99, 107, 64,  101,
                                   120, 97,  109, 112, 108, 101, 46, 111, 114, 103};
constexpr int MakerWebPageCodes[] = {104, 116, 116, 112, 115, 58,  47,  47,  119, 119, 119,
                                     46,  101, 120, 97,  109, 112, 108, 101, 46,  111, 114,
                                     103, 47,  98,  111, 110, 101, 119, 105, 99,  107};
constexpr int CreditPhraseCodes[] = {119, 97,  115, 32,  119, 114, 105,
                                     116, 116, 101, 110, 32,  98,  121};

} // namespace

std::string FromCharacterCodes(std::span<const int> codes) {
    std::string text;
    text.reserve(codes.size());
    for (int code : codes)
        text += static_cast<char>(code);
    return text;
}

MakerDetails BuildMakerDetails() {
    return {FromCharacterCodes(MakerNameCodes), FromCharacterCodes(MakerEMailCodes),
            FromCharacterCodes(MakerWebPageCodes)};
}

std::string BuildCreditPhrase() {
    return FromCharacterCodes(CreditPhraseCodes);
}

} // namespace bw
