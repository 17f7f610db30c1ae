// The companion window: one window beside the main one with a page for
// each of Groups, Steps and Practice, built once by present_page(), placed
// in the work area clear of the main window (placement.h decides where;
// this file measures and moves), closed by a page's Close or Escape and
// ended with the main window. It shares the main window's accelerators, so
// that the menus' shortcuts work from it. Below: the parts the pages share,
// labels that wrap between terms, rows of buttons, a picture drawn to the
// page's size.
#include "window.h"

#include "placement.h"
#include "render/cairo_surface.h"
#include "settings.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessary {

namespace {

// The pages, in the order of their tabs and of `page`.
const page_parts* const pages[] = {&groups_page, &steps_page, &practice_page};
static_assert(std::size(pages) == static_cast<std::size_t>(page::practice) + 1);

// The smallest a picture may be made, on a small screen or by resizing;
// and the side beside it, which then scrolls.
constexpr gint smallest_picture = 160, smallest_side = 160;
// A page's side, kept with its picture's area.
constexpr const char* side_key = "tessary-side";

// The wrapping labels' widths, as their pages asked at 100%; the zoom the
// companion window shows.
constexpr const char* wrap_width_key = "tessary-wrap-width";
constexpr const char* zoom_key = "tessary-zoom";
constexpr const char* wrap_zoom_key = "tessary-wrap-zoom"; // the zoom its size is for

// The text inside `root` at `zoom` percent, and the labels that wrap as much
// wider.
// Labels (those of buttons and tabs too) and lists take the scale as Pango
// does, at once and alike in both toolkits; the mnemonics' underlines stay.
void scale_to_zoom(GtkWidget* root, int zoom) {
    const double factor = zoom / 100.0;
    tk::walk(root, [factor, zoom](GtkWidget* w) {
        if (GTK_IS_LABEL(w)) {
            PangoAttrList* scaled = nullptr;
            if (factor != 1) {
                scaled = pango_attr_list_new();
                pango_attr_list_insert(scaled, pango_attr_scale_new(factor));
            }
            gtk_label_set_attributes(GTK_LABEL(w), scaled);
            if (scaled != nullptr) pango_attr_list_unref(scaled);
        }
        if (GTK_IS_TREE_VIEW(w)) {
            GList* columns = gtk_tree_view_get_columns(GTK_TREE_VIEW(w));
            for (GList* c = columns; c != nullptr; c = c->next) {
                GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(c->data));
                for (GList* cell = cells; cell != nullptr; cell = cell->next)
                    if (GTK_IS_CELL_RENDERER_TEXT(cell->data))
                        g_object_set(cell->data, "scale", factor, "scale-set", factor != 1,
                                     nullptr);
                g_list_free(cells);
            }
            g_list_free(columns);
            gtk_tree_view_columns_autosize(GTK_TREE_VIEW(w));
        }
        if (const gpointer width = g_object_get_data(G_OBJECT(w), wrap_width_key)) {
            // A height the page asked for (the most its texts take) scales
            // with the text until the page measures again.
            const gpointer was = g_object_get_data(G_OBJECT(w), wrap_zoom_key);
            const double before = was != nullptr ? GPOINTER_TO_INT(was) / 100.0 : 1;
            gint height;
            gtk_widget_get_size_request(w, nullptr, &height);
            tk::wrap_at(w, static_cast<int>(GPOINTER_TO_INT(width) * factor));
            if (height > 0)
                gtk_widget_set_size_request(w, static_cast<int>(GPOINTER_TO_INT(width) * factor),
                                            static_cast<int>(height * factor / before + 0.5));
            g_object_set_data(G_OBJECT(w), wrap_zoom_key, GINT_TO_POINTER(zoom));
        }
    });
}

gboolean on_companion_key_press(GtkWidget* window, GdkEventKey* event, gpointer) {
    if (event->keyval != GDK_KEY_Escape) return FALSE;
    gtk_widget_destroy(window);
    return TRUE;
}

void on_close_clicked(GtkButton*, gpointer data) {
    gtk_widget_destroy(app_of(data).companion.window);
}

