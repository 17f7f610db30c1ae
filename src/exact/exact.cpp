// The exact minimiser (see exact.h). A minimum cover consists of prime
// implicants only (a smaller cube would cost more literals), so the search
// lists the primes that touch a cell to be covered and then picks, by branch
// and bound, a cover among them: at each step the uncovered cell with the
// fewest primes is covered by each of them in turn, so essential primes are
// taken without branching. Primes are numbered in the tie-break order, which
// makes comparing two tied covers a comparison of two bit sets.
#include "exact/exact.h"

#include "exact/cover_search.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

namespace tessary {

namespace {

using detail::basic_cover_found;
using detail::cover_problem;
using detail::cover_search;

constexpr int power_of_three(int n) {
    return n == 0 ? 1 : 3 * power_of_three(n - 1);
}

// The tie-break number of a cube's letters: 1, 3, 9, 27, 81, 243 for A to F
// plain, twice that complemented. A sum's letters are the cube's complemented.
constexpr int letter_number(cube c, bool as_sum) {
    int n = 0, weight = 1;
    for (int v = 0; v < c.vars; ++v, weight *= 3) {
        const std::uint8_t bit = variable_bit(v, c.vars);
        if ((c.care & bit) == 0) continue;
        const bool plain = ((c.value & bit) != 0) != as_sum;
        n += weight * (plain ? 1 : 2);
    }
    return n;
}

constexpr bool comes_before(cube a, cube b, bool as_sum) {
    if (literal_count(a) != literal_count(b)) return literal_count(a) < literal_count(b);
    return letter_number(a, as_sum) < letter_number(b, as_sum);
}

// The engine for maps of `Vars` variables: every cube of the size (3^Vars,
// each variable plain, complemented or absent) numbered in tie-break order,
// and sets of them as wide as that needs.
template <int Vars> struct sized {
    static constexpr int cube_count = power_of_three(Vars);
    static constexpr int cell_count = 1 << Vars;
    using set = basic_term_set<(cube_count + 63) / 64>;
    using found = basic_cover_found<set>;
    // Elements of a hazard-free cover: each cell and each pair of neighbours.
    static constexpr int pair_words = (cell_count + Vars * cell_count / 2 + 63) / 64;

    // Every cube in tie-break order, with its cells, the cubes one literal
    // larger that contain it (its parents, which come earlier in the order),
    // and for each minterm the cubes that contain it.
    struct cube_table {
        std::array<cube, cube_count> cubes{};
        std::array<minterm_set, cube_count> cells{};
        std::array<std::uint8_t, cube_count> literals{};
        std::array<set, cube_count> parents{};
        std::array<set, cell_count> containing{};
    };

    static constexpr cube_table make_table(bool as_sum) {
        cube_table t;
        int n = 0;
        for (unsigned care = 0; care < cell_count; ++care) {
            for (unsigned value = 0; value < cell_count; ++value) {
                if ((value & ~care) != 0) continue;
                const cube c{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value),
                             static_cast<std::uint8_t>(Vars)};
                int at = n++;
                for (; at > 0 && comes_before(c, t.cubes[static_cast<std::size_t>(at - 1)], as_sum);
                     --at)
                    t.cubes[static_cast<std::size_t>(at)] =
                        t.cubes[static_cast<std::size_t>(at - 1)];
                t.cubes[static_cast<std::size_t>(at)] = c;
            }
        }
        std::array<int, cell_count * cell_count> index{}; // by care and value
        for (std::size_t i = 0; i < cube_count; ++i)
            index[static_cast<std::size_t>(t.cubes[i].care * cell_count + t.cubes[i].value)] =
                static_cast<int>(i);
        for (std::size_t i = 0; i < cube_count; ++i) {
            const cube c = t.cubes[i];
            t.cells[i] = minterms_of(c);
            t.literals[i] = static_cast<std::uint8_t>(literal_count(c));
            t.parents[i] = set{};
            for (int v = 0; v < Vars; ++v) {
                const std::uint8_t bit = variable_bit(v, Vars);
                if ((c.care & bit) == 0) continue;
                const auto parent =
                    static_cast<std::size_t>((c.care & ~bit) * cell_count + (c.value & ~bit));
                t.parents[i].add(index[parent]);
            }
        }
        for (std::size_t m = 0; m < cell_count; ++m) t.containing[m] = set{};
        for (std::size_t i = 0; i < cube_count; ++i)
            for (int m = 0; m < cell_count; ++m)
                if ((t.cells[i] >> m & 1) != 0)
                    t.containing[static_cast<std::size_t>(m)].add(static_cast<int>(i));
        return t;
    }

