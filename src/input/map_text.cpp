// Reading maps as text (see map_text.h). Every check names what is wrong and
// where in the text; nothing is accepted half-read.
#include "input/map_text.h"

#include "input/characters.h"
#include "input/concat.h"
#include "words/words.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace tessary {

namespace {

bool is_cell_char(char ch) {
    return ch == '0' || ch == '1' || ch == 'X' || ch == 'x';
}

// Adding `first_column` makes the reported column point into the user's whole line, not just into
// the map text.
std::string bad_character(std::string_view text, std::size_t at, std::size_t first_column) {
    return printed(_("bad character '%s' at column %zu (a cell is 0, 1 or X)"),
                   character_at(text, at).c_str(), column_of(text, at, first_column));
}

// The number of variables of a map of `cells` cells; 0 when no map has that many.
int variables_of(std::size_t cells) {
    // Tries each power of two in the allowed range, so 16 cells give 4 variables and 12 cells give
    // 0.
    for (int vars = fewest_variables; vars <= most_variables; ++vars)
        if (cells == static_cast<std::size_t>(1) << vars) return vars;
    return 0;
}

// Written with '/', the groups are exactly the rows of the map's grid.
bool check_rows(std::string_view text, const map_shape& shape, std::string& error) {
    // There is one more row than there are '/' separators: "1111/1111/1000/0001" has 3 separators
    // and so 4 rows.
    const auto groups = static_cast<std::size_t>(std::count(text.begin(), text.end(), '/')) + 1;
    if (groups != static_cast<std::size_t>(shape.rows())) {
        error = printed(say_n(words::reader,
                              NN_("has %zu group separated by '/' (a map of %d cells has %d rows "
                                  "of %d)",
                                  "has %zu groups separated by '/' (a map of %d cells has %d rows "
                                  "of %d)"),
                              groups),
                        groups, shape.cells(), shape.rows(), shape.columns());
        return false;
    }
    int group = 1;
    std::size_t length = 0;
    // The loop runs one index past the end, so the last row is checked too. A doubled or trailing
    // '/' produces a row of 0 cells, which fails the length check.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '/') {
            ++length;
            continue;
        }
        if (length != static_cast<std::size_t>(shape.columns())) {
            error = printed(say_n(words::reader,
                                  NN_("group %d has %zu cell (each of the %d rows has %d)",
                                      "group %d has %zu cells (each of the %d rows has %d)"),
                                  length),
                            group, length, shape.rows(), shape.columns());
            return false;
        }
        length = 0;
        ++group;
    }
    return true;
}

// The number of variables the text's cells make, its rows checked.
int check_map_shape(std::string_view text, std::string& error) {
    // The only characters here are cells and '/', because parse_map checks every character before
    // it calls this function.
    const auto cells = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char ch) { return ch != '/'; }));
    const int vars = variables_of(cells);
    if (vars == 0) {
        error = printed(say_n(words::reader,
                              NN_("has %zu cell (a map has 4, 8, 16, 32 or 64, its rows "
                                  "separated by '/' or not)",
                                  "has %zu cells (a map has 4, 8, 16, 32 or 64, its rows "
                                  "separated by '/' or not)"),
                              cells),
                        cells);
        return 0;
    }
    // Rows are checked only when some '/' is present, so sixteen cells written unbroken are
    // accepted.
    if (text.find('/') != std::string_view::npos && !check_rows(text, shape_of(vars), error))
        return 0;
    return vars;
}

std::string_view trim_blanks(std::string_view item) {
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    return item;
}

// One number of a minterm list; -1 with `error` set when it is not a
// minterm of a map of `vars` variables.
int parse_minterm(std::string_view item, int vars, std::string& error) {
    const int minterm_count = 1 << vars;
    if (item.empty()) {
        error = _("empty item (write numbers separated by commas)");
        return -1;
    }
    int value = 0;
    for (const char ch : item) {
        if (ch < '0' || ch > '9') {
            error = printed(_("'%s' is not a number"), printable(item).c_str());
            return -1;
        }
        // Digits stop being added once the value is past the minterm count. With 4 variables
        // (count 16), "999999" stops at 99 and is still reported as out of range, without int
        // overflow. Signs are not digits, so "-1" is "not a number".
        if (value <= minterm_count) value = value * 10 + (ch - '0');
    }
    if (value >= minterm_count) {
        error = printed(_("minterm %s is out of range (0 to %d)"), printable(item).c_str(),
                        minterm_count - 1);
        return -1;
    }
    return value;
}

