// The real main window, built in this process and driven through its
// buttons: map input, Show, Reset, the window's own properties and the
// pictures.
#include "gui_fixture.h"

#include <glib/gstdio.h>

#include <string>
#include <vector>

namespace tessary::testing {
namespace {

std::vector<std::string> all_labels() {
    std::vector<std::string> labels;
    for (auto& row : the_app.main.cells)
        for (GtkWidget* button : row) labels.push_back(label_of(button));
    return labels;
}

TEST_F(MainWindow, StartsWithZerosAndOnlyTheFirstKeyField) {
    EXPECT_EQ(all_labels(), std::vector<std::string>(16, "0"));
    EXPECT_EQ(text_of(the_app.main.key), "");
    EXPECT_TRUE(is_visible(the_app.main.key));
    EXPECT_FALSE(is_visible(the_app.main.key_more));
}

TEST_F(MainWindow, TitleSizeAndPosition) {
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(the_app.main.window)), "Tessary");
    EXPECT_FALSE(gtk_window_get_resizable(GTK_WINDOW(the_app.main.window)));
    GtkWindowPosition position;
    g_object_get(the_app.main.window, "window-position", &position, nullptr);
    EXPECT_EQ(position, GTK_WIN_POS_CENTER);
}

TEST_F(MainWindow, KeyFieldsAreReadOnlyAndThirtySixCharactersWide) {
    for (GtkWidget* entry : {the_app.main.key, the_app.main.key_more}) {
        EXPECT_FALSE(gtk_editable_get_editable(GTK_EDITABLE(entry)));
        EXPECT_EQ(gtk_entry_get_width_chars(GTK_ENTRY(entry)), 36);
    }
}

TEST_F(MainWindow, ClickCyclesOneCellOnly) {
    const char* expected[] = {"1", "X", "0", "1"};
    for (const char* label : expected) {
        gtk_button_clicked(GTK_BUTTON(the_app.main.cells[1][2]));
        SCOPED_TRACE(label);
        std::vector<std::string> labels(16, "0");
        labels[6] = label;
        EXPECT_EQ(all_labels(), labels);
        // The app keeps the map the labels show.
        EXPECT_EQ(std::string(the_app.cells.begin(), the_app.cells.end()),
                  std::string("000000") + label + "000000000");
    }
}

TEST_F(MainWindow, CornerAndHeadersDoNothing) {
    set_map("1X00/0000/0000/0001");
    click("   Show   ");
    const auto labels = all_labels();
    const std::string key = text_of(the_app.main.key);
    for (const char* header : {"A'B'  A'B  AB   AB'", "C'D'\n\nC'D\n\nCD\n\nCD'"}) {
        SCOPED_TRACE(header);
        GtkWidget* button = find_button(header);
        ASSERT_NE(button, nullptr);
        gtk_button_clicked(GTK_BUTTON(button));
    }
    GtkWidget* corner = find_widget(the_app.main.map_table, [](GtkWidget* w) {
        return GTK_IS_BUTTON(w) && GTK_IS_IMAGE(gtk_bin_get_child(GTK_BIN(w)));
    });
    ASSERT_NE(corner, nullptr);
    gtk_button_clicked(GTK_BUTTON(corner));
    EXPECT_EQ(all_labels(), labels);
    EXPECT_EQ(text_of(the_app.main.key), key);
}

