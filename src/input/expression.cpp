// The expression parser (see expression.h): recursive descent, one function
// a precedence level, evaluating as it reads. Each subexpression carries its
// function over the minterms of the map's size and what it is as written (a literal, a
// product, a sum, a sum of products, a product of sums), so that a checked
// answer can be judged against the minimum of its own form.
#include "input/expression.h"

#include "input/characters.h"
#include "input/concat.h"
#include "input/map_text.h"
#include "logic/cube.h"

#include <algorithm>

namespace tessary {

namespace {

// What a subexpression is as written.
struct shape {
    // A literal is both a product and a sum of one literal; a negated group or an XOR is neither.
    bool product = false; // an AND of literals (1 is the empty product)
    bool sum = false;     // an OR of literals (0 is the empty sum)
    int literals = 0;     // of the product or the sum
    bool sop = false;
    // Read as a sum of products, as {terms, literals}; it counts only while sop is true, and
    // pos_cost likewise for pos.
    cover_cost sop_cost;
    bool pos = false;
    cover_cost pos_cost;
};

// f holds one bit per minterm of the map; negation masks to minterms_of_size(vars), so bits beyond
// the map stay clear.
struct value {
    minterm_set f = 0;
    shape form;
};

// The mask holds the minterms where the variable's bit is set; a complemented literal keeps the
// map's other minterms. As either form, it is one term of one literal.
value literal(int variable, bool complemented, int vars) {
    const std::uint8_t bit = variable_bit(variable, vars);
    const minterm_set mask = minterms_of(cube{bit, bit, static_cast<std::uint8_t>(vars)});
    return {complemented ? ~mask & minterms_of_size(vars) : mask,
            {true, true, 1, true, {1, 1}, true, {1, 1}}};
}

// 1 is the empty product: a sum of products of one term and no literals, and a product of no sums.
// 0 is the empty sum: no products, or one empty sum.
value constant(bool one, int vars) {
    if (one) return {minterms_of_size(vars), {true, false, 0, true, {1, 0}, true, {0, 0}}};
    return {0, {false, true, 0, true, {0, 0}, true, {1, 0}}};
}

// As a sum of products, an AND is one term, so it counts only when both sides are products; as a
// product of sums, the sides' terms and literals add. Example: (A+B)·C has pos_cost {1,2} + {1,1}
// = {2,3}, while its sop is false.
value conjunction(const value& l, const value& r) {
    value v{static_cast<minterm_set>(l.f & r.f), {}};
    v.form.product = l.form.product && r.form.product;
    v.form.literals = l.form.literals + r.form.literals;
    v.form.sop = v.form.product;
    v.form.sop_cost = {1, v.form.literals};
    v.form.pos = l.form.pos && r.form.pos;
    v.form.pos_cost = {l.form.pos_cost.terms + r.form.pos_cost.terms,
                       l.form.pos_cost.literals + r.form.pos_cost.literals};
    return v;
}

// Mirrors conjunction. Example: A + BC is not a sum, because BC is not, but its sop_cost is {1,1}
// + {1,2} = {2,3}.
value disjunction(const value& l, const value& r) {
    value v{static_cast<minterm_set>(l.f | r.f), {}};
    v.form.sum = l.form.sum && r.form.sum;
    v.form.literals = l.form.literals + r.form.literals;
    v.form.pos = v.form.sum;
    v.form.pos_cost = {1, v.form.literals};
    v.form.sop = l.form.sop && r.form.sop;
    v.form.sop_cost = {l.form.sop_cost.terms + r.form.sop_cost.terms,
                       l.form.sop_cost.literals + r.form.sop_cost.literals};
    return v;
}

// Only a plain variable stays a literal when negated.
value negation(const value& x, bool of_plain_variable, int vars) {
    // The form starts empty, so ~(A+B) is neither form, while a negated plain variable keeps the
    // form and cost of a literal.
    value v{~x.f & minterms_of_size(vars), {}};
    if (of_plain_variable) v.form = x.form;
    return v;
}

// Reads the text once: at_ is a byte offset, each level leaves it past its construct and any
// blanks after it, and errors go into error_ until parse hands them out.
class parser {
  public:
    parser(std::string_view text, words w, int vars) : text_(text), words_(w), vars_(vars) {}

