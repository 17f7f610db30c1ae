// A set of terms by number: the primes of a map by their place in a list,
// or the cubes of four variables by their place in the engines' order.
// The one type for such sets, in the exact minimiser's search and in the
// prime-implicant chart alike.
//
// It is left as it is by default, as an int is (a cover problem holds many
// that are never read, and making each empty cost the engines time on every
// map); `term_set{}` is the empty set.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tessary {

struct term_set {
    static constexpr int capacity = 128; // every cube of four variables: 3^4 = 81
    std::array<std::uint64_t, 2> words;

    static constexpr term_set of(int i) {
        term_set s{};
        s.add(i);
        return s;
    }
    constexpr void add(int i) {
        words[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
    }
    constexpr void remove(int i) {
        words[static_cast<std::size_t>(i / 64)] &= ~(std::uint64_t{1} << (i % 64));
    }
    constexpr bool has(int i) const {
        return (words[static_cast<std::size_t>(i / 64)] >> (i % 64) & 1) != 0;
    }
    constexpr bool empty() const { return (words[0] | words[1]) == 0; }
    constexpr int count() const { return std::popcount(words[0]) + std::popcount(words[1]); }
    // The lowest member; -1 when there is none.
    constexpr int first() const {
        if (words[0] != 0) return std::countr_zero(words[0]);
        if (words[1] != 0) return 64 + std::countr_zero(words[1]);
        return -1;
    }
    constexpr bool meets(const term_set& o) const {
        return ((words[0] & o.words[0]) | (words[1] & o.words[1])) != 0;
    }
    // Every member of this set is one of `o`'s.
    constexpr bool within(const term_set& o) const {
        return ((words[0] & ~o.words[0]) | (words[1] & ~o.words[1])) == 0;
    }
    constexpr term_set without(const term_set& o) const {
        return {{words[0] & ~o.words[0], words[1] & ~o.words[1]}};
    }
    constexpr term_set& operator|=(const term_set& o) {
        words[0] |= o.words[0];
        words[1] |= o.words[1];
        return *this;
    }
    friend constexpr term_set operator|(term_set a, const term_set& b) { return a |= b; }
    friend constexpr bool operator==(const term_set&, const term_set&) = default;

    // Calls f(i) for each member, lowest first.
    template <typename F> constexpr void each(F&& f) const {
        for (std::size_t w = 0; w < 2; ++w)
            for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
                f(static_cast<int>(64 * w) + std::countr_zero(bits));
    }
};

// Whether `a` comes before `b` where terms are numbered in order of
// preference: the lowest term of their difference is in `a`. Of two sets
// of as many terms, that is the one whose list of numbers is smaller.
constexpr bool earlier(const term_set& a, const term_set& b) {
    for (std::size_t w = 0; w < 2; ++w) {
        const std::uint64_t differ = a.words[w] ^ b.words[w];
        if (differ != 0) return (a.words[w] & differ & (~differ + 1)) != 0;
    }
    return false;
}

} // namespace tessary