// The one end of the companion: it is closed.
void on_companion_destroy(GtkWidget*, gpointer data) {
    companion_window& c = app_of(data).companion;
    if (c.later != 0) g_source_remove(c.later);
    c = {};
}

// The window's title names the page shown.
void on_companion_switch_page(GtkNotebook*, gpointer, guint number, gpointer data) {
    const app& a = app_of(data);
    if (number < std::size(pages))
        gtk_window_set_title(GTK_WINDOW(a.companion.window), _(pages[number]->title));
}

rect rect_of(const GdkRectangle& r) {
    return {r.x, r.y, r.width, r.height};
}

// What the window manager leaves for windows on the monitor of `window`:
// the root window's _NET_WORKAREA for the current desktop where the window
// manager sets it, else the whole monitor.
rect work_area_of(GtkWidget* window) {
    GdkScreen* screen = gtk_widget_get_screen(window);
    const GdkRectangle monitor = tk::monitor_of(window);
    GdkWindow* root = gdk_screen_get_root_window(screen);
    GdkAtom type;
    gint format, length;
    guchar* data = nullptr;
    long desktop = 0;
    if (gdk_property_get(root, gdk_atom_intern_static_string("_NET_CURRENT_DESKTOP"), GDK_NONE, 0,
                         1, FALSE, &type, &format, &length, &data) &&
        format == 32 && length >= static_cast<gint>(sizeof(long)))
        desktop = *reinterpret_cast<long*>(data);
    g_free(data);
    data = nullptr;
    GdkRectangle area = monitor;
    // Format-32 properties come as arrays of long, four to a desktop.
    if (gdk_property_get(root, gdk_atom_intern_static_string("_NET_WORKAREA"), GDK_NONE,
                         desktop * 4, 4 * 4, FALSE, &type, &format, &length, &data) &&
        format == 32 && length >= static_cast<gint>(4 * sizeof(long))) {
        const long* v = reinterpret_cast<long*>(data);
        const GdkRectangle work{static_cast<gint>(v[0]), static_cast<gint>(v[1]),
                                static_cast<gint>(v[2]), static_cast<gint>(v[3])};
        if (!gdk_rectangle_intersect(&monitor, &work, &area)) area = monitor;
    }
    g_free(data);
    return rect_of(area);
}

// Where a window is, with the frame the window manager puts round it
// (gtk_window_move() places the frame's corner); the inner size of one
// not yet shown.
rect frame_of(GtkWidget* window) {
    GdkRectangle r;
    if (tk::window_of(window) != nullptr && tk::is_mapped(window)) {
        gdk_window_get_frame_extents(tk::window_of(window), &r);
        return rect_of(r);
    }
    gtk_window_get_position(GTK_WINDOW(window), &r.x, &r.y);
    gtk_window_get_size(GTK_WINDOW(window), &r.width, &r.height);
    return rect_of(r);
}

} // namespace

void keep_main_in_work_area(app& a) {
    GtkWidget* window = a.main.window;
    if (window == nullptr || tk::window_of(window) == nullptr || !tk::is_mapped(window)) return;
    const rect frame = frame_of(window);
    gint width, height;
    gtk_window_get_size(GTK_WINDOW(window), &width, &height);
    const GtkRequisition wanted = tk::wanted_size(window);
    rect next = frame;
    next.width += wanted.width - width;
    next.height += wanted.height - height;
    const rect to = moved_into(next, work_area_of(window));
    if (to.x != frame.x || to.y != frame.y) gtk_window_move(GTK_WINDOW(window), to.x, to.y);
}