    // Text that is empty, or blank only, fails at column 1 before any level runs; otherwise
    // parse_or must consume everything.
    bool parse(parsed_expression& out, expression_error& error) {
        skip_blanks();
        if (at_end()) return fail(1, say(words_, N_("the expression is empty")), error);
        value v;
        if (!parse_or(v) || !expect_end()) {
            error = error_;
            return false;
        }
        out = {v.f, v.form.sop, v.form.sop_cost, v.form.pos, v.form.pos_cost, vars_, named_};
        return true;
    }

  private:
    std::string_view text_;
    words words_;
    int vars_;
    // Used by expression_size to find the smallest map that holds every variable named.
    int named_ = 0; // 1 + the last variable named
    std::size_t at_ = 0;
    int depth_ = 0;
    expression_error error_;

    bool at_end() const { return at_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[at_]; }

    // blank_length gives the byte length of the blank at at_, or 0 when there is none, so blanks
    // wider than one byte are stepped over whole.
    void skip_blanks() {
        while (const std::size_t blank = blank_length(text_, at_)) at_ += blank;
    }

    bool fail(int column, std::string message, expression_error& error) {
        error = {column, std::move(message), words_};
        return false;
    }
    // Turns the byte offset into a column with column_of, so a multibyte character before it
    // counts once.
    bool fail_here(std::size_t byte, std::string message) {
        return fail(static_cast<int>(column_of(text_, byte)), std::move(message), error_);
    }

    // "'+'" or "the end of the expression".
    std::string found() const {
        if (at_end()) return say(words_, N_("the end of the expression"));
        return concat("'", character_at(text_, at_), "'");
    }

    // Accepts every letter and digit, even ones parse_primary will reject, so that the error names
    // the exact problem; at the end peek() is '\0', so this is false.
    bool starts_operand() const {
        const char ch = peek();
        return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
               ch == '(' || ch == '~' || ch == '!';
    }

    // Runs after parse_or stops early; a stray ')' gets its own message.
    bool expect_end() {
        if (at_end()) return true;
        if (peek() == ')') return fail_here(at_, say(words_, N_("')' has no matching '('")));
        return fail_here(
            at_, printed(say(words_, N_("expected an operator, found %s")), found().c_str()));
    }

    // Lowest precedence: "A + B ^ C D" reads as A + (B ^ (C·D)).
    bool parse_or(value& v) {
        if (!parse_xor(v)) return false;
        while (peek() == '+' || peek() == '|') {
            const char op = peek();
            value r;
            if (!operand_after(op, &parser::parse_xor, r)) return false;
            v = disjunction(v, r);
        }
        return true;
    }

    bool parse_xor(value& v) {
        if (!parse_and(v)) return false;
        while (peek() == '^') {
            value r;
            if (!operand_after('^', &parser::parse_and, r)) return false;
            // An XOR keeps only its function; the form is left empty, so an expression that uses ^
            // is neither a sum of products nor a product of sums.
            v = {static_cast<minterm_set>(v.f ^ r.f), {}};
        }
        return true;
    }

    // An operand start right after a factor is an AND, so "AB" and "A B" are products like "A*B".
    bool parse_and(value& v) {
        if (!parse_not(v)) return false;
        for (;;) {
            value r;
            if (peek() == '*' || peek() == '&' || peek() == '.') {
                if (!operand_after(peek(), &parser::parse_not, r)) return false;
            } else if (starts_operand()) {
                if (!parse_not(r)) return false;
            } else {
                return true;
            }
            v = conjunction(v, r);
        }
    }

    // Steps over a binary operator and reads its right operand.
    bool operand_after(char op, bool (parser::*level)(value&), value& r) {
        // Each binary operator is one byte.
        ++at_;
        skip_blanks();
        if (!starts_operand() || at_end())
            return fail_here(
                at_,
                printed(say(words_, N_("expected a variable, 0, 1 or '(' after '%c', found %s")),
                        op, found().c_str()));
        return (this->*level)(r);
    }

    // The prefixes are applied after the operand, postfix marks included, so ~A' is ~(A'). Only
    // the first negation of a plain variable keeps it a literal, so ~A is a literal but ~~A is
    // neither form.
    bool parse_not(value& v) {
        int prefixes = 0;
        for (; peek() == '~' || peek() == '!'; ++prefixes) {
            ++at_;
            skip_blanks();
        }
        bool plain_variable = false;
        if (!parse_postfix(v, plain_variable)) return false;
        for (int i = 0; i < prefixes; ++i) {
            v = negation(v, plain_variable, vars_);
            plain_variable = false;
        }
        return true;
    }