    // A form's cubes: a sum's products, or the cubes on which a product's
    // sums are 0, in that form's tie-break order. Made at compile time up
    // to four variables, on first use above.
    static const cube_table& table_of(cover_kind kind) {
        if constexpr (Vars <= variable_count) {
            static constexpr cube_table products = make_table(false), sums = make_table(true);
            return kind == cover_kind::product_of_sums ? sums : products;
        } else {
            static const cube_table products = make_table(false), sums = make_table(true);
            return kind == cover_kind::product_of_sums ? sums : products;
        }
    }

    // The primes that cover some cell of `on` and no cell of `off`, in
    // tie-break order.
    struct prime_list {
        std::array<cube, cube_count> cubes;
        std::array<minterm_set, cube_count> cells;
        std::array<std::uint8_t, cube_count> literals;
        int size = 0;
    };

    static set cubes_touching(const cube_table& t, minterm_set cells) {
        set touching{};
        for (minterm_set m = cells; m != 0; m &= m - 1)
            touching |= t.containing[static_cast<std::size_t>(std::countr_zero(m))];
        return touching;
    }

    // An implicant is prime when no cube one literal larger is an implicant.
    static prime_list find_primes(const cube_table& t, minterm_set on, minterm_set off) {
        prime_list p;
        const set not_implicant = cubes_touching(t, off);
        cubes_touching(t, on).without(not_implicant).each([&](int i) {
            const auto iu = static_cast<std::size_t>(i);
            if (!t.parents[iu].within(not_implicant)) return;
            const auto k = static_cast<std::size_t>(p.size++);
            p.cubes[k] = t.cubes[iu];
            p.cells[k] = t.cells[iu];
            p.literals[k] = t.literals[iu];
        });
        return p;
    }

    static constexpr cover_cost no_cover{set::capacity + 1, 0};

    // The cover problem of one function: its cells to cover (each cell the
    // element of its minterm number), the primes its candidates.
    static cover_problem<1, set> cells_problem(const prime_list& p, minterm_set on) {
        cover_problem<1, set> problem;
        for (minterm_set m = on; m != 0; m &= m - 1) problem.add_element(std::countr_zero(m));
        for (int k = 0; k < p.size; ++k) {
            const auto ku = static_cast<std::size_t>(k);
            problem.add_candidate(p.literals[ku]);
            for (minterm_set m = p.cells[ku] & on; m != 0; m &= m - 1)
                problem.takes_in(k, std::countr_zero(m));
        }
        return problem;
    }

    template <typename Numbered> static cover cover_of(const Numbered& cubes, const set& chosen) {
        cover c;
        chosen.each([&](int k) { c.push_back(cubes[static_cast<std::size_t>(k)]); });
        return c;
    }

    // The best of the covers `run` finds: the least cost, then the earliest.
    // Up to four variables the search looks at every cover of the least
    // cost; above, where there may be millions, it finds the least cost
    // alone and then the first cover of that cost in order.
    template <int Words> static found best_cover(const cover_problem<Words, set>& problem) {
        using search = cover_search<Words, set>;
        found best{{}, no_cover};
        if constexpr (Vars <= variable_count) {
            search::run(problem, best.cost, [&best](const found& f) {
                if (f.cost < best.cost || (f.cost == best.cost && earlier(f.chosen, best.chosen)))
                    best = f;
            });
        } else {
            search::run(
                problem, best.cost, [&best](const found& f) { best = f; }, true);
            if (best.cost == no_cover) return best;
            search::in_order(problem, best.cost, [&best](const found& f) {
                best = f;
                return false;
            });
        }
        return best;
    }

    static cover minimum(cover_kind kind, minterm_set on, minterm_set off) {
        const prime_list p = find_primes(table_of(kind), on, off);
        return cover_of(p.cubes, best_cover(cells_problem(p, on)).chosen);
    }

    // The first `limit` minimum covers in tie-break order, and whether there
    // are more: the least cost found first, then the covers of that cost
    // listed in order, never more than one past the limit.
    static minimum_covers first_minimum(cover_kind kind, minterm_set on, minterm_set off,
                                        std::size_t limit) {
        const prime_list p = find_primes(table_of(kind), on, off);
        const cover_problem<1, set> problem = cells_problem(p, on);
        const found best = best_cover(problem);
        minimum_covers list;
        if (best.cost == no_cover) return list;
        cover_search<1, set>::in_order(problem, best.cost, [&](const found& f) {
            if (list.covers.size() == limit) {
                list.more = true;
                return false;
            }
            list.covers.push_back(cover_of(p.cubes, f.chosen));
            return true;
        });
        return list;
    }

