// Terms as a screen reader says them (see answers.h): the written forms,
// A'B+CD' and (A+B')(C+D), turned into words of the reader's language.
#include "answers/answers.h"

#include <cctype>
#include <optional>

namespace tessary {

namespace {

// The invisible break that lets a label wrap between terms.
constexpr std::string_view zero_width_space = "\u200B";

bool is_variable(char c) {
    return c >= 'A' && c <= 'F';
}

bool is_expression_char(char c) {
    return is_variable(c) || c == '\'' || c == '+' || c == '(' || c == ')';
}

// A literal as said: "A", or "not A" in the reader's words.
std::string spoken_literal(char variable, bool complemented) {
    const std::string letter(1, variable);
    // Translators: a complemented variable as a screen reader says it, as
    // "not A" for A'.
    return complemented ? printed(C_("spoken term", "not %s"), letter.c_str()) : letter;
}

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) text.append(text.empty() ? "" : separator).append(item);
    return text;
}

// Reads the written expression: a sum of products (A'B+CD', a product's
// literals side by side) or a product of sums ((A+B')C, a sum in
// parentheses); nothing when it is neither.
struct reading {
    std::string_view text;
    std::size_t at = 0;

    bool done() const { return at == text.size(); }
    char next() const { return done() ? '\0' : text[at]; }

    std::optional<std::string> literal() {
        if (!is_variable(next())) return std::nullopt;
        const char variable = text[at++];
        const bool complemented = next() == '\'';
        if (complemented) ++at;
        return spoken_literal(variable, complemented);
    }
};

std::string literal_separator() {
    // Translators: what a screen reader says between the literals of a
    // product, as "not A, B" for A'B.
    return C_("spoken term", ", ");
}
std::string or_separator() {
    // Translators: what a screen reader says between the terms of a sum, as
    // "not A, B or C" for A'B+C.
    return C_("spoken term", " or ");
}
std::string and_separator() {
    // Translators: what a screen reader says between the sums of a product,
    // as "A or not B and C" for (A+B')C.
    return C_("spoken term", " and ");
}

std::optional<std::string> spoken_sum_of_products(reading r) {
    std::vector<std::string> terms;
    while (true) {
        std::vector<std::string> literals;
        while (auto l = r.literal()) literals.push_back(*l);
        if (literals.empty()) return std::nullopt;
        terms.push_back(joined(literals, literal_separator()));
        if (r.done()) break;
        if (r.next() != '+') return std::nullopt;
        ++r.at;
    }
    return joined(terms, or_separator());
}

std::optional<std::string> spoken_product_of_sums(reading r) {
    std::vector<std::string> sums;
    while (!r.done()) {
        if (r.next() == '(') {
            ++r.at;
            std::vector<std::string> literals;
            while (true) {
                auto l = r.literal();
                if (!l) return std::nullopt;
                literals.push_back(*l);
                if (r.next() == ')') break;
                if (r.next() != '+') return std::nullopt;
                ++r.at;
            }
            ++r.at;
            sums.push_back(joined(literals, or_separator()));
        } else if (auto l = r.literal()) {
            sums.push_back(*l);
        } else {
            return std::nullopt;
        }
    }
    if (sums.empty()) return std::nullopt;
    return joined(sums, and_separator());
}

std::string without_zero_width_spaces(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, zero_width_space.size()) == zero_width_space) {
            at += zero_width_space.size();
            continue;
        }
        kept += text[at++];
    }
    return kept;
}

} // namespace

std::string spoken_expression(std::string_view written) {
    const std::string text = without_zero_width_spaces(written);
    if (text == "0" || text == "1") return text;
    // The rest of a sum cut in two ("+CD'", the key's second field).
    if (text.size() > 1 && text.front() == '+') {
        const std::string rest = spoken_expression(std::string_view(text).substr(1));
        std::string joiner = or_separator();
        joiner.erase(0, joiner.find_first_not_of(' '));
        return rest == text.substr(1) ? text : joiner + rest;
    }
    const bool sums = text.find('(') != std::string::npos;
    const std::optional<std::string> said =
        sums ? spoken_product_of_sums({text}) : spoken_sum_of_products({text});
    return said.value_or(text);
}

std::string spoken_text(std::string_view text) {
    const std::string plain = without_zero_width_spaces(text);
    auto is_letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    std::string said;
    bool after_expression = false;
    for (std::size_t at = 0; at < plain.size();) {
        // Terms listed with commas ("A'B, CD'") are told apart by
        // semicolons, as the literals of each are said with commas.
        if (after_expression && plain.compare(at, 2, ", ") == 0 && at + 2 < plain.size() &&
            is_variable(plain[at + 2])) {
            said += "; ";
            at += 2;
            continue;
        }
        if (!is_expression_char(plain[at])) {
            said += plain[at++];
            after_expression = false;
            continue;
        }
        std::size_t end = at;
        while (end < plain.size() && is_expression_char(plain[end])) ++end;
        // A word of the sentence (a capital, "Block", "PLA") is left alone:
        // an expression stands apart from the letters round it.
        const bool apart = (at == 0 || !is_letter(plain[at - 1])) &&
                           (end == plain.size() || !is_letter(plain[end]));
        const std::string_view token = std::string_view(plain).substr(at, end - at);
        std::string spoken = apart ? spoken_expression(token) : std::string(token);
        // A product named in parentheses ("cell 5 (A'BC'D)") is said inside them.
        if (apart && spoken == token && token.size() > 2 && token.front() == '(' &&
            token.back() == ')')
            spoken = "(" + spoken_expression(token.substr(1, token.size() - 2)) + ")";
        said += spoken;
        after_expression = apart;
        at = end;
    }
    return said;
}

} // namespace tessary
