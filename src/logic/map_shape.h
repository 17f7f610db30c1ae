// The shape of a map of 2 to 6 variables: where each minterm sits, what the
// rows and columns are called, and which cells are neighbours. The one
// place that knows it for every size; the four-variable map of
// boolean_map.h is its shape_of(4).
//
// A minterm weighs the first variable most (8A+4B+2C+D on four). Its bits
// split, from the most significant, into those that pick a sub-map (none
// up to four variables; A on five; A and B on six), those across the top of
// the sub-map and those down its side, each group in reflected (Gray) order:
//   2: columns A', A; rows B', B.
//   3: columns A'B', A'B, AB, AB'; rows C', C.
//   4: columns A'B', A'B, AB, AB'; rows C'D', C'D, CD, CD'.
//   5: two maps side by side, A' on the left and A on the right; in each,
//      columns B'C', B'C, BC, BC' and rows D'E', D'E, DE, DE'.
//   6: four maps, A'B' top left, A'B top right, AB' bottom left and AB
//      bottom right; in each, columns C'D', ... and rows E'F', ....
// The whole grid is read row by row across the sub-maps side by side, the
// top band first: that is the order of the map notation's cells.
#pragma once

#include <string>

namespace tessary {

inline constexpr int fewest_variables = 2;
inline constexpr int most_variables = 6;

struct map_shape {
    int vars;      // 2 to 6
    int map_vars;  // the variables that pick a sub-map: 0, 1 (A) or 2 (A, B)
    int top_vars;  // across the top of each sub-map
    int side_vars; // down its side
    int maps_down; // sub-maps in a column of the grid
    int maps_across;

    constexpr int cells() const { return 1 << vars; }
    constexpr int sub_columns() const { return 1 << top_vars; }
    constexpr int sub_rows() const { return 1 << side_vars; }
    constexpr int columns() const { return maps_across * sub_columns(); }
    constexpr int rows() const { return maps_down * sub_rows(); }
    friend constexpr bool operator==(const map_shape&, const map_shape&) = default;
};

constexpr bool valid_variable_count(int vars) {
    return vars >= fewest_variables && vars <= most_variables;
}

// The shape of a map of `vars` variables (2 to 6).
constexpr map_shape shape_of(int vars) {
    const int map_vars = vars > 4 ? vars - 4 : 0;
    const int inside = vars - map_vars;
    const int top = (inside + 1) / 2;
    return {vars, map_vars, top, inside - top, map_vars == 2 ? 2 : 1, map_vars >= 1 ? 2 : 1};
}

// Reflected order: the place of value v among 2^bits values, and the value
// at a place; for one or two bits (0 1, or 0 1 3 2) each is its own inverse.
constexpr int gray_place(int value) {
    return value ^ (value >> 1);
}

struct grid_place {
    int row;
    int col;
    friend constexpr bool operator==(const grid_place&, const grid_place&) = default;
};

// Where a minterm sits on the whole grid.
constexpr grid_place place_in(const map_shape& s, int minterm) {
    const int side = minterm & ((1 << s.side_vars) - 1);
    const int top = (minterm >> s.side_vars) & ((1 << s.top_vars) - 1);
    const int map = minterm >> (s.side_vars + s.top_vars);
    const int map_row = s.maps_down == 2 ? map >> 1 : 0;
    const int map_col = s.maps_down == 2 ? map & 1 : map;
    return {map_row * s.sub_rows() + gray_place(side), map_col * s.sub_columns() + gray_place(top)};
}

// The minterm of the cell at a place of the whole grid.
constexpr int minterm_in(const map_shape& s, int row, int col) {
    const int map_row = row / s.sub_rows(), map_col = col / s.sub_columns();
    const int map = s.maps_down == 2 ? map_row << 1 | map_col : map_col;
    const int top = gray_place(col % s.sub_columns());
    const int side = gray_place(row % s.sub_rows());
    return (map << (s.top_vars + s.side_vars)) | (top << s.side_vars) | side;
}

// The bit of variable v (0 for A) in a minterm of the shape's size.
constexpr int variable_weight(const map_shape& s, int variable) {
    return 1 << (s.vars - 1 - variable);
}

// Whether two cells are neighbours: their minterms differ in one variable,
// whichever sub-maps they are in.
constexpr bool neighbours(int a, int b) {
    const int differ = a ^ b;
    return differ != 0 && (differ & (differ - 1)) == 0;
}

// The literals of `count` variables from `first` (0 for A) at `value`, its
// highest bit the first variable's: "A'B" for A=0, B=1.
std::string literals_text(int first, int count, int value);

// The headings of a sub-map: its k-th column, its k-th row, and the title
// of sub-map (map_row, map_col), empty where the map is one.
std::string column_heading(const map_shape& s, int k);
std::string row_heading(const map_shape& s, int k);
std::string sub_map_title(const map_shape& s, int map_row, int map_col);

} // namespace tessary
