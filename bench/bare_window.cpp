// A bare program of the same shape as Tessary's window, on the same toolkit
// (GTK+ 2 or GTK 3), as the yardstick for its start-up time and memory: a
// menu bar, a 5-by-5 table of 27-pixel buttons with tooltips, two buttons and
// two entries. No pictures, no minimiser. Closing the window ends it.
#include <gtk/gtk.h>

#include <initializer_list>

namespace {

// Builds a bar with two top items, each opening a menu that holds one "_Item" entry. The
// underscores mark mnemonic letters, and no item is connected to any handler.
GtkWidget* menu_bar() {
    GtkWidget* bar = gtk_menu_bar_new();
    for (const char* name : {"_File", "_Help"}) {
        GtkWidget* item = gtk_menu_item_new_with_mnemonic(name);
        GtkWidget* menu = gtk_menu_new();
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_mnemonic("_Item"));
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
        gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
    }
    return bar;
}

#if GTK_CHECK_VERSION(3, 0, 0)
// The GTK 3 table is a grid of 25 buttons, each labelled "0" with the tooltip "0" and a 27-by-27
// size request. gtk_grid_attach takes the left column, top row, width and height, so each button
// fills exactly one cell.
GtkWidget* button_table() {
    GtkWidget* grid = gtk_grid_new();
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            GtkWidget* button = gtk_button_new_with_label("0");
            gtk_widget_set_size_request(button, 27, 27);
            gtk_widget_set_tooltip_text(button, "0");
            gtk_grid_attach(GTK_GRID(grid), button, col, row, 1, 1);
        }
    }
    return grid;
}

// GTK 3 has one box type that takes its orientation directly.
GtkWidget* box_new(GtkOrientation orientation, int spacing) {
    return gtk_box_new(orientation, spacing);
}
#else
// The GTK+ 2 table shares one GtkTooltips object across all 25 buttons. gtk_table_attach_defaults
// takes left, right, top and bottom edges, so the button at col 2, row 3 spans edges 2 to 3 and 3
// to 4.
GtkWidget* button_table() {
    GtkTooltips* tips = gtk_tooltips_new();
    GtkWidget* table = gtk_table_new(5, 5, FALSE);
    for (guint row = 0; row < 5; ++row) {
        for (guint col = 0; col < 5; ++col) {
            GtkWidget* button = gtk_button_new_with_label("0");
            gtk_widget_set_size_request(button, 27, 27);
            gtk_tooltips_set_tip(tips, button, "0", nullptr);
            gtk_table_attach_defaults(GTK_TABLE(table), button, col, col + 1, row, row + 1);
        }
    }
    return table;
}

// GTK+ 2 has separate vertical and horizontal box types; FALSE makes the children non-homogeneous.
GtkWidget* box_new(GtkOrientation orientation, int spacing) {
    return orientation == GTK_ORIENTATION_VERTICAL ? gtk_vbox_new(FALSE, spacing)
                                                   : gtk_hbox_new(FALSE, spacing);
}
#endif

} // namespace

int main(int argc, char** argv) {
    // gtk_init must run before any widget is created, and it removes the toolkit's own options
    // from argc and argv.
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Bare");
    GtkWidget* box = box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
    // With expand and fill set to FALSE, each row keeps its natural height.
    gtk_box_pack_start(GTK_BOX(box), menu_bar(), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), button_table(), FALSE, FALSE, 0);
    GtkWidget* buttons = box_new(GTK_ORIENTATION_HORIZONTAL, 2);
    gtk_box_pack_start(GTK_BOX(buttons), gtk_button_new_with_label("One"), FALSE, FALSE, 0);
    // pack_end places "Two" at the right end of the row, while "One" stays at the left.
    gtk_box_pack_end(GTK_BOX(buttons), gtk_button_new_with_label("Two"), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), buttons, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), gtk_entry_new(), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), gtk_entry_new(), FALSE, FALSE, 0);
    // Without this handler, closing the window would leave gtk_main running.
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