// Where an item begins in its list, blanks before it skipped.
std::size_t item_column(std::string_view list, std::size_t start) {
    while (start < list.size() && (list[start] == ' ' || list[start] == '\t')) ++start;
    return column_of(list, start);
}

} // namespace

std::string printable(std::string_view text, std::size_t limit) {
    std::string out;
    // The limit counts bytes, so a multibyte character may print as several \xNN escapes. A tab,
    // for example, prints as \x09.
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            out += static_cast<char>(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

bool parse_map(std::string_view text, boolean_map& map, std::string& error,
               std::size_t first_column, int vars) {
    if (text.empty()) {
        error = _("empty map (a map is 4, 8, 16, 32 or 64 cells of 0, 1 or X)");
        return false;
    }
    // Characters are checked before the shape, so a bad character is reported with its column even
    // when the cell count is also wrong.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_cell_char(text[i]) && text[i] != '/') {
            error = bad_character(text, i, first_column);
            return false;
        }
    }
    const int size = check_map_shape(text, error);
    if (size == 0) return false;
    if (vars != any_size && size != vars) {
        error = printed(_("is a map of %d variables, not of %d as --vars gives"), size, vars);
        return false;
    }
    const map_shape shape = shape_of(size);
    // The map is built in a local and assigned only on success, so `map` is left untouched on
    // failure. '0' cells set no bit.
    boolean_map read{0, 0, size};
    int n = 0;
    for (const char ch : text) {
        if (ch == '/') continue;
        const minterm_set bit =
            minterm_bit(minterm_in(shape, n / shape.columns(), n % shape.columns()));
        if (ch == '1') read.ones |= bit;
        if (ch == 'X' || ch == 'x') read.dont_cares |= bit;
        ++n;
    }
    map = read;
    return true;
}

bool add_minterm_list(std::string_view list, const char* option, minterm_set& set,
                      std::string& error, int vars) {
    // A list that is empty or all blanks adds nothing and succeeds.
    if (trim_blanks(list).empty()) return true;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // The items are split at commas, so "1,,2" and "1,2," each produce an empty item, which is
        // refused.
        const std::string_view item = trim_blanks(
            list.substr(start, comma == std::string_view::npos ? comma : comma - start));
        const std::size_t column = item_column(list, start);
        // Translators: a message on a list of minterms, as "--minterms:
        // column 3: minterm 16 is out of range (0 to 15)".
        const auto located = [&](const std::string& message) {
            return printed(_("%s: column %zu: %s"), option, column, message.c_str());
        };
        const int minterm = parse_minterm(item, vars, error);
        if (minterm < 0) {
            error = located(error);
            return false;
        }
        // This checks against the whole set, so it finds repeats within this list and minterms
        // already in `set`.
        if ((set & minterm_bit(minterm)) != 0) {
            error = located(printed(_("minterm %d is listed twice"), minterm));
            return false;
        }
        set = static_cast<minterm_set>(set | minterm_bit(minterm));
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

bool parse_minterm_list(std::string_view list, const char* option, minterm_set& set,
                        std::string& error, int vars) {
    set = 0;
    return add_minterm_list(list, option, set, error, vars);
}

bool map_from_minterms(minterm_set ones, minterm_set dont_cares, boolean_map& map,
                       std::string& error, int vars) {
    if (const minterm_set both = ones & dont_cares; both != 0) {
        // countr_zero names the lowest minterm that is in both sets: for overlap 0b1010, that is
        // minterm 1.
        error =
            printed(_("minterm %d is both in --minterms and --dont-cares"), std::countr_zero(both));
        return false;
    }
    map = {ones, dont_cares, vars};
    return true;
}

bool parse_minterms(std::string_view ones, std::string_view dont_cares, boolean_map& map,
                    std::string& error) {
    boolean_map read;
    // The && stops at the first failing step, so `error` holds only that step's message.
    return parse_minterm_list(ones, "--minterms", read.ones, error) &&
           parse_minterm_list(dont_cares, "--dont-cares", read.dont_cares, error) &&
           map_from_minterms(read.ones, read.dont_cares, map, error);
}

} // namespace tessary