namespace {

// The companion's frame beyond its inside; while it is not yet shown, the
// main window's (a frame of the same window manager, perhaps without a
// handle).
extent companion_border(const app& a) {
    GtkWidget* window = a.companion.window;
    if (tk::window_of(window) == nullptr || !tk::is_mapped(window)) window = a.main.window;
    const rect outer = frame_of(window);
    gint width, height;
    gtk_window_get_size(GTK_WINDOW(window), &width, &height);
    return {std::max(0, outer.width - width), std::max(0, outer.height - height)};
}

// The companion's size, frame included, with each page's picture given
// `picture` (its room, or the smallest): the largest page sets it.
extent companion_size(const app& a, bool natural) {
    for (const page_parts* p : pages) {
        const picture_size room = p->room(a);
        const double scale =
            natural ? a.zoom / 100.0 : smallest_picture / std::max(room.width, room.height);
        gtk_widget_set_size_request(p->area(a), static_cast<gint>(room.width * scale),
                                    static_cast<gint>(room.height * scale));
        // The side as tall as it likes, or the least, when it scrolls.
        auto* side = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(p->area(a)), side_key));
        GtkWidget* column = gtk_bin_get_child(GTK_BIN(gtk_bin_get_child(GTK_BIN(side))));
        gtk_widget_set_size_request(side, -1,
                                    natural ? tk::wanted_size(column).height : smallest_side);
    }
    const GtkRequisition wanted = tk::wanted_size(a.companion.window);
    const extent border = companion_border(a);
    return {wanted.width + border.width, wanted.height + border.height};
}

void keep_apart(app& a);

// A window manager busy with the companion's earlier sizes may answer a
// request with one of them: a moment later the placement is asked for
// again, a few times at most.
void look_later(app& a) {
    constexpr int most_looks = 5;
    companion_window& c = a.companion;
    if (c.later != 0 || c.looked_later >= most_looks) return;
    ++c.looked_later;
    c.later = g_timeout_add(
        300,
        +[](gpointer data) -> gboolean {
            app& a = app_of(data);
            a.companion.later = 0;
            a.companion.asked_again = 0;
            keep_apart(a);
            return FALSE;
        },
        &a);
}

// Places the two windows and gives the companion the size placement chose;
// its pictures keep the smallest size request, so that it can be made
// smaller by hand, and larger.
void place_windows(app& a) {
    const extent wanted = companion_size(a, true), smallest = companion_size(a, false);
    const rect main = frame_of(a.main.window);
    const placement at = place_companion({work_area_of(a.main.window), main, wanted, smallest});
    // The window manager may not give what was asked (a frame of another
    // size), and a frame measured while it was being drawn may be off by a
    // few pixels: the same placement is asked for again a few times after
    // each change of the companion's frame until the companion has it, not
    // for ever, which would go round in circles.
    constexpr int most_asked_again = 3;
    const rect now = frame_of(a.companion.window);
    if (a.companion.placed && *a.companion.placed == at) {
        if (now == at.companion) {
            a.companion.asked_again = a.companion.looked_later = 0;
            return;
        }
        if (now != a.companion.seen) a.companion.asked_again = 0;
        if (a.companion.asked_again >= most_asked_again) return look_later(a);
        ++a.companion.asked_again;
    } else {
        a.companion.asked_again = a.companion.looked_later = 0;
    }
    a.companion.seen = now;
    a.companion.placed = at;
    if (at.main != main) gtk_window_move(GTK_WINDOW(a.main.window), at.main.x, at.main.y);
    const extent border = companion_border(a);
    gtk_window_resize(GTK_WINDOW(a.companion.window), at.companion.width - border.width,
                      at.companion.height - border.height);
    gtk_window_move(GTK_WINDOW(a.companion.window), at.companion.x, at.companion.y);
}

// The companion with its frame as it will be once GTK has given it what
// its pages now ask for.
rect companion_frame(const app& a) {
    rect r = frame_of(a.companion.window);
    const extent border = companion_border(a);
    const GtkRequisition wanted = tk::wanted_size(a.companion.window);
    r.width = std::max(r.width, wanted.width + border.width);
    r.height = std::max(r.height, wanted.height + border.height);
    return r;
}

// Placed again where it has grown over the main window or off the work
// area: a page that asks for more room, or a frame larger than was guessed.
void keep_apart(app& a) {
    // A companion the user maximised, or made full screen, is the one
    // allowed over the main window: a classroom's projector shows it alone.
    GdkWindow* own = tk::window_of(a.companion.window);
    if (own != nullptr &&
        (gdk_window_get_state(own) & (GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN)))
        return;
    const rect main = frame_of(a.main.window), companion = companion_frame(a);
    if (overlaps(main, companion) || !inside(companion, work_area_of(a.main.window)))
        place_windows(a);
}

// Once shown, and whenever the window manager has moved or sized it, the
// companion's own frame is known.
gboolean on_companion_configured(GtkWidget*, GdkEvent*, gpointer data) {
    keep_apart(app_of(data));
    return FALSE;
}

