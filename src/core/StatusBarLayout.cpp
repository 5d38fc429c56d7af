// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StatusBarLayout.h"

#include <algorithm>

namespace bw {

std::array<int, 4> StatusPanelWidths(int barWidth, int promptWidth, int wantPlayer,
                                     int wantComputer, int wantClock) {
    const int bar = std::max(barWidth, 0);
    const std::array<int, 4> want{0, std::max(wantPlayer, 0), std::max(wantComputer, 0),
                                  std::max(wantClock, 0)};
    // The prompt gives way to the scores and the clock, which are short and
    // read at a glance, down to half the bar; its long texts keep their
    // start in sight.
    const int wanted = want[1] + want[2] + want[3];
    const int fixed = std::clamp(promptWidth, 0, bar);
    std::array<int, 4> widths{std::clamp(bar - wanted, std::min(fixed, bar / 2), fixed), 0, 0, 0};
    int room = bar - widths[0];

    // The smallest want first: what it leaves of its share goes to the
    // larger ones after it.
    std::array<int, 3> order{1, 2, 3};
    std::stable_sort(order.begin(), order.end(),
                     [&want](int a, int b) { return want[a] < want[b]; });
    int left = 3;
    for (const int panel : order) {
        widths[panel] = std::min(want[panel], room / left);
        room -= widths[panel];
        --left;
    }
    // What nobody wanted, or the pixels an uneven share leaves, ends the bar
    // in the clock.
    widths[3] += room;
    return widths;
}

} // namespace bw
