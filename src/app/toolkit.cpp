// The two toolkits side by side: each function of toolkit.h once for GTK+ 2
// and once for GTK 3. The menu bar is the one larger piece: GTK+ 2's item
// factory builds it from the table; for GTK 3 the same table is walked here.
#include "toolkit.h"

#include "words/words.h"

#include <clocale>
#include <map>
#include <string>

namespace tessary::tk {

// Visits the root first and then, depth first, every widget below it. gtk_container_forall also
// reaches a container's internal children, which gtk_container_foreach would skip. The callback
// must be a plain C function, hence the capture-free lambda turned into a function pointer with
// unary plus; `visit` travels as the gpointer and is cast back to const at the other end, so
// nothing writes through the const_cast.
void walk(GtkWidget* root, const std::function<void(GtkWidget*)>& visit) {
    visit(root);
    // A widget that is not a container has no children to visit.
    if (!GTK_IS_CONTAINER(root)) return;
    gtk_container_forall(
        GTK_CONTAINER(root),
        +[](GtkWidget* child, gpointer how) {
            // Recursing with the same `visit` keeps the pre-order all the way down.
            walk(child, *static_cast<const std::function<void(GtkWidget*)>*>(how));
        },
        const_cast<std::function<void(GtkWidget*)>*>(&visit));
}


#if GTK_MAJOR_VERSION == 2

// FALSE means not homogeneous: each child gets its own size, not an equal share.
GtkWidget* vbox(int spacing) {
    return gtk_vbox_new(FALSE, spacing);
}

GtkWidget* hbox(int spacing) {
    return gtk_hbox_new(FALSE, spacing);
}

GtkWidget* hseparator() {
    return gtk_hseparator_new();
}

// GTK_BUTTONBOX_END packs the buttons at the end of the row, the right in a left-to-right locale.
GtkWidget* end_button_box(int spacing) {
    GtkWidget* row = gtk_hbutton_box_new();
    gtk_button_box_set_layout(GTK_BUTTON_BOX(row), GTK_BUTTONBOX_END);
    gtk_box_set_spacing(GTK_BOX(row), spacing);
    return row;
}

// FALSE again means not homogeneous, so rows and columns size to their contents.
GtkWidget* table(unsigned rows, unsigned columns) {
    return gtk_table_new(rows, columns, FALSE);
}

// left, right, top and bottom are cell edges, so a child from column 1 to column 3 has left 1,
// right 3. `across` and `down` are bit sets of `expand` and `fill`: for example across = expand
// alone gives GTK_EXPAND without GTK_FILL.
void attach(GtkWidget* table, GtkWidget* child, unsigned left, unsigned right, unsigned top,
            unsigned bottom, unsigned across, unsigned down, unsigned xpad, unsigned ypad) {
    const auto options = [](unsigned how) {
        return GtkAttachOptions(((how & expand) != 0 ? GTK_EXPAND : 0) |
                                ((how & fill) != 0 ? GTK_FILL : 0));
    };
    // gtk_table_attach_defaults attaches with GTK_EXPAND | GTK_FILL both ways and no padding, so
    // it is used only for `grow` both ways with zero padding.
    if (across == grow && down == grow && xpad == 0 && ypad == 0)
        gtk_table_attach_defaults(GTK_TABLE(table), child, left, right, top, bottom);
    else
        gtk_table_attach(GTK_TABLE(table), child, left, right, top, bottom, options(across),
                         options(down), xpad, ypad);
}

// One spacing for every column gap and one for every row gap.
void set_spacings(GtkWidget* table, unsigned columns, unsigned rows) {
    gtk_table_set_col_spacings(GTK_TABLE(table), columns);
    gtk_table_set_row_spacings(GTK_TABLE(table), rows);
}

// A GTK+ 2 table keeps a spacing per column, so the gap after one column is set directly here; GTK
// 3 needs margins instead.
void set_gap_after_column(GtkWidget* table, unsigned column, unsigned pixels) {
    gtk_table_set_col_spacing(GTK_TABLE(table), column, pixels);
}

void set_gap_after_row(GtkWidget* table, unsigned row, unsigned pixels) {
    gtk_table_set_row_spacing(GTK_TABLE(table), row, pixels);
}

// `s{}` starts every edge at zero. The four table child properties give the edges back in the same
// form `attach` takes.
span span_of(GtkWidget* table, GtkWidget* child) {
    span s{};
    gtk_container_child_get(GTK_CONTAINER(table), child, "left-attach", &s.left, "right-attach",
                            &s.right, "top-attach", &s.top, "bottom-attach", &s.bottom, nullptr);
    return s;
}

// One GtkTooltips object holds the tips; `set_tip` registers each widget with it.
tips new_tips() {
    return {gtk_tooltips_new()};
}

void set_tip(const tips& tips, GtkWidget* widget, const char* text) {
    gtk_tooltips_set_tip(tips.tooltips, widget, text, nullptr);
}

// An empty string stands for a widget with no tip data or no tip text.
std::string tip_of(GtkWidget* widget) {
    const GtkTooltipsData* data = gtk_tooltips_data_get(widget);
    return data != nullptr && data->tip_text != nullptr ? data->tip_text : "";
}

// x 0 puts the text at the left; y 0.5 centres it vertically.
void align_left(GtkWidget* label) {
    gtk_misc_set_alignment(GTK_MISC(label), 0, 0.5);
}

// A width of `width` pixels makes the label wrap there; -1 leaves the height to the wrapped text.
void wrap_at(GtkWidget* label, int width) {
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_widget_set_size_request(label, width, -1);
}

// GTK+ 2 has no CSS to shrink buttons with, so nothing is done.
void make_compact(GtkWidget*) {}

void set_read_only(GtkWidget* entry) {
    gtk_entry_set_editable(GTK_ENTRY(entry), FALSE);
}

// GTK+ 2 exposes the dialog's content box as a field.
GtkWidget* dialog_content(GtkWidget* dialog) {
    return GTK_DIALOG(dialog)->vbox;
}

// The viewport lets a child that cannot scroll by itself sit in the scrolled window.
void add_scrolled(GtkWidget* scrolled, GtkWidget* child) {
    gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scrolled), child);
}