// The companion's text at its zoom, and the labels that wrap as much wider.
void scale_text(app& a) {
    g_object_set_data(G_OBJECT(a.companion.window), zoom_key, GINT_TO_POINTER(a.zoom));
    scale_to_zoom(a.companion.window, a.zoom);
}

void build_companion(app& a) {
    companion_window& c = a.companion;
    c.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_transient_for(GTK_WINDOW(c.window), GTK_WINDOW(a.main.window));
    gtk_window_set_destroy_with_parent(GTK_WINDOW(c.window), TRUE);
    gtk_container_set_border_width(GTK_CONTAINER(c.window), 8);
    // The menus' accelerators, from whichever window has the focus.
    for (GSList* g = gtk_accel_groups_from_object(G_OBJECT(a.main.window)); g != nullptr;
         g = g->next)
        gtk_window_add_accel_group(GTK_WINDOW(c.window), GTK_ACCEL_GROUP(g->data));
    g_signal_connect(c.window, "key-press-event", G_CALLBACK(on_companion_key_press), nullptr);
    g_signal_connect(c.window, "destroy", G_CALLBACK(on_companion_destroy), &a);
    g_signal_connect(c.window, "map-event", G_CALLBACK(on_companion_configured), &a);
    g_signal_connect(c.window, "configure-event", G_CALLBACK(on_companion_configured), &a);
    c.notebook = gtk_notebook_new();
    c.sides = gtk_size_group_new(GTK_SIZE_GROUP_HORIZONTAL);
    for (const page_parts* p : pages)
        gtk_notebook_append_page(GTK_NOTEBOOK(c.notebook), p->build(a), gtk_label_new(_(p->tab)));
    g_object_unref(c.sides); // its columns hold it now
    c.sides = nullptr;
    gtk_container_add(GTK_CONTAINER(c.window), c.notebook);
    scale_text(a);
    // Its pages are shown first, so that the window knows its size.
    gtk_widget_show_all(c.notebook);
    for (const page_parts* p : pages) p->fill(a);
    g_signal_connect(c.notebook, "switch-page", G_CALLBACK(on_companion_switch_page), &a);
}

} // namespace

void present_page(app& a, page p) {
    const bool new_window = !a.companion.open();
    if (new_window) build_companion(a);
    const auto number = static_cast<gint>(p);
    gtk_notebook_set_current_page(GTK_NOTEBOOK(a.companion.notebook), number);
    gtk_window_set_title(GTK_WINDOW(a.companion.window), _(pages[number]->title));
    if (new_window) {
        place_windows(a);
        gtk_widget_show(a.companion.window);
    }
    gtk_window_present(GTK_WINDOW(a.companion.window));
    if (GtkWidget* focus = pages[number]->focus(a)) gtk_widget_grab_focus(focus);
}

void set_zoom(app& a, int percent) {
    a.zoom = held_zoom(percent);
    if (!a.settings_file.empty()) write_settings(a.settings_file, settings{a.zoom});
    if (!a.companion.open()) return;
    scale_text(a);
    for (const page_parts* p : pages) p->update(a);
    a.companion.placed.reset();
    if (tk::is_visible(a.companion.window)) place_windows(a);
}

void match_zoom(GtkWidget* widget) {
    const gpointer zoom = g_object_get_data(G_OBJECT(gtk_widget_get_toplevel(widget)), zoom_key);
    if (zoom != nullptr && GPOINTER_TO_INT(zoom) != normal_zoom)
        scale_to_zoom(widget, GPOINTER_TO_INT(zoom));
}

void on_view_zoom(gpointer data, guint action, GtkWidget*) {
    app& a = app_of(data);
    switch (action) {
    case zoom_in: return set_zoom(a, zoomed_in(a.zoom));
    case zoom_out: return set_zoom(a, zoomed_out(a.zoom));
    default: return set_zoom(a, normal_zoom);
    }
}

void update_companion(app& a) {
    if (!a.companion.open()) return;
    for (const page_parts* p : pages) p->update(a);
    if (tk::is_visible(a.companion.window)) keep_apart(a);
}

