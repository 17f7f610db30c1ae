// Exercises drawn from a seed (see exercises.h). The maps come from a
// generator written out here (splitmix64), not from the standard library's
// distributions, whose results differ between implementations.
#include "teach/exercises.h"

#include "exact/exact.h"

#include <algorithm>
#include <utility>

namespace tessary {

namespace {

// Each attempt on four variables is a minimisation of a fraction of a
// microsecond: two million give up within a second or so. One on five or
// six variables takes some ten or sixty times as long, and counts as much.
constexpr long attempt_limit = 2'000'000;

constexpr long attempt_cost(int vars) {
    return vars == 6 ? 60 : vars == 5 ? 10 : 1;
}

// A map of up to four variables with exactly `dont_cares` X-cells, and
// 1-cells among the others at a density drawn for the map, so that small
// and large answers both occur.
boolean_map random_map(splitmix64& random, int vars, int dont_cares) {
    boolean_map map;
    map.vars = vars;
    const int cells = 1 << vars;
    int order[most_cells];
    for (int i = 0; i < cells; ++i) order[i] = i;
    for (int i = 0; i < dont_cares; ++i) {
        std::swap(order[i], order[i + random.below(cells - i)]);
        map.dont_cares |= minterm_bit(order[i]);
    }
    const int eighths = 1 + random.below(7);
    for (int m = 0; m < cells; ++m)
        if ((map.dont_cares & minterm_bit(m)) == 0 && random.below(8) < eighths)
            map.ones |= minterm_bit(m);
    return map;
}

// A map of five or six variables, where cells drawn one by one make answers
// far longer than a class's: as many groups as the terms asked for, each of
// two literals or more, their cells the 1-cells (the 0-cells when sized by
// products), besides `dont_cares` X-cells.
boolean_map grouped_map(splitmix64& random, int vars, int dont_cares, const exercise_request& r) {
    boolean_map map = random_map(random, vars, dont_cares);
    minterm_set groups = 0;
    const int terms = r.min_terms + random.below(r.max_terms - r.min_terms + 1);
    for (int t = 0; t < terms; ++t) {
        cube c{0, 0, static_cast<std::uint8_t>(vars)};
        const int literals = 2 + random.below(vars - 2);
        for (int k = 0; k < literals; ++k) {
            int v = random.below(vars);
            while ((c.care & variable_bit(v, vars)) != 0) v = (v + 1) % vars;
            c.care |= variable_bit(v, vars);
            if (random.below(2) == 1) c.value |= variable_bit(v, vars);
        }
        groups |= minterms_of(c);
    }
    if (r.sized_by == cover_kind::product_of_sums) groups = ~groups & minterms_of_size(vars);
    map.ones = groups & ~map.dont_cares;
    return map;
}

bool acceptable(const boolean_map& map, const exercise_request& r) {
    if (map.ones == 0 || map.zeros() == 0) return false;
    const int terms = minimum_cover(map, r.sized_by).size;
    return terms >= r.min_terms && terms <= r.max_terms;
}

} // namespace

bool draw_exercises(const exercise_request& r, std::vector<boolean_map>& maps) {
    splitmix64 random{r.seed};
    // The sizes come from a generator of their own: the maps of one size
    // are those that size alone gives.
    splitmix64 sizes{r.seed ^ 0x5EEDF00DCAFEull};
    maps.clear();
    long spent = 0;
    while (static_cast<int>(maps.size()) < r.count) {
        const int vars =
            r.sizes.size() == 1
                ? r.sizes.front()
                : r.sizes[static_cast<std::size_t>(sizes.below(static_cast<int>(r.sizes.size())))];
        const int dont_cares = dont_care_cells(r.dont_care_percent, vars);
        for (;;) {
            if (spent >= attempt_limit) return false;
            spent += attempt_cost(vars);
            const boolean_map map = vars > variable_count ? grouped_map(random, vars, dont_cares, r)
                                                          : random_map(random, vars, dont_cares);
            if (!acceptable(map, r) || std::find(maps.begin(), maps.end(), map) != maps.end())
                continue;
            maps.push_back(map);
            break;
        }
    }
    return true;
}

} // namespace tessary
