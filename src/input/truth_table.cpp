// Maps from PLA files and truth tables (see truth_table.h).
#include "input/truth_table.h"

#include "input/characters.h"
#include "input/map_text.h"
#include "input/table.h"
#include "logic/cube.h"
#include "words/words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <numeric>
#include <sstream>

namespace tessary {

namespace {

// Puts the line number before the message and returns false, so each check can report and stop in
// one statement, as in "return fault(error, line, ...)".
bool fault(std::string& error, std::size_t line, const std::string& message) {
    // Translators: a fault in a file, as "line 3: .i 7: a map has 2 to 6 inputs".
    error = printed(_("line %zu: %s"), line, message.c_str());
    return false;
}

// Splits a line at runs of blanks and tabs by stream extraction, so no word is empty; a line of
// only blanks gives no words, which read_pla skips.
std::vector<std::string> words_of(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Strips blanks and tabs only, from both ends; text that is all blanks gives an empty view.
// Example: "  A\t" gives "A".
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole text must be a non-negative int: from_chars takes no leading blank or '+', a trailing
// character leaves end short of the text, and overflow sets ec. So "7" passes, but "7x", " 7" and
// "-1" fail.
bool whole_number(const std::string& text, int& n) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() && n >= 0;
}

// A character of a file as a message shows it: a control byte escaped.
std::string shown(char ch) {
    return printable(std::string_view(&ch, 1));
}

// The minterms of a cube's input part "01-1", column k being the variable
// order[k] (0 for A) of a map of order.size() variables; false on a bad
// letter.
bool cells_of(std::string_view inputs, const std::vector<int>& order, minterm_set& cells,
              char& bad) {
    const int vars = static_cast<int>(order.size());
    // Care and value start empty, so a '-' or '2' column adds no bit and leaves its variable free.
    cube c{0, 0, static_cast<std::uint8_t>(vars)};
    for (std::size_t k = 0; k < order.size(); ++k) {
        const char ch = inputs[k];
        if (ch == '-' || ch == '2') continue;
        // Stops at the first letter that is not 0, 1, - or 2, and hands it back through bad for
        // the message.
        if (ch != '0' && ch != '1') return bad = ch, false;
        // The bit is that of variable order[k], not of column k, so an .ilb that reorders the
        // columns puts each literal on its own variable. Example: with order {2,0,1}, a '1' in
        // column 0 sets C.
        const std::uint8_t bit = variable_bit(order[k], vars);
        c.care = static_cast<std::uint8_t>(c.care | bit);
        if (ch == '1') c.value = static_cast<std::uint8_t>(c.value | bit);
    }
    cells = minterms_of(c);
    return true;
}

// What the cubes of a PLA say of each output.
struct pla_state {
    // -1 marks .i, .o and .p as not yet seen; cubes counts the cube lines read so far, and is
    // checked against .p once the file is read.
    int inputs = -1, outputs = -1, products = -1, cubes = 0;
    std::vector<int> order; // the variable of each input column, from .ilb
    // The line of .p, so that a count that does not match is reported where it was given.
    std::size_t products_line = 0;
    std::string type = "fd";
    // Per output: the minterms given as 1, as 0 and as don't-care, each vector sized by .o.
    std::vector<minterm_set> on, off, dc;
    file_names names;
};

// Applies one dot line to the state and returns false with a message on a malformed or
// out-of-order keyword; .e and .end never reach it, because read_pla stops on them.
bool pla_keyword(pla_state& s, const std::vector<std::string>& w, std::size_t line,
                 std::string& error) {
    const std::string& k = w[0];
    const std::size_t args = w.size() - 1;
    int n = 0;
    if (k == ".i") {
        // A second .i would change the cubes read before it.
        if (s.inputs >= 0) return fault(error, line, _("a second .i line"));
        if (args != 1 || !whole_number(w[1], n)) return fault(error, line, _(".i takes a number"));
        if (n < 2 || n > most_variables)
            return fault(error, line, printed(_(".i %d: a map has 2 to 6 inputs"), n));
        s.inputs = n;
        s.order.resize(static_cast<std::size_t>(n));
        // Until an .ilb says otherwise, column k is variable k, and the input names stay empty.
        std::iota(s.order.begin(), s.order.end(), 0);
        s.names.inputs.assign(s.order.size(), "");
        s.names.input_order = s.order;
    } else if (k == ".o") {
        // A second .o would drop the cubes read before it.
        if (s.outputs >= 0) return fault(error, line, _("a second .o line"));
        if (args != 1 || !whole_number(w[1], n) || n < 1 || n > 64)
            return fault(error, line, _(".o takes a number of outputs, 1 to 64"));
        s.outputs = n;
        // Each output starts with empty on, off and don't-care sets; off and dc copy on, so all
        // three have .o entries.
        s.on.assign(static_cast<std::size_t>(n), 0);
        s.off = s.dc = s.on;
    } else if (k == ".ilb") {
        // .ilb must come after .i, since its count is checked against the inputs.
        if (s.inputs < 0) return fault(error, line, _(".ilb before .i"));
        if (args != s.order.size())
            return fault(error, line, printed(_(".ilb names %zu inputs, not %d"), args, s.inputs));
        // A, B, C, ... in any order (any case) say which column is which
        // variable; other names leave the columns in order.
        std::vector<int> order(args);
        unsigned seen = 0;
        // Names are stored by column first, so they are kept even when the loop below returns
        // early and leaves the order as it was.
        for (std::size_t k = 0; k < args; ++k) s.names.inputs[k] = w[k + 1];
        for (std::size_t k = 0; k < args; ++k) {
            const std::string& name = w[k + 1];
            // OR with 0x20 turns an ASCII capital into lower case, so "c" and "C" both give 2; a
            // name of more than one character gives -1.
            const int v = name.size() == 1 ? (name[0] | 0x20) - 'a' : -1;
            // The first name that is not a distinct letter below the input count ends the keyword
            // and keeps the order in use: ".ilb A A" leaves the columns in order.
            if (v < 0 || v >= s.inputs || (seen >> v & 1) != 0) return true;
            seen |= 1u << v;
            order[k] = v;
        }
        s.order = order;
        s.names.input_order = order;
        // The names are placed again by variable, so names.inputs[v] names variable v. Example:
        // ".ilb C A B" gives order {2,0,1} and the names A, B, C by variable.
        for (std::size_t k = 0; k < args; ++k)
            s.names.inputs[static_cast<std::size_t>(order[k])] = w[k + 1];
    } else if (k == ".ob") {
        if (s.outputs < 0) return fault(error, line, _(".ob before .o"));
        if (args != static_cast<std::size_t>(s.outputs))
            return fault(error, line, printed(_(".ob names %zu outputs, not %d"), args, s.outputs));
        s.names.outputs.assign(w.begin() + 1, w.end());
    } else if (k == ".p") {
        // .p may come anywhere, and a later .p replaces an earlier one; its count is compared only
        // after the whole file is read.
        if (args != 1 || !whole_number(w[1], n)) return fault(error, line, _(".p takes a number"));
        s.products = n;
        s.products_line = line;
    } else if (k == ".type") {
        if (args != 1 || (w[1] != "f" && w[1] != "fd" && w[1] != "fr" && w[1] != "fdr"))
            return fault(error, line, _(".type is f, fd, fr or fdr"));
        s.type = w[1];
    } else {
        return fault(error, line, printed(_("unknown keyword '%s'"), printable(k).c_str()));
    }
    return true;
}

// Reads one cube line into the per-output sets. .i and .o must both come before it, since they fix
// the widths of its fields.
bool pla_cube(pla_state& s, const std::vector<std::string>& w, std::size_t line,
              std::string& error) {
    if (s.inputs < 0 || s.outputs < 0) return fault(error, line, _("a cube before .i and .o"));
    const auto inputs = static_cast<std::size_t>(s.inputs);
    const auto outputs = static_cast<std::size_t>(s.outputs);
    // Blanks inside the fields are skipped, as espresso does: "0000 1111 110".
    std::string fields;
    // Joining the words lets blanks split the fields anywhere; only the total length is checked,
    // so "01 1" and "0 11" read the same.
    for (const std::string& word : w) fields += word;
    if (fields.size() != inputs + outputs)
        return fault(error, line,
                     printed(P_("a cube has %d inputs and %d output",
                                "a cube has %d inputs and %d outputs", s.outputs),
                             s.inputs, s.outputs));
    const std::string in = fields.substr(0, inputs), out = fields.substr(inputs);
    minterm_set cells;
    char bad;
    if (!cells_of(in, s.order, cells, bad))
        return fault(error, line, printed(_("'%s' is not an input 0, 1 or -"), shown(bad).c_str()));
    // 0 outputs are recorded only for types with r; for f and fd the 0-cells are whatever is
    // neither 1 nor don't-care, so no off-set is kept and no clash can arise.
    const bool with_off = s.type.find('r') != std::string::npos;
    for (std::size_t j = 0; j < outputs; ++j) {
        const char ch = out[j];
        // '1' adds the cells to the on-set, '0' to the off-set, '-' or '2' to the don't-cares, and
        // '~' leaves this output untouched by the cube.
        if (ch == '1')
            s.on[j] |= cells;
        else if (ch == '0')
            s.off[j] |= with_off ? cells : 0;
        else if (ch == '-' || ch == '2')
            s.dc[j] |= cells;
        else if (ch != '~')
            return fault(error, line,
                         printed(_("'%s' is not an output 1, 0, - or ~"), shown(ch).c_str()));
        // Checked for each output of each cube, so a clash is reported at the cube that makes it,
        // naming the lowest minterm in both sets. Example: under fr, a cube "1-" with output 1
        // after a cube "11" with output 0 clashes on the cell 11.
        const minterm_set both = s.on[j] & s.off[j];
        if (both != 0)
            return fault(error, line,
                         printed(_("output %zu makes minterm %d both 1 and 0"), j + 1,
                                 std::countr_zero(both)));
    }
    ++s.cubes;
    return true;
}

} // namespace

// Reads the maps only; the names go into a local that is dropped.
bool read_pla(std::string_view text, std::vector<boolean_map>& maps, std::string& error) {
    file_names names;
    return read_pla(text, maps, names, error);
}

bool read_pla(std::string_view text, std::vector<boolean_map>& maps, file_names& names,
              std::string& error) {
    // A UTF-8 byte order mark is skipped, so the first keyword still starts with '.'.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3); // a byte order mark
    pla_state s;
    std::size_t line = 0, last = 0;
    // at can reach text.size(), so a last line without a newline is still read; a file that ends
    // in a newline gives one more, empty, line that is skipped.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        ++line;
        // Everything from '#' on is a comment, so a line holding only a comment has no words.
        raw = raw.substr(0, raw.find('#'));
        const std::vector<std::string> w = words_of(raw);
        if (w.empty()) continue;
        // last is the last line with words; a missing .i or .o is reported there.
        last = line;
        // Reading stops at .e or .end; nothing after it is looked at, and .p counts only the cubes
        // before it.
        if (w[0] == ".e" || w[0] == ".end") break;
        const bool ok =
            w[0][0] == '.' ? pla_keyword(s, w, line, error) : pla_cube(s, w, line, error);
        if (!ok) return false;
    }
    // Both .i and .o must have been seen, even in a file with no cubes.
    if (s.inputs < 0 || s.outputs < 0) {
        // An empty file has no line to name.
        if (last == 0) return error = _("no .i or .o line"), false;
        return fault(error, last, _("no .i or .o line"));
    }
    // .p is checked only when it was given; without it any number of cubes is taken.
    if (s.products >= 0 && s.products != s.cubes)
        return fault(error, s.products_line,
                     printed(_(".p says %d cubes, the file has %d"), s.products, s.cubes));
    const bool rest_dont_care = s.type.find('r') != std::string::npos;
    const bool dont_cares = s.type.find('d') != std::string::npos;
    for (std::size_t j = 0; j < s.on.size(); ++j) {
        const minterm_set on = s.on[j];
        // The don't-cares are the '-' outputs when the type has d, plus, when it has r, each
        // minterm of the map given neither as 1 nor as 0. Example: .i 2, type fr, on {3}, off {0}:
        // ~(on|off) within the four minterms is {1,2}.
        const minterm_set dc =
            (dont_cares ? s.dc[j] : minterm_set{0}) |
            (rest_dont_care ? ~(s.on[j] | s.off[j]) & minterms_of_size(s.inputs) : 0);
        boolean_map map;
        std::string why;
        // Removing the on-set from the don't-cares keeps the two sets apart, since a '-' output
        // may fall on a cell another cube made 1.
        map_from_minterms(on, dc & ~on, map, why, s.inputs);
        maps.push_back(map);
    }
    // The names are handed back only once every output has its map.
    names = std::move(s.names);
    return true;
}

