// The main window: the map of cell buttons with its headers (4 by 4 on four
// variables; on five and six, each sub-map with its title and headers), the
// Show and Reset buttons, and the two read-only key fields. A click only
// cycles a cell's value (kept in the app, shown on its button); Show hands
// the values to the minimiser.
#include "window.h"

#include "key_fields.h"
#include "logic/boolean_map.h"
#include "render/geometry.h"
#include "tessary_config.h"

#include <string>
#include <vector>

namespace tessary {

namespace {

constexpr int cell_size = 27; // pixels, square

// Children of the outer table, one a row.
void attach_row(GtkWidget* table, GtkWidget* child, guint row) {
    tk::attach(table, child, 0, 1, row, row + 1);
}

void attach_row_natural(GtkWidget* table, GtkWidget* child, guint row, guint xpad, guint ypad) {
    tk::attach(table, child, 0, 1, row, row + 1, tk::natural, tk::natural, xpad, ypad);
}

// The corner and the headers do nothing: Tab passes them by, and a screen
// reader hears headings, named without the line breaks and spaces that
// place their words on screen.
GtkWidget* as_heading(GtkWidget* button, const std::string& name) {
    tk::set_can_focus(button, false);
    AtkObject* heading = gtk_widget_get_accessible(button);
    atk_object_set_role(heading, ATK_ROLE_HEADING);
    atk_object_set_name(heading, name.c_str());
    return button;
}

GtkWidget* header_button(const char* label, const std::string& name) {
    GtkWidget* button = gtk_button_new_with_label(label);
    gtk_button_set_relief(GTK_BUTTON(button), GTK_RELIEF_HALF);
    return as_heading(button, name);
}

// "AB across, CD down": the letters of the columns' and the rows' headings.
std::string corner_name(const map_shape& s) {
    const drawn_grid grid = grid_of(s.vars);
    // Translators: the map's corner, for a screen reader: the letters of the
    // columns' headings, then of the rows', as "AB across, CD down".
    gchar* name = g_strdup_printf(_("%s across, %s down"), grid.top_letters().c_str(),
                                  grid.side_letters().c_str());
    std::string kept = name;
    g_free(name);
    return kept;
}

GtkWidget* corner_button(const app& a, const map_shape& s) {
    gchar* path = g_build_filename(a.pixmap_dir.c_str(), "rc.png", nullptr);
    GtkWidget* image = gtk_image_new_from_file(path);
    g_free(path);
    GtkWidget* button = gtk_button_new();
    gtk_container_add(GTK_CONTAINER(button), image);
    return as_heading(button, corner_name(s));
}

// "Columns A'B', A'B, AB, AB'" and "Rows C'D', C'D, CD, CD'".
std::string headings_name(const char* format, const std::vector<std::string>& headings) {
    std::string list;
    for (const std::string& h : headings) list += (list.empty() ? "" : ", ") + h;
    gchar* name = g_strdup_printf(format, list.c_str());
    std::string kept = name;
    g_free(name);
    return kept;
}

std::string columns_name(const map_shape& s) {
    std::vector<std::string> headings;
    for (int k = 0; k < s.sub_columns(); ++k) headings.push_back(column_heading(s, k));
    // Translators: %s lists the headings of the map's columns, as A'B', A'B.
    return headings_name(_("Columns %s"), headings);
}

std::string rows_name(const map_shape& s) {
    std::vector<std::string> headings;
    for (int k = 0; k < s.sub_rows(); ++k) headings.push_back(row_heading(s, k));
    // Translators: %s lists the headings of the map's rows, as C'D', C'D.
    return headings_name(_("Rows %s"), headings);
}

// Where the parts of the map table go: each sub-map is a block of a column
// of row headers and a row of column headers (under its title, on five and
// six variables) round its cells; blocks side by side and two by two, with
// a gap between them.
struct table_plan {
    map_shape shape;
    int title_rows; // 1 above each block where there are sub-maps
    constexpr int block_columns() const { return 1 + shape.sub_columns(); }
    constexpr int block_rows() const { return title_rows + 1 + shape.sub_rows(); }
    // The table's place of a cell of the whole grid.
    guint cell_left(int col) const {
        return static_cast<guint>(col / shape.sub_columns() * block_columns() + 1 +
                                  col % shape.sub_columns());
    }
    guint cell_top(int row) const {
        return static_cast<guint>(row / shape.sub_rows() * block_rows() + title_rows + 1 +
                                  row % shape.sub_rows());
    }
};

constexpr table_plan plan_of(int vars) {
    const map_shape s = shape_of(vars);
    return {s, s.map_vars > 0 ? 1 : 0};
}

// The cell of row `row` and column `col` of the whole grid; its tooltip is
// its minterm number (and, beside the four-variable map, its term).
void add_cell_button(app& a, const table_plan& plan, int row, int col) {
    GtkWidget* button = gtk_button_new_with_label("0");
    a.main.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = button;
    g_signal_connect(button, "clicked", G_CALLBACK(on_cell_clicked), &a);
    const guint left = plan.cell_left(col), top = plan.cell_top(row);
    tk::attach(a.main.map_table, button, left, left + 1, top, top + 1);
    const int m = minterm_in(plan.shape, row, col);
    std::string tooltip = std::to_string(m);
    if (a.vars != variable_count) tooltip += ": " + minterm_text(m, a.vars);
    tk::set_tip(a.main.tooltips, button, tooltip.c_str());
    // The name stays the label ("0", "1", "X"); the description places it.
    atk_object_set_description(gtk_widget_get_accessible(button),
                               cell_description(m, a.vars).c_str());
    gtk_widget_set_size_request(button, cell_size, cell_size);
}

// The headings of a sub-map's columns on one line and of its rows one
// under another, spaced to stand over and beside cells of 27 pixels, as
// "A'B'  A'B  AB   AB'" and "C'D'\n\nC'D\n\nCD\n\nCD'" on four variables.
std::string column_headings(const map_shape& s) {
    std::string text;
    for (int k = 0; k < s.sub_columns(); ++k) {
        const std::string heading = column_heading(s, k);
        if (k > 0) text += heading.size() <= 2 && s.top_vars == 2 ? "   " : "  ";
        if (k > 0 && s.top_vars == 1) text += "   ";
        text += heading;
    }
    return text;
}

std::string row_headings(const map_shape& s) {
    std::string text;
    for (int k = 0; k < s.sub_rows(); ++k) {
        if (k > 0) text += "\n\n";
        text += row_heading(s, k);
    }
    return text;
}

// The corner of a map of other than four variables: the letters along the
// top over those down the side, as the pictures name them.
GtkWidget* letters_corner(const map_shape& s) {
    const drawn_grid grid = grid_of(s.vars);
    return header_button(("  " + grid.top_letters() + "\n" + grid.side_letters() + "  ").c_str(),
                         corner_name(s));
}

GtkWidget* key_field() {
    GtkWidget* entry = gtk_entry_new();
    tk::set_read_only(entry);
    gtk_entry_set_width_chars(GTK_ENTRY(entry), 36);
    return entry;
}

void attach_key_child(GtkWidget* table, GtkWidget* child, guint col, guint top, guint bottom) {
    tk::attach(table, child, col, col + 1, top, bottom, tk::natural, tk::natural);
}

void display_key(const app& a, const key_fields& key) {
    if (key.second_shown) {
        gtk_widget_show(a.main.key_more);
        gtk_entry_set_text(GTK_ENTRY(a.main.key_more), key.second.c_str());
        describe_terms(a.main.key_more, key.second);
    } else {
        gtk_widget_hide(a.main.key_more);
    }
    gtk_entry_set_text(GTK_ENTRY(a.main.key), key.first.c_str());
    describe_terms(a.main.key, key.first);
}

} // namespace

void build_main_window(app& a) {
    a.main.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    g_object_set(a.main.window, "window-position", GTK_WIN_POS_CENTER, "title", "Tessary", nullptr);
    gtk_window_set_resizable(GTK_WINDOW(a.main.window), FALSE);
    a.main.tooltips = tk::new_tips();
    GtkWidget* outer = tk::table(6, 1);
    gtk_container_add(GTK_CONTAINER(a.main.window), outer);

    attach_row(outer, build_menu_bar(a), 0);
    attach_row(outer, tk::hseparator(), 1);
    a.main.map_holder = tk::hbox(0);
    gtk_container_add(GTK_CONTAINER(a.main.map_holder), build_map_table(a));
    attach_row_natural(outer, a.main.map_holder, 2, 10, 10);
    attach_row_natural(outer, build_button_box(a), 3, 0, 1);
    attach_row(outer, tk::hseparator(), 4);
    attach_row_natural(outer, build_key_table(a), 5, 5, 7);

    gtk_widget_show_all(a.main.window);
    gtk_widget_hide(a.main.key_more);
    gtk_widget_hide(a.main.key_note);
    gchar* icon = g_build_filename(a.pixmap_dir.c_str(), "kmap.png", nullptr);
    // A missing icon leaves the window without one. The error is taken and
    // dropped: without an error location GTK would print a warning.
    GError* error = nullptr;
    if (!gtk_window_set_icon_from_file(GTK_WINDOW(a.main.window), icon, &error))
        g_clear_error(&error);
    g_free(icon);
    g_signal_connect(a.main.window, "delete-event", G_CALLBACK(on_delete_event), nullptr);
    g_signal_connect(a.main.window, "destroy", G_CALLBACK(on_quit), nullptr);
}

// A table lists its children last attached first, and a screen reader
// takes them in that order: the cells are attached from the last, then the
// headers, the corners and the titles, so that it reads each sub-map's
// title, corner and headers and then the cells row by row as drawn. Tab
// takes the cells in the same order.
GtkWidget* build_map_table(app& a) {
    const table_plan plan = plan_of(a.vars);
    const map_shape& s = plan.shape;
    a.main.map_table = tk::table(static_cast<guint>(s.maps_down * plan.block_rows()),
                                 static_cast<guint>(s.maps_across * plan.block_columns()));
    tk::make_compact(a.main.map_table);
    a.main.cells.assign(static_cast<std::size_t>(s.rows()),
                        std::vector<GtkWidget*>(static_cast<std::size_t>(s.columns())));
    for (int row = s.rows() - 1; row >= 0; --row)
        for (int col = s.columns() - 1; col >= 0; --col) add_cell_button(a, plan, row, col);
    GtkWidget* table = a.main.map_table;
    for (int map = s.maps_down * s.maps_across - 1; map >= 0; --map) {
        const int map_row = map / s.maps_across, map_col = map % s.maps_across;
        const guint left = plan.cell_left(map_col * s.sub_columns()) - 1;
        const guint top = plan.cell_top(map_row * s.sub_rows()) - 1;
        const auto across = static_cast<guint>(s.sub_columns()),
                   down = static_cast<guint>(s.sub_rows());
        const bool four = a.vars == variable_count;
        tk::attach(table,
                   header_button(four ? "C'D'\n\nC'D\n\nCD\n\nCD'" : row_headings(s).c_str(),
                                 rows_name(s)),
                   left, left + 1, top + 1, top + 1 + down);
        tk::attach(table,
                   header_button(four ? "A'B'  A'B  AB   AB'" : column_headings(s).c_str(),
                                 columns_name(s)),
                   left + 1, left + 1 + across, top, top + 1);
        tk::attach(table, four ? corner_button(a, s) : letters_corner(s), left, left + 1, top,
                   top + 1);
        if (plan.title_rows == 0) continue;
        GtkWidget* title = gtk_label_new(nullptr);
        gchar* markup =
            g_markup_printf_escaped("<b>%s</b>", sub_map_title(s, map_row, map_col).c_str());
        gtk_label_set_markup(GTK_LABEL(title), markup);
        g_free(markup);
        tk::attach(table, title, left + 1, left + 1 + across, top - 1, top, tk::fill, tk::natural,
                   0, 2);
        // A gap after each block but the last of its row and column.
        if (map_col + 1 < s.maps_across) tk::set_gap_after_column(table, left + across, 14);
        if (map_row + 1 < s.maps_down) tk::set_gap_after_row(table, top + down, 10);
    }
    GList* chain = nullptr;
    for (int row = s.rows() - 1; row >= 0; --row)
        for (int col = s.columns() - 1; col >= 0; --col)
            chain = g_list_prepend(
                chain, a.main.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
    tk::set_focus_order(a.main.map_table, chain);
    g_list_free(chain);
    return a.main.map_table;
}

void resize_map(app& a, int vars) {
    a.vars = vars;
    a.cells = grid_cells(boolean_map{0, 0, vars});
    gtk_widget_destroy(a.main.map_table);
    gtk_container_add(GTK_CONTAINER(a.main.map_holder), build_map_table(a));
    gtk_widget_show_all(a.main.map_table);
    GtkWidget* item = a.main.variables[vars - fewest_variables];
    if (item != nullptr && !gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)))
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), TRUE);
}

