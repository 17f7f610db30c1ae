// The shape of a map of every size: the grid written out by hand for each,
// every cell once, neighbours across the edges and between sub-maps, and
// the headings.
#include "logic/boolean_map.h"
#include "logic/map_shape.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tessary {
namespace {

// Each size's grid by hand, row by row as the notation reads it: the
// minterm of each cell.
struct grid_case {
    int vars;
    std::vector<std::vector<int>> grid;
};

const grid_case grids[] = {
    {2, {{0, 2}, {1, 3}}},
    {3, {{0, 2, 6, 4}, {1, 3, 7, 5}}},
    {4, {{0, 4, 12, 8}, {1, 5, 13, 9}, {3, 7, 15, 11}, {2, 6, 14, 10}}},
    // A' on the left, A on the right; columns B'C' B'C BC BC'; rows D'E' D'E DE DE'.
    {5,
     {{0, 4, 12, 8, 16, 20, 28, 24},
      {1, 5, 13, 9, 17, 21, 29, 25},
      {3, 7, 15, 11, 19, 23, 31, 27},
      {2, 6, 14, 10, 18, 22, 30, 26}}},
    // A'B' top left, A'B top right, AB' bottom left, AB bottom right.
    {6,
     {{0, 4, 12, 8, 16, 20, 28, 24},
      {1, 5, 13, 9, 17, 21, 29, 25},
      {3, 7, 15, 11, 19, 23, 31, 27},
      {2, 6, 14, 10, 18, 22, 30, 26},
      {32, 36, 44, 40, 48, 52, 60, 56},
      {33, 37, 45, 41, 49, 53, 61, 57},
      {35, 39, 47, 43, 51, 55, 63, 59},
      {34, 38, 46, 42, 50, 54, 62, 58}}},
};

TEST(MapShape, EveryCellOfEverySizeByHand) {
    for (const grid_case& c : grids) {
        const map_shape s = shape_of(c.vars);
        ASSERT_EQ(s.rows(), static_cast<int>(c.grid.size())) << c.vars;
        ASSERT_EQ(s.columns(), static_cast<int>(c.grid[0].size())) << c.vars;
        std::set<int> seen;
        for (int row = 0; row < s.rows(); ++row) {
            for (int col = 0; col < s.columns(); ++col) {
                SCOPED_TRACE(std::to_string(c.vars) + " variables, row " + std::to_string(row) +
                             " col " + std::to_string(col));
                const int m = c.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
                EXPECT_EQ(minterm_in(s, row, col), m);
                EXPECT_EQ(place_in(s, m), (grid_place{row, col}));
                seen.insert(m);
            }
        }
        EXPECT_EQ(static_cast<int>(seen.size()), s.cells()) << c.vars;
    }
}

// The four-variable map of boolean_map.h is the shape of four.
TEST(MapShape, FourVariablesIsTheWindowsMap) {
    for (int m = 0; m < cell_count; ++m) {
        const grid_place p = place_in(shape_of(4), m);
        EXPECT_EQ(place_of(m).row, p.row) << m;
        EXPECT_EQ(place_of(m).col, p.col) << m;
    }
}

// Within a sub-map, cells side by side (round its edges too) are
// neighbours; and each cell has one neighbour per variable, the cell at the
// same place of the sub-map across for the sub-map variables.
TEST(MapShape, NeighboursDifferInOneVariable) {
    for (int vars = fewest_variables; vars <= most_variables; ++vars) {
        const map_shape s = shape_of(vars);
        for (int row = 0; row < s.rows(); ++row) {
            for (int col = 0; col < s.columns(); ++col) {
                SCOPED_TRACE(std::to_string(vars) + " variables, row " + std::to_string(row) +
                             " col " + std::to_string(col));
                const int m = minterm_in(s, row, col);
                const int base_col = col - col % s.sub_columns();
                const int base_row = row - row % s.sub_rows();
                const int right = base_col + (col % s.sub_columns() + 1) % s.sub_columns();
                const int down = base_row + (row % s.sub_rows() + 1) % s.sub_rows();
                if (s.sub_columns() > 1) {
                    EXPECT_TRUE(neighbours(m, minterm_in(s, row, right)));
                }
                if (s.sub_rows() > 1) {
                    EXPECT_TRUE(neighbours(m, minterm_in(s, down, col)));
                }
                int count = 0;
                for (int other = 0; other < s.cells(); ++other) count += neighbours(m, other);
                EXPECT_EQ(count, vars);
            }
        }
    }
}

struct heading_case {
    int vars;
    std::vector<std::string> columns, rows, titles;
};

const heading_case headings[] = {
    {2, {"A'", "A"}, {"B'", "B"}, {""}},
    {3, {"A'B'", "A'B", "AB", "AB'"}, {"C'", "C"}, {""}},
    {4, {"A'B'", "A'B", "AB", "AB'"}, {"C'D'", "C'D", "CD", "CD'"}, {""}},
    {5, {"B'C'", "B'C", "BC", "BC'"}, {"D'E'", "D'E", "DE", "DE'"}, {"A'", "A"}},
    {6, {"C'D'", "C'D", "CD", "CD'"}, {"E'F'", "E'F", "EF", "EF'"}, {"A'B'", "A'B", "AB'", "AB"}},
};

TEST(MapShape, Headings) {
    for (const heading_case& c : headings) {
        SCOPED_TRACE(std::to_string(c.vars) + " variables");
        const map_shape s = shape_of(c.vars);
        std::vector<std::string> columns, rows, titles;
        for (int k = 0; k < s.sub_columns(); ++k) columns.push_back(column_heading(s, k));
        for (int k = 0; k < s.sub_rows(); ++k) rows.push_back(row_heading(s, k));
        for (int r = 0; r < s.maps_down; ++r)
            for (int k = 0; k < s.maps_across; ++k) titles.push_back(sub_map_title(s, r, k));
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(titles, c.titles);
    }
}

TEST(MapShape, VariableCounts) {
    for (int vars = -1; vars <= 8; ++vars)
        EXPECT_EQ(valid_variable_count(vars), vars >= 2 && vars <= 6) << vars;
}

} // namespace
} // namespace tessary
