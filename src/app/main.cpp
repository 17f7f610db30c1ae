// Tessary: start-up and shutdown. GTK takes its own command-line options;
// the program's one is --vars N, the map's size at the start.
#include "files/files.h"
#include "settings.h"
#include "tessary_config.h"
#include "window.h"
#include "words/words.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The size --vars N (or --vars=N) asks for, 4 without it; a bad value ends
// the program with a message and status 2, before any window.
int size_asked(int argc, char** argv) {
    int vars = tessary::variable_count;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strcmp(argv[i], "--vars") == 0)
            value = i + 1 < argc ? argv[++i] : "";
        else if (std::strncmp(argv[i], "--vars=", 7) == 0)
            value = argv[i] + 7;
        else
            continue;
        const bool one_digit = value[0] >= '0' && value[0] <= '9' && value[1] == '\0';
        if (!one_digit || !tessary::valid_variable_count(value[0] - '0')) {
            std::fprintf(
                stderr, "tessary: %s\n",
                tessary::printed(_("--vars: '%s' is not a number of variables from 2 to 6"), value)
                    .c_str());
            std::exit(2);
        }
        vars = value[0] - '0';
    }
    return vars;
}

// Where the window's pictures are: beside the program in the build tree
// (data/pixmaps, two folders up from src/app), else where the install put
// them.
std::string pixmap_dir() {
    gchar* program = g_file_read_link("/proc/self/exe", nullptr);
    if (program == nullptr) return TESSARY_PIXMAP_DIR;
    gchar* folder = g_path_get_dirname(program);
    gchar* built = g_build_filename(folder, "..", "..", "data", "pixmaps", nullptr);
    gchar* corner = g_build_filename(built, "rc.png", nullptr);
    const std::string dir =
        g_file_test(corner, G_FILE_TEST_IS_REGULAR) ? std::string(built) : TESSARY_PIXMAP_DIR;
    for (gchar* s : {program, folder, built, corner}) g_free(s);
    return dir;
}

} // namespace

int main(int argc, char** argv) {
    tessary::tk::set_locale();
    // A bad --vars is told in the user's language, with or without a display.
    tessary::use_user_language(TESSARY_LOCALE_DIR);
    const int vars = size_asked(argc, argv);
    gtk_init(&argc, &argv);
    // After GTK's own setlocale(), so that numbers in saved files stay as
    // in C while the texts follow the user's language.
    tessary::use_user_language(TESSARY_LOCALE_DIR);
    tessary::fail_writes_past_the_size_limit();
    tessary::app app;
    app.pixmap_dir = pixmap_dir();
    app.settings_file = tessary::settings_path();
    app.zoom = tessary::read_settings(app.settings_file).zoom;
    app.vars = vars;
    app.cells = tessary::grid_cells(tessary::boolean_map{0, 0, app.vars});
    tessary::build_main_window(app);
    // The pages show the empty map of the size asked for, as after Reset.
    if (vars != tessary::variable_count)
        tessary::show_map(app, tessary::boolean_map{0, 0, vars}, false);
    gtk_main();
    return 0;
}