namespace {

// The most output columns a table may have, the same bound .o has.
constexpr std::size_t most_outputs = 64;

// The columns of a truth table: each input's column by variable, and the
// outputs' columns.
struct table_columns {
    // input[v] is the column of variable v (0 for A); outputs holds output columns in header
    // order.
    std::vector<std::size_t> input;
    std::vector<std::size_t> outputs;
    int vars() const { return static_cast<int>(input.size()); }
};

// The variable a header's cell names as an input, A to F, or -1.
int input_named(std::string_view cell) {
    // Only a single capital A to F counts, after trimming; lower case or a longer name gives -1.
    const std::string_view name = trimmed(cell);
    const std::size_t v =
        name.size() == 1 ? std::string_view("ABCDEF").find(name[0]) : std::string_view::npos;
    return v == std::string_view::npos ? -1 : static_cast<int>(v);
}

// The inputs are the first columns, named A, B, C, ... in any order. With
// an empty column after them, they are the columns before it. Without one,
// they are the most of the first columns that name every letter up to the
// last, leaving the last column an output: "A,B,C,D,F" is a table of four
// inputs with an output F.
bool read_inputs(const table_row& row, table_columns& c, std::string& error) {
    // At most six inputs, with at least one column left for an output: a header of four cells
    // gives most 3.
    const std::size_t most = std::min<std::size_t>(most_variables, row.cells.size() - 1);
    std::size_t empty = 0;
    while (empty <= most && !trimmed(row.cells[empty]).empty()) ++empty;
    // A blank column is the separator only after at least two inputs and only where an output can
    // still follow it.
    const bool separated = empty >= 2 && empty <= most;
    const int last = separated ? static_cast<int>(empty) - 1 : most_variables - 1;
    unsigned seen = 0;
    std::size_t inputs = 0;
    for (std::size_t k = 0; k < (separated ? empty : most); ++k) {
        const int v = input_named(row.cells[k]);
        const bool input = v >= 0 && v <= last;
        // Every column before a separator, and the first two columns always, must name an input;
        // otherwise the first column that is not a letter begins the outputs.
        if (!input && (separated || k < 2))
            return fault(error, row.line,
                         printed(_("column %zu: '%s' is not an input A to %c"), k + 1,
                                 printable(trimmed(row.cells[k])).c_str(), 'A' + last));
        if (!input) break;
        if ((seen >> v & 1) != 0) {
            // Without a separator, a letter repeated from the third column on begins the outputs:
            // "A,B,A,Y" is two inputs and the outputs A and Y.
            if (!separated && k >= 2) break;
            return fault(error, row.line,
                         printed(_("column %zu: the input %c is named twice"), k + 1, 'A' + v));
        }
        seen |= 1u << v;
        // inputs grows only when the letters so far are exactly A onward, in any order: after B,A
        // it is 2, and after B,A,D it stays 2.
        if (seen == (1u << (k + 1)) - 1) inputs = k + 1;
    }
    if (inputs < 2) {
        // countr_one of seen is the first letter not named. Example: "A,C,Out" gives seen 101 in
        // binary, so B is missing.
        const int missing = std::countr_one(seen);
        return fault(
            error, row.line,
            printed(_("the inputs are A, B, C, ... without a gap: %c is missing"), 'A' + missing));
    }
    c.input.resize(inputs);
    // Maps each variable to its column; the first inputs columns are known to name A onward, each
    // once.
    for (std::size_t k = 0; k < inputs; ++k)
        c.input[static_cast<std::size_t>(input_named(row.cells[k]))] = k;
    return true;
}

bool read_header(const table_row& row, table_columns& c, std::string& error) {
    // Two inputs and one output need at least three columns.
    if (row.cells.size() < 3)
        return fault(error, row.line,
                     _("the header names the inputs A, B, C, ... (2 to 6 of them), then the "
                       "outputs"));
    if (!read_inputs(row, c, error)) return false;
    std::size_t k = c.input.size();
    // One blank column right after the inputs is the separator; any later blank header cell is a
    // fault.
    if (trimmed(row.cells[k]).empty()) ++k;
    for (; k < row.cells.size(); ++k) {
        if (trimmed(row.cells[k]).empty())
            return fault(error, row.line,
                         printed(_("column %zu: an output without a name"), k + 1));
        c.outputs.push_back(k);
    }
    if (c.outputs.empty()) return fault(error, row.line, _("the header names no output"));
    if (c.outputs.size() > most_outputs)
        return fault(error, row.line,
                     printed(_("the header names %zu outputs; a table has at most %zu"),
                             c.outputs.size(), most_outputs));
    return true;
}

// The text of a table as far as it can be right, read without keeping its
// cells: a record of more columns than a table can have is refused at its
// line, and the table ends after its header and 65 rows, since a 65th row
// gives some minterm again. Memory then follows what a table can hold.
bool bounded_table(std::string_view text, std::string_view& bounded, std::string& error) {
    // Six input columns, one separator and 64 outputs; the header and 65 rows, one row more than a
    // six-input table has minterms.
    constexpr std::size_t most_columns = most_variables + 1 + most_outputs,
                          most_records = 1 + most_cells + 1;
    // line counts every newline; record_line is where the current record began; columns counts its
    // fields so far.
    std::size_t line = 1, record_line = 1, columns = 1, records = 0;
    bool quoted = false, filled = false;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        // A newline is supplied past the end, so the last record is closed like the others.
        const char ch = at < text.size() ? text[at] : '\n';
        if (ch == '"') quoted = !quoted;
        // Newlines inside quotes still count as lines, so messages keep the file's line numbers,
        // but they do not end a record.
        if (ch == '\n') ++line;
        if (quoted) continue;
        if (ch == ',' && ++columns > most_columns)
            return fault(error, record_line,
                         printed(_("more than %zu columns: a table has at most 6 inputs, an empty "
                                   "column and %zu outputs"),
                                 most_columns, most_outputs));
        if (ch != '\n') {
            // A record counts only if it holds some character other than commas, blanks, tabs and
            // carriage returns.
            filled |= ch != ',' && ch != ' ' && ch != '\t' && ch != '\r';
            continue;
        }
        // At the 66th counted record the text is cut at that record's newline: the record is kept
        // and nothing after it is parsed.
        if (filled && ++records == most_records) {
            // at equals text.size() on the supplied newline, so the cut is bounded by the text.
            bounded = text.substr(0, std::min(at, text.size()));
            return true;
        }
        columns = 1;
        filled = false;
        record_line = line;
    }
    bounded = text;
    return true;
}