    bool parse_postfix(value& v, bool& plain_variable) {
        if (!parse_primary(v, plain_variable)) return false;
        // not_mark_length gives the byte length of a postfix complement mark at at_, or 0; each
        // mark negates once more.
        while (const std::size_t mark = not_mark_length(text_, at_)) {
            at_ += mark;
            skip_blanks();
            v = negation(v, plain_variable, vars_);
            plain_variable = false;
        }
        return true;
    }

    // Letters are read without regard to case, so 'b' and 'B' are both variable 1. A letter past
    // most_variables is unknown, while one within it but past vars_ is beyond the map. Groups
    // leave plain_variable false, so (A)' is not a literal.
    bool parse_primary(value& v, bool& plain_variable) {
        const std::size_t start = at_;
        const char ch = peek();
        plain_variable = false;
        if (ch == '(') return parse_group(v);
        if (ch == '0' || ch == '1') {
            v = constant(ch == '1', vars_);
        } else if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
            const int variable = ch <= 'Z' ? ch - 'A' : ch - 'a';
            // The map's last letter, used in the messages only.
            const char last = static_cast<char>('A' + vars_ - 1);
            if (variable >= most_variables)
                return fail_here(start, printed(say(words_, N_("unknown variable '%c' (a map of %d "
                                                               "variables has A to %c)")),
                                                ch, vars_, last));
            if (variable >= vars_)
                return fail_here(start,
                                 printed(say(words_, N_("variable '%c' is beyond the map (a map "
                                                        "of %d variables has A to %c)")),
                                         ch, vars_, last));
            v = literal(variable, false, vars_);
            named_ = std::max(named_, variable + 1);
            plain_variable = true;
        } else if (ch >= '2' && ch <= '9') {
            return fail_here(
                start, printed(say(words_, N_("unexpected '%c' (the constants are 0 and 1)")), ch));
        } else {
            return fail_here(start,
                             printed(say(words_, N_("expected a variable, 0, 1 or '(', found %s")),
                                     found().c_str()));
        }
        // Constants and variables are one byte each.
        ++at_;
        skip_blanks();
        return true;
    }

    // Nesting is bounded by expression_depth_limit, which keeps the recursion shallow. A '(' left
    // unclosed at the end is reported at its own column.
    bool parse_group(value& v) {
        const std::size_t open = at_;
        if (++depth_ > expression_depth_limit)
            return fail_here(
                open, printed(say(words_, N_("parentheses nested too deeply (more than %d)")),
                              expression_depth_limit));
        ++at_;
        skip_blanks();
        if (!starts_operand() || at_end())
            return fail_here(
                at_,
                printed(say(words_, N_("expected a variable, 0, 1 or '(' after '(', found %s")),
                        found().c_str()));
        if (!parse_or(v)) return false;
        if (peek() != ')') {
            if (at_end()) return fail_here(open, say(words_, N_("'(' is not closed")));
            return fail_here(at_, printed(say(words_, N_("expected an operator or ')', found %s")),
                                          found().c_str()));
        }
        --depth_;
        ++at_;
        skip_blanks();
        return true;
    }
};

} // namespace

// Prefixes the message with its column, in the error's language.
std::string describe(const expression_error& error) {
    // Translators: where a typed expression or group is wrong, as "column 3:
    // unknown variable 'E' (the map has A, B, C and D)".
    return printed(say(error.language, N_("column %d: %s")), error.column, error.message.c_str());
}

bool parse_expression(std::string_view text, parsed_expression& out, expression_error& error,
                      words w, int vars) {
    return parser(text, w, vars).parse(out, error);
}

// Parses with most_variables and fixed words, so any letter the parser knows counts; text that
// fails gives variable_count. Example: "A + E" names variable 4, so named is 5, returned when
// above variable_count.
int expression_size(std::string_view text) {
    parsed_expression read;
    expression_error error;
    if (!parse_expression(text, read, error, words::fixed, most_variables)) return variable_count;
    return std::max(variable_count, read.named);
}

} // namespace tessary
