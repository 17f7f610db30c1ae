// The menu bar, its accelerators and the About dialog, on the real window.
#include "gui_fixture.h"
#include "tessary_config.h"

#include <gdk/gdkkeysyms.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tessary::testing {
namespace {

// The first accelerator group attached to the main window, or nullptr when it has none; the list
// belongs to GTK and is not freed here.
GtkAccelGroup* window_accel_group() {
    GSList* groups = gtk_accel_groups_from_object(G_OBJECT(the_app.main.window));
    return groups != nullptr ? GTK_ACCEL_GROUP(groups->data) : nullptr;
}

// The label text keeps its mnemonic underscores, as "_File"; a separator has no label child, so it
// gives an empty string, which is why the expected list holds "_View: " entries.
std::string menu_item_label(GtkWidget* item) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
    return GTK_IS_LABEL(child) ? gtk_label_get_label(GTK_LABEL(child)) : "";
}

// "File: Close" for every item of the menu bar, in order.
std::vector<std::string> menu_items() {
    GtkWidget* bar =
        find_widget(the_app.main.window, [](GtkWidget* w) { return GTK_IS_MENU_BAR(w); });
    std::vector<std::string> items;
    GList* menus = gtk_container_get_children(GTK_CONTAINER(bar));
    for (GList* m = menus; m != nullptr; m = m->next) {
        // Each top-level item of the bar is read through its submenu, and each entry is named
        // after both, as "_File: _Close".
        GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(m->data));
        GList* entries = gtk_container_get_children(GTK_CONTAINER(menu));
        for (GList* e = entries; e != nullptr; e = e->next) {
            // Tear-off items carry no label of their own, so they are left out rather than listed
            // with an empty name.
            if (GTK_IS_TEAROFF_MENU_ITEM(e->data)) continue;
            items.push_back(menu_item_label(GTK_WIDGET(m->data)) + ": " +
                            menu_item_label(GTK_WIDGET(e->data)));
        }
        // Only the lists are freed: gtk_container_get_children hands over the list, not the
        // widgets in it.
        g_list_free(entries);
    }
    g_list_free(menus);
    return items;
}

// Order and mnemonics both count: the ellipsis is the single character U+2026, and each "_View: "
// entry stands for a separator.
TEST_F(MainWindow, MenuBarHasFileEditViewAndHelp) {
    EXPECT_EQ(menu_items(),
              (std::vector<std::string>{
                  "_File: _Save picture\u2026", "_File: _Open truth table\u2026", "_File: _Close",
                  "_Edit: _Enter function\u2026", "_Edit: _Copy answer as", "_View: _Groups",
                  "_View: _Steps", "_View: _Practice", "_View: ", "_View: _Variables",
                  "_View: Minterm _numbers", "_View: ", "_View: Zoom _in", "_View: Zoom _out",
                  "_View: Normal si_ze", "_Help: _About"}));
}

// View > Variables: radio items 2 to 6, the map's size marked.
TEST_F(MainWindow, VariablesMenuHasTheSizes) {
    // The radio items are stored from the fewest variables up, so with the sizes 2 to 6 named
    // above, vars 2 reads index 0 and vars 6 reads index 4.
    for (int vars = fewest_variables; vars <= most_variables; ++vars) {
        GtkWidget* item = the_app.main.variables[vars - fewest_variables];
        ASSERT_TRUE(GTK_IS_RADIO_MENU_ITEM(item)) << vars;
        EXPECT_EQ(menu_item_label(item), "_" + std::to_string(vars));
        // Only the four-variable item is active, the size the window starts on.
        EXPECT_EQ(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)), vars == 4) << vars;
    }
}