// GTK+ 2 gets stock ids here; the GTK 3 branch returns translated mnemonic labels instead.
const char* cancel_label() {
    return GTK_STOCK_CANCEL;
}

const char* ok_label() {
    return GTK_STOCK_OK;
}

const char* open_label() {
    return GTK_STOCK_OPEN;
}

const char* save_label() {
    return GTK_STOCK_SAVE;
}

void set_program_name(GtkAboutDialog* about, const char* name) {
    gtk_about_dialog_set_name(about, name);
}

// The field stays null until the widget is realized.
GdkWindow* window_of(GtkWidget* widget) {
    return widget->window;
}

bool is_mapped(GtkWidget* widget) {
    return GTK_WIDGET_MAPPED(widget);
}

bool is_visible(GtkWidget* widget) {
    return GTK_WIDGET_VISIBLE(widget);
}

bool has_focus(GtkWidget* widget) {
    return GTK_WIDGET_HAS_FOCUS(widget);
}

// GTK+ 2 keeps focusability as a widget flag.
void set_can_focus(GtkWidget* widget, bool can) {
    if (can)
        GTK_WIDGET_SET_FLAGS(widget, GTK_CAN_FOCUS);
    else
        GTK_WIDGET_UNSET_FLAGS(widget, GTK_CAN_FOCUS);
}

GtkAllocation allocation_of(GtkWidget* widget) {
    return widget->allocation;
}

// Asks the widget for its requisition, the size it wants.
GtkRequisition wanted_size(GtkWidget* widget) {
    GtkRequisition wanted;
    gtk_widget_size_request(widget, &wanted);
    return wanted;
}