void on_view_variables(gpointer data, guint vars, GtkWidget* item) {
    app& a = app_of(data);
    if (!gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)) ||
        static_cast<int>(vars) == a.vars)
        return;
    resize_map(a, static_cast<int>(vars));
    show_map(a, boolean_map{0, 0, a.vars}, false);
}

namespace {

// Assistive technology hears a button by its label without the padding
// spaces the label keeps on screen: "Show", not "   Show   ".
void name_without_padding(GtkWidget* button) {
    gchar* name = g_strstrip(g_strdup(gtk_button_get_label(GTK_BUTTON(button))));
    atk_object_set_name(gtk_widget_get_accessible(button), name);
    g_free(name);
}

} // namespace

GtkWidget* build_button_box(app& a) {
    GtkWidget* box = tk::hbox(2);
    // Translators: the button that shows the answer; keep the three spaces on
    // either side.
    GtkWidget* show = gtk_button_new_with_label(_("   Show   "));
    tk::set_tip(a.main.tooltips, show, _("Display the output key"));
    // Translators: the button that clears the map; keep the three spaces on either side.
    GtkWidget* reset = gtk_button_new_with_label(_("   Reset   "));
    tk::set_tip(a.main.tooltips, reset, _("Reset all kmap cells"));
    name_without_padding(show);
    name_without_padding(reset);
    gtk_box_pack_start(GTK_BOX(box), show, FALSE, FALSE, 0);
    gtk_box_pack_end(GTK_BOX(box), reset, FALSE, FALSE, 0);
    g_signal_connect(show, "clicked", G_CALLBACK(on_show_clicked), &a);
    g_signal_connect(reset, "clicked", G_CALLBACK(on_reset_clicked), &a);
    return box;
}

