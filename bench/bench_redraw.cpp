// SPDX-License-Identifier: GPL-3.0-or-later
// Times RedrawGame of a full board: both branches of the line at 24
// dominoes, a hand of 10, the Boneyard row and the computer's row, on a
// 1920 x 1080 play field drawn by the raster surface the program shows.
//
//   bench_redraw [--runs N] [--ppm PREFIX]
//
// --ppm writes the play field, the hand and the strip after the last redraw
// as PPM pictures: PREFIX-field.ppm, PREFIX-hand.ppm, PREFIX-strip.ppm.
#include "HeadlessHost.h"
#include "board/Random.h"
#include "core/Startup.h"
#include "render/Views.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bw;

// A branch of 24 entries, each matching the open end before it, with doubles
// only where a turn does not follow them directly.
void FillBranch(int16_t (&branch)[4][Slots + 1], int first, int second, const int (&doubles)[4]) {
    // Entry 1 is the set domino (first, second), and its outer half is the branch's first open
    // end: the left branch, built with 6 and 5, opens at 5.
    branch[1][1] = 1;
    branch[2][1] = static_cast<int16_t>(first);
    branch[3][1] = static_cast<int16_t>(second);
    for (int n = 2; n <= 24; ++n) {
        const int open = branch[3][n - 1];
        const bool isDouble =
            std::find(std::begin(doubles), std::end(doubles), n) != std::end(doubles);
        branch[1][n] = static_cast<int16_t>(n);
        branch[2][n] = static_cast<int16_t>(open);
        // A plain entry's outer half is its open end plus 5, mod 7, so it never equals the inner
        // half. On the left branch, entry 2 meets 5 and opens at (5 + 5) % 7 = 3, and the double
        // at entry 3 is 3-3.
        branch[3][n] = static_cast<int16_t>(isDouble ? open : (open + 5) % 7);
    }
}

// The board is written straight into the state, with no rule run, so the redraw finds a full line,
// strip and hands however play could reach them.
void SetUpBoard(Game& game) {
    GameState& s = game.state;
    SetStripGeometry(s, StripLabels{});
    s.GameStatus = StatusPlayerTurn;
    s.PlayerName = "Bench";
    s.DominoDepth = 2;

    static constexpr int leftDoubles[] = {3, 9, 15, 22};
    static constexpr int rightDoubles[] = {4, 8, 14, 21};
    FillBranch(s.DominoLeft, 6, 5, leftDoubles);
    FillBranch(s.DominoRight, 5, 6, rightDoubles);
    // The counts match the 24 entries FillBranch wrote, so LeftEnd and RightEnd read entry 24.
    s.DominoLeftCount = 24;
    s.DominoRightCount = 24;

    // Boneyard slots 1..14 get halves of 0..6, so none counts as taken; slots 15..28 stay as the
    // state left them.
    s.BoneyardCount = BoneyardAfterDraw;
    for (int i = 1; i <= BoneyardAfterDraw; ++i) {
        s.Boneyard[1][i] = static_cast<int16_t>(i % 7);
        s.Boneyard[2][i] = static_cast<int16_t>((i * 3) % 7);
    }
    // Both hands are at HandLimit, the most a hand ever holds. The player's first halves fall in
    // 4..6 and the second halves in 0..6.
    s.PlayerCount = HandLimit;
    s.ComputerCount = HandLimit;
    for (int i = 1; i <= HandLimit; ++i) {
        s.PlayerDominos[1][i] = static_cast<int16_t>(6 - i % 3);
        s.PlayerDominos[2][i] = static_cast<int16_t>((i + 4) % 7);
        s.ComputerDominos[1][i] = static_cast<int16_t>(i % 7);
        s.ComputerDominos[2][i] = 6;
    }
}

// A binary PPM (P6): a text header of width, height and the maximum 255, then rows top to bottom,
// three bytes per pixel. Returns false when the file cannot be opened or closed.
bool WritePpm(const RasterSurface& surface, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fprintf(f, "P6\n%d %d\n255\n", surface.WidthPx(), surface.HeightPx());
    // One row buffer is reused for every y.
    std::vector<unsigned char> row(static_cast<size_t>(surface.WidthPx()) * 3);
    for (int y = 0; y < surface.HeightPx(); ++y) {
        for (int x = 0; x < surface.WidthPx(); ++x) {
            const Rgb c = surface.Pixel(x, y);
            row[3 * x] = c.r;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.b;
        }
        std::fwrite(row.data(), 1, row.size(), f);
    }
    // Closing flushes what is still buffered, so a failed final write shows up here.
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 500;
    std::string ppm;
    for (int i = 1; i < argc; ++i) {
        // A value that is not a number gives 0 from atoi, and max raises it to 1, so times is
        // never empty and the mean never divides by zero.
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--ppm") == 0 && i + 1 < argc)
            ppm = argv[++i];
        else {
            // An unknown flag, or a flag with no value after it, ends the run with status 2.
            std::fprintf(stderr, "usage: %s [--runs N] [--ppm PREFIX]\n", argv[0]);
            return 2;
        }
    }

    HeadlessHost host;
    RasterSurfaces surfaces(host, 1920, 1080);
    ClockRandom random(1);
    Game game(host, random);
    SetUpBoard(game);

    // The first 20 redraws are left out of the timings.
    for (int i = 0; i < 20; ++i)
        RedrawGame(game);

    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        RedrawGame(game);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    // Once sorted, the median is the middle element (for 500 runs, times[250]), the minimum is the
    // front and the maximum is the back.
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    std::printf("RedrawGame, 1920x1080 field, both branches at 24, hand of 10, strip: "
                "%d runs\n",
                runs);
    std::printf("  mean %.3f ms  median %.3f ms  min %.3f ms  max %.3f ms\n", sum / runs,
                times[times.size() / 2], times.front(), times.back());

    if (!ppm.empty()) {
        const std::pair<const RasterSurface*, const char*> pictures[] = {
            {&surfaces.field, "-field.ppm"},
            {&surfaces.hand, "-hand.ppm"},
            {&surfaces.strip, "-strip.ppm"}};
        // The first picture that cannot be written stops the program with status 1, and the later
        // pictures are not written.
        for (const auto& [surface, suffix] : pictures) {
            if (!WritePpm(*surface, ppm + suffix)) {
                std::fprintf(stderr, "cannot write %s%s\n", ppm.c_str(), suffix);
                return 1;
            }
        }
    }
    return 0;
}
