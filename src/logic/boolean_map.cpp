// Maps as cells and as text (see boolean_map.h).
#include "logic/boolean_map.h"

#include <bit>

namespace tessary {

boolean_map map_from_cells(const cell_values& cells) {
    boolean_map map;
    for (int row = 0; row < map_side; ++row) {
        for (int col = 0; col < map_side; ++col) {
            // cells is row-major over the 4-by-4 grid, and minterm_at turns each place into its
            // minterm, so the array follows the window's layout, not minterm order.
            const char cell = cells[static_cast<std::size_t>(map_side * row + col)];
            const minterm_set bit = minterm_bit(minterm_at(row, col));
            if (cell == '1') map.ones |= bit;
            // Any other character leaves the cell a 0.
            if (cell == 'X' || cell == 'x') map.dont_cares |= bit;
        }
    }
    return map;
}

char value_at(const boolean_map& map, int minterm) {
    const minterm_set bit = minterm_bit(minterm);
    // A minterm in ones reads '1' even if it is also in dont_cares.
    return (map.ones & bit) != 0 ? '1' : (map.dont_cares & bit) != 0 ? 'X' : '0';
}

cell_values cells_of(const boolean_map& map) {
    cell_values cells;
    for (int row = 0; row < map_side; ++row) {
        for (int col = 0; col < map_side; ++col)
            cells[static_cast<std::size_t>(map_side * row + col)] =
                value_at(map, minterm_at(row, col));
    }
    return cells;
}

std::string grid_cells(const boolean_map& map) {
    const map_shape shape = shape_of(map.vars);
    std::string cells;
    for (int row = 0; row < shape.rows(); ++row)
        for (int col = 0; col < shape.columns(); ++col)
            cells += value_at(map, minterm_in(shape, row, col));
    return cells;
}

boolean_map map_from_grid(std::string_view cells, int vars) {
    const map_shape shape = shape_of(vars);
    boolean_map map;
    map.vars = vars;
    // Stops at the shorter of the grid and the text, so cells the text lacks stay 0; vars is set
    // even when the text is empty.
    for (int place = 0; place < shape.cells() && place < static_cast<int>(cells.size()); ++place) {
        const char cell = cells[static_cast<std::size_t>(place)];
        const minterm_set bit =
            minterm_bit(minterm_in(shape, place / shape.columns(), place % shape.columns()));
        if (cell == '1') map.ones |= bit;
        if (cell == 'X' || cell == 'x') map.dont_cares |= bit;
    }
    return map;
}

std::string map_text(const boolean_map& map) {
    const map_shape shape = shape_of(map.vars);
    std::string text;
    for (int row = 0; row < shape.rows(); ++row) {
        if (row > 0) text += '/';
        for (int col = 0; col < shape.columns(); ++col)
            text += value_at(map, minterm_in(shape, row, col));
    }
    return text;
}

int first_difference(const boolean_map& map, minterm_set f) {
    // differ holds the 1-cells f leaves 0 and the 0-cells f makes 1; don't-cares never count.
    // Example: ones {3} and f {3,5}, with 5 a 0-cell, give 5.
    const minterm_set differ = (map.ones & ~f) | (map.zeros() & f);
    return differ == 0 ? -1 : std::countr_zero(differ);
}

} // namespace tessary
