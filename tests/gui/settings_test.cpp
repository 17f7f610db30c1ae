// The settings file: read whatever is there without complaint, written
// whole, and the zoom kept between runs through it.
#include "gui_fixture.h"
#include "settings.h"

#include <gdk/gdkkeysyms.h>
#include <glib/gstdio.h>

#include <fstream>
#include <string>

namespace tessary::testing {
namespace {

// Each test gets a fresh folder; path lies in a tessary subfolder that does not yet exist, so
// writing must make it.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        char folder[] = "/tmp/tessary-settings.XXXXXX";
        dir = mkdtemp(folder);
        path = dir + "/tessary/settings";
    }
    // Removes the folder and whatever the test left in it.
    void TearDown() override { std::system(("rm -rf " + dir).c_str()); }
    void write(const std::string& text) {
        g_mkdir_with_parents((dir + "/tessary").c_str(), 0700);
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before any read.
        std::ofstream(path) << text;
    }
    std::string dir, path;
};

// Anything that is not a zoom within range under [companion] falls back to 100, while 130 is kept
// as written rather than rounded to a step.
TEST_F(SettingsFile, WhatIsReadFromEachKindOfFile) {
    const struct {
        const char* what;
        const char* text; // nullptr: no file
        int zoom;
    } cases[] = {
        {"no file", nullptr, 100},
        {"empty", "", 100},
        {"the zoom", "[companion]\nzoom=145\n", 145},
        {"between steps", "[companion]\nzoom=130\n", 130},
        {"too small", "[companion]\nzoom=10\n", 100},
        {"too large", "[companion]\nzoom=9000\n", 100},
        {"not a number", "[companion]\nzoom=big\n", 100},
        {"another group", "[main]\nzoom=145\n", 100},
        {"not a key file", "zoom=145\n\x01\x02 garbage [", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the previous case's file; g_remove fails quietly when there is
        // none.
        g_remove(path.c_str());
        if (c.text != nullptr) write(c.text);
        EXPECT_EQ(read_settings(path).zoom, c.zoom);
    }
    EXPECT_EQ(read_settings(dir).zoom, 100) << "a folder where the file should be";
}

TEST_F(SettingsFile, WrittenWholeKeepingWhatElseItHeld) {
    EXPECT_TRUE(write_settings(path, settings{175})) << "the folder is made";
    EXPECT_EQ(read_settings(path).zoom, 175);
    // A file with a comment and another group: writing the zoom replaces zoom=120 but keeps the
    // rest.
    write("# the teacher's note\n[companion]\nzoom=120\n[later]\nkey=value\n");
    EXPECT_TRUE(write_settings(path, settings{85}));
    gchar* text = nullptr;
    ASSERT_TRUE(g_file_get_contents(path.c_str(), &text, nullptr, nullptr));
    const std::string kept = text;
    g_free(text);
    EXPECT_NE(kept.find("# the teacher's note"), std::string::npos) << kept;
    EXPECT_NE(kept.find("zoom=85"), std::string::npos) << kept;
    EXPECT_NE(kept.find("key=value"), std::string::npos) << kept;
    // A path under /proc cannot be created, so the write reports failure.
    EXPECT_FALSE(write_settings("/proc/tessary/settings", settings{120}));
}

// Ctrl+plus three times, from the menu's keys and the browser's: the text
// grows, the zoom is written, and a new window reads it back.
TEST_F(MainWindow, ZoomKeysScaleTheCompanionAndAreKept) {
    char folder[] = "/tmp/tessary-settings.XXXXXX";
    const std::string dir = mkdtemp(folder);
    // Settings go to a temporary file, never the user's own.
    the_app.settings_file = dir + "/tessary/settings";
    on_view_groups(&the_app, 0, nullptr);
    drain_events();
    GtkWidget* label = the_app.groups.terms_label;
    const int normal = tk::wanted_size(label).height;
    // Three zoom-in keys on the companion window take the zoom from 100 to 175; one Ctrl+minus on
    // the main window then brings it to 145.
    for (const guint key : {GDK_KEY_plus, GDK_KEY_equal, GDK_KEY_KP_Add})
        EXPECT_TRUE(
            gtk_accel_groups_activate(G_OBJECT(the_app.companion.window), key, GDK_CONTROL_MASK));
    drain_events();
    EXPECT_EQ(the_app.zoom, 175);
    // Integer halves: with a normal height of 20, the text must be over 30 pixels tall.
    EXPECT_GT(tk::wanted_size(label).height, normal * 3 / 2) << "the text grew";
    EXPECT_EQ(read_settings(the_app.settings_file).zoom, 175);
    EXPECT_TRUE(
        gtk_accel_groups_activate(G_OBJECT(the_app.main.window), GDK_KEY_minus, GDK_CONTROL_MASK));
    EXPECT_EQ(the_app.zoom, 145);
    // Destroying and reopening the companion checks that the zoom is applied from the_app.zoom,
    // not kept by the old widgets.
    gtk_widget_destroy(the_app.companion.window);
    on_view_groups(&the_app, 0, nullptr);
    drain_events();
    EXPECT_GT(tk::wanted_size(the_app.groups.terms_label).height, normal * 5 / 4)
        << "a companion opened again keeps the zoom";
    // Ctrl+0 returns to 100, where the label's height must match the first measure exactly and the
    // file must say 100.
    EXPECT_TRUE(
        gtk_accel_groups_activate(G_OBJECT(the_app.main.window), GDK_KEY_0, GDK_CONTROL_MASK));
    drain_events();
    EXPECT_EQ(the_app.zoom, 100);
    EXPECT_EQ(tk::wanted_size(the_app.groups.terms_label).height, normal);
    EXPECT_EQ(read_settings(the_app.settings_file).zoom, 100);
    std::system(("rm -rf " + dir).c_str());
}

} // namespace
} // namespace tessary::testing
