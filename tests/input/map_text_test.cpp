// Reading maps and minterm lists as text: what is accepted, and what each
// kind of bad text is told.
#include "input/map_text.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>

namespace tessary {
namespace {

// Gives the map's cells as one string in the order they are written without '/', with a don't-care
// shown as 'X', so a whole map is checked against one row's text in a single comparison.
std::string cells_text(const boolean_map& map) {
    const cell_values cells = cells_of(map);
    return std::string(cells.begin(), cells.end());
}

// Sixteen cells read the same with or without '/' between rows, and a lower-case x is read as a
// don't-care.
TEST(ParseMap, AcceptedForms) {
    struct row {
        std::string text, cells;
    };
    const row rows[] = {
        {"1111111110000001", "1111111110000001"},
        {"1111/1111/1000/0001", "1111111110000001"},
        {"x0X0/0000/0000/000x", "X0X000000000000X"},
    };
    // ASSERT_TRUE returns from the whole test on the first row that fails to read, because the
    // cells of a map that was not read mean nothing.
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        boolean_map cells;
        std::string error;
        ASSERT_TRUE(parse_map(r.text, cells, error)) << error;
        EXPECT_EQ(cells_text(cells), r.cells);
    }
}

// Every size: the cell count gives the variables, the cells go row by row
// across the sub-maps, and the map reads back as it was written.
TEST(ParseMap, EverySize) {
    struct row {
        std::string text;
        int vars;
        minterm_set ones, dont_cares;
        std::string written; // map_text() of what was read
    };
    // The cell count is 2 raised to the variable count (4 cells give 2, 8 give 3, 64 give 6), and
    // map_text writes rows of the map's own shape: 2 by 2, 2 by 4, 4 by 4, 4 by 8 and 8 by 8. So
    // "00100000" comes back as "0010/0000", and its third cell is column AB in row C', minterm 4+2
    // = 6.
    const row rows[] = {
        {"0111", 2, 0b1110, 0, "01/11"},                 // columns A', A; rows B', B
        {"01/1X", 2, 0b0110, 0b1000, "01/1X"},           // minterm 3 is AB, bottom right
        {"0111/1111", 3, 0b11111110, 0, "0111/1111"},    // everything but A'B'C'
        {"00100000", 3, minterm_bit(6), 0, "0010/0000"}, // column AB, row C': ABC'
        {"10000000/00000000/00000010/00000000", 5, minterm_bit(0) | minterm_bit(31), 0,
         "10000000/00000000/00000010/00000000"},
        // Six: the top band holds A'B' (left) and A'B, the bottom AB' and AB.
        {std::string(63, '0') + "1", 6, minterm_bit(58), 0, // ABCD'EF'
         "00000000/00000000/00000000/00000000/00000000/00000000/00000000/00000001"},
        {"x" + std::string(63, '0'), 6, 0, minterm_bit(0),
         "X0000000/00000000/00000000/00000000/00000000/00000000/00000000/00000000"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        boolean_map map;
        std::string error;
        ASSERT_TRUE(parse_map(r.text, map, error)) << error;
        EXPECT_EQ(map.vars, r.vars);
        EXPECT_EQ(map.ones, r.ones);
        EXPECT_EQ(map.dont_cares, r.dont_cares);
        // Writing the map back and matching the text shows that reading and writing place cells in
        // the same order at every size.
        EXPECT_EQ(map_text(map), r.written);
    }
}

// --vars makes a map of another size an error.
TEST(ParseMap, SizeMustBeTheOneGiven) {
    boolean_map map;
    std::string error;
    // The fourth argument is the column where the text starts in the line and the fifth is the
    // variable count required. Eight cells match 3 and pass, while sixteen cells, a valid map of
    // 4, are refused.
    EXPECT_TRUE(parse_map("0111/1111", map, error, 1, 3)) << error;
    EXPECT_FALSE(parse_map("0111/1111/0000/0000", map, error, 1, 3));
    EXPECT_EQ(error, "is a map of 4 variables, not of 3 as --vars gives");
}

TEST(ParseMap, Errors) {
    struct row {
        std::string text, error;
    };
    // The cell count ignores '/', and the number of groups is then judged against the rows that
    // count needs: "0111/11/11" has 8 cells, so 2 rows of 4 are expected, and it has 3 groups. The
    // NUL row passes an explicit length of 16 because a string built from a char pointer alone
    // stops at the NUL.
    const row rows[] = {
        {"", "empty map (a map is 4, 8, 16, 32 or 64 cells of 0, 1 or X)"},
        {"10101", "has 5 cells (a map has 4, 8, 16, 32 or 64, its rows separated by '/' or not)"},
        {std::string(5000, '1'),
         "has 5000 cells (a map has 4, 8, 16, 32 or 64, its rows separated by '/' or not)"},
        {"1111/1111/1111",
         "has 12 cells (a map has 4, 8, 16, 32 or 64, its rows separated by '/' or not)"},
        {"1111/1111/1111/1111/1111",
         "has 20 cells (a map has 4, 8, 16, 32 or 64, its rows separated by '/' or not)"},
        {"1111/111/11111/1111", "group 2 has 3 cells (each of the 4 rows has 4)"},
        {"11111/111/1111/1111", "group 1 has 5 cells (each of the 4 rows has 4)"},
        {"/1111/1111/1111/1111",
         "has 5 groups separated by '/' (a map of 16 cells has 4 rows of 4)"},
        // A trailing '/' makes a fifth group, not an empty fourth.
        {"1111/1111/1111/1111/",
         "has 5 groups separated by '/' (a map of 16 cells has 4 rows of 4)"},
        {"1111/1111/1111//1111",
         "has 5 groups separated by '/' (a map of 16 cells has 4 rows of 4)"},
        // The groups of a smaller or larger map are its rows too.
        {"0111/11/11", "has 3 groups separated by '/' (a map of 8 cells has 2 rows of 4)"},
        {"01/11/11/11", "has 4 groups separated by '/' (a map of 8 cells has 2 rows of 4)"},
        {"0000/0000/0000/0000/0000/0000/0000/0000",
         "has 8 groups separated by '/' (a map of 32 cells has 4 rows of 8)"},
        {"1111-1111-1111-1111", "bad character '-' at column 5 (a cell is 0, 1 or X)"},
        {"111121111111111", "bad character '2' at column 5 (a cell is 0, 1 or X)"},
        {"1111 1111 1111 1111", "bad character ' ' at column 5 (a cell is 0, 1 or X)"},
        {std::string("11\0"
                     "1111111111111",
                     16),
         "bad character '\\x00' at column 3 (a cell is 0, 1 or X)"},
        {"\x1b"
         "111111111111111",
         "bad character '\\x1B' at column 1 (a cell is 0, 1 or X)"},
        {"1111111111111\xc3\xa9", "bad character '\xc3\xa9' at column 14 (a cell is 0, 1 or X)"},
    };
    for (const row& r : rows) {
        // The trace goes through printable because some rows hold a NUL, an escape byte or a
        // multi-byte character.
        SCOPED_TRACE(printable(r.text));
        boolean_map cells;
        std::string error;
        EXPECT_FALSE(parse_map(r.text, cells, error));
        EXPECT_EQ(error, r.error);
    }
}

// Where the text begins in the user's line, and characters rather than bytes.
TEST(ParseMap, ColumnsAreCharactersOfTheLine) {
    struct row {
        std::string text;
        std::size_t first_column;
        const char* where;
    };
    // Columns are first_column plus the characters before the fault. In "0120/..." starting at 5,
    // the '2' is the third character, so it is at column 7. In "1" followed by a two-byte
    // character starting at 3, that character is at column 4 whatever its byte count. A byte that
    // is not UTF-8 is shown escaped but counted the same way.
    const row rows[] = {
        {"0120/0110/0000/0000", 5, "'2' at column 7"},
        {"0110/0110/0000/000\xc3\xa9", 1, "'\xc3\xa9' at column 19"},
        {"\xc3\xa9"
         "0000",
         1, "'\xc3\xa9' at column 1"},
        {"1\xc3\xa9", 3, "'\xc3\xa9' at column 4"},
        {"1\xff", 3, "'\\xFF' at column 4"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.where);
        boolean_map map;
        std::string error;
        EXPECT_FALSE(parse_map(r.text, map, error, r.first_column));
        // Only the fragment naming the character and column is searched for, so these rows pin the
        // column arithmetic and not the rest of the message.
        EXPECT_NE(error.find(r.where), std::string::npos) << error;
    }
}

// The lists fill a four-variable map in the window's layout. In "0,4,15", minterms 0 and 4 are the
// first two cells of row C'D', and 15 (row CD, column AB) is row 2, column 2, which is cell 10.
// Blanks around numbers are allowed, and two empty lists give an all-zero map.
TEST(ParseMinterms, AcceptedLists) {
    struct row {
        const char *ones, *dont_cares, *cells;
    };
    const row rows[] = {
        {"0,4,15", "", "1100000000100000"}, {"13", "", "0000001000000000"}, // row C'D, column AB
        {"1, 3", "2", "000010001000X000"},  {"", "", "0000000000000000"},
        {"8", "0,10", "X00100000000000X"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.ones) + " / " + r.dont_cares);
        boolean_map cells;
        std::string error;
        ASSERT_TRUE(parse_minterms(r.ones, r.dont_cares, cells, error)) << error;
        EXPECT_EQ(cells_text(cells), r.cells);
    }
}

// Each message names its list and counts columns from that list's start. A duplicate is reported
// at its second place ("3,5,3" gives column 5), an empty item after a trailing comma sits one past
// the end, and a 20-digit number is reported as out of range with its digits as written. The clash
// between the two lists has no column.
TEST(ParseMinterms, Errors) {
    struct row {
        const char *ones, *dont_cares, *error;
    };
    const row rows[] = {
        {"16", "", "--minterms: column 1: minterm 16 is out of range (0 to 15)"},
        {"1,99999999999999999999", "",
         "--minterms: column 3: minterm 99999999999999999999 is out of range (0 to 15)"},
        {"-1", "", "--minterms: column 1: '-1' is not a number"},
        {"1,,2", "", "--minterms: column 3: empty item (write numbers separated by commas)"},
        {"1,2,", "", "--minterms: column 5: empty item (write numbers separated by commas)"},
        {"a", "", "--minterms: column 1: 'a' is not a number"},
        {"3,5,3", "", "--minterms: column 5: minterm 3 is listed twice"},
        {"1", "7,7", "--dont-cares: column 3: minterm 7 is listed twice"},
        {"1,2", "2", "minterm 2 is both in --minterms and --dont-cares"},
        {"1", "20", "--dont-cares: column 1: minterm 20 is out of range (0 to 15)"},
        // The column counts from the list's start, blanks and all.
        {" 1 , \t17", "", "--minterms: column 7: minterm 17 is out of range (0 to 15)"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.ones) + " / " + r.dont_cares);
        boolean_map cells;
        std::string error;
        EXPECT_FALSE(parse_minterms(r.ones, r.dont_cares, cells, error));
        EXPECT_EQ(error, r.error);
    }
}

// The range is the size's.
TEST(ParseMinterms, RangeOfEachSize) {
    struct row {
        const char* list;
        int vars;
        const char* error; // empty when read
    };
    const row rows[] = {
        {"3", 2, ""},    {"4", 2, "-m: column 1: minterm 4 is out of range (0 to 3)"},
        {"0,31", 5, ""}, {"1,32", 5, "-m: column 3: minterm 32 is out of range (0 to 31)"},
        {"63", 6, ""},   {"64", 6, "-m: column 1: minterm 64 is out of range (0 to 63)"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.list);
        minterm_set set = 0;
        std::string error;
        // A row whose error text is empty must read, so the return value is compared with whether
        // that text has no first character, and on success the error must stay empty too.
        EXPECT_EQ(parse_minterm_list(r.list, "-m", set, error, r.vars), *r.error == 0);
        EXPECT_EQ(error, r.error);
    }
}

} // namespace
} // namespace tessary