// Each accelerator once; the new ones leave Ctrl+Q and Ctrl+A as they were.
TEST_F(MainWindow, AcceleratorsOfTheMenus) {
    GtkAccelGroup* group = window_accel_group();
    ASSERT_NE(group, nullptr);
    // Several keys do one job, such as plus, equal and keypad plus, yet each of them with Ctrl
    // must still have exactly one entry in the group.
    for (const guint key :
         {GDK_KEY_q, GDK_KEY_a, GDK_KEY_s, GDK_KEY_e, GDK_KEY_g, GDK_KEY_o, GDK_KEY_plus,
          GDK_KEY_equal, GDK_KEY_KP_Add, GDK_KEY_minus, GDK_KEY_KP_Subtract, GDK_KEY_0}) {
        SCOPED_TRACE(key);
        guint entries = 0;
        // gtk_accel_group_query writes the number of entries for this key and modifier; 0 means
        // unbound and 2 a clash.
        gtk_accel_group_query(group, key, GDK_CONTROL_MASK, &entries);
        EXPECT_EQ(entries, 1u);
    }
}

// What the About dialog showed, read while its modal loop runs.
struct about_seen {
    int times = 0;
    std::string name, version, comments, copyright, website, website_label, license;
    bool wrap = false;
    bool over_main_window = false; // transient for it
    std::vector<std::string> authors, documenters;
};

std::vector<std::string> string_list(const gchar* const* list) {
    std::vector<std::string> out;
    for (; list != nullptr && *list != nullptr; ++list) out.push_back(*list);
    return out;
}

// Scans every toplevel and keeps the last visible About dialog, so nullptr means none is showing;
// the test uses this both to find the dialog and to check that it is gone.
GtkAboutDialog* open_about_dialog() {
    GList* windows = gtk_window_list_toplevels();
    GtkAboutDialog* about = nullptr;
    for (GList* w = windows; w != nullptr; w = w->next) {
        if (GTK_IS_ABOUT_DIALOG(w->data) && tk::is_visible(GTK_WIDGET(w->data)))
            about = GTK_ABOUT_DIALOG(w->data);
    }
    g_list_free(windows);
    return about;
}

// Where read_and_close_about() writes what it saw.
about_seen* seen_about = nullptr;

// Reads the dialog and closes it, polled until it is open.
gboolean read_and_close_about(gpointer) {
    about_seen* seen = seen_about;
    GtkAboutDialog* about = open_about_dialog();
    // Returning TRUE keeps the source alive, so the poll tries again until the dialog has
    // appeared.
    if (about == nullptr) return TRUE;
    ++seen->times;
    seen->name = gtk_about_dialog_get_program_name(about);
    seen->version = gtk_about_dialog_get_version(about);
    seen->comments = gtk_about_dialog_get_comments(about);
    seen->copyright = gtk_about_dialog_get_copyright(about);
    seen->website = gtk_about_dialog_get_website(about);
    seen->website_label = gtk_about_dialog_get_website_label(about);
    seen->license = gtk_about_dialog_get_license(about);
    seen->wrap = gtk_about_dialog_get_wrap_license(about);
    seen->authors = string_list(gtk_about_dialog_get_authors(about));
    seen->documenters = string_list(gtk_about_dialog_get_documenters(about));
    seen->over_main_window =
        gtk_window_get_transient_for(GTK_WINDOW(about)) == GTK_WINDOW(the_app.main.window);
    // The response ends the dialog's modal loop; returning FALSE then removes the source, so each
    // opening needs its own poll_dialog call.
    gtk_dialog_response(GTK_DIALOG(about), GTK_RESPONSE_CANCEL);
    return FALSE;
}

// Edit > Copy answer as: the answer in the key fields, in each language, on
// the clipboard; nothing while the key fields are empty.
TEST_F(MainWindow, CopyAnswerAsPutsTheKeyFieldsAnswerOnTheClipboard) {
    // The clipboard is seeded with a known text, so a menu item that copies nothing leaves
    // "before" in place and the first check can tell.
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_text(clipboard, "before", -1);
    auto copy = [&](const char* path) {
        gtk_menu_item_activate(GTK_MENU_ITEM(tk::menu_item(the_app.main.window, path)));
        gchar* text = gtk_clipboard_wait_for_text(clipboard);
        const std::string copied = text != nullptr ? text : "";
        g_free(text);
        return copied;
    };
    EXPECT_EQ(copy("/Edit/Copy answer as/Verilog"), "before") << "no answer yet";
    // Only after Show is there an answer, B and not C, which each language below writes in its own
    // syntax.
    set_map("0110/0110/0000/0000");
    click("   Show   ");
    EXPECT_EQ(copy("/Edit/Copy answer as/Verilog"), "assign F = B & ~C;");
    EXPECT_EQ(copy("/Edit/Copy answer as/VHDL"), "F <= B and not C;");
    EXPECT_EQ(copy("/Edit/Copy answer as/C"), "B && !C");
    EXPECT_EQ(copy("/Edit/Copy answer as/Python"), "B and not C");
    EXPECT_EQ(copy("/Edit/Copy answer as/LaTeX"), "B\\overline{C}");
}

