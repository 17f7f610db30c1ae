// The steps of the window's Steps page (see steps.h): each step's words
// name the items of its line of tessary-key --explain, in the same order;
// the chart's steps its P-numbers and products as --chart prints them.
#include "views/steps.h"

#include "answers/explanation.h"
#include "teach/chart.h"
#include "views/pictures.h"

#include <algorithm>

namespace tessary {

namespace {

// Writes each term in the notation of its form through group_text, then joins them with
// spoken_list, which puts `last_two` between the final pair: spoken_choices passes "%s or %s" for
// alternatives, the other callers pass and_pattern().
std::string spoken_terms(cover_kind kind, const std::vector<cube>& terms, const char* last_two) {
    std::vector<std::string> items;
    for (const cube c : terms) items.push_back(group_text(c, kind));
    return spoken_list(items, last_two);
}

// "Only B'D' covers cell 0, so it is essential." for each essential prime.
std::string essentials_sentences(const explanation& e) {
    // Builds one sentence for each essential prime, in the order of e.essentials, joined by single
    // spaces; with no essentials the text stays empty, which is why essential_step checks for that
    // case before calling here.
    std::string text;
    for (const essential_prime& p : e.essentials) {
        // Both contexts carry the same English so that a translation can word the sentence
        // differently for sums and for products; for_form picks the one that matches e.kind.
        const char* pattern =
            for_form(words::reader, e.kind,
                     NC_("sum of products", "Only %s covers cell %d, so it is essential."),
                     NC_("product of sums", "Only %s covers cell %d, so it is essential."));
        text.append(text.empty() ? "" : " ")
            .append(printed(pattern, group_text(p.prime, e.kind).c_str(), p.cell));
    }
    return text;
}

// "cell 3 by A'B'D or A'CD; cell 5 by ..." for the cells left.
std::string spoken_choices(const explanation& e) {
    // Translators: the last two primes that could cover a cell, as "A'B'D,
    // A'CD or BCD" (those before them joined by commas).
    const char* or_pattern = _("%s or %s");
    // The cells left are joined with "; " because each item may already hold commas from its own
    // list of candidates, as "cell 3 by A'B'D or A'CD; cell 5 by BC, CD or BD".
    std::string text;
    for (const cell_choice& c : e.choices)
        // Translators: a cell left and the primes that could cover it, as
        // "cell 3 by A'B'D or A'CD".
        text.append(text.empty() ? "" : "; ")
            .append(printed(_("cell %d by %s"), c.cell,
                            spoken_terms(e.kind, c.candidates, or_pattern).c_str()));
    return text;
}

// Which cells a form covers: the 1-cells of a sum, the 0-cells of a product.
bool of_products(const explanation& e) {
    // Only a sum of products counts as covering 1-cells; every other kind takes the wording for
    // 0-cells.
    return e.kind == cover_kind::sum_of_products;
}

// Keeps only the primes, in the order of e.essentials, and drops the cells that made them
// essential; the pictures and the search for the minimum's other terms need just the terms.
std::vector<cube> essentials_of(const explanation& e) {
    std::vector<cube> primes;
    for (const essential_prime& p : e.essentials) primes.push_back(p.prime);
    return primes;
}

// Gives each group the label group_text writes for its form and the look give_looks assigns from
// its place among the map's primes, so a prime keeps the same look on every step's picture;
// `marked` holds the cells the step picks out.
map_picture picture_with(const boolean_map& map, const explanation& e,
                         const std::vector<cube>& groups, minterm_set marked) {
    map_picture picture{map, {}, "", "", marked};
    picture.loops_of = e.kind;
    for (const cube c : groups) picture.groups.push_back({c, group_text(c, e.kind)});
    give_looks(picture);
    return picture;
}

// The first step draws every prime with no cell marked; the last member, the chart, stays empty
// because this step has none.
step_view primes_step(const boolean_map& map, const explanation& e) {
    std::string sentence;
    if (e.primes.empty())
        sentence = of_products(e) ? _("There are no prime implicants: the map has no 1-cell.")
                                  : _("There are no prime implicates: the map has no 0-cell.");
    else
        sentence =
            printed(of_products(e)
                        ? _("The prime implicants, the largest groups that take in a 1-cell: %s.")
                        : _("The prime implicates, the largest groups that take in a 0-cell: %s."),
                    terms_text(e.kind, e.primes, ", ").c_str());
    return {for_form(words::reader, e.kind, NC_("sum of products", "the primes"),
                     NC_("product of sums", "the primes")),
            sentence,
            picture_with(map, e, e.primes, 0),
            {}};
}

step_view essential_step(const boolean_map& map, const explanation& e) {
    minterm_set marked = 0;
    // Marks the cell that makes each prime essential; the bits are ORed, so two primes pointing at
    // one cell still mark it only once.
    for (const essential_prime& p : e.essentials) marked |= minterm_bit(p.cell);
    std::string sentence;
    // The empty map is tested first, so a map with nothing to cover is not described as having
    // every cell in two primes or more.
    if (e.to_cover == 0)
        sentence = of_products(e) ? _("No prime is essential: the map has no 1-cell to cover.")
                                  : _("No prime is essential: the map has no 0-cell to cover.");
    else if (e.essentials.empty())
        sentence = of_products(e)
                       ? _("No prime is essential: every 1-cell lies in two primes or more.")
                       : _("No prime is essential: every 0-cell lies in two primes or more.");
    else
        sentence = essentials_sentences(e);
    return {for_form(words::reader, e.kind, NC_("sum of products", "the essential primes"),
                     NC_("product of sums", "the essential primes")),
            sentence,
            picture_with(map, e, essentials_of(e), marked),
            {}};
}

step_view left_step(const boolean_map& map, const explanation& e) {
    std::string sentence;
    // Four cases, in this order: nothing to cover at all, nothing left after the essentials, no
    // essentials so e.left holds every cell to cover, and otherwise the cells the essentials
    // leave.
    if (e.to_cover == 0)
        sentence = of_products(e) ? _("Left: none. The map has no 1-cell to cover.")
                                  : _("Left: none. The map has no 0-cell to cover.");
    else if (e.left == 0)
        sentence = of_products(e) ? _("Left: none. The essential primes cover every 1-cell.")
                                  : _("Left: none. The essential primes cover every 0-cell.");
    else if (e.essentials.empty())
        sentence = printed(
            of_products(e)
                ? _("No prime is essential, so every 1-cell is left to cover: cells %s, marked.")
                : _("No prime is essential, so every 0-cell is left to cover: cells %s, marked."),
            spoken_cells(e.left).c_str());
    else
        sentence = printed(
            for_form(
                words::reader, e.kind,
                NC_("sum of products", "The essential primes leave cells to cover: %s, marked."),
                NC_("product of sums", "The essential primes leave cells to cover: %s, marked.")),
            spoken_cells(e.left).c_str());
    // Draws the essential primes again, this time with the cells they leave marked.
    return {_("the cells left"), sentence, picture_with(map, e, essentials_of(e), e.left), {}};
}

// The candidates for the cells left, in prime order: the ones the minimum
// takes drawn strong and named in the legend, the others faint.
map_picture choice_picture(const boolean_map& map, const explanation& e,
                           const std::vector<cube>& chosen) {
    // Walks e.primes rather than the choices, so the candidates keep prime order; the break adds a
    // prime only once even when it can cover several cells left, e.g. a prime listed for both cell
    // 3 and cell 5.
    std::vector<cube> candidates;
    for (const cube p : e.primes)
        for (const cell_choice& c : e.choices)
            if (std::find(c.candidates.begin(), c.candidates.end(), p) != c.candidates.end()) {
                candidates.push_back(p);
                break;
            }
    map_picture picture = picture_with(map, e, candidates, e.left);
    // A candidate the minimum takes stays solid and gets "(taken)" in its legend entry; every
    // other candidate is drawn faint.
    for (map_group& g : picture.groups) {
        const bool taken = std::find(chosen.begin(), chosen.end(), g.cells) != chosen.end();
        g.faint = !taken;
        // Translators: a prime in the legend that the minimum takes, as "A'CD (taken)".
        if (taken) g.label = printed(_("%s (taken)"), g.label.c_str());
    }
    return picture;
}

step_view choice_step(const boolean_map& map, const explanation& e) {
    // With no choices, either the map has nothing to cover or the essentials already cover every
    // cell; the picture then shows only the essentials.
    if (e.choices.empty()) {
        const char* sentence = e.to_cover == 0 ? _("Choose: none. There is nothing to cover.")
                                               : _("Choose: none. Nothing is left to choose.");
        return {_("the choice"), sentence, picture_with(map, e, essentials_of(e), 0), {}};
    }
    const std::vector<cube> essentials = essentials_of(e);
    // The chosen terms are the minimum minus the essential primes, in the minimum's own order;
    // these are what the choice adds.
    std::vector<cube> chosen;
    for (const cube c : e.minimum)
        if (std::find(essentials.begin(), essentials.end(), c) == essentials.end())
            chosen.push_back(c);
    // When there are no essential primes the sentence leaves them out, so it needs no separate
    // wording for each form.
    const char* pattern =
        essentials.empty()
            ? _("Each cell left can be covered in more than one way: %s. The minimum takes %s: "
                "they cover every cell left with the fewest terms, then the fewest literals.")
            : for_form(words::reader, e.kind,
                       NC_("sum of products",
                           "Each cell left can be covered in more than one way: %s. The minimum "
                           "takes %s: with the essential primes they cover every cell left with "
                           "the fewest terms, then the fewest literals."),
                       NC_("product of sums",
                           "Each cell left can be covered in more than one way: %s. The minimum "
                           "takes %s: with the essential primes they cover every cell left with "
                           "the fewest terms, then the fewest literals."));
    // The first %s gets every cell left with its candidates, the second the chosen terms joined
    // with and_pattern().
    const std::string sentence = printed(pattern, spoken_choices(e).c_str(),
                                         spoken_terms(e.kind, chosen, and_pattern()).c_str());
    return {_("the choice"), sentence, choice_picture(map, e, chosen), {}};
}

// The minimum, and every other minimum cover where there are at most four.
step_view minimum_step(const boolean_map& map, const explanation& e) {
    // Every minimum cover is listed only when there are two to four of them; every_minimum is
    // called just in that case.
    constexpr std::size_t listed_at_most = 4;
    const std::string answer = cover_text(e.kind, e.minimum);
    std::string sentence;
    if (e.covers == 1) {
        sentence = printed(_("Minimal: %s, the only minimum cover."), answer.c_str());
    } else if (e.covers <= listed_at_most) {
        std::string all;
        for (const cover& c : every_minimum(map, e.kind))
            all.append(all.empty() ? "" : "; ").append(cover_text(e.kind, c));
        sentence = printed(P_("Minimal: %s, one of %zu minimum cover: %s.",
                              "Minimal: %s, one of %zu minimum covers: %s.", e.covers),
                           answer.c_str(), e.covers, all.c_str());
    } else {
        sentence = printed(P_("Minimal: %s, one of %zu minimum cover.",
                              "Minimal: %s, one of %zu minimum covers.", e.covers),
                           answer.c_str(), e.covers);
    }
    // The picture is built from a copy of the minimum's terms as a vector, and picture_with leaves
    // its caption empty.
    step_view step{_("the minimum"),
                   sentence,
                   picture_with(map, e, {e.minimum.begin(), e.minimum.end()}, 0),
                   {}};
    // The caption is filled in afterwards with the minimal form of this kind, so it matches the
    // caption the Groups page gives that form.
    step.picture.caption = caption_text(minimum_form(e.kind), answer);
    return step;
}

// A chart step still carries the map, with no groups and nothing marked; what the step shows is in
// the chart drawing.
step_view chart_step_view(const boolean_map& map, std::string title, std::string sentence,
                          chart_drawing chart) {
    return {std::move(title), std::move(sentence), map_picture{map, {}, "", "", 0},
            std::move(chart)};
}

// The chart as the essential primes leave it, and how the rounds go on.
step_view first_chart_step(const boolean_map& map, const prime_chart& c) {
    // The opening depends on whether any prime is essential: without essentials every cell to
    // cover is left, and with them the covered columns are shaded.
    const char* opening =
        c.essentials.empty()
            ? for_form(words::reader, c.kind,
                       NC_("sum of products",
                           "The chart: the primes as rows, the cells to cover as columns, an X "
                           "where a prime covers a cell. No prime is essential, so every cell is "
                           "left: %s."),
                       NC_("product of sums",
                           "The chart: the primes as rows, the cells to cover as columns, an X "
                           "where a prime covers a cell. No prime is essential, so every cell is "
                           "left: %s."))
            : for_form(words::reader, c.kind,
                       NC_("sum of products",
                           "The chart: the primes as rows, the cells to cover as columns, an X "
                           "where a prime covers a cell. The essential primes are taken and the "
                           "cells they cover shaded; left: %s."),
                       NC_("product of sums",
                           "The chart: the primes as rows, the cells to cover as columns, an X "
                           "where a prime covers a cell. The essential primes are taken and the "
                           "cells they cover shaded; left: %s."));
    // An empty round_ends means the reduction found nothing to drop or take, so the sentence says
    // so in place of describing the rounds.
    const char* rounds =
        c.round_ends.empty()
            ? _("No row or column can be dropped.")
            : _("In rounds, a row is dropped where another row covers its cells with no more "
                "literals, a column where every row over another column covers it too, and a "
                "row left alone over a cell is taken.");
    // Puts the spoken cells left into the opening, then appends the sentence about the rounds
    // after a space.
    const std::string sentence = printed(opening, spoken_cells(c.left).c_str()) + " " + rounds;
    const char* title = for_form(words::reader, c.kind, NC_("sum of products", "the chart"),
                                 NC_("product of sums", "the chart"));
    // chart_picture(c, 0) draws the chart after the essential primes and before any step of the
    // rounds.
    return chart_step_view(map, title, sentence, chart_picture(c, 0));
}

// What round `round` (from 0) dropped and took, a sentence for each kind.
step_view round_step(const boolean_map& map, const prime_chart& c, std::size_t round) {
    // round_ends holds where each round ends in c.steps, counted from the start; round r covers
    // steps from the previous end up to its own end, e.g. round_ends {3, 5} gives round 0 steps 0
    // to 2 and round 1 steps 3 and 4.
    const std::size_t from = round == 0 ? 0 : c.round_ends[round - 1], to = c.round_ends[round];
    std::vector<std::string> rows, columns, taken;
    for (std::size_t k = from; k < to; ++k) {
        const chart_step& s = c.steps[k];
        // The two fields change meaning with the kind of step: for a row, the dropped prime and
        // the prime that covers it; for a column, the dropped cell and the other cell; for a taken
        // row, the prime and its cell.
        switch (s.what) {
        case chart_step::kind::row:
            // Translators: a row of the chart dropped for another, as "P2 by P1".
            rows.push_back(printed(_("%s by %s"), prime_name(s.dropped_or_taken).c_str(),
                                   prime_name(s.by_or_cell).c_str()));
            break;
        case chart_step::kind::column:
            // Translators: a column (cell) of the chart dropped for another, as "1 by 9".
            columns.push_back(printed(_("%d by %d"), s.dropped_or_taken, s.by_or_cell));
            break;
        case chart_step::kind::essential:
            // Translators: a row taken as the only one left over a cell, as "P1 (cell 7)".
            taken.push_back(
                printed(_("%s (cell %d)"), prime_name(s.dropped_or_taken).c_str(), s.by_or_cell));
            break;
        }
    }
    std::string sentence;
    // Adds one sentence for each kind that has items, in the order rows, columns, taken, and skips
    // kinds with none.
    const auto say = [&](const std::vector<std::string>& items, const char* pattern) {
        if (items.empty()) return;
        sentence.append(sentence.empty() ? "" : " ")
            .append(printed(pattern, spoken_list(items, and_pattern()).c_str()));
    };
    say(rows, _("Rows dropped, as another row covers their cells with no more literals: %s."));
    say(columns, _("Columns dropped, as every row over another column covers them too: %s."));
    say(taken, _("Taken, as the only row left over a cell: %s."));
    // Only after the last round, and only when no cyclic core is left, does the step say that
    // nothing remains to cover.
    if (round + 1 == c.round_ends.size() && c.core_cells == 0)
        sentence.append(" ").append(_("Nothing is left to cover."));
    // Translators: the title of a step of the chart, as "round 2".
    return chart_step_view(map, printed(_("round %zu"), round + 1), sentence, chart_picture(c, to));
}

// The cyclic core, and Petrick's method over it.
step_view core_step(const boolean_map& map, const prime_chart& c) {
    std::vector<std::string> primes;
    // Names each prime of the cyclic core with prime_name, in the order that `each` visits them.
    c.core_primes.each([&](int p) { primes.push_back(prime_name(p)); });
    // Takes the first of c.products as the cheapest product; this step is reached only when
    // core_cells is nonzero, and it relies on c.products then being non-empty.
    const std::string cheapest = prime_names(c.products.front(), "");
    const std::string sentence = printed(
        for_form(words::reader, c.kind,
                 NC_("sum of products",
                     "A cyclic core is left: %s over cells %s, each cell in two primes or more. "
                     "Petrick's method writes a sum of primes for each cell, multiplies the sums "
                     "out and takes a cheapest product: %s."),
                 NC_("product of sums",
                     "A cyclic core is left: %s over cells %s, each cell in two primes or more. "
                     "Petrick's method writes a sum of primes for each cell, multiplies the sums "
                     "out and takes a cheapest product: %s.")),
        spoken_list(primes, and_pattern()).c_str(), spoken_cells(c.core_cells).c_str(),
        cheapest.c_str());
    // chart_picture with the chart alone draws it as the whole reduction leaves it, unlike the
    // per-round calls that stop partway.
    return chart_step_view(map, _("the cyclic core"), sentence, chart_picture(c));
}

// The chart steps are the opening chart, one step for each round, and then the cyclic core if one
// remains.
std::vector<step_view> chart_steps(const boolean_map& map, const explanation& e) {
    // When the essential primes leave no cell, no chart is reduced and the Steps page has no chart
    // steps.
    if (e.left == 0) return {};
    const prime_chart c = reduce_chart(map, e.kind);
    std::vector<step_view> steps{first_chart_step(map, c)};
    for (std::size_t round = 0; round < c.round_ends.size(); ++round)
        steps.push_back(round_step(map, c, round));
    if (c.core_cells != 0) steps.push_back(core_step(map, c));
    return steps;
}

} // namespace

// Runs explain once and gives the same explanation to every step; the pages come in order: primes,
// essential primes, cells left, any chart steps, the choice, and the minimum.
std::vector<step_view> steps_of(const boolean_map& map, cover_kind kind) {
    const explanation e = explain(map, kind);
    std::vector<step_view> steps{primes_step(map, e), essential_step(map, e), left_step(map, e)};
    for (step_view& step : chart_steps(map, e)) steps.push_back(std::move(step));
    steps.push_back(choice_step(map, e));
    steps.push_back(minimum_step(map, e));
    return steps;
}

} // namespace tessary