GtkWidget* picture_area(app& a, tk::painter on_draw) {
    GtkWidget* area = gtk_drawing_area_new();
    tk::set_can_focus(area, true);
    gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK);
    tk::connect_paint(area, on_draw, &a);
    // A click gives it the focus, as Tab does; a reader then hears it again.
    g_signal_connect(area, "button-press-event",
                     G_CALLBACK(+[](GtkWidget* widget, GdkEventButton*, gpointer) -> gboolean {
                         gtk_widget_grab_focus(widget);
                         return FALSE;
                     }),
                     nullptr);
    atk_object_set_role(gtk_widget_get_accessible(area), ATK_ROLE_IMAGE);
    return area;
}

void describe_picture(GtkWidget* area, const std::string& name, const std::string& description) {
    AtkObject* image = gtk_widget_get_accessible(area);
    atk_object_set_name(image, without_breaks(name).c_str());
    atk_object_set_description(image, without_breaks(description).c_str());
}

GtkWidget* app_button(app& a, const char* mnemonic, GCallback handler) {
    GtkWidget* button = gtk_button_new_with_mnemonic(mnemonic);
    g_signal_connect(button, "clicked", handler, &a);
    return button;
}

GtkWidget* radio_row(app& a, const char* const* labels, std::size_t count, GtkWidget** buttons,
                     GCallback on_toggled, bool across) {
    GtkWidget* row = across ? tk::hbox(6) : tk::vbox(2);
    GSList* group = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        buttons[i] = gtk_radio_button_new_with_mnemonic(group, labels[i]);
        group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(buttons[i]));
        g_signal_connect(buttons[i], "toggled", on_toggled, &a);
        gtk_box_pack_start(GTK_BOX(row), buttons[i], FALSE, FALSE, 0);
    }
    return row;
}

GtkWidget* button_row(app& a, std::initializer_list<GtkWidget*> buttons,
                      const char* close_mnemonic) {
    GtkWidget* row = tk::end_button_box(6);
    for (GtkWidget* button : buttons) gtk_container_add(GTK_CONTAINER(row), button);
    gtk_container_add(GTK_CONTAINER(row),
                      app_button(a, close_mnemonic, G_CALLBACK(on_close_clicked)));
    return row;
}

GtkWidget* page_box(app& a, GtkWidget* area, GtkWidget* side, GtkWidget* buttons) {
    GtkWidget* box = tk::vbox(6);
    gtk_container_set_border_width(GTK_CONTAINER(box), 6);
    GtkWidget* middle = tk::hbox(10);
    gtk_box_pack_start(GTK_BOX(middle), area, TRUE, TRUE, 0);
    // The side scrolls where the window is too small for it (a large zoom
    // on a small screen), so that the buttons below stay in the window.
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    tk::add_scrolled(scrolled, side);
    // Tab to a control out of sight scrolls it in.
    gtk_container_set_focus_vadjustment(
        GTK_CONTAINER(side), gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled)));
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(gtk_bin_get_child(GTK_BIN(scrolled))),
                                 GTK_SHADOW_NONE);
    g_object_set_data(G_OBJECT(area), side_key, scrolled);
    gtk_box_pack_start(GTK_BOX(middle), scrolled, FALSE, FALSE, 0);
    gtk_size_group_add_widget(a.companion.sides, scrolled);
    gtk_box_pack_start(GTK_BOX(box), middle, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), buttons, FALSE, FALSE, 0);
    return box;
}

picture_size shared_map_room(const app& a) {
    picture_size room{0, 0};
    for (const page_parts* p : pages) {
        const picture_size own = p->map_room(a);
        room = {std::max(room.width, own.width), std::max(room.height, own.height)};
    }
    return room;
}

picture_size room_for(const std::vector<map_picture>& pictures) {
    picture_size room{0, 0};
    for (const map_picture& picture : pictures) {
        const picture_size size = measure_picture(picture);
        room = {std::max(room.width, size.width), std::max(room.height, size.height)};
    }
    return room;
}