// Answers the "Choose an output" dialog with the row `choice` (-1: Cancel).
int choice = 0;
bool output_asked = false;
// Polled like read_and_close_about: it waits for a visible dialog titled "Choose an output", puts
// the cursor on row choice unless choice is negative, and answers OK or Cancel to match.
gboolean choose_output_row(gpointer) {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* dialog = nullptr;
    for (GList* w = windows; w != nullptr; w = w->next)
        if (GTK_IS_DIALOG(w->data) && tk::is_visible(GTK_WIDGET(w->data)) &&
            std::string(gtk_window_get_title(GTK_WINDOW(w->data))) == "Choose an output")
            dialog = GTK_WIDGET(w->data);
    g_list_free(windows);
    if (dialog == nullptr) return TRUE;
    output_asked = true;
    if (choice >= 0) {
        GtkWidget* list = find_widget(dialog, [](GtkWidget* w) { return GTK_IS_TREE_VIEW(w); });
        GtkTreePath* row = gtk_tree_path_new_from_indices(choice, -1);
        gtk_tree_view_set_cursor(GTK_TREE_VIEW(list), row, nullptr, FALSE);
        gtk_tree_path_free(row);
    }
    gtk_dialog_response(GTK_DIALOG(dialog), choice >= 0 ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
    return FALSE;
}

// File > Open truth table...: a file of one output fills the map and shows
// its answer; of several, the window asks which (Cancel changes nothing); a
// bad file changes nothing and says where it is bad; and it reads as
// tessary-key --read does: a regular file, never a pipe or a device.
TEST_F(MainWindow, OpenTruthTableFillsTheMapFromTheOutputChosen) {
    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array and not a
    // string literal.
    char dir_template[] = "/tmp/tessary-open-test.XXXXXX";
    const std::string dir = mkdtemp(dir_template);
    const std::string one = dir + "/one.pla", two = dir + "/two.pla", bad = dir + "/bad.csv",
                      pipe = dir + "/pipe.csv", zero = dir + "/zero.csv",
                      three = dir + "/three.pla";
    // One output with the cube 0--1: A is 0 and D is 1, so the answer is A'D.
    g_file_set_contents(one.c_str(), ".i 4\n.o 1\n0--1 1\n.e\n", -1, nullptr);
    // Two outputs: the cube 1-0- feeds both and 0--1 only the first, so output 0 is AC'+A'D and
    // output 1 is AC'.
    g_file_set_contents(two.c_str(), ".i 4\n.o 2\n1-0- 11\n0--1 10\n.e\n", -1, nullptr);
    g_file_set_contents(bad.c_str(), "A,Q,C,D,F\n", -1, nullptr);
    g_file_set_contents(three.c_str(), ".i 3\n.o 1\n1-1 1\n.e\n", -1, nullptr);
    // A named pipe and a symbolic link to /dev/zero, both of which must be refused as not regular
    // files.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    std::string error;
    ASSERT_TRUE(open_truth_table(the_app, one, error)) << error;
    EXPECT_EQ(text_of(the_app.main.key), "A'D");
    struct output_case {
        int choice;
        const char* key;
    };
    // Choice 1 gives AC'; Cancel (-1) leaves the AC' of the turn before; choice 0 gives AC'+A'D,
    // which the refusals below must then leave alone.
    for (const output_case& c :
         {output_case{1, "AC'"}, output_case{-1, "AC'"}, output_case{0, "AC'+A'D"}}) {
        SCOPED_TRACE(c.choice);
        choice = c.choice;
        output_asked = false;
        // The poll is started before the open call, since that call runs the dialog's loop and
        // only returns once the callback has answered it.
        poll_dialog(50, choose_output_row);
        EXPECT_TRUE(open_truth_table(the_app, two, error)) << error;
        EXPECT_TRUE(output_asked);
        EXPECT_EQ(text_of(the_app.main.key), c.key);
    }
    // Each message begins with the path; the missing file gets the system's own error text.
    const std::pair<std::string, std::string> refused[] = {
        {bad, bad + ": line 1: column 2: 'Q' is not an input A to F"},
        {pipe, pipe + ": not a regular file"},
        {zero, zero + ": not a regular file"},
        {dir + "/none.csv", dir + "/none.csv: No such file or directory"},
    };
    for (const auto& [path, message] : refused) {
        EXPECT_FALSE(open_truth_table(the_app, path, error));
        EXPECT_EQ(error, message);
        EXPECT_EQ(text_of(the_app.main.key), "AC'+A'D");
    }
    // A table of three inputs opens the map of three.
    ASSERT_TRUE(open_truth_table(the_app, three, error)) << error;
    // The cube 1-1 over three inputs means A and C are 1, so the map shrinks to three variables
    // and the answer is AC.
    EXPECT_EQ(the_app.vars, 3);
    EXPECT_EQ(the_app.main.cells.size(), 2u);
    EXPECT_EQ(text_of(the_app.main.key), "AC");
    std::system(("rm -rf " + dir).c_str());
}

TEST_F(MainWindow, ControlAOpensTheAboutDialogEachTime) {
    about_seen seen;
    // Opened twice to show that a closed dialog opens again; seen_about is set before each poll
    // because the callback reads it.
    for (int opening = 0; opening < 2; ++opening) {
        seen_about = &seen;
        // The poll goes in first, since the accelerator may run the dialog modally and not return
        // until it is answered.
        poll_dialog(50, read_and_close_about);
        EXPECT_TRUE(
            gtk_accel_groups_activate(G_OBJECT(the_app.main.window), GDK_KEY_a, GDK_CONTROL_MASK));
        drain_events(); // a menu item that opens a dialog may run it from the main loop
        EXPECT_EQ(open_about_dialog(), nullptr); // destroyed once it answered
    }
    EXPECT_EQ(seen.times, 2);
    EXPECT_EQ(seen.name, "Tessary");
    EXPECT_EQ(seen.version, TESSARY_VERSION);
    EXPECT_FALSE(seen.comments.empty());
    EXPECT_NE(seen.copyright.find("Tessary"), std::string::npos);
    EXPECT_FALSE(seen.website.empty());
    EXPECT_EQ(seen.website_label, seen.website);
    EXPECT_NE(seen.license.find("either version 2 of the License, or (at your option) any "
                                "later version"),
              std::string::npos);
    EXPECT_TRUE(seen.wrap);
    EXPECT_TRUE(seen.over_main_window);
    // Two people, each written as a name followed by an angle-bracketed part, listed the same way
    // as documenters.
    EXPECT_EQ(seen.authors.size(), 2u);
    EXPECT_EQ(seen.documenters, seen.authors);
    for (const std::string& person : seen.authors)
        EXPECT_NE(person.find(" <"), std::string::npos) << person;
}

TEST_F(MainWindow, ControlQEndsTheMainLoopWithoutDestroyingTheWindow) {
    // The callback presses Ctrl+Q once and returns FALSE, so it runs only once; the window must
    // outlive the quit.
    EXPECT_TRUE(main_loop_quits_after([](gpointer) -> gboolean {
        gtk_accel_groups_activate(G_OBJECT(the_app.main.window), GDK_KEY_q, GDK_CONTROL_MASK);
        return FALSE;
    }));
    EXPECT_TRUE(GTK_IS_WINDOW(the_app.main.window));
}

} // namespace
} // namespace tessary::testing
