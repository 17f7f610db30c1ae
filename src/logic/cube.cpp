// Terms and covers as text and as functions (see cube.h).
#include "logic/cube.h"

namespace tessary {

namespace {

// Indexed by variable number, 0 for A up to 5 for F.
constexpr char letters[] = "ABCDEF";

// Literal of variable v: plain, or with an apostrophe when `complemented`.
void append_literal(std::string& text, int variable, bool complemented) {
    text += letters[variable];
    if (complemented) text += '\'';
}

} // namespace

std::string product_text(cube c) {
    // A cube that cares about no variable is the empty product, 1 on every cell.
    if (c.care == 0) return "1";
    std::string text;
    for (int v = 0; v < c.vars; ++v) {
        const std::uint8_t bit = variable_bit(v, c.vars);
        // A literal is primed where the cube's value bit is 0: care on A and B, with A 1 and B 0,
        // gives AB'.
        if ((c.care & bit) != 0) append_literal(text, v, (c.value & bit) == 0);
    }
    return text;
}

std::string sum_text(cube c) {
    // A sum term is written to be 0 exactly on the cube's cells, so priming is the reverse of
    // product_text: the same cube gives (A'+B). A cube with no cared variable is the empty sum,
    // "0".
    if (c.care == 0) return "0";
    std::string text;
    for (int v = 0; v < c.vars; ++v) {
        const std::uint8_t bit = variable_bit(v, c.vars);
        if ((c.care & bit) == 0) continue;
        if (!text.empty()) text += '+';
        append_literal(text, v, (c.value & bit) != 0);
    }
    // Parentheses only around more than one literal, so sums can stand side by side in pos_text.
    return literal_count(c) == 1 ? text : "(" + text + ")";
}

cover_cost cost_of(const cover& terms) {
    // The cost pairs the number of terms with the total literals over all of them.
    cover_cost cost{terms.size, 0};
    for (const cube c : terms) cost.literals += literal_count(c);
    return cost;
}

minterm_set sop_value(const cover& terms) {
    minterm_set f = 0;
    for (const cube c : terms) f |= minterms_of(c);
    return static_cast<minterm_set>(f);
}

minterm_set pos_value(const cover& terms, int vars) {
    // Starts from every minterm of the size and clears each term's cube, since each sum term is 0
    // on its cube; no terms leave the function 1 everywhere.
    minterm_set f = minterms_of_size(vars);
    for (const cube c : terms) f &= ~minterms_of(c);
    return static_cast<minterm_set>(f);
}

std::string sop_text(const cover& terms) {
    if (terms.empty()) return "0";
    std::string text;
    for (const cube c : terms) {
        if (!text.empty()) text += '+';
        text += product_text(c);
    }
    return text;
}

std::string pos_text(const cover& terms) {
    // An empty product of sums is 1; the sums are written side by side, with no sign between them.
    if (terms.empty()) return "1";
    std::string text;
    for (const cube c : terms) text += sum_text(c);
    return text;
}

std::string minterm_text(int minterm, int vars) {
    return product_text(minterm_cube(minterm, vars));
}

std::vector<cell_pair> adjacent_pairs(minterm_set cells) {
    std::vector<cell_pair> pairs;
    // For each minterm m, flipping one bit at a time finds every neighbour that differs in one
    // variable; keeping only n > m records each pair once. Example: cells {1,3,5} give 1-3 and
    // 1-5.
    for (minterm_set left = cells; left != 0; left &= left - 1) {
        const int m = std::countr_zero(left);
        for (int bit = 1; bit < 64; bit <<= 1) {
            const int n = m ^ bit;
            if (n > m && (cells & minterm_bit(n)) != 0) pairs.push_back({m, n});
        }
    }
    // Ordered by the low cell, then the high cell.
    std::sort(pairs.begin(), pairs.end(), [](const cell_pair& a, const cell_pair& b) {
        return a.low != b.low ? a.low < b.low : a.high < b.high;
    });
    return pairs;
}

std::vector<cell_pair> hazard_pairs(const boolean_map& map, cover_kind kind, const cover& terms) {
    return hazard_pairs(map, kind, std::span<const cube>(terms.begin(), terms.end()));
}

std::vector<cell_pair> hazard_pairs(const boolean_map& map, cover_kind kind,
                                    std::span<const cube> terms) {
    std::vector<cell_pair> left;
    // A pair of adjacent cells from cells_to_cover for the kind is left over unless one single
    // term holds both of its cells.
    for (const cell_pair& p : adjacent_pairs(cells_to_cover(map, kind))) {
        const minterm_set both = static_cast<minterm_set>(minterm_bit(p.low) | minterm_bit(p.high));
        const bool taken = std::any_of(terms.begin(), terms.end(),
                                       [both](cube c) { return (minterms_of(c) & both) == both; });
        if (!taken) left.push_back(p);
    }
    return left;
}

std::string pairs_text(const std::vector<cell_pair>& pairs, const char* separator) {
    std::string text;
    for (const cell_pair& p : pairs) {
        if (!text.empty()) text += separator;
        // Each pair reads low-high, as "1-3".
        text += std::to_string(p.low) + "-" + std::to_string(p.high);
    }
    return text;
}

std::string minterm_list(minterm_set cells) {
    std::string text;
    // Minterms are listed lowest first, with a blank between them; an empty set gives an empty
    // string.
    for (minterm_set left = cells; left != 0; left &= left - 1) {
        if (!text.empty()) text += ' ';
        text += std::to_string(std::countr_zero(left));
    }
    return text;
}

std::string cover_text(cover_kind kind, const cover& terms) {
    return kind == cover_kind::product_of_sums ? pos_text(terms) : sop_text(terms);
}

std::string group_text(cube group, cover_kind kind) {
    return kind == cover_kind::sum_of_products ? product_text(group) : sum_text(group);
}

} // namespace tessary
