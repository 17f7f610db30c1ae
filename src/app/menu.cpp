// The menu bar (File, Edit, View and Help, with their accelerators) and the
// About dialog.
#include "window.h"

#include "export/formats.h"
#include "tessary_config.h"
#include "toolkit.h"

#include <gdk/gdkkeysyms.h>

namespace tessary {

namespace {

// File > Close's handler takes the menu's data, action and widget, needs none of them, and only
// forwards to on_quit().
void on_close_activate(gpointer, guint, GtkWidget*) {
    on_quit();
}

// Each entry's path is the catalogue's text for its label: a translation
// changes only the last part, and the menus keep the English paths inside
// (tk::menu_item() finds the items by them in every language).
const tk::menu_entry menu_entries[] = {
    // Translators: a menu's path; translate only the part after the last
    // '/', and keep the underlined letters (after '_') different within a menu.
    {N_("/_File"), nullptr, nullptr, 0, "<Branch>", nullptr, false},
    {N_("/File/_Save picture\u2026"), "<control>S", on_save_picture, 0, "<StockItem>",
     tk::stock.save_as, true},
    {N_("/File/_Open truth table\u2026"), "<control>O", on_open_truth_table, 0, "<StockItem>",
     tk::stock.open, true},
    {N_("/File/_Close"), "<control>Q", on_close_activate, 0, "<StockItem>", tk::stock.quit, false},
    {N_("/_Edit"), nullptr, nullptr, 0, "<Branch>", nullptr, false},
    {N_("/Edit/_Enter function\u2026"), "<control>E", on_enter_function, 0, nullptr, nullptr, true},
    {N_("/Edit/_Copy answer as"), nullptr, nullptr, 0, "<Branch>", nullptr, false},
    {N_("/Edit/Copy answer as/_Verilog"), nullptr, on_copy_answer_as,
     static_cast<guint>(answer_format::verilog), nullptr, nullptr, false},
    {N_("/Edit/Copy answer as/V_HDL"), nullptr, on_copy_answer_as,
     static_cast<guint>(answer_format::vhdl), nullptr, nullptr, false},
    {N_("/Edit/Copy answer as/_C"), nullptr, on_copy_answer_as,
     static_cast<guint>(answer_format::c), nullptr, nullptr, false},
    {N_("/Edit/Copy answer as/_Python"), nullptr, on_copy_answer_as,
     static_cast<guint>(answer_format::python), nullptr, nullptr, false},
    {N_("/Edit/Copy answer as/_LaTeX"), nullptr, on_copy_answer_as,
     static_cast<guint>(answer_format::latex), nullptr, nullptr, false},
    {N_("/_View"), nullptr, nullptr, 0, "<Branch>", nullptr, false},
    {N_("/View/_Groups"), "<control>G", on_view_groups, 0, nullptr, nullptr, false},
    {N_("/View/_Steps"), "<control>T", on_view_steps, 0, nullptr, nullptr, false},
    {N_("/View/_Practice"), "<control>P", on_view_practice, 0, nullptr, nullptr, false},
    {("/View/sep"), nullptr, nullptr, 0, "<Separator>", nullptr, false},
    {N_("/View/_Variables"), nullptr, nullptr, 0, "<Branch>", nullptr, false},
    {"/View/Variables/_2", nullptr, on_view_variables, 2, "<RadioItem>", nullptr, false},
    {"/View/Variables/_3", nullptr, on_view_variables, 3, "/View/Variables/2", nullptr, false},
    {"/View/Variables/_4", nullptr, on_view_variables, 4, "/View/Variables/2", nullptr, false},
    {"/View/Variables/_5", nullptr, on_view_variables, 5, "/View/Variables/2", nullptr, false},
    {"/View/Variables/_6", nullptr, on_view_variables, 6, "/View/Variables/2", nullptr, false},
    {N_("/View/Minterm _numbers"), nullptr, on_view_numbers, 0, "<CheckItem>", nullptr, false},
    {("/View/sep2"), nullptr, nullptr, 0, "<Separator>", nullptr, false},
    {N_("/View/Zoom _in"), "<control>plus", on_view_zoom, zoom_in, nullptr, nullptr, false},
    {N_("/View/Zoom _out"), "<control>minus", on_view_zoom, zoom_out, nullptr, nullptr, false},
    {N_("/View/Normal si_ze"), "<control>0", on_view_zoom, zoom_normal, nullptr, nullptr, false},
    {N_("/_Help"), nullptr, nullptr, 0, "<Branch>", nullptr, false},
    {N_("/Help/_About"), "<control>A", on_about, 0, "<StockItem>", tk::stock.about, true},
};

// Listed both as authors and as documenters by on_about(); the closing null pointer ends the list,
// as the About dialog's setters require.
const gchar* const people[] = {
    "Tessary maintainers <maintainers@tessary.example.org>",
    "Tessary translators and testers <testers@tessary.example.org>",
    nullptr,
};

// Given to the About dialog both as its link and as the link's visible label.
const char website[] = "https://tessary.example.org/";

// N_() only marks the notice for the catalogue; on_about() passes it through _() when the dialog
// opens, so it appears in the language chosen at start-up.
const char* const license_notice =
    N_("Tessary is free software; you can redistribute it and/or modify it under the terms of the "
       "GNU General Public License as published by the Free Software Foundation; either version 2 "
       "of the License, or (at your option) any later version.\n\n"
       "Tessary is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; "
       "without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. "
       "See the GNU General Public License for more details.\n\n"
       "You should have received a copy of the GNU General Public License along with Tessary; if "
       "not, write to the Free Software Foundation, Inc., 51 Franklin Street, Fifth Floor, Boston, "
       "MA 02110-1301 USA.");

// What an extra zoom key does, and to which app.
struct zoom_key {
    // The app whose zoom the key changes; the closure that carries this struct keeps the pointer
    // for as long as the accelerator is connected.
    app* a;
    // One of zoom_in, zoom_out or zoom_normal, handed on as on_view_zoom()'s action.
    guint action;
};

// Given to tk::build_menu_bar() so that each English path is shown as its label in the user's
// language, looked up through say().
const char* translate_path(const char* path) {
    return say(words::reader, path);
}

} // namespace

GtkWidget* build_menu_bar(app& a) {
    // The menu's accelerators and the extra zoom keys below all go into this group.
    GtkAccelGroup* accel_group = gtk_accel_group_new();
    gtk_window_add_accel_group(GTK_WINDOW(a.main.window), accel_group);
    // The window took its own reference in gtk_window_add_accel_group(), so the group outlives
    // this unref and stays valid for the calls below.
    g_object_unref(accel_group);
    GtkWidget* bar = tk::build_menu_bar(a.main.window, accel_group, menu_entries,
                                        G_N_ELEMENTS(menu_entries), &a, translate_path);
    // One radio item per size, stored at index vars - fewest_variables; with the menu's sizes 2 to
    // 6, the item for 4 variables goes in slot 2.
    for (int vars = fewest_variables; vars <= most_variables; ++vars) {
        const std::string path = "/View/Variables/" + std::to_string(vars);
        a.main.variables[vars - fewest_variables] = tk::menu_item(a.main.window, path.c_str());
    }
    // Marks the size the app started with (from --vars or the default), so the radio group agrees
    // with the map shown.
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(a.main.variables[a.vars - fewest_variables]),
                                   TRUE);
    // The other keys that zoom, as in a web browser: Ctrl+= (plus without
    // Shift) and the keypad's plus and minus.
    const struct {
        guint key, action;
    } zoom_keys[] = {{GDK_KEY_equal, zoom_in},
                     {GDK_KEY_KP_Add, zoom_in},
                     {GDK_KEY_KP_Subtract, zoom_out},
                     {GDK_KEY_KP_0, zoom_normal}};
    // Each key gets its own closure with a heap-allocated zoom_key, because the accelerator
    // callback receives only one data pointer.
    for (const auto& k : zoom_keys) {
        GClosure* closure = g_cclosure_new(
            G_CALLBACK(
                +[](GtkAccelGroup*, GObject*, guint, GdkModifierType, gpointer data) -> gboolean {
                    const auto* how = static_cast<const zoom_key*>(data);
                    on_view_zoom(how->a, how->action, nullptr);
                    // TRUE tells GTK the key was handled, so it goes no further.
                    return TRUE;
                }),
            new zoom_key{&a, k.action},
            +[](gpointer data, GClosure*) { delete static_cast<zoom_key*>(data); });
        // Each key works only with Control held; GDK_KEY_equal with Control gives Ctrl+= for
        // keyboards where plus needs Shift.
        gtk_accel_group_connect(accel_group, k.key, GDK_CONTROL_MASK, GtkAccelFlags(0), closure);
    }
    return bar;
}