namespace {

// A screen reader names both fields by the label before them.
void name_by(GtkWidget* label, GtkWidget* field) {
    std::string name = gtk_label_get_text(GTK_LABEL(label));
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    AtkObject* text = gtk_widget_get_accessible(label);
    AtkObject* entry = gtk_widget_get_accessible(field);
    atk_object_set_name(entry, name.c_str());
    atk_object_add_relationship(entry, ATK_RELATION_LABELLED_BY, text);
    atk_object_add_relationship(text, ATK_RELATION_LABEL_FOR, entry);
}

} // namespace

GtkWidget* build_key_table(app& a) {
    GtkWidget* table = tk::table(3, 2);
    GtkWidget* label = gtk_label_new(C_("answer", "KEY :"));
    attach_key_child(table, label, 0, 0, 2);
    a.main.key = key_field();
    attach_key_child(table, a.main.key, 1, 0, 1);
    a.main.key_more = key_field();
    attach_key_child(table, a.main.key_more, 1, 1, 2);
    name_by(label, a.main.key);
    name_by(label, a.main.key_more);
    // Wrapped within the key field's width: a long translation keeps the
    // window as wide as it is.
    a.main.key_note = gtk_label_new(nullptr);
    tk::align_left(a.main.key_note);
    tk::wrap_at(a.main.key_note, tk::wanted_size(a.main.key).width);
    tk::attach(table, a.main.key_note, 1, 2, 2, 3, tk::fill, tk::natural, 0, 2);
    return table;
}