    // The hazard-free cover covers other elements: each cell, and each
    // adjacent pair of cells, which one prime must take in whole.
    static cover hazard_free(cover_kind kind, minterm_set on, minterm_set off) {
        const prime_list p = find_primes(table_of(kind), on, off);
        cover_problem<pair_words, set> problem;
        for (int k = 0; k < p.size; ++k)
            problem.add_candidate(p.literals[static_cast<std::size_t>(k)]);
        int count = 0;
        auto add = [&](minterm_set cells) {
            const int e = count++;
            problem.add_element(e);
            for (int k = 0; k < p.size; ++k)
                if ((p.cells[static_cast<std::size_t>(k)] & cells) == cells) problem.takes_in(k, e);
        };
        for (minterm_set m = on; m != 0; m &= m - 1) add(minterm_bit(std::countr_zero(m)));
        for (const cell_pair& pair : adjacent_pairs(on))
            add(static_cast<minterm_set>(minterm_bit(pair.low) | minterm_bit(pair.high)));
        return cover_of(p.cubes, best_cover(problem).chosen);
    }

    static std::vector<cube> primes(cover_kind kind, minterm_set on, minterm_set off) {
        const prime_list p = find_primes(table_of(kind), on, off);
        return {p.cubes.begin(), p.cubes.begin() + p.size};
    }

    // Several functions together. A candidate is a multi-output prime: a
    // cube with the outputs it may serve (those it takes a 1-cell of and no
    // 0-cell of), where no larger cube may serve them all. A larger cube
    // would do as well with fewer literals, so a best shared cover has only
    // such terms.
    struct shared_candidates {
        std::vector<int> cubes;            // by index in the product table
        std::vector<std::uint64_t> serves; // by candidate, outputs as bits
    };

    static shared_candidates shared_primes(std::span<const boolean_map> maps) {
        const cube_table& t = table_of(cover_kind::sum_of_products);
        std::vector<std::uint64_t> implicant_of(cube_count), touching(cube_count);
        for (std::size_t j = 0; j < maps.size(); ++j) {
            const set off = cubes_touching(t, maps[j].zeros());
            cubes_touching(t, maps[j].ones).without(off).each([&](int i) {
                touching[static_cast<std::size_t>(i)] |= std::uint64_t{1} << j;
            });
            for (std::size_t i = 0; i < cube_count; ++i)
                if (!off.has(static_cast<int>(i))) implicant_of[i] |= std::uint64_t{1} << j;
        }
        shared_candidates c;
        for (std::size_t i = 0; i < cube_count; ++i) {
            const std::uint64_t serves = touching[i];
            if (serves == 0) continue;
            bool prime = true;
            t.parents[i].each([&](int parent) {
                prime &= (serves & ~implicant_of[static_cast<std::size_t>(parent)]) != 0;
            });
            if (!prime) continue;
            c.cubes.push_back(static_cast<int>(i));
            c.serves.push_back(serves);
        }
        return c;
    }

    // Given the chosen terms, each output's own fewest terms among those
    // that may serve it (then fewest literals, then the earliest): the
    // connections.
    static std::vector<cover> connect(std::span<const boolean_map> maps, const shared_candidates& c,
                                      const set& chosen) {
        const cube_table& t = table_of(cover_kind::sum_of_products);
        std::vector<cover> outputs;
        for (std::size_t j = 0; j < maps.size(); ++j) {
            const minterm_set on = maps[j].ones;
            cover_problem<1, set> problem;
            for (minterm_set m = on; m != 0; m &= m - 1) problem.add_element(std::countr_zero(m));
            std::vector<cube> cubes(set::capacity);
            chosen.each([&](int k) {
                const auto ku = static_cast<std::size_t>(k);
                if ((c.serves[ku] >> j & 1) == 0) return;
                const auto i = static_cast<std::size_t>(c.cubes[ku]);
                const int n = problem.add_candidate(t.literals[i]);
                cubes[static_cast<std::size_t>(n)] = t.cubes[i];
                for (minterm_set m = t.cells[i] & on; m != 0; m &= m - 1)
                    problem.takes_in(n, std::countr_zero(m));
            });
            outputs.push_back(cover_of(cubes, best_cover(problem).chosen));
        }
        return outputs;
    }

    static int connections(const std::vector<cover>& outputs) {
        int n = 0;
        for (const cover& c : outputs) n += c.size;
        return n;
    }

