// The headings of a map of any size (see map_shape.h).
#include "logic/map_shape.h"

namespace tessary {

// Writes one letter per variable from `first`, reading value's bits from the highest, with a prime
// where the bit is 0: first=2, count=2, value=1 gives "C'D".
std::string literals_text(int first, int count, int value) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += static_cast<char>('A' + first + k);
        if ((value >> (count - 1 - k) & 1) == 0) text += '\'';
    }
    return text;
}

std::string column_heading(const map_shape& s, int k) {
    // gray_place turns the column's place into its variables' values: on four variables k=2 gives
    // 3, "AB".
    return literals_text(s.map_vars, s.top_vars, gray_place(k));
}

std::string row_heading(const map_shape& s, int k) {
    return literals_text(s.map_vars + s.top_vars, s.side_vars, gray_place(k));
}

std::string sub_map_title(const map_shape& s, int map_row, int map_col) {
    // On six variables the sub-map's row gives A's bit and its column B's, as place_in splits
    // them.
    const int map = s.maps_down == 2 ? map_row << 1 | map_col : map_col;
    return literals_text(0, s.map_vars, map);
}

} // namespace tessary
