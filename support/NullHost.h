// SPDX-License-Identifier: GPL-3.0-or-later
// The headless host no one watches: the rules give it no texts and draw
// nothing on it. For self-play and benchmarks, where a recording host would
// cost more than the game itself.
#pragma once

#include "HeadlessHost.h"

namespace bw {

class NullHost : public HeadlessHost {
public:
    NullHost() : HeadlessHost(true) { handVisible = true; }
};

} // namespace bw
