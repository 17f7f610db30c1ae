// The steps from a map to its minimum (see explain.h).
#include "teach/explain.h"

#include "exact/exact.h"
#include "logic/term_set.h"

#include <bit>

namespace tessary {

namespace {

// The primes over each cell, by their places in the list.
std::array<prime_set, most_cells> primes_over_cells(const std::vector<cube>& primes,
                                                    minterm_set to_cover) {
    std::array<prime_set, most_cells> over;
    over.fill(prime_set{});
    // Each prime's index goes into the set of every cell to cover that it holds; cells not to
    // cover keep an empty set.
    for (std::size_t k = 0; k < primes.size(); ++k)
        for (minterm_set m = minterms_of(primes[k]) & to_cover; m != 0; m &= m - 1)
            over[static_cast<std::size_t>(std::countr_zero(m))].add(static_cast<int>(k));
    return over;
}

} // namespace

explanation explain(const boolean_map& map, cover_kind kind) {
    explanation e{kind, cells_to_cover(map, kind), primes_of(map, kind), {}, 0, {}, {}, 0};
    const auto over = primes_over_cells(e.primes, e.to_cover);
    minterm_set covered = 0;
    for (std::size_t k = 0; k < e.primes.size(); ++k) {
        const minterm_set cells = minterms_of(e.primes[k]) & e.to_cover;
        // Cells are tried from the lowest up, so the first cell whose only prime is k is the one
        // recorded, and the break lists each essential prime once.
        for (minterm_set m = cells; m != 0; m &= m - 1) {
            const int cell = std::countr_zero(m);
            if (over[static_cast<std::size_t>(cell)] != prime_set::of(static_cast<int>(k)))
                continue;
            e.essentials.push_back({e.primes[k], cell});
            // All of the prime's cells to cover count as covered, not only the cell that made it
            // essential.
            covered |= cells;
            break;
        }
    }
    e.left = static_cast<minterm_set>(e.to_cover & ~covered);
    // Each cell left gets every prime over it as a candidate, and none of those can be essential,
    // since an essential prime's cells are never left.
    for (minterm_set m = e.left; m != 0; m &= m - 1) {
        const int cell = std::countr_zero(m);
        cell_choice choice{cell, {}};
        over[static_cast<std::size_t>(cell)].each(
            [&](int k) { choice.candidates.push_back(e.primes[static_cast<std::size_t>(k)]); });
        e.choices.push_back(std::move(choice));
    }
    const minimum_covers minimums = first_minimum_covers(map, kind, list_limit);
    e.minimum = minimums.covers.front();
    // A true more flag adds one, marking that covers exist beyond those listed.
    e.covers = minimums.covers.size() + (minimums.more ? 1 : 0);
    return e;
}

} // namespace tessary
