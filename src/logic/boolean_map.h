// What a map is: a Boolean function of A, B, C and D with don't-cares, on
// the 4-by-4 map whose geometry is map_shape.h's shape of four variables.
//
// Everything else in Tessary (parsers, engines, window, tests) speaks of maps
// through this header. A minterm is numbered 8A + 4B + 2C + D; a set of
// minterms is a mask with bit m for minterm m.
#pragma once

#include "logic/map_shape.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessary {

inline constexpr int map_side = 4;
inline constexpr int cell_count = map_side * map_side;
inline constexpr int variable_count = 4;

// A set of minterms: bit m for minterm m, room for the 64 cells of six
// variables.
using minterm_set = std::uint64_t;
inline constexpr int most_cells = 1 << most_variables;

// Every minterm of a map of `vars` variables.
constexpr minterm_set minterms_of_size(int vars) {
    return vars >= 6 ? ~minterm_set{0} : (minterm_set{1} << (1 << vars)) - 1;
}
inline constexpr minterm_set all_minterms = minterms_of_size(variable_count);

// A map as a value: its size, and its 1-cells and don't-cares. A minterm of
// its size in neither set is a 0-cell; the two sets never overlap, and hold
// no minterm beyond the size.
struct boolean_map {
    minterm_set ones = 0;
    minterm_set dont_cares = 0;
    int vars = variable_count;

    constexpr int cells() const { return 1 << vars; }
    constexpr minterm_set zeros() const { return ~(ones | dont_cares) & minterms_of_size(vars); }
    friend constexpr bool operator==(const boolean_map&, const boolean_map&) = default;
};

// The map's geometry, the four-variable shape of map_shape.h. Rows stand
// for C,D and columns for A,B, both in Gray-code order (00, 01, 11, 10), so
// the map closes into a torus: the columns read A'B', A'B, AB, AB' and the
// rows C'D', C'D, CD, CD'.
inline constexpr map_shape four_variables = shape_of(variable_count);
static_assert(four_variables.rows() == map_side && four_variables.columns() == map_side);

constexpr int minterm_at(int row, int col) {
    return minterm_in(four_variables, row, col);
}

struct cell_place {
    int row;
    int col;
};

constexpr cell_place place_of(int minterm) {
    const grid_place p = place_in(four_variables, minterm);
    return {p.row, p.col};
}

// How a drawing lays the map out: C and D down the side and A and B along
// the top, as the window does; or A and B down the side and C and D along
// the top, as many textbooks draw it, the same grid turned about its
// diagonal. Either way a cell keeps its minterm.
enum class map_layout { cd_rows, ab_rows };

constexpr cell_place place_of(int minterm, map_layout layout) {
    const cell_place p = place_of(minterm);
    return layout == map_layout::ab_rows ? cell_place{p.col, p.row} : p;
}

constexpr int minterm_at(int row, int col, map_layout layout) {
    return layout == map_layout::ab_rows ? minterm_at(col, row) : minterm_at(row, col);
}

constexpr minterm_set minterm_bit(int minterm) {
    return minterm_set{1} << minterm;
}

// The value of variable v (0 for A) in a minterm of `vars` variables.
constexpr bool variable_value(int minterm, int variable, int vars = variable_count) {
    return ((minterm >> (vars - 1 - variable)) & 1) != 0;
}

// The sixteen cells as the window lays them out, row by row from row C'D',
// each '0', '1' or 'X'.
using cell_values = std::array<char, cell_count>;

// A cell that is neither '1' nor 'X' (x too) is a 0-cell.
boolean_map map_from_cells(const cell_values& cells);
cell_values cells_of(const boolean_map& map);

// '0', '1' or 'X' for a minterm.
char value_at(const boolean_map& map, int minterm);

// The cells of a map of any size as its whole grid (map_shape.h) holds
// them, row by row, each '0', '1' or 'X'; and the map of such cells, of
// `vars` variables (a cell neither '1' nor 'X', x too, is a 0-cell).
std::string grid_cells(const boolean_map& map);
boolean_map map_from_grid(std::string_view cells, int vars);

// The map as tessary-key reads it, the rows of its whole grid (map_shape.h)
// separated by '/': "0110/0110/0000/0000" on four variables, "0111/1111" on
// three.
std::string map_text(const boolean_map& map);

// True when the function `f` (the minterms where it is 1) is 1 on every
// 1-cell and 0 on every 0-cell.
constexpr bool agrees(const boolean_map& map, minterm_set f) {
    return (map.ones & ~f) == 0 && (map.zeros() & f) == 0;
}

// The lowest minterm, not a don't-care, where `f` and the map differ; -1 when
// they agree.
int first_difference(const boolean_map& map, minterm_set f);

} // namespace tessary
