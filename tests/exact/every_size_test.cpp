// Maps of 2, 3, 5 and 6 variables: the exact engine against the sized brute
// force, on every map of two and three variables and on seeded samples of
// five and six, in every form: the minimum sum and product, the first 100
// minimum covers with 'more' after them, and the hazard-free sum and
// product. Four variables are the every-map sweep's.
#include "answers/answers.h"
#include "exact/exact.h"
#include "support/sized_brute_force.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tessary {
namespace {

std::string texts(const std::vector<cover>& covers, bool sums) {
    std::string text;
    for (const cover& c : covers) text += (sums ? pos_text(c) : sop_text(c)) + " ";
    return text;
}

std::string texts(const testing::sized_minimum& found, bool sums) {
    std::string text;
    for (const auto& c : found.covers) text += testing::sized_text(c, sums) + " ";
    return text;
}

// What is wrong with the engine's answers for `map`; empty when nothing is.
std::string faults_of(const boolean_map& map, const testing::sized_brute_force& brute) {
    std::string faults;
    auto expect = [&faults](const std::string& what, const std::string& engine,
                            const std::string& brute_force) {
        if (engine != brute_force)
            faults += what + " is " + engine + ", the brute force's " + brute_force + "; ";
    };
    for (const bool sums : {false, true}) {
        const cover_kind kind = sums ? cover_kind::product_of_sums : cover_kind::sum_of_products;
        const std::string form = sums ? "product" : "sum";
        const testing::sized_minimum all =
            brute.minimum(map.ones, map.zeros(), sums, false, list_limit);
        const minimum_covers first = first_minimum_covers(map, kind, list_limit);
        const cover minimum = minimum_cover(map, kind);
        expect("minimum " + form, sums ? pos_text(minimum) : sop_text(minimum),
               testing::sized_text(all.covers.front(), sums));
        expect("first minimum " + form + "s", texts(first.covers, sums), texts(all, sums));
        expect("'more' after the " + form + "s", first.more ? "more" : "no more",
               all.more ? "more" : "no more");
        const minterm_set value = sums ? pos_value(minimum, map.vars) : sop_value(minimum);
        if (!agrees(map, value)) faults += "the minimum " + form + " is not the map's; ";
        const cover free = minimum_hazard_free(map, kind);
        expect("hazard-free " + form, sums ? pos_text(free) : sop_text(free),
               testing::sized_text(
                   brute.minimum(map.ones, map.zeros(), sums, true, 1).covers.front(), sums));
    }
    // The greedy procedure is of four variables: the shown answer is the minimum sum.
    expect("shown answer", answer_text(map, answer_form::shown),
           answer_text(map, answer_form::minimal));
    return faults;
}

TEST(EverySize, EveryMapOfTwoAndThreeVariables) {
    for (const int vars : {2, 3}) {
        const testing::sized_brute_force brute(vars);
        const int cells = 1 << vars;
        int maps = 1;
        for (int m = 0; m < cells; ++m) maps *= 3;
        for (int code = 0; code < maps; ++code) {
            boolean_map map{0, 0, vars};
            for (int m = 0, digits = code; m < cells; ++m, digits /= 3) {
                if (digits % 3 == 1) map.ones |= minterm_bit(m);
                if (digits % 3 == 2) map.dont_cares |= minterm_bit(m);
            }
            const std::string faults = faults_of(map, brute);
            ASSERT_EQ(faults, "") << map_text(map);
        }
    }
}

// Seeded maps of five and six variables, from sparse to dense, with and
// without don't-cares.
TEST(EverySize, SeededMapsOfFiveAndSixVariables) {
    std::mt19937_64 random(20261213);
    for (const int vars : {5, 6}) {
        const testing::sized_brute_force brute(vars);
        for (int n = 0; n < (vars == 5 ? 600 : 200); ++n) {
            const int ones_in_8 = 1 + n % 6, dont_cares_in_8 = n % 3;
            boolean_map map{0, 0, vars};
            for (int m = 0; m < 1 << vars; ++m) {
                const auto roll = static_cast<int>(random() % 8);
                if (roll < ones_in_8)
                    map.ones |= minterm_bit(m);
                else if (roll < ones_in_8 + dont_cares_in_8)
                    map.dont_cares |= minterm_bit(m);
            }
            const std::string faults = faults_of(map, brute);
            ASSERT_EQ(faults, "") << map_text(map);
        }
    }
}

} // namespace
} // namespace tessary
