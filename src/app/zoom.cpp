/*
 * Maps a zoom percentage onto a fixed ladder of eleven steps, 50 to 300: held within the range,
 * one step up, or one step down.
 */
#include "zoom.h"

#include <algorithm>
#include <iterator>

namespace tessary {

namespace {

// About 1.2 apart, round numbers where they can be.
constexpr int steps[] = {50, 60, 70, 85, 100, 120, 145, 175, 210, 250, 300};
static_assert(steps[0] == least_zoom && std::size(steps) == 11 && steps[10] == most_zoom);

} // namespace

int held_zoom(int percent) {
    return std::clamp(percent, least_zoom, most_zoom);
}

int zoomed_in(int percent) {
    const int* above = std::upper_bound(std::begin(steps), std::end(steps), percent);
    return above == std::end(steps) ? most_zoom : *above;
}

int zoomed_out(int percent) {
    // lower_bound stops at an equal step, so both 100 and 90 give 85; 50 or less gives the least.
    const int* at = std::lower_bound(std::begin(steps), std::end(steps), percent);
    return at == std::begin(steps) ? least_zoom : *(at - 1);
}

} // namespace tessary
