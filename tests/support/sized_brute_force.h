// The standard the engines are checked against on maps of every size, 2 to
// 6 variables: every one of the 3^N terms evaluated, the primes picked out
// by their definition, and the covers found by trying, for the lowest cell
// still uncovered, each prime that takes it in. It shares nothing with the
// engines but the notation, and is plainly right rather than fast.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace tessary::testing {

struct sized_term {
    std::uint64_t cells = 0; // the minterms where the product is 1
    int literals = 0;
    int number = 0;       // tie-break: A 1, B 3, C 9, D 27, E 81, F 243, doubled if complemented
    int sum_number = 0;   // the same for the sum that is 0 on `cells`
    std::string text;     // the product: "A'B"
    std::string sum_text; // the sum: "(A+B')", one letter bare
};

inline std::uint64_t every_cell(int vars) {
    return vars == 6 ? ~std::uint64_t{0} : (std::uint64_t{1} << (1 << vars)) - 1;
}

// Every term of a map of `vars` variables, the letters A, B, ... weighing
// its minterm numbers first to last.
inline std::vector<sized_term> sized_terms(int vars) {
    std::vector<sized_term> terms;
    int count = 1;
    for (int v = 0; v < vars; ++v) count *= 3;
    for (int code = 0; code < count; ++code) {
        sized_term t;
        t.cells = every_cell(vars);
        std::string sum;
        int digits = code, weight = 1;
        for (int v = 0; v < vars; ++v, digits /= 3, weight *= 3) {
            const int digit = digits % 3; // 0 absent, 1 plain, 2 complemented
            if (digit == 0) continue;
            std::uint64_t plain = 0;
            for (int m = 0; m < 1 << vars; ++m)
                if ((m >> (vars - 1 - v) & 1) != 0) plain |= std::uint64_t{1} << m;
            t.cells &= digit == 1 ? plain : ~plain;
            ++t.literals;
            t.number += weight * digit;
            t.sum_number += weight * (3 - digit);
            const char letter = static_cast<char>('A' + v);
            t.text += letter;
            if (digit == 2) t.text += '\'';
            sum += std::string(sum.empty() ? "" : "+") + letter + (digit == 1 ? "'" : "");
        }
        if (t.text.empty()) t.text = "1";
        t.sum_text = t.literals == 0 ? "0" : t.literals == 1 ? sum : "(" + sum + ")";
        terms.push_back(t);
    }
    return terms;
}

// What the brute force finds: every minimum cover, in tie-break order, each
// its terms in order; `more` when it stopped counting at `most`.
struct sized_minimum {
    std::vector<std::vector<const sized_term*>> covers;
    bool more = false;
};

class sized_brute_force {
  public:
    explicit sized_brute_force(int vars) : vars_(vars), terms_(sized_terms(vars)) {}

    // The minimum covers of `ones` keeping off `zeros`: as sums of products,
    // or (as_sums) the sums of a product, whose cells are the 0-cells;
    // `hazard_free` asks that each pair of neighbouring cells to cover lie
    // in one term.
    sized_minimum minimum(std::uint64_t ones, std::uint64_t zeros, bool as_sums, bool hazard_free,
                          std::size_t most = 1000) const {
        const std::uint64_t cover = as_sums ? zeros : ones, avoid = as_sums ? ones : zeros;
        auto before = [as_sums](const sized_term* a, const sized_term* b) {
            if (a->literals != b->literals) return a->literals < b->literals;
            return as_sums ? a->sum_number < b->sum_number : a->number < b->number;
        };
        std::vector<const sized_term*> primes;
        for (const sized_term& t : terms_) {
            if ((t.cells & avoid) != 0 || (t.cells & cover) == 0) continue;
            const bool prime = std::none_of(terms_.begin(), terms_.end(), [&](const sized_term& u) {
                return u.literals == t.literals - 1 && (u.cells & t.cells) == t.cells &&
                       (u.cells & avoid) == 0;
            });
            if (prime) primes.push_back(&t);
        }
        std::sort(primes.begin(), primes.end(), before);
        // What must be covered: each cell, and with hazard_free each pair.
        std::vector<std::uint64_t> elements;
        for (int m = 0; m < 1 << vars_; ++m)
            if ((cover >> m & 1) != 0) elements.push_back(std::uint64_t{1} << m);
        if (hazard_free)
            for (int m = 0; m < 1 << vars_; ++m)
                for (int bit = 1; bit < 1 << vars_; bit <<= 1) {
                    const int n = m ^ bit;
                    const std::uint64_t both = std::uint64_t{1} << m | std::uint64_t{1} << n;
                    if (n > m && (cover & both) == both) elements.push_back(both);
                }
        search s{primes, elements, most, 1 << 20, 1 << 20, {}, false, {}};
        s.banned.assign(primes.size(), false);
        std::vector<std::size_t> chosen;
        s.run(chosen, 0);
        sized_minimum found;
        found.more = s.more;
        for (const std::vector<std::size_t>& c : s.found) {
            std::vector<const sized_term*> terms;
            for (const std::size_t i : c) terms.push_back(primes[i]);
            found.covers.push_back(terms);
        }
        // Indices follow the tie-break order, so the sets sort as covers do.
        return found;
    }