// Reads window->window, so the window must already be realized.
GdkRectangle monitor_of(GtkWidget* window) {
    GdkScreen* screen = gtk_widget_get_screen(window);
    GdkRectangle monitor;
    gdk_screen_get_monitor_geometry(
        screen, gdk_screen_get_monitor_at_window(screen, window->window), &monitor);
    return monitor;
}

namespace {

// The signal passes one pointer, so the painter and its data go together in one heap block.
struct paint_call {
    painter paint;
    void* data;
};

// Each expose gets a fresh cairo context on the area's window, destroyed once the painter returns;
// TRUE stops further handlers.
gboolean on_area_expose(GtkWidget* area, GdkEventExpose*, gpointer call) {
    const auto* c = static_cast<const paint_call*>(call);
    cairo_t* cr = gdk_cairo_create(area->window);
    c->paint(area, cr, c->data);
    cairo_destroy(cr);
    return TRUE;
}

} // namespace

// The destroy notify deletes the heap block when the handler is disconnected or the widget goes
// away, so the block lives exactly as long as the connection.
void connect_paint(GtkWidget* area, painter paint, void* data) {
    g_signal_connect_data(
        area, "expose-event", G_CALLBACK(on_area_expose), new paint_call{paint, data},
        +[](gpointer call, GClosure*) { delete static_cast<paint_call*>(call); }, GConnectFlags(0));
}

// Draws the theme's focus indicator one pixel inside the area on each side, hence the width and
// height less two.
void paint_focus(GtkWidget* area, cairo_t*) {
    gtk_paint_focus(area->style, area->window, GtkStateType(GTK_WIDGET_STATE(area)), nullptr, area,
                    "tessary-picture", 1, 1, area->allocation.width - 2,
                    area->allocation.height - 2);
}

// GTK+ 2 follows an explicit focus chain; the GTK 3 counterpart does nothing.
void set_focus_order(GtkWidget* container, GList* widgets) {
    gtk_container_set_focus_chain(GTK_CONTAINER(container), widgets);
}

// Stock ids for Save As, Open, Quit and About; the GTK 3 branch has none.
const stock_images stock{GTK_STOCK_SAVE_AS, GTK_STOCK_OPEN, GTK_STOCK_QUIT, GTK_STOCK_ABOUT};

GtkWidget* build_menu_bar(GtkWidget* window, GtkAccelGroup* accel_group, const menu_entry* entries,
                          std::size_t count, gpointer data, translator translate) {
    // "<main>" is the root path that every entry's path hangs from and that the bar widget is
    // fetched by.
    GtkItemFactory* factory = gtk_item_factory_new(gtk_menu_bar_get_type(), "<main>", accel_group);
    // The window keeps the factory's one reference, so the two go together;
    // a factory that nothing holds would leak each time a window is built.
    g_object_set_data_full(G_OBJECT(window), "tessary-item-factory", factory, g_object_unref);
    // GTK takes the translation as a gchar* but never writes to it.
    gtk_item_factory_set_translate_func(
        factory,
        +[](const gchar* path, gpointer how) -> gchar* {
            // The translator arrives as the gpointer and is cast back to its function type before
            // it is called.
            return const_cast<gchar*>(reinterpret_cast<translator>(how)(path));
        },
        reinterpret_cast<gpointer>(translate), nullptr);
    // Each entry is copied field by field into the item factory's own entry form, in the order
    // GtkItemFactoryEntry declares them.
    for (std::size_t i = 0; i < count; ++i) {
        const menu_entry& e = entries[i];
        GtkItemFactoryEntry entry{const_cast<gchar*>(e.path),
                                  const_cast<gchar*>(e.accelerator),
                                  reinterpret_cast<GtkItemFactoryCallback>(e.callback),
                                  e.action,
                                  const_cast<gchar*>(e.kind),
                                  e.stock};
        // Callback type 1 calls each item's callback with the data, the entry's action and the
        // item widget.
        gtk_item_factory_create_item(factory, &entry, data, 1);
    }
    // The menu bar built under the root path.
    return gtk_item_factory_get_widget(factory, "<main>");
}