// A cell the row lacks reads as empty, which no input or output value accepts.
std::string cell_at(const table_row& row, std::size_t k) {
    return k < row.cells.size() ? std::string(trimmed(row.cells[k])) : "";
}

// The inputs a row stands for, as a cube: an X or - leaves its variable
// free, standing for both values.
bool row_cells(const table_row& row, const table_columns& c, minterm_set& cells,
               std::string& error) {
    // The cube is built from the input columns in variable order, whatever the order of the
    // columns; a cell other than 0, 1, X, x or - stops at its column.
    cube inputs{0, 0, static_cast<std::uint8_t>(c.vars())};
    for (int v = 0; v < c.vars(); ++v) {
        const std::size_t k = c.input[static_cast<std::size_t>(v)];
        const std::string value = cell_at(row, k);
        const std::uint8_t bit = variable_bit(v, c.vars());
        if (value == "1" || value == "0") {
            inputs.care = static_cast<std::uint8_t>(inputs.care | bit);
            if (value == "1") inputs.value = static_cast<std::uint8_t>(inputs.value | bit);
        } else if (value != "X" && value != "x" && value != "-") {
            return fault(error, row.line,
                         printed(_("column %zu: '%s' is not an input value 0, 1 or X"), k + 1,
                                 printable(value).c_str()));
        }
    }
    cells = minterms_of(inputs);
    return true;
}

} // namespace

