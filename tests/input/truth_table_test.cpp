// The lab's files read as maps: PLA files as espresso writes them and truth
// tables as spreadsheets save them, with the faults each reader must name.
#include "input/truth_table.h"

#include "input/map_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace tessary {
namespace {

// One file's text and what a reader must give for it: the maps in map_text form, or failure with
// exactly the message in error.
struct file_case {
    const char* name;
    std::string text;
    std::vector<std::string> maps; // as tessary-key writes them; none on a fault
    std::string error;             // the message of a fault
};

// Each map is followed by a blank, the same way the expected text is built below, so one
// comparison checks both the number of maps and their order.
std::string all_maps(const std::vector<boolean_map>& maps) {
    std::string text;
    for (const boolean_map& map : maps) text += map_text(map) + " ";
    return text;
}

// Either reader can be passed because both share this signature. Success must match exactly the
// cases with no expected error, and the error must equal the expected text, so it stays empty on
// success. Maps are compared only when the file was read.
void expect_read(bool (*reader)(std::string_view, std::vector<boolean_map>&, std::string&),
                 const std::vector<file_case>& cases) {
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<boolean_map> maps;
        std::string error;
        const bool read = reader(c.text, maps, error);
        EXPECT_EQ(read, c.error.empty()) << error;
        EXPECT_EQ(error, c.error);
        if (read) {
            std::string expected;
            for (const std::string& map : c.maps) expected += map + " ";
            EXPECT_EQ(all_maps(maps), expected);
        }
    }
}

TEST(ReadPla, TheLabsFilesAndTheirFaults) {
    // Cell D=1 alone: minterm 1, first in the map's second row (C'D).
    const std::string one_cell = "0000/1000/0000/0000";
    // ".o 3" gives one map per output column, so the outputs "1 1 0" give two maps holding minterm
    // 1 and one empty map. The blank-split inputs "00 01" read as 0001. With .ilb, each column
    // takes the letter it names: "1000" under D C B A and "0010" under b a d c both set only D.
    // Names that are not letters leave the columns as A, B, C, D, so every case lands on the same
    // cell. The NUL case passes length 17 so that the NUL stays in the text.
    expect_read(
        read_pla,
        {
            {"blanks inside the fields, as espresso writes them",
             ".i 4\n.o 3\n.p 1\n00 01 1 1 0\n.e\n",
             {one_cell, one_cell, "0000/0000/0000/0000"},
             ""},
            {".ilb D C B A: the first column is D",
             ".i 4\n.o 1\n.ilb D C B A\n.p 1\n1000 1\n.e\n",
             {one_cell},
             ""},
            {".ilb in lower case, in another order",
             ".i 4\n.o 1\n.ilb b a d c\n.p 1\n0010 1\n.e\n",
             {one_cell},
             ""},
            {".ilb of other names: the columns stay A, B, C, D",
             ".i 4\n.o 1\n.ilb x3 x2 x1 x0\n.p 1\n0001 1\n.e\n",
             {one_cell},
             ""},
            {"a byte order mark", "\xEF\xBB\xBF.i 4\n.o 1\n0001 1\n.e\n", {one_cell}, ""},
            {"a second .o", ".i 4\n.o 1\n0001 1\n.o 2\n0001 11\n", {}, "line 4: a second .o line"},
            {"one output", ".i 4\n.o 1\n0001 11\n", {}, "line 3: a cube has 4 inputs and 1 output"},
            {"two outputs",
             ".i 4\n.o 2\n0001 1\n",
             {},
             "line 3: a cube has 4 inputs and 2 outputs"},
            {"a NUL byte",
             std::string(".i 4\n.o 1\n00\0"
                         "1 1\n",
                         17),
             {},
             "line 3: '\\x00' is not an input 0, 1 or -"},
            {"a control byte in a keyword",
             ".i 4\n.o 1\n.p\x1b 1\n",
             {},
             "line 3: unknown keyword '.p\\x1B'"},
            {"an empty file", "", {}, "no .i or .o line"},
            {"comments only", "# nothing\n", {}, "no .i or .o line"},
        });
}

TEST(ReadPla, EverySizeFromTwoToSixInputs) {
    // One row of an 8 by 8 map that is all don't-cares.
    const std::string x6 = "XXXXXXXX";
    // In order, these cases show: .ilb B A makes "10" mean B=1, A=0, that is A'B, bottom left.
    // "101" is AB'C, minterm 5, the last cell of row C. 11111 and 00000 are minterms 31 and 0, as
    // in ParseMap's five-variable row. With .type fr, every cell in neither the on-set nor the
    // off-set becomes a don't-care.
    expect_read(
        read_pla,
        {
            {"two inputs, .ilb B A: the first column is B",
             ".i 2\n.o 1\n.ilb B A\n10 1\n.e\n",
             {"00/10"},
             ""},
            {"three inputs", ".i 3\n.o 1\n101 1\n.e\n", {"0000/0001"}, ""},
            {"five inputs",
             ".i 5\n.o 1\n11111 1\n00000 1\n.e\n",
             {"10000000/00000000/00000010/00000000"},
             ""},
            {"six inputs, the rest don't-cares",
             ".i 6\n.o 1\n.type fr\n111111 1\n000000 0\n.e\n",
             {"0XXXXXXX/" + x6 + "/" + x6 + "/" + x6 + "/" + x6 + "/" + x6 + "/XXXXXX1X/" + x6},
             ""},
            {"seven inputs", ".i 7\n.o 1\n", {}, "line 1: .i 7: a map has 2 to 6 inputs"},
            {"one input", ".i 1\n.o 1\n", {}, "line 1: .i 1: a map has 2 to 6 inputs"},
            {"a second .i", ".i 3\n.o 1\n.i 4\n", {}, "line 3: a second .i line"},
            {".ilb before .i", ".o 1\n.ilb A B\n", {}, "line 2: .ilb before .i"},
            {".ilb of four names for five inputs",
             ".i 5\n.o 1\n.ilb A B C D\n",
             {},
             "line 3: .ilb names 4 inputs, not 5"},
            {"a cube of four inputs for three",
             ".i 3\n.o 1\n0001 1\n",
             {},
             "line 3: a cube has 3 inputs and 1 output"},
        });
}