// The item factory looks items up by path; with no factory on the window the answer is null.
GtkWidget* menu_item(GtkWidget* window, const char* path) {
    auto* factory =
        static_cast<GtkItemFactory*>(g_object_get_data(G_OBJECT(window), "tessary-item-factory"));
    return factory == nullptr ? nullptr : gtk_item_factory_get_item(factory, path);
}

// GTK+ 2 measures a GdkWindow as a drawable.
void size_of(GdkWindow* window, gint* width, gint* height) {
    gdk_drawable_get_size(window, width, height);
}

// A null destination makes a new pixbuf and a null colormap uses the window's own; the whole
// window from its origin is copied.
GdkPixbuf* screenshot(GdkWindow* window) {
    gint width, height;
    size_of(window, &width, &height);
    return gdk_pixbuf_get_from_drawable(nullptr, window, nullptr, 0, 0, 0, 0, width, height);
}

// Runs every pending redraw now rather than in the main loop.
void finish_drawing() {
    gdk_window_process_all_updates();
}

// GTK+ 2 events need no device set.
void give_device(GdkEvent*) {}

void set_locale() {
    gtk_set_locale();
}

#else // GTK 3

// GtkBox children are not homogeneous by default, matching the FALSE given in GTK+ 2.
GtkWidget* vbox(int spacing) {
    return gtk_box_new(GTK_ORIENTATION_VERTICAL, spacing);
}

GtkWidget* hbox(int spacing) {
    return gtk_box_new(GTK_ORIENTATION_HORIZONTAL, spacing);
}

GtkWidget* hseparator() {
    return gtk_separator_new(GTK_ORIENTATION_HORIZONTAL);
}

GtkWidget* end_button_box(int spacing) {
    GtkWidget* row = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
    gtk_button_box_set_layout(GTK_BUTTON_BOX(row), GTK_BUTTONBOX_END);
    gtk_box_set_spacing(GTK_BOX(row), spacing);
    return row;
}

// A grid needs no size up front; it grows as children are attached.
GtkWidget* table(unsigned, unsigned) {
    return gtk_grid_new();
}

// Converts cell edges to origin and extent: left 1, right 3 is width 2. Padding becomes a margin
// on both sides, as GTK+ 2 pads both sides, and it overwrites any margin set before; gaps from
// set_gap_after_column and set_gap_after_row add on top, so they must come after the children are
// attached.
void attach(GtkWidget* table, GtkWidget* child, unsigned left, unsigned right, unsigned top,
            unsigned bottom, unsigned across, unsigned down, unsigned xpad, unsigned ypad) {
    gtk_grid_attach(GTK_GRID(table), child, static_cast<gint>(left), static_cast<gint>(top),
                    static_cast<gint>(right - left), static_cast<gint>(bottom - top));
    gtk_widget_set_hexpand(child, (across & expand) != 0);
    gtk_widget_set_vexpand(child, (down & expand) != 0);
    gtk_widget_set_halign(child, (across & fill) != 0 ? GTK_ALIGN_FILL : GTK_ALIGN_CENTER);
    gtk_widget_set_valign(child, (down & fill) != 0 ? GTK_ALIGN_FILL : GTK_ALIGN_CENTER);
    gtk_widget_set_margin_start(child, static_cast<gint>(xpad));
    gtk_widget_set_margin_end(child, static_cast<gint>(xpad));
    gtk_widget_set_margin_top(child, static_cast<gint>(ypad));
    gtk_widget_set_margin_bottom(child, static_cast<gint>(ypad));
}

void set_spacings(GtkWidget* table, unsigned columns, unsigned rows) {
    gtk_grid_set_column_spacing(GTK_GRID(table), columns);
    gtk_grid_set_row_spacing(GTK_GRID(table), rows);
}