picture_fit fit_in(GtkWidget* area, picture_size size, picture_size room) {
    room = {std::max(room.width, size.width), std::max(room.height, size.height)};
    const GtkAllocation at = tk::allocation_of(area);
    const double scale = std::min(at.width / room.width, at.height / room.height);
    return {scale, (at.width - room.width * scale) / 2, (at.height - room.height * scale) / 2};
}

picture_fit fit_in(GtkWidget* area, const map_picture& picture, picture_size room) {
    return fit_in(area, measure_picture(picture), room);
}

void draw_fitted(GtkWidget* area, cairo_t* cr, const map_picture& picture, picture_size room) {
    draw_fitted(area, cr, measure_picture(picture), room,
                [&](surface& on) { draw_picture(on, picture); });
}

void draw_fitted(GtkWidget* area, cairo_t* cr, picture_size size, picture_size room,
                 const std::function<void(surface&)>& draw) {
    const picture_fit fit = fit_in(area, size, room);
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    {
        cairo_surface on(cr);
        on.transform(fit.x, fit.y, fit.scale);
        draw(on);
    }
    cairo_restore(cr);
    if (tk::has_focus(area)) tk::paint_focus(area, cr);
}

namespace {

// A selection copied from a label leaves behind the invisible break points
// that let the label wrap between terms.
void on_label_copy_clipboard(GtkLabel* label, gpointer) {
    gint start, end;
    if (!gtk_label_get_selection_bounds(label, &start, &end)) return;
    const gchar* text = gtk_label_get_text(label);
    const gchar* from = g_utf8_offset_to_pointer(text, start);
    const gchar* to = g_utf8_offset_to_pointer(text, end);
    const std::string copied =
        without_breaks(std::string_view(from, static_cast<std::size_t>(to - from)));
    gtk_clipboard_set_text(gtk_widget_get_clipboard(GTK_WIDGET(label), GDK_SELECTION_CLIPBOARD),
                           copied.c_str(), -1);
    g_signal_stop_emission_by_name(label, "copy-clipboard");
}

} // namespace

void show_one_of(GtkWidget* label, const std::vector<std::string>& texts, std::size_t shown) {
    gint width;
    gtk_widget_get_size_request(label, &width, nullptr);
    // The texts are measured once for each width and zoom: going from one
    // to the next (Steps' Next) then changes the label once, and a screen
    // reader hears one change, not one for each text measured.
    std::string measured =
        std::to_string(width) + ' ' +
        std::to_string(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(label), wrap_zoom_key)));
    for (const std::string& text : texts) measured += '\n' + text;
    constexpr const char* measured_key = "tessary-measured";
    const auto* before =
        static_cast<const std::string*>(g_object_get_data(G_OBJECT(label), measured_key));
    if (before == nullptr || *before != measured) {
        gtk_widget_set_size_request(label, width, -1);
        gint height = 0;
        for (const std::string& text : texts) {
            gtk_label_set_text(GTK_LABEL(label), text.c_str());
            height = std::max(height, tk::wanted_size(label).height);
        }
        gtk_widget_set_size_request(label, width, height);
        g_object_set_data_full(G_OBJECT(label), measured_key, new std::string(measured),
                               [](gpointer kept) { delete static_cast<std::string*>(kept); });
    }
    const std::string text = shown < texts.size() ? texts[shown] : "";
    gtk_label_set_text(GTK_LABEL(label), text.c_str());
    // A reader hears the words, without the invisible breaks between terms,
    // and the terms in words.
    atk_object_set_name(gtk_widget_get_accessible(label), without_breaks(text).c_str());
    describe_terms(label, text);
}

void describe_terms(GtkWidget* widget, std::string_view text) {
    const std::string spoken = spoken_text(text);
    atk_object_set_description(gtk_widget_get_accessible(widget),
                               spoken == without_breaks(text) ? "" : spoken.c_str());
}

GtkWidget* wrapped_label(int width) {
    GtkWidget* label = gtk_label_new("");
    g_signal_connect(label, "copy-clipboard", G_CALLBACK(on_label_copy_clipboard), nullptr);
    tk::wrap_at(label, width);
    g_object_set_data(G_OBJECT(label), wrap_width_key, GINT_TO_POINTER(width));
    gtk_label_set_selectable(GTK_LABEL(label), TRUE);
    tk::align_left(label);
    return label;
}

} // namespace tessary
