// A cube's pieces on the wrapped grid (see geometry.h).
#include "render/geometry.h"

namespace tessary {

namespace {

// A run of rows (or columns) of a sub-map and whether it is open before and
// after.
struct span {
    int first, count;
    bool open_before, open_after;
};

// The runs of lines of a sub-map that hold a cell of the group: `in[i]` for
// each of its `n` lines. A sub-map's first and last lines are neighbours
// across its edge when it has four.
std::vector<span> spans_of(const bool* in, int n) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += in[i] ? 1 : 0;
    if (count == n) return {{0, n, false, false}};
    if (n == 4 && count == 2 && in[0] && in[n - 1])
        return {{0, 1, true, false}, {n - 1, 1, false, true}};
    for (int i = 0; i < n; ++i)
        if (in[i]) return {{i, count, false, false}};
    return {};
}

std::string letters(int first, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += static_cast<char>('A' + first + k);
    return text;
}

} // namespace

std::string drawn_grid::column_heading(int k) const {
    return turned ? tessary::row_heading(shape, k) : tessary::column_heading(shape, k);
}

std::string drawn_grid::row_heading(int k) const {
    return turned ? tessary::column_heading(shape, k) : tessary::row_heading(shape, k);
}

std::string drawn_grid::top_letters() const {
    return turned ? letters(shape.map_vars + shape.top_vars, shape.side_vars)
                  : letters(shape.map_vars, shape.top_vars);
}

std::string drawn_grid::side_letters() const {
    return turned ? letters(shape.map_vars, shape.top_vars)
                  : letters(shape.map_vars + shape.top_vars, shape.side_vars);
}

drawn_grid grid_of(int vars, map_layout layout) {
    const map_shape shape = shape_of(vars);
    return {shape, layout == map_layout::ab_rows && shape.map_vars == 0};
}

std::vector<grid_piece> pieces_of(cube c, const drawn_grid& grid) {
    const minterm_set cells = minterms_of(c);
    const int sub_rows = grid.sub_rows(), sub_cols = grid.sub_columns();
    std::vector<grid_piece> pieces;
    for (int map_row = 0; map_row < grid.maps_down(); ++map_row) {
        for (int map_col = 0; map_col < grid.maps_across(); ++map_col) {
            bool in_row[4] = {}, in_col[4] = {};
            bool any = false;
            for (int r = 0; r < sub_rows; ++r) {
                for (int k = 0; k < sub_cols; ++k) {
                    const int m = grid.minterm(map_row * sub_rows + r, map_col * sub_cols + k);
                    if ((cells >> m & 1) == 0) continue;
                    in_row[r] = in_col[k] = any = true;
                }
            }
            if (!any) continue;
            for (const span& r : spans_of(in_row, sub_rows))
                for (const span& k : spans_of(in_col, sub_cols))
                    pieces.push_back({map_row * sub_rows + r.first, map_col * sub_cols + k.first,
                                      r.count, k.count, r.open_before, r.open_after, k.open_before,
                                      k.open_after});
        }
    }
    return pieces;
}

std::vector<grid_piece> pieces_of(cube c) {
    return pieces_of(c, grid_of(c.vars));
}

std::vector<grid_piece> pieces_of(cube c, map_layout layout) {
    return pieces_of(c, grid_of(c.vars, layout));
}

} // namespace tessary