namespace {

// The button of a place of the grid, by row * columns + col.
GtkWidget* cell_button(const app& a, int cell) {
    const auto columns = static_cast<int>(a.main.cells.front().size());
    return a.main
        .cells[static_cast<std::size_t>(cell / columns)][static_cast<std::size_t>(cell % columns)];
}

// The place of a cell's button; -1 for another widget.
int cell_of(const app& a, const GtkWidget* button) {
    for (int cell = 0; cell < static_cast<int>(a.cells.size()); ++cell)
        if (cell_button(a, cell) == button) return cell;
    return -1;
}

// Writes the cell's value on its button.
void label_cell(const app& a, int cell) {
    const char value[2] = {a.cells[static_cast<std::size_t>(cell)], '\0'};
    gtk_button_set_label(GTK_BUTTON(cell_button(a, cell)), value);
}

} // namespace

void on_cell_clicked(GtkButton* button, gpointer data) {
    static constexpr char cycle[][2] = {{'0', '1'}, {'1', 'X'}, {'X', '0'}};
    app& a = app_of(data);
    const int cell = cell_of(a, GTK_WIDGET(button));
    if (cell < 0) return;
    char& value = a.cells[static_cast<std::size_t>(cell)];
    for (const auto& step : cycle) {
        if (g_ascii_toupper(value) == step[0]) {
            value = step[1];
            label_cell(a, cell);
            return;
        }
    }
}

