// The one cover search of the exact minimiser. A cover problem is a set of
// elements to cover (cells, pairs of cells, cells of several outputs) and
// candidate terms, each taking in some of them at a cost in literals; the
// search finds, by branch and bound, the sets of candidates that cover every
// element with the fewest terms and then the fewest literals.
//
// Candidates are numbered in the tie-break order of exact.h, so of two sets
// of as many terms the earlier is the one holding the lowest number of their
// difference.
#pragma once

#include "logic/cube.h"
#include "logic/term_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace tessary::detail {

// A set of elements, in `Words` words of 64.
template <int Words> struct element_set {
    std::array<std::uint64_t, Words> words{};

    constexpr void add(int i) {
        words[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
    }
    constexpr bool empty() const {
        for (const std::uint64_t w : words)
            if (w != 0) return false;
        return true;
    }
    constexpr element_set without(const element_set& o) const {
        element_set left;
        for (std::size_t w = 0; w < Words; ++w) left.words[w] = words[w] & ~o.words[w];
        return left;
    }
    template <typename F> constexpr void each(F&& f) const {
        for (std::size_t w = 0; w < Words; ++w)
            for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
                f(static_cast<int>(64 * w) + std::countr_zero(bits));
    }
    friend constexpr bool operator==(const element_set&, const element_set&) = default;
};

// `Words` words of elements; candidates as many as a `Set` holds.
template <int Words, typename Set = term_set> struct cover_problem {
    using set = Set;
    static constexpr int element_capacity = 64 * Words;
    element_set<Words> to_cover{};
    int candidates = 0;
    std::array<element_set<Words>, Set::capacity> takes; // by candidate
    std::array<std::uint8_t, Set::capacity> literals;
    // By element of to_cover (the others are never read): the candidates
    // that take it in, and how many.
    std::array<Set, element_capacity> over;
    std::array<std::uint16_t, element_capacity> over_count;

    // A new candidate, numbered after those before it, taking nothing yet.
    int add_candidate(int literal_count) {
        const int k = candidates++;
        takes[static_cast<std::size_t>(k)] = {};
        literals[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(literal_count);
        return k;
    }
    // A new element to cover, taken by no candidate yet.
    void add_element(int e) {
        to_cover.add(e);
        over[static_cast<std::size_t>(e)] = {};
        over_count[static_cast<std::size_t>(e)] = 0;
    }
    // The highest candidate that takes `e` in.
    int last_over(int e) const {
        const Set& s = over[static_cast<std::size_t>(e)];
        for (std::size_t w = s.words.size(); w-- > 0;)
            if (s.words[w] != 0)
                return static_cast<int>(64 * w) + 63 - std::countl_zero(s.words[w]);
        return -1;
    }
    void takes_in(int k, int e) {
        takes[static_cast<std::size_t>(k)].add(e);
        over[static_cast<std::size_t>(e)].add(k);
        ++over_count[static_cast<std::size_t>(e)];
    }
};

template <typename Set = term_set> struct basic_cover_found {
    Set chosen{};
    cover_cost cost;
};
using cover_found = basic_cover_found<>;

template <int Words, typename Set = term_set> class cover_search {
    using problem = cover_problem<Words, Set>;
    using found_type = basic_cover_found<Set>;

    // Sets of primes wider than four variables' mean maps of five or six,
    // whose cover problems can be large: their bound on the terms to come
    // takes the hardest elements first, and ties are not searched out.
    static constexpr bool wide = Set::capacity > term_set::capacity;

    // The elements the search must cover (those the essentials leave), with
    // the fewest candidates first, for the bound of hopeless().
    struct order {
        std::array<std::uint16_t, problem::element_capacity> elements;
        int size = 0;
        // By element: the fewest literals of a candidate that takes it in.
        std::array<std::uint8_t, problem::element_capacity> cheapest;
    };

    // What the elements of disjoint_elements() still cost at the least.
    struct lower_bound {
        int terms = 0;
        int literals = 0;
    };

  public:
    // `keep(found)` is called with every cover whose cost is not above
    // `bound` at that moment (below it, with `strict`); it may lower `bound`
    // (the cost of the best so far). A problem with an element no candidate
    // takes has no cover.
    template <typename Keep>
    static void run(const problem& p, cover_cost& bound, Keep&& keep, bool strict = false) {
        if (!coverable(p)) return;
        found_type here{};
        const element_set<Words> left = essentials(p, here);
        const order hardest_first = order_of(p, left);
        step(p, hardest_first, left, here, bound, keep, strict);
    }

    // The covers of cost `cost` exactly, in the order of earlier(): `keep`
    // is called with each in turn and returns whether to go on.
    template <typename Keep> static void in_order(const problem& p, cover_cost cost, Keep&& keep) {
        if (!coverable(p)) return;
        found_type here{};
        const element_set<Words> left = essentials(p, here);
        const order hardest_first = order_of(p, left);
        next_in_order(p, hardest_first, left, here, -1, cost, keep);
    }

  private:
    static bool coverable(const problem& p) {
        bool coverable = true;
        p.to_cover.each([&](int e) { coverable &= p.over_count[static_cast<std::size_t>(e)] > 0; });
        return coverable;
    }

    // On wide sets, the candidates every cover holds (the only ones of some
    // element) are chosen before the search, which then branches on the
    // rest alone: the covers it finds are the same. Returns what is left
    // to cover.
    static element_set<Words> essentials(const problem& p, found_type& chosen) {
        if constexpr (!wide) {
            return p.to_cover;
        } else {
            element_set<Words> left = p.to_cover;
            p.to_cover.each([&](int e) {
                if (p.over_count[static_cast<std::size_t>(e)] != 1) return;
                const int k = p.over[static_cast<std::size_t>(e)].first();
                if (chosen.chosen.has(k)) return;
                const auto ku = static_cast<std::size_t>(k);
                chosen.chosen.add(k);
                chosen.cost = {chosen.cost.terms + 1, chosen.cost.literals + p.literals[ku]};
                left = left.without(p.takes[ku]);
            });
            return left;
        }
    }

    static order order_of(const problem& p, const element_set<Words>& left) {
        order o;
        if constexpr (wide) {
            // By count of candidates, and by element within a count: a
            // counting sort, which needs no room from the heap.
            std::array<std::uint16_t, Set::capacity + 2> starts{};
            left.each([&](int e) { ++starts[p.over_count[static_cast<std::size_t>(e)] + 1u]; });
            for (std::size_t n = 1; n < starts.size(); ++n) starts[n] += starts[n - 1];
            left.each([&](int e) {
                o.elements[starts[p.over_count[static_cast<std::size_t>(e)]]++] =
                    static_cast<std::uint16_t>(e);
            });
            o.size = static_cast<int>(starts[Set::capacity]);
            for (int k = 0; k < o.size; ++k) {
                const std::size_t e = o.elements[static_cast<std::size_t>(k)];
                int fewest = 255;
                p.over[e].each([&](int c) {
                    fewest = std::min<int>(fewest, p.literals[static_cast<std::size_t>(c)]);
                });
                o.cheapest[e] = static_cast<std::uint8_t>(fewest);
            }
        }
        return o;
    }

    // Whether a search that has reached `here` can still find a cover of
    // cost below `bound` (or equal to it, unless `strict`): each element no
    // two of which share a candidate needs a term of its own, of at least
    // its cheapest candidate's literals.
    // In order, only the candidates after `last` are left to choose.
    static bool hopeless(const problem& p, const order& o, const element_set<Words>& left,
                         const found_type& here, const cover_cost& bound, bool strict,
                         int last = -1) {
        Set used{};
        const Set passed = up_to(last);
        cover_cost least = here.cost;
        bool stuck = false; // an element left without a candidate
        const auto take = [&](int e) {
            const Set over = p.over[static_cast<std::size_t>(e)].without(passed);
            stuck |= over.empty();
            if (used.meets(over)) return;
            used |= over;
            ++least.terms;
            least.literals += o.cheapest[static_cast<std::size_t>(e)];
        };
        for (int k = 0; k < o.size; ++k) {
            const int e = o.elements[static_cast<std::size_t>(k)];
            if ((left.words[static_cast<std::size_t>(e / 64)] >> (e % 64) & 1) != 0) take(e);
        }
        return stuck || least > bound || (strict && least == bound);
    }

    // The candidates 0 to `last`.
    static Set up_to(int last) {
        Set s{};
        const int n = last + 1;
        for (std::size_t w = 0; w < s.words.size(); ++w) {
            const int in_word = std::clamp(n - 64 * static_cast<int>(w), 0, 64);
            s.words[w] = in_word == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << in_word) - 1;
        }
        return s;
    }

    // Elements of which no two share a candidate need a term each: a lower
    // bound on the terms still to come. Taken greedily, in element order.
    static int disjoint_elements(const problem& p, const order&, const element_set<Words>& left) {
        Set used{};
        int n = 0;
        left.each([&](int e) {
            const Set& over = p.over[static_cast<std::size_t>(e)];
            if (used.meets(over)) return;
            used |= over;
            ++n;
        });
        return n;
    }

    // The uncovered element with the fewest candidates. No candidate of an
    // uncovered element is chosen yet, so its count never changes.
    static int hardest(const problem& p, const element_set<Words>& left) {
        int best = -1, fewest = Set::capacity + 1;
        left.each([&](int e) {
            const int n = p.over_count[static_cast<std::size_t>(e)];
            if (n < fewest) fewest = n, best = e;
        });
        return best;
    }

    template <typename Keep>
    static void step(const problem& p, const order& o, const element_set<Words>& left,
                     const found_type& here, cover_cost& bound, Keep& keep, bool strict) {
        if (left.empty()) return keep(here);
        // Another term is needed: hopeless once that passes the best cost.
        if (here.cost.terms + 1 > bound.terms) return;
        if constexpr (wide) {
            if (hopeless(p, o, left, here, bound, strict)) return;
        } else if (Words > 1 && here.cost.terms + disjoint_elements(p, o, left) > bound.terms) {
            return;
        }
        const int e = hardest(p, left);
        p.over[static_cast<std::size_t>(e)].each([&](int k) {
            const auto ku = static_cast<std::size_t>(k);
            found_type next = here;
            next.chosen.add(k);
            next.cost = {here.cost.terms + 1, here.cost.literals + p.literals[ku]};
            if (next.cost > bound || (strict && next.cost == bound)) return;
            step(p, o, left.without(p.takes[ku]), next, bound, keep, strict);
        });
    }

    // The next candidate of a cover is one after `last`, and no later than
    // the last candidate of any element still to cover; tried lowest first,
    // the covers come in the order of earlier(). Returns whether to go on.
    template <typename Keep>
    static bool next_in_order(const problem& p, const order& o, const element_set<Words>& left,
                              const found_type& here, int last, cover_cost cost, Keep& keep) {
        if (left.empty()) return here.cost == cost ? keep(here) : true;
        if constexpr (wide) {
            if (hopeless(p, o, left, here, cost, false, last)) return true;
        } else if (here.cost.terms + disjoint_elements(p, o, left) > cost.terms) {
            return true;
        }
        // Only candidates that take in something still to cover.
        int until = p.candidates - 1;
        Set reach{};
        left.each([&](int e) {
            until = std::min(until, p.last_over(e));
            reach |= p.over[static_cast<std::size_t>(e)];
        });
        bool go_on = true;
        reach.without(up_to(last)).each([&](int k) {
            if (!go_on || k > until) return;
            const auto ku = static_cast<std::size_t>(k);
            const element_set<Words> rest = left.without(p.takes[ku]);
            found_type next = here;
            next.chosen.add(k);
            next.cost = {here.cost.terms + 1, here.cost.literals + p.literals[ku]};
            if (next.cost.terms > cost.terms || next.cost.literals > cost.literals) return;
            go_on = next_in_order(p, o, rest, next, k, cost, keep);
        });
        return go_on;
    }
};

} // namespace tessary::detail
