// A set of terms by number: the primes of a map by their place in a list,
// or the cubes of a map's size by their place in the engines' order.
// The one type for such sets, in the exact minimiser's search and in the
// prime-implicant chart alike, in as many words of 64 as the size needs:
// term_set holds the 81 cubes of four variables, wide_term_set the 729 of six.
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

template <int Words> struct basic_term_set {
    static constexpr int capacity = 64 * Words;
    std::array<std::uint64_t, Words> words;

    static constexpr basic_term_set of(int i) {
        basic_term_set s{};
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
    constexpr bool empty() const {
        std::uint64_t any = 0;
        for (const std::uint64_t w : words) any |= w;
        return any == 0;
    }
    constexpr int count() const {
        int n = 0;
        for (const std::uint64_t w : words) n += std::popcount(w);
        return n;
    }
    // The lowest member; -1 when there is none.
    constexpr int first() const {
        for (std::size_t w = 0; w < Words; ++w)
            if (words[w] != 0) return static_cast<int>(64 * w) + std::countr_zero(words[w]);
        return -1;
    }
    constexpr bool meets(const basic_term_set& o) const {
        std::uint64_t any = 0;
        for (std::size_t w = 0; w < Words; ++w) any |= words[w] & o.words[w];
        return any != 0;
    }
    // Every member of this set is one of `o`'s.
    constexpr bool within(const basic_term_set& o) const {
        std::uint64_t outside = 0;
        for (std::size_t w = 0; w < Words; ++w) outside |= words[w] & ~o.words[w];
        return outside == 0;
    }
    constexpr basic_term_set without(const basic_term_set& o) const {
        basic_term_set left;
        for (std::size_t w = 0; w < Words; ++w) left.words[w] = words[w] & ~o.words[w];
        return left;
    }
    constexpr basic_term_set& operator|=(const basic_term_set& o) {
        for (std::size_t w = 0; w < Words; ++w) words[w] |= o.words[w];
        return *this;
    }
    friend constexpr basic_term_set operator|(basic_term_set a, const basic_term_set& b) {
        return a |= b;
    }
    friend constexpr bool operator==(const basic_term_set&, const basic_term_set&) = default;

    // Calls f(i) for each member, lowest first.
    template <typename F> constexpr void each(F&& f) const {
        for (std::size_t w = 0; w < Words; ++w)
            for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
                f(static_cast<int>(64 * w) + std::countr_zero(bits));
    }
};

using term_set = basic_term_set<2>;       // up to 128 terms: every cube of four variables
using wide_term_set = basic_term_set<12>; // up to 768: every cube of six variables, 3^6
// The primes of one map, by their place in its list: room for 256, where a
// map of six variables has never more than some hundred.
using prime_set = basic_term_set<4>;

// Whether `a` comes before `b` where terms are numbered in order of
// preference: the lowest term of their difference is in `a`. Of two sets
// of as many terms, that is the one whose list of numbers is smaller.
template <int Words>
constexpr bool earlier(const basic_term_set<Words>& a, const basic_term_set<Words>& b) {
    for (std::size_t w = 0; w < Words; ++w) {
        const std::uint64_t differ = a.words[w] ^ b.words[w];
        if (differ != 0) return (a.words[w] & differ & (~differ + 1)) != 0;
    }
    return false;
}

} // namespace tessary
