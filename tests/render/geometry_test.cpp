// A cube's pieces on the wrapped map: named cases, then every one of the 81
// cubes against the cells it covers.
#include "render/geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace tessary {
namespace {

// Each named product's pieces are written out in the order pieces_of returns them, since whole
// vectors are compared; a group crossing an edge comes as one piece per side, e.g. D' as row 0
// open at its top and row 3 open at its bottom.
TEST(PiecesOf, NamedGroups) {
    struct row {
        const char* name;
        cube c;
        // Each piece is row, column, height, width, then the open flags for top, bottom, left and
        // right; flags left out are false.
        std::vector<grid_piece> pieces;
    };
    const row rows[] = {
        {"the whole map", {0, 0}, {{0, 0, 4, 4}}},
        {"A'B, a column", {0xC, 0x4}, {{0, 1, 4, 1}}},
        {"C'D, a row", {0x3, 0x1}, {{1, 0, 1, 4}}},
        {"B, two middle columns", {0x4, 0x4}, {{0, 1, 4, 2}}},
        {"BD, a square", {0x5, 0x5}, {{1, 1, 2, 2}}},
        {"A'BC'D, one cell", {0xF, 0x5}, {{1, 1, 1, 1}}},
        {"D', rows across the top and bottom edges",
         {0x1, 0x0},
         {{0, 0, 1, 4, true, false, false, false}, {3, 0, 1, 4, false, true, false, false}}},
        {"B'C, columns across the side edges",
         {0x6, 0x2},
         {{2, 0, 2, 1, false, false, true, false}, {2, 3, 2, 1, false, false, false, true}}},
        {"B'D', the four corners",
         {0x5, 0x0},
         {{0, 0, 1, 1, true, false, true, false},
          {0, 3, 1, 1, true, false, false, true},
          {3, 0, 1, 1, false, true, true, false},
          {3, 3, 1, 1, false, true, false, true}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(pieces_of(r.c), r.pieces);
    }
}

// Every cube: the pieces cover exactly its cells, once each; a side is open
// exactly where the piece meets the map's edge and the group goes on across.
TEST(PiecesOf, EveryCube) {
    // Counts the cubes reached: each of four variables is left out, 0 or 1, so 3^4 = 81.
    int cubes = 0;
    for (unsigned care = 0; care < 16; ++care) {
        for (unsigned value = 0; value < 16; ++value) {
            // Only value bits inside the care mask are kept, so each product is reached once: of
            // 256 pairs, 81 remain.
            if ((value & ~care) != 0) continue;
            const cube c{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value)};
            SCOPED_TRACE(product_text(c));
            ++cubes;
            // One bit per minterm covered so far, to catch a cell covered twice and for the
            // exact-cover check at the end.
            unsigned covered = 0;
            bool in_group[4][4] = {};
            for (int m = 0; m < 16; ++m)
                if ((minterms_of(c) >> m & 1) != 0)
                    in_group[place_of(m).row][place_of(m).col] = true;
            for (const grid_piece& p : pieces_of(c)) {
                for (int r = p.row; r < p.row + p.rows; ++r) {
                    for (int k = p.col; k < p.col + p.cols; ++k) {
                        const unsigned bit = 1u << minterm_at(r, k);
                        EXPECT_EQ(covered & bit, 0u) << "cell " << r << "," << k << " twice";
                        covered |= bit;
                    }
                }
                // A side is expected open when the piece touches that edge and the cell across the
                // wrap is in the group; for D' the row-0 piece finds in_group[3][0] set, so it is
                // open only at the top.
                const bool above = p.row == 0 && in_group[3][p.col];
                const bool below = p.row + p.rows == 4 && p.rows < 4 && in_group[0][p.col];
                const bool left = p.col == 0 && in_group[p.row][3];
                const bool right = p.col + p.cols == 4 && p.cols < 4 && in_group[p.row][0];
                // A piece of full height or width already spans both edges, so it is never open
                // there; that bound sits here for top and left and inside below and right.
                EXPECT_EQ(p.open_top, above && p.rows < 4);
                EXPECT_EQ(p.open_bottom, below);
                EXPECT_EQ(p.open_left, left && p.cols < 4);
                EXPECT_EQ(p.open_right, right);
            }
            // The union must equal the cube's minterms, so the pieces neither miss a cell nor
            // reach outside the group.
            EXPECT_EQ(covered, minterms_of(c));
        }
    }
    EXPECT_EQ(cubes, 81);
}

} // namespace
} // namespace tessary