bool read_truth_table(std::string_view text, std::vector<boolean_map>& maps, std::string& error) {
    file_names names;
    return read_truth_table(text, maps, names, error);
}

bool read_truth_table(std::string_view text, std::vector<boolean_map>& maps, file_names& names,
                      std::string& error) {
    // The view is replaced by its bounded prefix, so the CSV reader never sees more than the
    // header and 65 non-empty records.
    if (!bounded_table(text, text, error)) return false;
    std::vector<table_row> rows;
    std::size_t bad_line = 0;
    if (!read_table(text, table_format::csv, rows, bad_line))
        return fault(error, bad_line, _("a quote is not closed"));
    // Rows of only blank cells are dropped before the header is taken, so blank lines at the top
    // are not read as the header.
    std::erase_if(rows, [](const table_row& r) {
        return std::all_of(r.cells.begin(), r.cells.end(),
                           [](const std::string& cell) { return is_blank(cell); });
    });
    if (rows.empty()) return fault(error, 1, _("no header"));
    table_columns c;
    if (!read_header(rows.front(), c, error)) return false;
    std::vector<minterm_set> ones(c.outputs.size(), 0), dont_cares = ones;
    // given_on[m] is the line that gave minterm m; file lines start at 1, so 0 means not given
    // yet.
    std::array<std::size_t, most_cells> given_on{};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const table_row& row = rows[r];
        // Cells past the header's width may exist only if they are blank.
        for (std::size_t k = rows.front().cells.size(); k < row.cells.size(); ++k)
            if (!is_blank(row.cells[k]))
                return fault(error, row.line,
                             printed(_("column %zu: a cell past the header's %zu columns"), k + 1,
                                     rows.front().cells.size()));
        minterm_set cells;
        if (!row_cells(row, c, cells, error)) return false;
        // Walks the row's minterms lowest first, clearing the lowest bit each time, so an X input
        // that covers a minterm an earlier row gave is reported with that row's line.
        for (minterm_set m = cells; m != 0; m &= m - 1) {
            const auto cell = static_cast<std::size_t>(std::countr_zero(m));
            if (given_on[cell] != 0)
                return fault(
                    error, row.line,
                    printed(_("minterm %zu was given already, on line %zu"), cell, given_on[cell]));
            given_on[cell] = row.line;
        }
        // '-' is accepted for an input but not for an output, and an empty output cell is a fault,
        // not a 0.
        for (std::size_t j = 0; j < c.outputs.size(); ++j) {
            const std::string value = cell_at(row, c.outputs[j]);
            if (value == "1")
                ones[j] |= cells;
            else if (value == "X" || value == "x")
                dont_cares[j] |= cells;
            else if (value != "0")
                return fault(error, row.line,
                             printed(_("column %zu: '%s' is not an output value 0, 1 or X"),
                                     c.outputs[j] + 1, printable(value).c_str()));
        }
    }
    const int vars = c.vars();
    // Each minterm of the inputs must have been given; the fault is put at the last row and names
    // the lowest missing minterm with its product.
    for (std::size_t m = 0; m < std::size_t{1} << vars; ++m)
        if (given_on[m] == 0)
            return fault(error, rows.back().line,
                         printed(_("no row gives minterm %zu (%s)"), m,
                                 minterm_text(static_cast<int>(m), vars).c_str()));
    for (std::size_t j = 0; j < ones.size(); ++j) {
        boolean_map map;
        std::string why;
        // Each minterm is given by one row only, so an output's ones and don't-cares cannot
        // overlap here.
        map_from_minterms(ones[j], dont_cares[j], map, why, vars);
        maps.push_back(map);
    }
    const table_row& header = rows.front();
    names.inputs.assign(c.input.size(), "");
    names.input_order.assign(c.input.size(), 0);
    // Inputs are named A, B, ... by variable; input_order[column] is the variable in that column,
    // the inverse of c.input.
    for (std::size_t v = 0; v < c.input.size(); ++v) {
        names.inputs[v] = std::string(1, static_cast<char>('A' + v));
        names.input_order[c.input[v]] = static_cast<int>(v);
    }
    names.outputs.clear();
    // Output names are the trimmed header cells.
    for (const std::size_t k : c.outputs) names.outputs.emplace_back(trimmed(header.cells[k]));
    return true;
}

} // namespace tessary
