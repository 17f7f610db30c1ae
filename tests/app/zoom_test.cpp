#include "zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessary {
namespace {

// Zoom in from the least to the largest and out again: each step about a
// fifth, the ends held.
TEST(Zoom, StepsAboutAFifthApartFromHalfToThreeTimes) {
    std::vector<int> up{least_zoom};
    while (up.back() != most_zoom) up.push_back(zoomed_in(up.back()));
    EXPECT_EQ(up, (std::vector<int>{50, 60, 70, 85, 100, 120, 145, 175, 210, 250, 300}));
    for (std::size_t i = 1; i < up.size(); ++i) {
        const double ratio = double(up[i]) / up[i - 1];
        EXPECT_GT(ratio, 1.15) << up[i];
        EXPECT_LT(ratio, 1.25) << up[i];
        EXPECT_EQ(zoomed_out(up[i]), up[i - 1]);
    }
    EXPECT_EQ(zoomed_in(most_zoom), most_zoom);
    EXPECT_EQ(zoomed_out(least_zoom), least_zoom);
}

// A zoom between steps, from a settings file written by hand, goes to the
// next step on the side asked; one beyond the ends is held to them.
TEST(Zoom, BetweenStepsAndBeyondTheEnds) {
    const struct {
        int from, in, out, held;
    } cases[] = {
        {130, 145, 120, 130}, {101, 120, 100, 101},  {99, 100, 85, 99},
        {10, 50, 50, 50},     {1000, 300, 300, 300}, {-5, 50, 50, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(zoomed_in(c.from), c.in);
        EXPECT_EQ(zoomed_out(c.from), c.out);
        EXPECT_EQ(held_zoom(c.from), c.held);
    }
}

} // namespace
} // namespace tessary