void on_show_clicked(GtkButton*, gpointer data) {
    app& a = app_of(data);
    show_map(a, map_from_grid(a.cells, a.vars));
}

void on_reset_clicked(GtkButton*, gpointer data) {
    app& a = app_of(data);
    show_map(a, boolean_map{0, 0, a.vars}, false);
}

void show_map(app& a, const boolean_map& map, bool with_key) {
    shown_state& shown = a.shown;
    shown.map = map;
    shown.with_key = with_key;
    for (std::size_t i = 0; i < shown.forms.size(); ++i) {
        shown.pictures[i] = picture_of(map, shown.forms[i]);
        shown.pictures[i].numbers = shown.numbers;
        shown.hazards[i] = answer_hazards(map, shown.forms[i]);
        shown.notes[i] = form_note(map, shown.forms[i]);
    }
    if (map.vars != a.vars) resize_map(a, map.vars);
    a.cells = grid_cells(map);
    for (int cell = 0; cell < static_cast<int>(a.cells.size()); ++cell) label_cell(a, cell);
    display_key(a, split_key(with_key ? answer_text(map, answer_form::shown) : ""));
    // Beside a map of other than four variables, the window says that its
    // answer is a minimum, not the greedy procedure's.
    if (with_key && map.vars != variable_count) {
        gtk_label_set_text(GTK_LABEL(a.main.key_note),
                           _("A minimal sum: the greedy procedure is the four-variable map's"));
        gtk_widget_show(a.main.key_note);
    } else {
        gtk_widget_hide(a.main.key_note);
    }
    keep_main_in_work_area(a);
    update_companion(a);
}

void on_view_numbers(gpointer data, guint, GtkWidget* item) {
    app& a = app_of(data);
    a.shown.numbers = gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item));
    for (map_picture& picture : a.shown.pictures) picture.numbers = a.shown.numbers;
    if (a.companion.open()) gtk_widget_queue_draw(a.companion.notebook);
}

gboolean on_delete_event(GtkWidget*, GdkEvent*, gpointer) {
    return FALSE;
}

void on_quit() {
    gtk_main_quit();
}

} // namespace tessary
