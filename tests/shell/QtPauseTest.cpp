// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QtHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>

namespace bw {
namespace {

// Returns the processor time this process has used so far, in seconds. Unlike wall time it grows
// only while the process runs, so it tells a pause that sleeps from one that spins.
double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

TEST(Pause, ZeroSecondsStillHandlesPendingEventsOnce) {
    int handled = 0;
    // A zero-delay shot is only posted here, so the count shows whether the pause ran the event
    // loop once even with no time to wait.
    QTimer::singleShot(0, [&] { ++handled; });
    PauseEventLoop(0);
    EXPECT_EQ(handled, 1);
}

TEST(Pause, WaitsAtLeastTheTimeWhileEventsGoOn) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // A 20 ms timer over a 300 ms pause could fire about 15 times; at least 5 leaves room for a
    // slow machine.
    timer.start(20);
    QElapsedTimer clock;
    clock.start();
    PauseEventLoop(0.3f);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_GE(ticks, 5) << "window events are handled during the pause";
}

TEST(Pause, SleepsInsteadOfSpinning) {
    const double before = ProcessSeconds();
    PauseEventLoop(1.0f);
    const double used = ProcessSeconds() - before;
    EXPECT_LT(used, 0.02) << "a one-second pause used " << used << " s of processor time";
}

TEST(DisplayText, ShowsALoneCarriageReturnAsALineBreak) {
    EXPECT_EQ(DisplayText("Ann\r\rThe end\r"), QStringLiteral("Ann\n\nThe end\n"));
    EXPECT_EQ(DisplayText("a\r\nb"), QStringLiteral("a\nb"));
}

} // namespace
} // namespace bw
