// Reading a student's groups (see groups.h). One reader for both forms: a
// term of letters is a product for a sum of products and a sum for a product
// of sums; only the separators and the brackets differ.
#include "input/groups.h"

#include "input/characters.h"
#include "input/concat.h"
#include "words/words.h"

namespace tessary {

namespace {

// The variable of a letter in either case (0 for A); -1 for another character.
int variable_of(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a';
    return -1;
}

bool is_and(char ch) {
    return ch == '*' || ch == '&' || ch == '.';
}

bool is_or(char ch) {
    return ch == '+' || ch == '|';
}

// Reads one cover in a single pass. `at_` is the byte cursor, and `error_` collects the reason for
// a failure, which read() copies out only when reading fails. Each term starts as a cube with no
// cared-for variables, and each literal read sets one bit in it.
class group_reader {
  public:
    group_reader(std::string_view text, cover_kind kind, int vars)
        : text_(text), kind_(kind), vars_(vars) {}

    bool read(std::vector<cube>& groups, expression_error& error) {
        groups.clear();
        skip_blanks();
        if (at_end()) return fail(at_, _("no groups given"), error);
        const bool sop = kind_ == cover_kind::sum_of_products;
        // The constant that the form cannot build from groups gives an empty list. If more text
        // follows, alone() puts the cursor back, so "0+A" goes on to read_product, and that
        // refuses the '0' as standing alone.
        if (alone(sop ? '0' : '1')) return true;
        const bool ok = sop ? read_products(groups) : read_sums(groups);
        if (!ok) error = error_;
        return ok;
    }

  private:
    std::string_view text_;
    cover_kind kind_;
    int vars_;
    std::size_t at_ = 0;
    expression_error error_;

    bool at_end() const { return at_ >= text_.size(); }
    // At the end, peek() returns '\0', which no test matches, so the loops stop there without any
    // further bounds checks.
    char peek() const { return at_end() ? '\0' : text_[at_]; }

    void skip_blanks() {
        while (const std::size_t blank = blank_length(text_, at_)) at_ += blank;
    }
    // Every advance also skips the blanks that follow, so peek() always sees the next token. That
    // is why "AB C" reads as the single product ABC.
    void step() {
        ++at_;
        skip_blanks();
    }

    bool fail(std::size_t byte, std::string message, expression_error& error) const {
        error = {static_cast<int>(column_of(text_, byte)), std::move(message)};
        return false;
    }
    bool fail_here(std::string message) { return fail(at_, std::move(message), error_); }

    std::string found() const {
        // Translators: as in "expected a letter, found the end".
        if (at_end()) return _("the end");
        return concat("'", character_at(text_, at_), "'");
    }

    // The whole text is this one character (and blanks).
    bool alone(char ch) {
        const std::size_t start = at_;
        if (peek() != ch) return false;
        step();
        if (at_end()) return true;
        at_ = start;
        return false;
    }

    bool is_letter(char ch) const {
        const int v = variable_of(ch);
        return v >= 0 && v < vars_;
    }
    bool starts_literal() const { return is_letter(peek()) || peek() == '~' || peek() == '!'; }

    // Why the character here cannot go on a term: the faults students make.
    bool refuse_here(const char* expected) {
        const char ch = peek();
        if (ch == '^')
            return fail_here(kind_ == cover_kind::sum_of_products
                                 ? _("XOR is not a group: write the groups as a sum of products")
                                 : _("XOR is not a group: write the groups as a product of sums"));
        if (ch == '(' || ch == ')')
            return fail_here(
                kind_ == cover_kind::sum_of_products
                    ? _("a parenthesis inside a product (a group is a product of letters)")
                    : _("a parenthesis inside a sum (a group is a sum of letters)"));
        const char last = static_cast<char>('A' + vars_ - 1);
        if (variable_of(ch) >= most_variables)
            return fail_here(printed(_("unknown variable '%c' (a map of %d variables has A to %c)"),
                                     ch, vars_, last));
        if (variable_of(ch) >= vars_)
            return fail_here(printed(_("variable '%c' is beyond the map (a map of %d variables "
                                       "has A to %c)"),
                                     ch, vars_, last));
        if (ch == '0' || ch == '1')
            return fail_here(printed(_("'%c' stands alone, not in a term"), ch));
        // Translators: as in "expected a letter, found '*'".
        return fail_here(
            printed(_("expected %s, found %s"), say(words::reader, expected), found().c_str()));
    }

