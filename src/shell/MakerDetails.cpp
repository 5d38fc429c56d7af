// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MakerDetails.h"
#include "shell/MakerContact.h"

namespace bw {

namespace {

constexpr int MakerNameCodes[] = {84,  104, 101, 32, 66,  111, 110, 101, 119,
                                  105, 99,  107, 32, 116, 101, 97,  109};
constexpr int CreditPhraseCodes[] = {119, 97,  115, 32,  119, 114, 105,
                                     116, 116, 101, 110, 32,  98,  121};

// The e-mail and web lines come from the build settings; their lists end in
// a 0 that is not part of the text.
std::span<const int> WithoutEnd(std::span<const int> codes) {
    return codes.first(codes.size() - 1);
}

} // namespace

std::string FromCharacterCodes(std::span<const int> codes) {
    std::string text;
    text.reserve(codes.size());
    for (int code : codes)
        text += static_cast<char>(code);
    return text;
}

MakerDetails BuildMakerDetails() {
    return {FromCharacterCodes(MakerNameCodes), FromCharacterCodes(WithoutEnd(MakerEMailCodes)),
            FromCharacterCodes(WithoutEnd(MakerWebPageCodes))};
}

std::string BuildCreditPhrase() {
    return FromCharacterCodes(CreditPhraseCodes);
}

} // namespace bw
