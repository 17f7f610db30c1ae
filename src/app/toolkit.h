// The one place where the window's code meets the two toolkits it builds
// on: GTK+ 2 (the calls the window has always made: tables, GtkTooltips, the
// item factory, expose events) and GTK 3 (a grid, per-widget tooltips, menus
// built by hand from the same table, draw handlers). Everything else in
// src/app calls GTK's API that both share, and these functions for the rest.
// -DTESSARY_GTK=2|3 chooses the toolkit; both builds are warning-clean, with
// no deprecation hidden.
#pragma once

#include <gtk/gtk.h>

#include <functional>

#include <cstddef>
#include <string>

namespace tessary::tk {

// Which toolkit this build uses.
constexpr int version = GTK_MAJOR_VERSION;

// Boxes, separators and the row of buttons at a page's end.
GtkWidget* vbox(int spacing);
GtkWidget* hbox(int spacing);
GtkWidget* hseparator();
GtkWidget* end_button_box(int spacing);

// A table of cells, children spanning [left, right) and [top, bottom);
// `fill` and `expand` as GTK+ 2's attach options. A gap after a column or a
// row is set once its children are attached.
enum attach : unsigned { natural = 0, expand = 1, fill = 2, grow = expand | fill };
GtkWidget* table(unsigned rows, unsigned columns);
void attach(GtkWidget* table, GtkWidget* child, unsigned left, unsigned right, unsigned top,
            unsigned bottom, unsigned across = grow, unsigned down = grow, unsigned xpad = 0,
            unsigned ypad = 0);
void set_spacings(GtkWidget* table, unsigned columns, unsigned rows);
void set_gap_after_column(GtkWidget* table, unsigned column, unsigned pixels);
void set_gap_after_row(GtkWidget* table, unsigned row, unsigned pixels);
// Where a child of a table is attached.
struct span {
    unsigned left, right, top, bottom;
};
span span_of(GtkWidget* table, GtkWidget* child);

// Tooltips: GTK+ 2 keeps them in one object the window holds.
struct tips {
#if GTK_MAJOR_VERSION == 2
    GtkTooltips* tooltips = nullptr;
#endif
};
tips new_tips();
void set_tip(const tips& tips, GtkWidget* widget, const char* text);
// A widget's tooltip; empty without one.
std::string tip_of(GtkWidget* widget);

// A label's text starts at its left and is centred up and down.
void align_left(GtkWidget* label);
// A label that wraps its lines at `width` pixels, and asks for no more.
void wrap_at(GtkWidget* label, int width);
// Buttons inside `container` as small as their labels: the map's cells
// stay 27 pixels square whatever the theme's padding.
void make_compact(GtkWidget* container);
void set_read_only(GtkWidget* entry);
// Calls `visit` on `root` and every widget inside it, a container's own
// parts (a button's label, a notebook's tabs) included.
void walk(GtkWidget* root, const std::function<void(GtkWidget*)>& visit);
// The content area of a dialog, above its buttons.
GtkWidget* dialog_content(GtkWidget* dialog);
// A child that cannot scroll itself, in a scrolled window.
void add_scrolled(GtkWidget* scrolled, GtkWidget* child);

// The labels of the standard dialog buttons (GTK+ 2's stock items).
const char* cancel_label();
const char* ok_label();
const char* open_label();
const char* save_label();
void set_program_name(GtkAboutDialog* about, const char* name);

// Widgets' state and sizes.
GdkWindow* window_of(GtkWidget* widget);
bool is_mapped(GtkWidget* widget);
bool is_visible(GtkWidget* widget);
bool has_focus(GtkWidget* widget);
void set_can_focus(GtkWidget* widget, bool can);
GtkAllocation allocation_of(GtkWidget* widget);
// The size a widget asks for.
GtkRequisition wanted_size(GtkWidget* widget);
// The geometry of the monitor `window` is on.
GdkRectangle monitor_of(GtkWidget* window);

// A drawing area drawn by `paint` with `data`, on cairo, whichever signal
// the toolkit asks it by; and its focus drawn as the theme does.
using painter = void (*)(GtkWidget* area, cairo_t* cr, void* data);
void connect_paint(GtkWidget* area, painter paint, void* data);
void paint_focus(GtkWidget* area, cairo_t* cr);
// Widgets in the order Tab takes them, where it is not the order seen.
void set_focus_order(GtkWidget* container, GList* widgets);

// The menu bar, from one table of entries, as GTK+ 2's item factory takes
// them: a path ("/File/_Save picture…", the catalogue's text; the label is
// its last part, translated), an accelerator ("<control>S"), the callback
// with its action number, and the kind: none for an item, "<Branch>",
// "<CheckItem>", "<RadioItem>" (the first of a group), the path of the
// group's first radio item, "<Separator>", or "<StockItem>" with its stock
// image (shown by GTK+ 2 only; null in GTK 3, whose menus have none);
// and whether the item opens a modal dialog.
using menu_callback = void (*)(gpointer data, guint action, GtkWidget* item);
struct menu_entry {
    const char* path;
    const char* accelerator;
    menu_callback callback;
    guint action;
    const char* kind;
    const char* stock;
    bool opens_dialog;
};
using translator = const char* (*)(const char* path);
struct stock_images {
    const char *save_as, *open, *quit, *about;
};
extern const stock_images stock;
// The bar for `window`, its accelerators in `accel_group`, each callback
// called with `data`.
GtkWidget* build_menu_bar(GtkWidget* window, GtkAccelGroup* accel_group, const menu_entry* entries,
                          std::size_t count, gpointer data, translator translate);
// The item of a path of that bar, without the underscores
// ("/View/Minterm numbers"), or null.
GtkWidget* menu_item(GtkWidget* window, const char* path);

// For tests and measures: the size of a GDK window, a picture of what it
// shows, and drawing that is due done now.
void size_of(GdkWindow* window, gint* width, gint* height);
GdkPixbuf* screenshot(GdkWindow* window);
void finish_drawing();
// An event made up by a test, given the device it would have come from.
void give_device(GdkEvent* event);

// The locale of the environment, before GTK starts.
void set_locale();

} // namespace tessary::tk