    // A letter with its NOTs, added to the term `c`.
    bool read_literal(cube& c) {
        int nots = 0;
        // Prefix NOTs come before the letter and postfix marks after it. not_mark_length can span
        // several bytes for ’ and ′. Both kinds add to one count, so "~A'" and "A''" both fail at
        // the letter's column.
        for (; peek() == '~' || peek() == '!'; ++nots) step();
        if (!is_letter(peek())) return refuse_here(N_("a letter"));
        const std::size_t letter_at = at_;
        const char letter = peek();
        step();
        while (const std::size_t mark = not_mark_length(text_, at_)) {
            at_ += mark;
            skip_blanks();
            ++nots;
        }
        if (nots > 1) return fail(letter_at, _("more than one NOT on one letter"), error_);
        const std::uint8_t bit = variable_bit(variable_of(letter), vars_);
        if (c.care & bit)
            return fail(letter_at, printed(_("'%c' twice in one term"), letter), error_);
        // A product is 1 where its plain letters are 1; a sum is 0 where they are 0.
        const bool one = (nots == 0) == (kind_ == cover_kind::sum_of_products);
        c.care = static_cast<std::uint8_t>(c.care | bit);
        if (one) c.value = static_cast<std::uint8_t>(c.value | bit);
        return true;
    }

    bool read_product(cube& c) {
        // A cube with no care bits covers the whole map, so "1" returns it unchanged. "1A" and
        // "1*A" are refused, but "1+B" reads as two terms.
        c = cube{0, 0, static_cast<std::uint8_t>(vars_)};
        if (at_end() || is_or(peek())) return fail_here(_("empty term"));
        if (peek() == '1') {
            const std::size_t one = at_;
            step();
            if (starts_literal() || is_and(peek()))
                return fail(one, _("'1' is the whole map and takes no letters"), error_);
            return true;
        }
        for (;;) {
            if (!read_literal(c)) return false;
            // After an explicit AND sign, a literal must follow, so "A*" and "A*+B" are refused.
            // Without a sign, the term ends at the first character that cannot start a literal.
            if (is_and(peek())) {
                step();
                if (!starts_literal()) return refuse_here(N_("a letter"));
            } else if (!starts_literal()) {
                return true;
            }
        }
    }

    bool read_products(std::vector<cube>& groups) {
        for (;;) {
            cube c;
            if (!read_product(c)) return false;
            groups.push_back(c);
            if (at_end()) return true;
            if (!is_or(peek())) return refuse_here(N_("'+' or a letter"));
            step();
        }
    }

    // A sum in parentheses, or a bare letter, or 0.
    bool read_sum(cube& c) {
        c = cube{0, 0, static_cast<std::uint8_t>(vars_)};
        if (peek() == '0') {
            step();
            return true;
        }
        if (peek() != '(') return read_literal(c) && refuse_bare_sum();
        const std::size_t open = at_;
        step();
        if (peek() == ')') return fail_here(_("empty term"));
        for (;;) {
            // Checking the end both before and after each literal makes "(A+B" point at the '('
            // instead of saying "found the end".
            if (at_end()) return fail(open, _("'(' is not closed"), error_);
            if (!read_literal(c)) return false;
            if (at_end()) return fail(open, _("'(' is not closed"), error_);
            if (peek() == ')') break;
            if (!is_or(peek())) return refuse_here(N_("'+' or ')'"));
            step();
            // Catches "(A+)" and "(A++B)".
            if (peek() == ')' || is_or(peek())) return fail_here(_("empty term"));
        }
        step();
        return true;
    }

    // "A+B" with no parentheses: a sum of several letters is written in them.
    bool refuse_bare_sum() {
        if (is_or(peek())) return fail_here(_("a sum of more than one letter goes in parentheses"));
        return true;
    }

    bool read_sums(std::vector<cube>& groups) {
        for (;;) {
            cube c;
            if (!read_sum(c)) return false;
            groups.push_back(c);
            if (at_end()) return true;
            // Sums join either by an AND sign or side by side, so "(A+B)(C+D)" gives two groups. A
            // trailing "*" is reported as an empty term.
            if (is_and(peek())) {
                step();
                if (at_end()) return fail_here(_("empty term"));
            } else if (peek() != '(' && peek() != '0' && !starts_literal()) {
                return refuse_here(N_("a sum"));
            }
        }
    }
};

} // namespace

// Each call uses a fresh reader, so no cursor or error is carried over from an earlier call.
bool parse_groups(std::string_view text, cover_kind kind, std::vector<cube>& groups,
                  expression_error& error, int vars) {
    return group_reader(text, kind, vars).read(groups, error);
}

} // namespace tessary