// Builds a new About dialog on every activation and destroys it once it is closed, so no state
// survives between openings.
void on_about(gpointer data, guint, GtkWidget*) {
    const app& a = app_of(data);
    GtkAboutDialog* about = GTK_ABOUT_DIALOG(gtk_about_dialog_new());
    // Over the main window, not wherever the window manager puts it.
    gtk_window_set_transient_for(GTK_WINDOW(about), GTK_WINDOW(a.main.window));
    // Centring on the parent only takes effect because the dialog was made transient for the main
    // window on the line before.
    gtk_window_set_position(GTK_WINDOW(about), GTK_WIN_POS_CENTER_ON_PARENT);
    tk::set_program_name(about, "Tessary");
    gtk_about_dialog_set_version(about, TESSARY_VERSION);
    gtk_about_dialog_set_comments(
        about, _("Simplifies Karnaugh maps of two to six variables to sums of products"));
    gtk_about_dialog_set_copyright(about, _("Copyright \xc2\xa9 2026 Tessary maintainers"));
    // Translators: your names and addresses, one a line, for the About
    // dialog's credits.
    const char* translators = _("translator-credits");
    // gettext returns the msgid unchanged when a language has no translation, so credits are set
    // only where the translators filled them in.
    if (g_strcmp0(translators, "translator-credits") != 0)
        gtk_about_dialog_set_translator_credits(about, translators);
    gtk_about_dialog_set_website(about, website);
    gtk_about_dialog_set_website_label(about, website);
    gtk_about_dialog_set_license(about, _(license_notice));
    // Each paragraph of the notice is a single long line; wrapping keeps it within the dialog's
    // width.
    gtk_about_dialog_set_wrap_license(about, TRUE);
    gtk_about_dialog_set_documenters(about, const_cast<const gchar**>(people));
    gtk_about_dialog_set_authors(about, const_cast<const gchar**>(people));
    // Modal: the call returns only when the dialog is closed, and only then is it destroyed.
    gtk_dialog_run(GTK_DIALOG(about));
    gtk_widget_destroy(GTK_WIDGET(about));
}

} // namespace tessary