// A screen reader and the keyboard: the key fields are named by "KEY :";
// the corner and the headers are out of the Tab order; Tab and the reader
// take the cells row by row, left to right, as they are drawn.
TEST_F(MainWindow, KeyboardAndScreenReaderTakeTheMapAsDrawn) {
    for (GtkWidget* field : {the_app.main.key, the_app.main.key_more}) {
        AtkObject* entry = gtk_widget_get_accessible(field);
        EXPECT_STREQ(atk_object_get_name(entry), "KEY");
        AtkRelationSet* relations = atk_object_ref_relation_set(entry);
        EXPECT_NE(atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY),
                  nullptr);
        g_object_unref(relations);
    }
    // Tab goes from cell to cell, row by row.
    std::vector<GtkWidget*> tabbed{the_app.main.cells[0][0]};
    gtk_widget_grab_focus(tabbed.back());
    while (tabbed.size() <= 16 &&
           gtk_widget_child_focus(the_app.main.map_table, GTK_DIR_TAB_FORWARD))
        tabbed.push_back(gtk_window_get_focus(GTK_WINDOW(the_app.main.window)));
    ASSERT_EQ(tabbed.size(), 16u);
    // A reader takes a table's children in the order the table lists them.
    GList* children = gtk_container_get_children(GTK_CONTAINER(the_app.main.map_table));
    ASSERT_EQ(g_list_length(children), 19u);
    for (int cell = 0; cell < 16; ++cell) {
        SCOPED_TRACE(cell);
        GtkWidget* button = the_app.main.cells[cell / 4][cell % 4];
        EXPECT_EQ(tabbed[static_cast<std::size_t>(cell)], button) << "Tab order";
        EXPECT_EQ(g_list_nth_data(children, static_cast<guint>(3 + cell)), button)
            << "the reader's order";
    }
    for (guint child = 0; child < 3; ++child)
        EXPECT_FALSE(gtk_widget_get_can_focus(GTK_WIDGET(g_list_nth_data(children, child))))
            << "child " << child;
    g_list_free(children);
}

TEST_F(MainWindow, TooltipsAreMintermNumbers) {
    const char* minterms[16] = {"0", "4", "12", "8",  "1", "5", "13", "9",
                                "3", "7", "15", "11", "2", "6", "14", "10"};
    for (int cell = 0; cell < 16; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(tk::tip_of(the_app.main.cells[cell / 4][cell % 4]), minterms[cell]);
    }
    EXPECT_EQ(tk::tip_of(find_button("   Show   ")), "Display the output key");
    EXPECT_EQ(tk::tip_of(find_button("   Reset   ")), "Reset all kmap cells");
    // A screen reader hears them without the padding the labels keep.
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(find_button("   Show   "))), "Show");
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(find_button("   Reset   "))),
                 "Reset");
}

// Each cell button is attached in the map table one place right of and
// below its indices, under the headers, and each place holds one cell.
TEST_F(MainWindow, CellsAreAttachedWhereTheMapSays) {
    bool taken[5][5] = {};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            SCOPED_TRACE("row " + std::to_string(row) + " col " + std::to_string(col));
            GtkWidget* button = the_app.main.cells[row][col];
            ASSERT_EQ(gtk_widget_get_parent(button), the_app.main.map_table);
            const auto [left, right, top, bottom] = tk::span_of(the_app.main.map_table, button);
            EXPECT_EQ(left, guint(col + 1));
            EXPECT_EQ(right, guint(col + 2));
            EXPECT_EQ(top, guint(row + 1));
            EXPECT_EQ(bottom, guint(row + 2));
            EXPECT_FALSE(taken[top][left]);
            taken[top][left] = true;
        }
    }
}

struct show_row {
    const char* map;
    const char* first;
    const char* second; // nullptr: the second field is hidden
};

const show_row show_rows[] = {
    {"0000/0000/0000/0000", "0", nullptr},
    {"XXXX/XXXX/XXXX/XXXX", "0", nullptr},
    {"1X1X/X1X1/1X1X/X1X1", "1", nullptr},
    {"1010/0101/1010/0101", "A'B'C'D'+ABC'D'+A'BC'D+AB'C'D", "+A'B'CD+ABCD+A'BCD'+AB'CD'"},
    {"1111/1111/1000/0001", "C'+A'B'D+AB'D'", nullptr},
    {"0101/1010/0101/1010", "A'BC'D'+AB'C'D'+A'B'C'D+ABC'D", "+A'BCD+AB'CD+A'B'CD'+ABCD'"},
    {"0000/0101/0111/1111", "AC+CD'+A'BD+AB'D", nullptr},
    {"X001/X00X/X000/X011", "B'D'+CD'A", nullptr},
    {"0110/0110/0000/0000", "BC'", nullptr},
};