    // Each (output, cell) to cover is the element cell_count * output + cell.
    template <int Words>
    static shared_cover shared_minimum(std::span<const boolean_map> maps,
                                       const shared_candidates& c) {
        const cube_table& t = table_of(cover_kind::sum_of_products);
        // Too large for the stack on six variables with many outputs.
        const auto problem = std::make_unique<cover_problem<Words, set>>();
        for (std::size_t j = 0; j < maps.size(); ++j)
            for (minterm_set m = maps[j].ones; m != 0; m &= m - 1)
                problem->add_element(static_cast<int>(j) * cell_count + std::countr_zero(m));
        for (std::size_t k = 0; k < c.cubes.size(); ++k) {
            const auto i = static_cast<std::size_t>(c.cubes[k]);
            const int n = problem->add_candidate(t.literals[i]);
            for (std::size_t j = 0; j < maps.size(); ++j) {
                if ((c.serves[k] >> j & 1) == 0) continue;
                for (minterm_set m = t.cells[i] & maps[j].ones; m != 0; m &= m - 1)
                    problem->takes_in(n, static_cast<int>(j) * cell_count + std::countr_zero(m));
            }
        }
        found best{{}, no_cover};
        int best_connections = 0;
        std::vector<cover> best_outputs;
        cover_search<Words, set>::run(*problem, best.cost, [&](const found& f) {
            if (f.cost > best.cost) return;
            std::vector<cover> outputs = connect(maps, c, f.chosen);
            const int n = connections(outputs);
            const bool better =
                f.cost < best.cost ||
                (n != best_connections ? n < best_connections : earlier(f.chosen, best.chosen));
            if (!better) return;
            best = f;
            best_connections = n;
            best_outputs = std::move(outputs);
        });
        shared_cover shared;
        best.chosen.each([&](int k) {
            shared.terms.push_back(
                t.cubes[static_cast<std::size_t>(c.cubes[static_cast<std::size_t>(k)])]);
        });
        shared.outputs =
            best_outputs.empty() ? std::vector<cover>(maps.size()) : std::move(best_outputs);
        return shared;
    }

    static shared_cover shared(std::span<const boolean_map> maps) {
        const shared_candidates c = shared_primes(maps);
        const std::size_t elements = maps.size() * cell_count;
        if (elements <= 64) return shared_minimum<1>(maps, c);
        if (elements <= 256) return shared_minimum<4>(maps, c);
        if (elements <= 1024) return shared_minimum<16>(maps, c);
        return shared_minimum<64>(maps, c);
    }
};

// Calls `run` with the engine of the map's size: run(sized<N>{}).
template <typename Run> decltype(auto) by_size(int vars, Run&& run) {
    switch (vars) {
    case 2: return run(sized<2>{});
    case 3: return run(sized<3>{});
    case 5: return run(sized<5>{});
    case 6: return run(sized<6>{});
    default: assert(vars == variable_count); return run(sized<4>{});
    }
}

} // namespace

cover minimum_sop(const boolean_map& map) {
    return minimum_cover(map, cover_kind::sum_of_products);
}

cover minimum_pos(const boolean_map& map) {
    return minimum_cover(map, cover_kind::product_of_sums);
}

cover minimum_cover(const boolean_map& map, cover_kind kind) {
    return by_size(map.vars, [&](auto engine) {
        return engine.minimum(kind, cells_to_cover(map, kind), cells_to_avoid(map, kind));
    });
}

std::vector<cover> all_minimum_sops(const boolean_map& map) {
    return all_minimum_covers(map, cover_kind::sum_of_products);
}

cover minimum_hazard_free(const boolean_map& map, cover_kind kind) {
    return by_size(map.vars, [&](auto engine) {
        return engine.hazard_free(kind, cells_to_cover(map, kind), cells_to_avoid(map, kind));
    });
}

std::vector<cube> primes_of(const boolean_map& map, cover_kind kind) {
    return by_size(map.vars, [&](auto engine) {
        return engine.primes(kind, cells_to_cover(map, kind), cells_to_avoid(map, kind));
    });
}

minimum_covers first_minimum_covers(const boolean_map& map, cover_kind kind, std::size_t limit) {
    return by_size(map.vars, [&](auto engine) {
        return engine.first_minimum(kind, cells_to_cover(map, kind), cells_to_avoid(map, kind),
                                    limit);
    });
}

std::vector<cover> all_minimum_covers(const boolean_map& map, cover_kind kind) {
    return first_minimum_covers(map, kind, std::numeric_limits<std::size_t>::max()).covers;
}

shared_cover minimum_shared_sop(std::span<const boolean_map> maps) {
    assert(maps.size() <= max_shared_outputs);
    if (maps.empty()) return {};
    return by_size(maps.front().vars, [&](auto engine) { return engine.shared(maps); });
}

std::size_t minimum_cover_count(const boolean_map& map, cover_kind kind, std::size_t limit) {
    const minimum_covers list = first_minimum_covers(map, kind, limit);
    return list.covers.size() + (list.more ? 1 : 0);
}

} // namespace tessary