TEST(ReadTruthTable, TheLabsTablesAndTheirFaults) {
    // An empty header column separates the inputs from the output F. Each row writes m's bits with
    // A as the highest (m >> 3), and only row m == 1 has output 1.
    std::string table = "A,B,C,D,,F\n";
    for (int m = 0; m < 16; ++m)
        table += std::to_string(m >> 3 & 1) + "," + std::to_string(m >> 2 & 1) + "," +
                 std::to_string(m >> 1 & 1) + "," + std::to_string(m & 1) + ",," +
                 (m == 1 ? "1" : "0") + "\n";
    std::string too_many = table;
    // The header is 11 characters, so searching from index 11 finds the end of the first data row.
    // Appending ",,,1" there adds cells 7 to 9, and the 1 sits in column 9, past the header's 6.
    too_many.insert(too_many.find("\n", 11), ",,,1");
    expect_read(
        read_truth_table,
        {
            {"a table", table, {"0000/1000/0000/0000"}, ""},
            {"a cell past the header",
             too_many,
             {},
             "line 2: column 9: a cell past the header's 6 columns"},
            {"30 million commas",
             std::string(30'000'000, ','),
             {},
             "line 1: more than 71 columns: a table has at most 6 inputs, an empty column and 64 "
             "outputs"},
            {"control bytes and a long name in the header, escaped and cut short",
             "x\x01\xff" + std::string(100, '!') + ",B,C,D,F\n",
             {},
             "line 1: column 1: 'x\\x01\\xFF!!!!!!!!!!!!!!!!!!!!!...' is not an input A to F"},
            {"65 outputs",
             "A,B,C,D" + std::string(65, ',') + "\n",
             {},
             "line 1: column 6: an output without a name"},
        });
    // Rows past the 64th are not all kept: a 65th gives a minterm again.
    std::string long_table = table;
    for (int n = 0; n < 100000; ++n) long_table += "0,0,0,0,,1\n";
    std::vector<boolean_map> maps;
    std::string error;
    EXPECT_FALSE(read_truth_table(long_table, maps, error));
    EXPECT_EQ(error, "line 18: minterm 0 was given already, on line 2");
}

// A table of `vars` inputs named in the header's order, its one output 1
// on the minterms `ones`.
std::string table_of(const std::string& header, int vars, std::initializer_list<int> ones) {
    std::string text = header + "\n";
    for (int m = 0; m < 1 << vars; ++m) {
        // The first-named column gets m's highest bit. For 2 variables, m = 1 writes "0,1", which
        // under the header "B,A,F" means B=0 and A=1: AB', the top right cell of "01/00".
        for (int v = 0; v < vars; ++v) text += std::to_string(m >> (vars - 1 - v) & 1) + ",";
        text += std::find(ones.begin(), ones.end(), m) != ones.end() ? "1\n" : "0\n";
    }
    return text;
}

TEST(ReadTruthTable, TheInputsAreTheLettersBeforeTheOutputs) {
    // The rows show "A,B,C,D,F" read as four inputs and "A,B,C,D,E,F" as five, while "A,C,F" is
    // refused for the gap at B. A three-input table missing a row is refused, and the missing
    // minterm is named with its product.
    expect_read(
        read_truth_table,
        {
            {"two inputs, B first: the row 0,1 is AB'", table_of("B,A,F", 2, {1}), {"01/00"}, ""},
            {"three inputs", table_of("A,B,C,out", 3, {5}), {"0000/0001"}, ""},
            {"four inputs and an output F",
             table_of("A,B,C,D,F", 4, {1}),
             {"0000/1000/0000/0000"},
             ""},
            {"five inputs and an output F",
             table_of("A,B,C,D,E,F", 5, {0, 31}),
             {"10000000/00000000/00000010/00000000"},
             ""},
            {"six inputs",
             table_of("A,B,C,D,E,F,Y", 6, {63}),
             {"00000000/00000000/00000000/00000000/00000000/00000000/00000010/00000000"},
             ""},
            {"letters past the inputs' own",
             "A,C,F\n",
             {},
             "line 1: the inputs are A, B, C, ... without a gap: B is missing"},
            {"an input named twice", "A,A,F\n", {}, "line 1: column 2: the input A is named twice"},
            {"one input",
             "A,F\n",
             {},
             "line 1: the header names the inputs A, B, C, ... (2 to 6 of them), then the outputs"},
            {"a minterm of three missing",
             "A,B,C,F\n0,0,0,1\n",
             {},
             "line 2: no row gives minterm 1 (A'B'C)"},
        });
}

} // namespace
} // namespace tessary
