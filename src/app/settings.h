// What the window keeps between runs: a GLib key file at
// $XDG_CONFIG_HOME/tessary/settings (~/.config when unset), today only
//
//     [companion]
//     zoom=120
//
// Reading never fails: a missing, unreadable or broken file, or a value out
// of range, gives the defaults. Writing replaces the file whole and keeps
// whatever else it held.
#pragma once

#include "zoom.h"

#include <string>

namespace tessary {

struct settings {
    int zoom = normal_zoom; // the companion's, in percent
};

// Where the settings are kept for this user.
std::string settings_path();

settings read_settings(const std::string& path);
// Writes `s` to `path`, making its folder; tells whether it could.
bool write_settings(const std::string& path, const settings& s);

} // namespace tessary
