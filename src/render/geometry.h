// Where cells and groups sit on a drawn map of 2 to 6 variables. The grid
// is map_shape.h's, turned about its diagonal when the leading variables go
// down the side (on maps of one sub-map only). A map of five or six
// variables is drawn as its sub-maps apart, each wrapping round on its own:
// a group across sub-maps is a piece, or pieces, in each sub-map it takes
// cells of. A group across a sub-map's edge is two pieces (each open
// towards that edge), and its four corners are four quarter pieces.
#pragma once

#include "logic/boolean_map.h"
#include "logic/cube.h"

#include <vector>

namespace tessary {

// The drawn grid of a map: its shape, and its rows and columns as drawn.
struct drawn_grid {
    map_shape shape;
    bool turned = false; // the leading variables down the side

    int sub_rows() const { return turned ? shape.sub_columns() : shape.sub_rows(); }
    int sub_columns() const { return turned ? shape.sub_rows() : shape.sub_columns(); }
    int maps_down() const { return shape.maps_down; }
    int maps_across() const { return shape.maps_across; }
    int rows() const { return maps_down() * sub_rows(); }
    int columns() const { return maps_across() * sub_columns(); }
    cell_place place(int minterm) const {
        const grid_place p = place_in(shape, minterm);
        return turned ? cell_place{p.col, p.row} : cell_place{p.row, p.col};
    }
    int minterm(int row, int col) const {
        return turned ? minterm_in(shape, col, row) : minterm_in(shape, row, col);
    }
    // The headings of the k-th column and row of a sub-map, and the letters
    // across the top and down the side ("AB", "CD" on four variables).
    std::string column_heading(int k) const;
    std::string row_heading(int k) const;
    std::string top_letters() const;
    std::string side_letters() const;
};

// The grid of a map of `vars` variables in a layout; the layout turns only
// maps of one sub-map (up to four variables).
drawn_grid grid_of(int vars, map_layout layout = map_layout::cd_rows);

// Rows and columns of the whole grid, open sides where the group goes on
// across its sub-map's edge.
struct grid_piece {
    int row, col;   // top-left cell
    int rows, cols; // 1, 2 or 4
    bool open_top = false, open_bottom = false, open_left = false, open_right = false;

    friend bool operator==(const grid_piece&, const grid_piece&) = default;
};

// The pieces of a cube, sub-map by sub-map (top row of sub-maps first,
// left to right), each sub-map's top to bottom, then left to right.
std::vector<grid_piece> pieces_of(cube c, const drawn_grid& grid);
// On the four-variable map, in the window's layout or another.
std::vector<grid_piece> pieces_of(cube c);
std::vector<grid_piece> pieces_of(cube c, map_layout layout);

} // namespace tessary