  private:
    struct search {
        const std::vector<const sized_term*>& primes;
        const std::vector<std::uint64_t>& elements;
        std::size_t most;
        int best_terms = 1 << 20, best_literals = 1 << 20;
        std::set<std::vector<std::size_t>> found;
        bool more = false;
        std::vector<bool> banned; // by prime

        bool covers(std::size_t prime, std::uint64_t element) const {
            return (primes[prime]->cells & element) == element;
        }

        void run(std::vector<std::size_t>& chosen, int literals) {
            const int terms = static_cast<int>(chosen.size());
            if (terms > best_terms || (terms == best_terms && literals > best_literals)) return;
            std::vector<std::uint64_t> open;
            for (const std::uint64_t e : elements)
                if (std::none_of(chosen.begin(), chosen.end(),
                                 [&](std::size_t i) { return covers(i, e); }))
                    open.push_back(e);
            if (open.empty()) {
                if (terms < best_terms || literals < best_literals) {
                    best_terms = terms;
                    best_literals = literals;
                    found.clear();
                    more = false;
                }
                // The first `most` in order are kept.
                std::vector<std::size_t> set = chosen;
                std::sort(set.begin(), set.end());
                found.insert(set);
                if (found.size() > most) {
                    found.erase(std::prev(found.end()));
                    more = true;
                }
                return;
            }
            // The element fewest primes are left to cover, and a bound: open
            // elements no prime covers two of need a term each.
            std::uint64_t branch = 0, reach = 0;
            std::size_t fewest = primes.size() + 1;
            int apart = 0;
            for (const std::uint64_t e : open) {
                std::size_t n = 0;
                std::uint64_t cells = 0;
                for (std::size_t i = 0; i < primes.size(); ++i)
                    if (!banned[i] && covers(i, e)) {
                        ++n;
                        cells |= primes[i]->cells;
                    }
                if (n == 0) return;
                if (n < fewest) fewest = n, branch = e;
                if ((reach & e) == 0) {
                    ++apart;
                    reach |= cells;
                }
            }
            if (terms + apart > best_terms) return;
            // Each set once: the branch of a prime leaves out the primes
            // before it that would cover the same element, whose own
            // branches find the sets with them.
            std::vector<std::size_t> left_out;
            for (std::size_t i = 0; i < primes.size(); ++i) {
                if (banned[i] || !covers(i, branch)) continue;
                chosen.push_back(i);
                run(chosen, literals + primes[i]->literals);
                chosen.pop_back();
                banned[i] = true;
                left_out.push_back(i);
            }
            for (const std::size_t i : left_out) banned[i] = false;
        }
    };

    int vars_;
    std::vector<sized_term> terms_;
};

// "A'B+CD'" or "(A+B')(C'+D)"; no term "0" or "1".
inline std::string sized_text(const std::vector<const sized_term*>& cover, bool as_sums) {
    if (cover.empty()) return as_sums ? "1" : "0";
    std::string text;
    for (const sized_term* t : cover)
        text += as_sums ? t->sum_text : (text.empty() ? "" : "+") + t->text;
    return text;
}

} // namespace tessary::testing