namespace {

// A grid has one spacing for all its columns: a gap after one of them is
// a margin on the children that end there.
void widen_children_ending_at(GtkWidget* table, const char* start, const char* span, unsigned line,
                              unsigned pixels, bool across) {
    // The list is a new one owned here and freed below; the children themselves are only borrowed.
    GList* children = gtk_container_get_children(GTK_CONTAINER(table));
    for (GList* c = children; c != nullptr; c = c->next) {
        GtkWidget* child = GTK_WIDGET(c->data);
        // If a property cannot be read, the child counts as starting at 0 and spanning 1.
        gint from = 0, size = 1;
        gtk_container_child_get(GTK_CONTAINER(table), child, start, &from, span, &size, nullptr);
        // A child ends at `line` when from + size is line + 1: for column 2, a child at 1 with
        // width 2 is widened, one at 2 with width 2 is not. The margin is added to what is there,
        // so calling twice widens twice.
        if (from + size != static_cast<gint>(line) + 1) continue;
        if (across)
            gtk_widget_set_margin_end(child,
                                      gtk_widget_get_margin_end(child) + static_cast<gint>(pixels));
        else
            gtk_widget_set_margin_bottom(child, gtk_widget_get_margin_bottom(child) +
                                                    static_cast<gint>(pixels));
    }
    g_list_free(children);
}

} // namespace

void set_gap_after_column(GtkWidget* table, unsigned column, unsigned pixels) {
    widen_children_ending_at(table, "left-attach", "width", column, pixels, true);
}

void set_gap_after_row(GtkWidget* table, unsigned row, unsigned pixels) {
    widen_children_ending_at(table, "top-attach", "height", row, pixels, false);
}

// Converts origin and extent back to edges: left 1 with width 2 becomes left 1, right 3.
span span_of(GtkWidget* table, GtkWidget* child) {
    gint left = 0, top = 0, width = 1, height = 1;
    gtk_container_child_get(GTK_CONTAINER(table), child, "left-attach", &left, "top-attach", &top,
                            "width", &width, "height", &height, nullptr);
    const auto at = [](gint n) { return static_cast<unsigned>(n); };
    return {at(left), at(left + width), at(top), at(top + height)};
}

// GTK 3 keeps tooltips on each widget, so there is nothing shared to make.
tips new_tips() {
    return {};
}

void set_tip(const tips&, GtkWidget* widget, const char* text) {
    gtk_widget_set_tooltip_text(widget, text);
}

// gtk_widget_get_tooltip_text returns a new string, copied before it is freed.
std::string tip_of(GtkWidget* widget) {
    gchar* text = gtk_widget_get_tooltip_text(widget);
    const std::string tip = text != nullptr ? text : "";
    g_free(text);
    return tip;
}

void align_left(GtkWidget* label) {
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_label_set_yalign(GTK_LABEL(label), 0.5);
}

// A wrapping label asks for the width of its whole text on one line unless
// told a narrower one.
void wrap_at(GtkWidget* label, int width) {
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    // With one character as the most width, the label's natural width stays small and the size
    // request below decides where it wraps.
    gtk_label_set_max_width_chars(GTK_LABEL(label), 1);
    gtk_widget_set_size_request(label, width, -1);
}