namespace tessary {
namespace {

// Every cube of every size, in each layout: the pieces cover its cells once
// each; each lies within one sub-map, and is open on a side exactly where it
// meets its sub-map's edge and the group goes on across it, in that sub-map.
TEST(PiecesOf, EveryCubeOfEverySize) {
    for (int vars = fewest_variables; vars <= most_variables; ++vars) {
        for (const map_layout layout : {map_layout::cd_rows, map_layout::ab_rows}) {
            const drawn_grid g = grid_of(vars, layout);
            const int sub_rows = g.sub_rows(), sub_cols = g.sub_columns();
            // Masks span vars bits; with six variables that is 4,096 pairs, of which 729 are
            // cubes.
            for (unsigned care = 0; care < (1u << vars); ++care) {
                for (unsigned value = 0; value < (1u << vars); ++value) {
                    if ((value & ~care) != 0) continue;
                    const cube c{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value),
                                 static_cast<std::uint8_t>(vars)};
                    SCOPED_TRACE(std::to_string(vars) + " variables, " + product_text(c));
                    const auto in = [&](int row, int col) {
                        return (minterms_of(c) >> g.minterm(row, col) & 1) != 0;
                    };
                    minterm_set covered = 0;
                    for (const grid_piece& p : pieces_of(c, g)) {
                        // The piece's offset inside its sub-map; the asserts stop the test before
                        // a piece spilling into the next sub-map is walked.
                        const int r0 = p.row % sub_rows, c0 = p.col % sub_cols;
                        ASSERT_LE(r0 + p.rows, sub_rows);
                        ASSERT_LE(c0 + p.cols, sub_cols);
                        for (int r = p.row; r < p.row + p.rows; ++r) {
                            for (int k = p.col; k < p.col + p.cols; ++k) {
                                const minterm_set bit = minterm_bit(g.minterm(r, k));
                                EXPECT_EQ(covered & bit, 0u) << "cell " << r << "," << k;
                                covered |= bit;
                            }
                        }
                        // The first row and column of the piece's own sub-map, so top + 3 and left
                        // + 3 are its far edges: with 4-by-4 sub-maps, a piece at column 4 has c0
                        // 0 and left 4, and looks across to column 7, not to column 3 of the
                        // neighbouring sub-map.
                        const int top = p.row - r0, left = p.col - c0;
                        // Only a side of four cells can be open: no open side is expected on a
                        // two-cell side, nor on a piece that fills the side.
                        const bool wraps_rows = sub_rows == 4 && p.rows < 4;
                        const bool wraps_cols = sub_cols == 4 && p.cols < 4;
                        EXPECT_EQ(p.open_top, wraps_rows && r0 == 0 && in(top + 3, p.col));
                        EXPECT_EQ(p.open_bottom, wraps_rows && r0 + p.rows == 4 && in(top, p.col));
                        EXPECT_EQ(p.open_left, wraps_cols && c0 == 0 && in(p.row, left + 3));
                        EXPECT_EQ(p.open_right, wraps_cols && c0 + p.cols == 4 && in(p.row, left));
                    }
                    EXPECT_EQ(covered, minterms_of(c));
                }
            }
        }
    }
}

// The grid turns only maps of one sub-map; its headings turn with it.
TEST(GridOf, HeadingsAndTurning) {
    struct row {
        int vars;
        map_layout layout;
        int rows, columns;
        std::string top, side, first_column, first_row;
    };
    // The two- and three-variable rows show the turn, ab_rows swapping top and side letters and,
    // for three variables, rows and columns; five variables under ab_rows keeps BC across the top
    // and DE down the side.
    const row rows[] = {
        {2, map_layout::cd_rows, 2, 2, "A", "B", "A'", "B'"},
        {2, map_layout::ab_rows, 2, 2, "B", "A", "B'", "A'"},
        {3, map_layout::cd_rows, 2, 4, "AB", "C", "A'B'", "C'"},
        {3, map_layout::ab_rows, 4, 2, "C", "AB", "C'", "A'B'"},
        {4, map_layout::ab_rows, 4, 4, "CD", "AB", "C'D'", "A'B'"},
        {5, map_layout::ab_rows, 4, 8, "BC", "DE", "B'C'", "D'E'"},
        {6, map_layout::cd_rows, 8, 8, "CD", "EF", "C'D'", "E'F'"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.vars);
        const drawn_grid g = grid_of(r.vars, r.layout);
        EXPECT_EQ(g.rows(), r.rows);
        EXPECT_EQ(g.columns(), r.columns);
        EXPECT_EQ(g.top_letters(), r.top);
        EXPECT_EQ(g.side_letters(), r.side);
        EXPECT_EQ(g.column_heading(0), r.first_column);
        EXPECT_EQ(g.row_heading(0), r.first_row);
        // Placing each minterm and reading it back must give the same minterm, so no two minterms
        // share a place.
        for (int m = 0; m < (1 << r.vars); ++m)
            EXPECT_EQ(g.minterm(g.place(m).row, g.place(m).col), m);
    }
}

} // namespace
} // namespace tessary