// Each row follows the one before, so a short answer after a split one
// checks that the second field is hidden again.
TEST_F(MainWindow, ShowWritesTheMinimisersAnswer) {
    for (const show_row& row : show_rows) {
        SCOPED_TRACE(row.map);
        set_map(row.map);
        click("   Show   ");
        EXPECT_EQ(text_of(the_app.main.key), row.first);
        EXPECT_EQ(is_visible(the_app.main.key_more), row.second != nullptr);
        if (row.second != nullptr) {
            EXPECT_EQ(text_of(the_app.main.key_more), row.second);
        }
    }
}

TEST_F(MainWindow, ShowTwiceGivesTheSameAnswer) {
    set_map("1010/0101/1010/0101");
    click("   Show   ");
    const std::string first = text_of(the_app.main.key), second = text_of(the_app.main.key_more);
    click("   Show   ");
    EXPECT_EQ(text_of(the_app.main.key), first);
    EXPECT_EQ(text_of(the_app.main.key_more), second);
    EXPECT_TRUE(is_visible(the_app.main.key_more));
}

TEST_F(MainWindow, OldAnswerStaysWhileCellsChange) {
    set_map("1111/1111/1000/0001");
    click("   Show   ");
    set_map("0000/0000/0000/0001");
    EXPECT_EQ(text_of(the_app.main.key), "C'+A'B'D+AB'D'");
    click("   Show   ");
    EXPECT_EQ(text_of(the_app.main.key), "AB'CD'");
}

// A screen reader hears the key's terms in words, the second field's as
// the rest of the sum.
TEST_F(MainWindow, KeyFieldsDescribeTheirTermsInWords) {
    auto description = [](GtkWidget* w) {
        return std::string(atk_object_get_description(gtk_widget_get_accessible(w)));
    };
    set_map("0000/0000/0000/0001");
    click("   Show   ");
    EXPECT_EQ(description(the_app.main.key), "A, not B, C, not D");
    set_map("1010/0101/1010/0101");
    click("   Show   ");
    ASSERT_TRUE(is_visible(the_app.main.key_more));
    EXPECT_EQ(description(the_app.main.key_more).rfind("or ", 0), 0u);
    EXPECT_EQ(description(the_app.main.key).find('\''), std::string::npos);
}

TEST_F(MainWindow, ResetClearsEverything) {
    set_map("1010/0101/1010/0101");
    click("   Show   ");
    ASSERT_TRUE(is_visible(the_app.main.key_more));
    click("   Reset   ");
    EXPECT_EQ(all_labels(), std::vector<std::string>(16, "0"));
    EXPECT_EQ(text_of(the_app.main.key), "");
    EXPECT_FALSE(is_visible(the_app.main.key_more));
    click("   Show   ");
    EXPECT_EQ(text_of(the_app.main.key), "0");
}

TEST_F(MainWindow, ClosingTheWindowEndsTheMainLoop) {
    EXPECT_FALSE(on_delete_event(the_app.main.window, nullptr, nullptr));
    EXPECT_TRUE(main_loop_quits_after([](gpointer) -> gboolean {
        gtk_widget_destroy(the_app.main.window);
        return FALSE;
    }));
    the_app.main.window = nullptr;
}

// The pictures: found where the program looks for them, or missing without
// a fuss.
class Pictures : public MainWindow {
  protected:
    void SetUp() override {}
    static void build_with(const char* dir) { build(dir); }
    static GtkImage* corner_image() {
        GtkWidget* image =
            find_widget(the_app.main.map_table, [](GtkWidget* w) { return GTK_IS_IMAGE(w); });
        return GTK_IMAGE(image);
    }
};