// The CSS provider is made and added to the default screen once, on the first call, at application
// priority; from then on any container with the tessary-compact class shows its buttons with no
// padding and no minimum size. Each call only adds the class.
void make_compact(GtkWidget* container) {
    static GtkCssProvider* compact = [] {
        GtkCssProvider* css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(
            css, ".tessary-compact button { padding: 0; min-width: 0; min-height: 0; }", -1,
            nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        return css;
    }();
    (void)compact;
    gtk_style_context_add_class(gtk_widget_get_style_context(container), "tessary-compact");
}

void set_read_only(GtkWidget* entry) {
    gtk_editable_set_editable(GTK_EDITABLE(entry), FALSE);
}

GtkWidget* dialog_content(GtkWidget* dialog) {
    return gtk_dialog_get_content_area(GTK_DIALOG(dialog));
}

// In GTK 3 a scrolled window adds a viewport itself for a child that cannot scroll.
void add_scrolled(GtkWidget* scrolled, GtkWidget* child) {
    gtk_container_add(GTK_CONTAINER(scrolled), child);
}

// Translated mnemonic labels, where GTK+ 2 gets stock ids.
const char* cancel_label() {
    return _("_Cancel");
}

const char* ok_label() {
    return _("_OK");
}

const char* open_label() {
    return _("_Open");
}

const char* save_label() {
    return _("_Save");
}

// GTK 3 names the property program-name.
void set_program_name(GtkAboutDialog* about, const char* name) {
    gtk_about_dialog_set_program_name(about, name);
}

GdkWindow* window_of(GtkWidget* widget) {
    return gtk_widget_get_window(widget);
}

bool is_mapped(GtkWidget* widget) {
    return gtk_widget_get_mapped(widget);
}

bool is_visible(GtkWidget* widget) {
    return gtk_widget_get_visible(widget);
}

bool has_focus(GtkWidget* widget) {
    return gtk_widget_has_focus(widget);
}

void set_can_focus(GtkWidget* widget, bool can) {
    gtk_widget_set_can_focus(widget, can);
}

GtkAllocation allocation_of(GtkWidget* widget) {
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    return a;
}

// GTK 3 gives a hidden widget no size, but for a toplevel: one not yet
// shown is measured as it will be.
GtkRequisition wanted_size(GtkWidget* widget) {
    // A toplevel is not shown for measuring, since that would map the window; any other hidden
    // widget is shown just long enough to be measured and hidden again.
    const bool hidden = !gtk_widget_get_visible(widget) && !gtk_widget_is_toplevel(widget);
    if (hidden) gtk_widget_show(widget);
    GtkRequisition wanted;
    // Only the natural size is asked for; the minimum is not wanted.
    gtk_widget_get_preferred_size(widget, nullptr, &wanted);
    if (hidden) gtk_widget_hide(widget);
    return wanted;
}

// Before the window is realized it has no GdkWindow, so the first monitor stands in; with no
// monitor at all the rectangle stays zero.
GdkRectangle monitor_of(GtkWidget* window) {
    GdkDisplay* display = gtk_widget_get_display(window);
    GdkWindow* on = gtk_widget_get_window(window);
    GdkMonitor* monitor = on != nullptr ? gdk_display_get_monitor_at_window(display, on)
                                        : gdk_display_get_monitor(display, 0);
    GdkRectangle r{0, 0, 0, 0};
    if (monitor != nullptr) gdk_monitor_get_geometry(monitor, &r);
    return r;
}

namespace {

struct paint_call {
    painter paint;
    void* data;
};

// GTK 3 hands the draw signal its own cairo context, so none is made or destroyed here.
gboolean on_area_draw(GtkWidget* area, cairo_t* cr, gpointer call) {
    const auto* c = static_cast<const paint_call*>(call);
    c->paint(area, cr, c->data);
    return TRUE;
}

} // namespace

// As in GTK+ 2, the destroy notify frees the heap block with the connection.
void connect_paint(GtkWidget* area, painter paint, void* data) {
    g_signal_connect_data(
        area, "draw", G_CALLBACK(on_area_draw), new paint_call{paint, data},
        +[](gpointer call, GClosure*) { delete static_cast<paint_call*>(call); }, GConnectFlags(0));
}

// The focus indicator one pixel inside the area on each side, as in the GTK+ 2 branch.
void paint_focus(GtkWidget* area, cairo_t* cr) {
    const GtkAllocation a = allocation_of(area);
    gtk_render_focus(gtk_widget_get_style_context(area), cr, 1, 1, a.width - 2, a.height - 2);
}

// GTK 3 takes a container's children in the order they are placed, row by
// row, which is the order the window wants.
void set_focus_order(GtkWidget*, GList*) {}

namespace {

// The path an item is found by: its entry's, without the underscores.
std::string plain_path(const char* path) {
    // Every underscore is dropped: "/_File/_Quit" becomes "/File/Quit".
    std::string plain;
    for (const char* c = path; *c != '\0'; ++c)
        if (*c != '_') plain += *c;
    return plain;
}

// "/File/Quit" gives "/File", and "/File" gives "", the key of the bar itself.
std::string parent_of(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

struct menu_call {
    menu_callback callback;
    guint action;
    gpointer data;
};

// The callback gets the data, the entry's action and the item, the same order item factory
// callback type 1 uses.
void on_menu_item_activate(GtkMenuItem* item, gpointer call) {
    const auto* c = static_cast<const menu_call*>(call);
    c->callback(c->data, c->action, GTK_WIDGET(item));
}

// The menu_call is copied into this block, so the idle does not depend on the handler's own block
// still being there.
struct later_call {
    menu_call call;
    GtkWidget* item;
};

// An item that opens a modal dialog does so once the activation is over:
// a screen reader's request to activate it (which GTK 3 answers at once,
// not from an idle as GTK+ 2's accessibility module did) gets its reply
// instead of waiting on the dialog, and the reader can read the dialog.
void on_dialog_item_activate(GtkMenuItem* item, gpointer call) {
    // The item is referenced so it still exists when the idle runs; the idle drops that reference,
    // frees the block and returns FALSE so it runs only once.
    auto* later = new later_call{*static_cast<const menu_call*>(call), GTK_WIDGET(item)};
    g_object_ref(item);
    g_idle_add(
        +[](gpointer data) -> gboolean {
            auto* l = static_cast<later_call*>(data);
            l->call.callback(l->call.data, l->call.action, l->item);
            g_object_unref(l->item);
            delete l;
            return FALSE;
        },
        later);
}

// The bar's items by path, and the menu shells their children go in: the
// bar itself for "", a branch's menu for the branch's path.
struct menu_tree {
    // Keys are paths without underscores, so translations and mnemonics never change them.
    std::map<std::string, GtkWidget*> items, shells;
};

// "<RadioItem>" starts a new radio group; a kind that begins with '/' names an earlier radio item
// whose group this one joins, and tree.items.at throws if that item is not there yet, so a group's
// first item must come earlier in the table. Every other kind, "<Branch>" included, gets a plain
// mnemonic item.
GtkWidget* new_item(const menu_entry& e, const char* label, const menu_tree& tree) {
    const std::string kind = e.kind != nullptr ? e.kind : "";
    if (kind == "<Separator>") return gtk_separator_menu_item_new();
    if (kind == "<CheckItem>") return gtk_check_menu_item_new_with_mnemonic(label);
    if (kind == "<RadioItem>") return gtk_radio_menu_item_new_with_mnemonic(nullptr, label);
    if (!kind.empty() && kind.front() == '/') {
        auto* first = GTK_RADIO_MENU_ITEM(tree.items.at(plain_path(kind.c_str())));
        return gtk_radio_menu_item_new_with_mnemonic_from_widget(first, label);
    }
    return gtk_menu_item_new_with_mnemonic(label);
}

// The accelerator string is parsed into a key and modifiers; GTK_ACCEL_VISIBLE shows it beside the
// item. Entries with no callback, such as branches, get no handler; for the rest the heap block is
// freed with the connection.
void connect_item(GtkWidget* item, const menu_entry& e, GtkAccelGroup* accel_group, gpointer data) {
    if (e.accelerator != nullptr) {
        guint key = 0;
        GdkModifierType mods{};
        gtk_accelerator_parse(e.accelerator, &key, &mods);
        gtk_widget_add_accelerator(item, "activate", accel_group, key, mods, GTK_ACCEL_VISIBLE);
    }
    if (e.callback == nullptr) return;
    g_signal_connect_data(
        item, "activate",
        e.opens_dialog ? G_CALLBACK(on_dialog_item_activate) : G_CALLBACK(on_menu_item_activate),
        new menu_call{e.callback, e.action, data},
        +[](gpointer call, GClosure*) { delete static_cast<menu_call*>(call); }, GConnectFlags(0));
}

// The item of one entry, added to the menu of its parent path; a branch
// gets a menu of its own.
void add_item(const menu_entry& e, GtkAccelGroup* accel_group, gpointer data, translator translate,
              menu_tree& tree) {
    // The label is the last part of the translated path while the key comes from the untranslated
    // one: "/_File/_Quit" translated as "/_Fichier/_Quitter" gives label "_Quitter" and key
    // "/File/Quit".
    const std::string translated = translate(e.path);
    const std::string label = translated.substr(translated.rfind('/') + 1);
    GtkWidget* item = new_item(e, label.c_str(), tree);
    const std::string path = plain_path(e.path);
    tree.items[path] = item;
    // tree.shells.at throws when the parent branch has not been added, so a branch must come
    // before the entries under it.
    gtk_menu_shell_append(GTK_MENU_SHELL(tree.shells.at(parent_of(path))), item);
    // A branch gets its own menu, sharing the accelerator group, and is recorded as a shell so
    // later entries under its path go into it.
    if (e.kind != nullptr && std::string(e.kind) == "<Branch>") {
        GtkWidget* menu = gtk_menu_new();
        gtk_menu_set_accel_group(GTK_MENU(menu), accel_group);
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
        tree.shells[path] = menu;
    }
    connect_item(item, e, accel_group, data);
}

} // namespace

const stock_images stock{nullptr, nullptr, nullptr, nullptr};

// The tree lives on the heap and belongs to the window, which deletes it with the window's data;
// "" is the bar so top-level entries go straight into it.
GtkWidget* build_menu_bar(GtkWidget* window, GtkAccelGroup* accel_group, const menu_entry* entries,
                          std::size_t count, gpointer data, translator translate) {
    auto* tree = new menu_tree;
    GtkWidget* bar = gtk_menu_bar_new();
    tree->shells[""] = bar;
    for (std::size_t i = 0; i < count; ++i)
        add_item(entries[i], accel_group, data, translate, *tree);
    g_object_set_data_full(G_OBJECT(window), "tessary-menu-items", tree,
                           [](gpointer p) { delete static_cast<menu_tree*>(p); });
    return bar;
}

// Items are found by the path without underscores; a window with no tree or an unknown path gives
// null.
GtkWidget* menu_item(GtkWidget* window, const char* path) {
    const auto* tree =
        static_cast<const menu_tree*>(g_object_get_data(G_OBJECT(window), "tessary-menu-items"));
    if (tree == nullptr) return nullptr;
    const auto found = tree->items.find(path);
    return found == tree->items.end() ? nullptr : found->second;
}

void size_of(GdkWindow* window, gint* width, gint* height) {
    *width = gdk_window_get_width(window);
    *height = gdk_window_get_height(window);
}

// A new pixbuf of the whole window, owned by the caller.
GdkPixbuf* screenshot(GdkWindow* window) {
    gint width, height;
    size_of(window, &width, &height);
    return gdk_pixbuf_get_from_window(window, 0, 0, width, height);
}

// GTK 3 draws on its frame clock, which the main loop runs.
void finish_drawing() {
    while (gtk_events_pending()) gtk_main_iteration();
}

// The event gets the default seat's keyboard for key presses and releases and its pointer for
// every other type, so an event built by hand carries a device as GTK 3 events do.
void give_device(GdkEvent* event) {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    const bool key = event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE;
    gdk_event_set_device(event, key ? gdk_seat_get_keyboard(seat) : gdk_seat_get_pointer(seat));
}

void set_locale() {
    // LC_ALL from the empty string takes every locale category from the environment.
    std::setlocale(LC_ALL, "");
}

#endif

} // namespace tessary::tk
