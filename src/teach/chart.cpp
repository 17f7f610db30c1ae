// The prime-implicant chart reduced (see chart.h).
#include "teach/chart.h"

#include "exact/exact.h"

#include <algorithm>

namespace tessary {

namespace {

// The chart as a round sees it: the primes and cells still in it.
struct chart_state {
    // The state borrows the chart and reads each prime's cells from chart.cells, so it must not
    // outlive the chart it was made from.
    const prime_chart& chart;
    prime_set primes{};
    minterm_set cells = 0;

    // A prime's cells narrowed to the columns still open; zero means its row is empty.
    minterm_set cells_of(int p) const {
        return static_cast<minterm_set>(chart.cells[static_cast<std::size_t>(p)] & cells);
    }
    // Scans every prime still in the chart, so each call costs one pass over the rows.
    prime_set primes_over(int cell) const {
        prime_set over{};
        primes.each([&](int p) {
            if (chart.cells[static_cast<std::size_t>(p)] & minterm_bit(cell)) over.add(p);
        });
        return over;
    }
    // A prime over no cell left goes without a word.
    void drop_empty_rows() {
        // Such rows are removed without a chart_step, so the steps record only real dominations
        // and essentials.
        primes.each([&](int p) {
            if (cells_of(p) == 0) primes.remove(p);
        });
    }
};

// The first other row that covers the cells of row `p` with no more
// literals (of as many, an earlier one); -1 when none does.
int dominating_row(const chart_state& s, int p) {
    // Rows are compared on the columns still open, not on the full chart.
    const prime_chart& c = s.chart;
    const minterm_set mine = s.cells_of(p);
    const int cost = literal_count(c.primes[static_cast<std::size_t>(p)]);
    int by = -1;
    s.primes.without(prime_set::of(p)).each([&](int other) {
        // Skips every other once a dominator is found, and any other that misses one of p's cells.
        if (by >= 0 || (mine & ~s.cells_of(other)) != 0) return;
        const int other_cost = literal_count(c.primes[static_cast<std::size_t>(other)]);
        // A costlier row never dominates. Of two equally cheap rows only the lower index can
        // dominate. If P3 and P5 cover the same cells with the same literals, P5 cannot drop P3,
        // but P3 drops P5.
        if (other_cost > cost || (other_cost == cost && other > p)) return;
        by = other;
    });
    return by;
}

bool drop_rows(chart_state& s, std::vector<chart_step>& steps) {
    bool changed = false;
    const prime_chart& c = s.chart;
    // Rows are tried in prime order and removed at once, so a row already dropped never serves as
    // a later row's dominator. Two identical rows therefore lose exactly one.
    for (int p = 0; p < static_cast<int>(c.primes.size()); ++p) {
        if (!s.primes.has(p)) continue;
        const int by = dominating_row(s, p);
        if (by < 0) continue;
        steps.push_back({chart_step::kind::row, p, by});
        s.primes.remove(p);
        changed = true;
    }
    return changed;
}

bool drop_columns(chart_state& s, std::vector<chart_step>& steps) {
    bool changed = false;
    // A column is dominated when another open column's primes lie within its own: any cover of the
    // other covers it too.
    for (int cell = 0; cell < most_cells; ++cell) {
        if ((s.cells & minterm_bit(cell)) == 0) continue;
        const prime_set mine = s.primes_over(cell);
        for (int other = 0; other < most_cells; ++other) {
            if (other == cell || (s.cells & minterm_bit(other)) == 0) continue;
            const prime_set theirs = s.primes_over(other);
            if (!theirs.within(mine)) continue;
            // With identical prime sets only the higher cell is dropped. For cells 2 and 7 alike,
            // cell 2 skips 7, and cell 7 is dropped by 2.
            if (theirs == mine && other > cell) continue;
            steps.push_back({chart_step::kind::column, cell, other});
            s.cells = static_cast<minterm_set>(s.cells & ~minterm_bit(cell));
            changed = true;
            // The first, hence lowest, dominating cell is recorded, and each cell is dropped once.
            break;
        }
    }
    // Dropping columns can leave rows with no cell, so those go before the next step reads the
    // rows.
    s.drop_empty_rows();
    return changed;
}

bool take_essentials(chart_state& s, std::vector<chart_step>& steps) {
    bool changed = false;
    for (int cell = 0; cell < most_cells; ++cell) {
        if ((s.cells & minterm_bit(cell)) == 0) continue;
        const prime_set over = s.primes_over(cell);
        // A column held by one remaining prime alone makes that prime essential now.
        if (over.count() != 1) continue;
        const int p = over.first();
        steps.push_back({chart_step::kind::essential, p, cell});
        // All of the prime's cells leave at once, so later cells of the same loop that it covers
        // are skipped.
        s.cells = static_cast<minterm_set>(s.cells & ~s.chart.cells[static_cast<std::size_t>(p)]);
        s.primes.remove(p);
        s.drop_empty_rows();
        changed = true;
    }
    return changed;
}

// Past this many products at one step, multiplying out stops: a cyclic
// core of six variables may have millions.
constexpr std::size_t most_products = 2000;

// The sums multiplied out one at a time, each product absorbed by any that
// holds fewer of its primes; false when they grow past most_products.
bool multiply_out(const std::vector<prime_set>& sums, std::vector<prime_set>& products) {
    // One empty product to start, so the first sum yields one product per prime in it.
    products = {prime_set{}};
    for (const prime_set& sum : sums) {
        std::vector<prime_set> next;
        for (const prime_set& product : products)
            sum.each([&](int p) { next.push_back(product | prime_set::of(p)); });
        // The bound is checked on the raw products, before absorption. On failure `products` holds
        // a partial result that the caller replaces.
        if (next.size() > most_products) return false;
        // Fewest primes first and stable, so every kept product is checked before any superset of
        // it. Equal sets absorb each other too, since `within` includes equality.
        std::stable_sort(next.begin(), next.end(), [](const prime_set& a, const prime_set& b) {
            return a.count() < b.count();
        });
        products.clear();
        for (const prime_set& candidate : next) {
            const bool absorbed =
                std::any_of(products.begin(), products.end(),
                            [&](const prime_set& kept) { return kept.within(candidate); });
            if (!absorbed) products.push_back(candidate);
        }
    }
    return true;
}

// The products of the first minimum covers: each cover's primes but those
// the chart took before its core, where all the rest are the core's.
std::vector<prime_set> cheapest_products(const prime_chart& c, const std::vector<cover>& minimums) {
    std::vector<prime_set> products;
    for (const cover& minimum : minimums) {
        prime_set product{};
        bool in_core = true;
        for (const cube term : minimum) {
            // The term's index is its place in c.primes.
            const auto at = std::find(c.primes.begin(), c.primes.end(), term);
            const int p = static_cast<int>(at - c.primes.begin());
            if (c.core_primes.has(p))
                product.add(p);
            else
                in_core &= (minterms_of(term) & c.core_cells) == 0;
        }
        // Covers that differ only outside the core give one product.
        if (in_core && std::find(products.begin(), products.end(), product) == products.end())
            products.push_back(product);
    }
    return products;
}

} // namespace

std::string prime_name(int prime) {
    // Places count from zero and names from one: place 0 is "P1".
    return "P" + std::to_string(prime + 1);
}

std::string prime_names(const prime_set& primes, const char* separator) {
    std::string text;
    // The separator goes only between names, never before the first.
    primes.each([&](int p) { text.append(text.empty() ? "" : separator).append(prime_name(p)); });
    return text;
}

int literals_of(const prime_chart& chart, prime_set primes) {
    int literals = 0;
    primes.each(
        [&](int p) { literals += literal_count(chart.primes[static_cast<std::size_t>(p)]); });
    return literals;
}

prime_chart reduce_chart(const boolean_map& map, cover_kind kind) {
    // Asking for list_limit covers caps the count below at list_limit + 1, meaning more than
    // list_limit.
    const minimum_covers minimums = first_minimum_covers(map, kind, list_limit);
    prime_chart c{kind,
                  cells_to_cover(map, kind),
                  primes_of(map, kind),
                  {},
                  {},
                  0,
                  {},
                  {},
                  {},
                  0,
                  {},
                  {},
                  false,
                  minimums.covers.front(),
                  minimums.covers.size() + (minimums.more ? 1 : 0)};
    for (const cube p : c.primes)
        c.cells.push_back(static_cast<minterm_set>(minterms_of(p) & c.to_cover));
    chart_state s{c, prime_set{}, c.to_cover};
    for (int p = 0; p < static_cast<int>(c.primes.size()); ++p) s.primes.add(p);
    minterm_set taken = 0;
    // Essentials are found on the full chart before any row is removed. Each prime is listed once,
    // with its lowest lone cell.
    for (int p = 0; p < static_cast<int>(c.primes.size()); ++p)
        for (int cell = 0; cell < most_cells; ++cell)
            if ((c.cells[static_cast<std::size_t>(p)] & minterm_bit(cell)) &&
                s.primes_over(cell) == prime_set::of(p)) {
                c.essentials.emplace_back(p, cell);
                taken |= c.cells[static_cast<std::size_t>(p)];
                break;
            }
    c.left = static_cast<minterm_set>(c.to_cover & ~taken);
    s.cells = c.left;
    for (const auto& [p, cell] : c.essentials) s.primes.remove(p);
    s.drop_empty_rows();
    // Each round drops rows, clears empty rows, drops columns, then takes new essentials. Every
    // change removes a row or a column, so the loop ends. A round that changes nothing adds no
    // entry to round_ends.
    for (;;) {
        bool changed = drop_rows(s, c.steps);
        s.drop_empty_rows();
        changed |= drop_columns(s, c.steps);
        changed |= take_essentials(s, c.steps);
        if (!changed) break;
        c.round_ends.push_back(c.steps.size());
    }
    // Solved with no cyclic core: core, sums and products stay empty.
    if (s.cells == 0) return c;
    c.core_primes = s.primes;
    c.core_cells = s.cells;
    // One sum per core cell, in ascending cell order.
    for (int cell = 0; cell < most_cells; ++cell)
        if (s.cells & minterm_bit(cell)) c.sums.push_back(s.primes_over(cell));
    if (!multiply_out(c.sums, c.products)) {
        c.products = cheapest_products(c, minimums.covers);
        c.more_products = true;
    }
    // Fewest primes, then fewest literals, then the lowest P-numbers first.
    std::sort(c.products.begin(), c.products.end(), [&](const prime_set& a, const prime_set& b) {
        const int na = a.count(), nb = b.count();
        if (na != nb) return na < nb;
        const int la = literals_of(c, a), lb = literals_of(c, b);
        if (la != lb) return la < lb;
        return earlier(a, b);
    });
    // Truncation comes after sorting, so the kept products are the cheapest.
    if (c.products.size() > list_limit) {
        c.products.resize(list_limit);
        c.more_products = true;
    }
    return c;
}

bool chart_progress::row_dropped(const prime_chart& chart, int prime) const {
    // A taken prime never counts as dropped, even though its own cells are no longer open.
    return !taken.has(prime) && (dropped_rows.has(prime) ||
                                 (chart.cells[static_cast<std::size_t>(prime)] & open_cells) == 0);
}

chart_progress progress_of(const prime_chart& c, std::size_t done) {
    chart_progress s;
    // The essentials count as taken even when done is 0.
    for (const auto& [p, cell] : c.essentials) s.taken.add(p);
    // A `done` past the last step replays all of them.
    for (std::size_t k = 0; k < done && k < c.steps.size(); ++k) {
        const chart_step& step = c.steps[k];
        switch (step.what) {
        case chart_step::kind::essential: s.taken.add(step.dropped_or_taken); break;
        case chart_step::kind::row: s.dropped_rows.add(step.dropped_or_taken); break;
        case chart_step::kind::column:
            s.dropped_cells =
                static_cast<minterm_set>(s.dropped_cells | minterm_bit(step.dropped_or_taken));
            break;
        }
    }
    s.taken.each([&](int p) {
        s.covered = static_cast<minterm_set>(s.covered | c.cells[static_cast<std::size_t>(p)]);
    });
    // A dropped column stays closed even if no taken prime covers it yet.
    s.open_cells = static_cast<minterm_set>(c.to_cover & ~s.covered & ~s.dropped_cells);
    return s;
}

} // namespace tessary