TEST_F(Pictures, LoadedFromThePixmapDirectory) {
    build_with(TESSARY_SOURCE_PIXMAPS);
    EXPECT_EQ(gtk_image_get_storage_type(corner_image()), GTK_IMAGE_PIXBUF);
    GdkPixbuf* icon = gtk_window_get_icon(GTK_WINDOW(the_app.main.window));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(icon), 48);
}

TEST_F(Pictures, MissingPicturesLeaveAPlaceholderAndNoIcon) {
    build_with("/nonexistent/tessary/pixmaps");
    EXPECT_NE(gtk_image_get_storage_type(corner_image()), GTK_IMAGE_PIXBUF);
    EXPECT_EQ(gtk_window_get_icon(GTK_WINDOW(the_app.main.window)), nullptr);
    set_map("0110/0110/0000/0000");
    click("   Show   ");
    EXPECT_EQ(text_of(the_app.main.key), "BC'");
}

TEST_F(Pictures, UnreadablePicturesLeaveAPlaceholderAndNoIcon) {
    gchar* dir = g_dir_make_tmp("tessary-pixmaps-XXXXXX", nullptr);
    ASSERT_NE(dir, nullptr);
    gchar* corner = g_build_filename(dir, "rc.png", nullptr);
    gchar* icon = g_build_filename(dir, "kmap.png", nullptr);
    ASSERT_TRUE(g_file_set_contents(corner, "not a picture", -1, nullptr));
    ASSERT_EQ(g_mkdir(icon, 0700), 0); // a directory where the icon should be
    build_with(dir);
    EXPECT_NE(gtk_image_get_storage_type(corner_image()), GTK_IMAGE_PIXBUF);
    EXPECT_EQ(gtk_window_get_icon(GTK_WINDOW(the_app.main.window)), nullptr);
    set_map("1010/0101/1010/0101");
    click("   Show   ");
    EXPECT_TRUE(is_visible(the_app.main.key_more));
    g_rmdir(icon);
    g_remove(corner);
    g_rmdir(dir);
    g_free(icon);
    g_free(corner);
    g_free(dir);
}

} // namespace
} // namespace tessary::testing

