// The chart's lines, as tessary-key --chart prints them (see explanation.h).
#include "answers/answers.h"
#include "answers/explanation.h"
#include "exact/exact.h"

namespace tessary {

namespace {

// Writes the prime's name, then its group in the chart's kind.
std::string prime_item(const prime_chart& c, int prime) {
    return prime_name(prime) + " " + group_text(c.primes[static_cast<std::size_t>(prime)], c.kind);
}

std::string essential_line(const prime_chart& c, int prime, int cell) {
    return "essential: " + prime_item(c, prime) + " (only it covers " + std::to_string(cell) + ")";
}

std::string cells_or_none(minterm_set cells) {
    return cells == 0 ? "none" : minterm_list(cells);
}

} // namespace

// Lines come in a fixed order: the map, one line per prime with its cells, the essentials, the
// cells left, each reduction step, the cyclic core, and then the minimum and its cover count.
std::string chart_text(const boolean_map& map, const prime_chart& c) {
    std::string text = "map: " + map_text(map);
    for (std::size_t p = 0; p < c.primes.size(); ++p)
        text += "\nprime: " + prime_item(c, static_cast<int>(p)) + ": " + minterm_list(c.cells[p]);
    // An empty essentials list still writes a line, so every heading appears in every chart.
    if (c.essentials.empty()) text += "\nessential: none";
    for (const auto& [prime, cell] : c.essentials) text += "\n" + essential_line(c, prime, cell);
    text += "\nleft: " + cells_or_none(c.left);
    for (const chart_step& s : c.steps) {
        switch (s.what) {
        case chart_step::kind::row:
            // A row step names primes by their names, while a column step gives cell numbers, such
            // as "column: 3 by 7".
            text += "\nrow: " + prime_name(s.dropped_or_taken) + " by " + prime_name(s.by_or_cell);
            break;
        case chart_step::kind::column:
            text += "\ncolumn: " + std::to_string(s.dropped_or_taken) + " by " +
                    std::to_string(s.by_or_cell);
            break;
        case chart_step::kind::essential:
            text += "\n" + essential_line(c, s.dropped_or_taken, s.by_or_cell);
            break;
        }
    }
    // Without a cyclic core, the petrick and products lines are left out.
    if (c.core_cells == 0) {
        text += "\ncyclic: none";
    } else {
        text += "\ncyclic: " + prime_names(c.core_primes, " ") + ": " + minterm_list(c.core_cells);
        text += "\npetrick: ";
        for (const prime_set& sum : c.sums) text += "(" + prime_names(sum, "+") + ")";
        text += "\nproducts: ";
        for (std::size_t k = 0; k < c.products.size(); ++k)
            text += (k > 0 ? "+" : "") + prime_names(c.products[k], "");
        // count_text of list_limit + 1 writes "more than" list_limit, marking a cut product list.
        if (c.more_products) text += " (" + count_text(list_limit + 1) + ")";
    }
    return text + "\nminimal: " + cover_text(c.kind, c.minimum) +
           "\ncovers: " + count_text(c.covers);
}

} // namespace tessary
