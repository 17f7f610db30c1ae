// The companion's zoom, in percent of its normal size: the steps of View >
// Zoom in and Zoom out, from 50% to 300%, each about a fifth larger than the
// one before. No GTK: the window scales its text and pictures by it.
#pragma once

namespace tessary {

inline constexpr int normal_zoom = 100;
inline constexpr int least_zoom = 50;
inline constexpr int most_zoom = 300;

// The step above `percent`, or the largest; the step below, or the least.
// A zoom between steps (from a settings file written by hand) goes to the
// nearest step on that side.
int zoomed_in(int percent);
int zoomed_out(int percent);
// `percent` held to the least and the largest zoom.
int held_zoom(int percent);

} // namespace tessary