namespace tessary::testing {
namespace {

// The labels of the whole grid, row by row, the rows separated by '/'.
std::string grid_labels() {
    std::string text;
    for (const auto& row : the_app.main.cells) {
        if (!text.empty()) text += '/';
        for (GtkWidget* button : row) text += label_of(button);
    }
    return text;
}

// View > Variables: each size a grid of its own, cleared as by Reset, with
// the same click cycle, tooltips that name the cell, a screen reader's
// description with its sub-map, Show's answer and a word on what it is,
// every cell at least 27 pixels square and the window on a 1024x768 screen.
TEST_F(MainWindow, EverySizeFromTheViewMenu) {
    struct size_case {
        int vars;
        const char* clicked; // the cells to make 1, row by row
        const char* key;
        int tooltip_cell;        // a cell of the first row, its tooltip below
        const char* tooltip;     // of that cell
        const char* description; // of the last cell of the first row
    };
    const size_case cases[] = {
        {2, "10/01", "AB+A'B'", 1, "2: AB'", "minterm 2: row B', column A"},
        {3, "1100/0000", "A'C'", 2, "6: ABC'", "minterm 4: row C', column AB'"},
        {5, "10000000/00000000/00000010/00000000", "ABCDE+A'B'C'D'E'", 4, "16: AB'C'D'E'",
         "minterm 24: map A, row D'E', column BC'"},
        {6, "10000000/00000000/00000000/00000000/00000000/00000000/00000000/00000001",
         "ABCD'EF'+A'B'C'D'E'F'", 4, "16: A'BC'D'E'F'",
         "minterm 24: map A'B, row E'F', column CD'"},
        {4, "0110/0110/0000/0000", "BC'", 1, "4", "minterm 8: row C'D', column AB'"},
    };
    for (const size_case& c : cases) {
        SCOPED_TRACE(c.vars);
        // A map and its answer at the size before, which the new size clears.
        for (const auto& row : the_app.main.cells)
            for (GtkWidget* button : row) gtk_button_clicked(GTK_BUTTON(button));
        click("   Show   ");
        ASSERT_EQ(text_of(the_app.main.key), "1");
        gtk_check_menu_item_set_active(
            GTK_CHECK_MENU_ITEM(the_app.main.variables[c.vars - fewest_variables]), TRUE);
        drain_events();
        const map_shape s = shape_of(c.vars);
        ASSERT_EQ(the_app.vars, c.vars);
        ASSERT_EQ(the_app.main.cells.size(), static_cast<std::size_t>(s.rows()));
        ASSERT_EQ(the_app.main.cells[0].size(), static_cast<std::size_t>(s.columns()));
        std::string zeros;
        for (int row = 0; row < s.rows(); ++row)
            zeros += (row > 0 ? "/" : "") + std::string(static_cast<std::size_t>(s.columns()), '0');
        EXPECT_EQ(grid_labels(), zeros) << "a new size starts empty";
        EXPECT_EQ(text_of(the_app.main.key), "");
        const std::string want = c.clicked;
        std::size_t at = 0;
        for (std::size_t row = 0; row < the_app.main.cells.size(); ++row, ++at)
            for (GtkWidget* button : the_app.main.cells[row])
                if (want[at++] == '1') gtk_button_clicked(GTK_BUTTON(button));
        EXPECT_EQ(grid_labels(), want);
        click("   Show   ");
        EXPECT_EQ(text_of(the_app.main.key), c.key);
        EXPECT_EQ(is_visible(the_app.main.key_note), c.vars != variable_count);
        GtkWidget* first = the_app.main.cells[0][static_cast<std::size_t>(c.tooltip_cell)];
        EXPECT_EQ(tk::tip_of(first), c.tooltip);
        GtkWidget* last = the_app.main.cells[0].back();
        EXPECT_STREQ(atk_object_get_description(gtk_widget_get_accessible(last)), c.description);
        EXPECT_TRUE(wait_until([] { return on_screen(window_rectangle(the_app.main.window)); }))
            << "the window grown with its map stays on the screen";
        EXPECT_LE(window_rectangle(the_app.main.window).height, 768 - 60) << "room for a panel";
        // GTK 3 gives new buttons their room at its next frame.
        EXPECT_TRUE(wait_until([] {
            for (const auto& row : the_app.main.cells)
                for (GtkWidget* button : row)
                    if (tk::allocation_of(button).width < 27 ||
                        tk::allocation_of(button).height < 27)
                        return false;
            return true;
        })) << "every cell at least 27 pixels square";
        save_screenshot(the_app.main.window, "variables-" + std::to_string(c.vars));
        // The companion's pages draw the map of this size.
        for (const page p : {page::groups, page::steps, page::practice}) {
            present_page(the_app, p);
            ASSERT_TRUE(the_app.companion.open());
            EXPECT_TRUE(wait_until([] { return window_settled(the_app.companion.window); }));
            save_screenshot(the_app.companion.window, "variables-" + std::to_string(c.vars) +
                                                          "-page-" +
                                                          std::to_string(static_cast<int>(p)));
        }
        EXPECT_EQ(groups_fit(the_app).scale > 0, true);
        gtk_widget_destroy(the_app.companion.window);
        drain_events();
        click("   Reset   ");
        EXPECT_EQ(grid_labels(), zeros) << "Reset keeps the size";
        EXPECT_FALSE(is_visible(the_app.main.key_note));
    }
}

} // namespace
} // namespace tessary::testing
