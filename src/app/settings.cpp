#include "settings.h"

#include <glib.h>

namespace tessary {

namespace {

constexpr const char* group = "companion";
constexpr const char* zoom_key = "zoom";

// The file's keys as they are, or none where it cannot be read.
GKeyFile* load(const std::string& path) {
    GKeyFile* file = g_key_file_new();
    if (!g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_KEEP_COMMENTS, nullptr)) {
        g_key_file_free(file);
        file = g_key_file_new();
    }
    return file;
}

} // namespace

std::string settings_path() {
    gchar* path = g_build_filename(g_get_user_config_dir(), "tessary", "settings", nullptr);
    std::string kept = path;
    g_free(path);
    return kept;
}

settings read_settings(const std::string& path) {
    settings s;
    GKeyFile* file = load(path);
    GError* error = nullptr;
    const gint zoom = g_key_file_get_integer(file, group, zoom_key, &error);
    if (error == nullptr && zoom >= least_zoom && zoom <= most_zoom) s.zoom = zoom;
    g_clear_error(&error);
    g_key_file_free(file);
    return s;
}

bool write_settings(const std::string& path, const settings& s) {
    gchar* folder = g_path_get_dirname(path.c_str());
    const bool made = g_mkdir_with_parents(folder, 0700) == 0;
    g_free(folder);
    if (!made) return false;
    GKeyFile* file = load(path);
    g_key_file_set_integer(file, group, zoom_key, s.zoom);
    // g_key_file_save_to_file() writes a new file and renames it over the
    // old one: a reader never sees half of it.
    const bool saved = g_key_file_save_to_file(file, path.c_str(), nullptr);
    g_key_file_free(file);
    return saved;
}

} // namespace tessary
