// The answers in each form and the verdict of --check (see answers.h).
#include "answers/answers.h"

#include "exact/exact.h"
#include "logic/cube.h"

#include <algorithm>
#include <string_view>

namespace tessary {

// Writes the greedy reduction with no check of map.vars; answer_text calls it only after
// greedy_answers holds.
greedy_text shown_text(const boolean_map& map) {
    return write_greedy(reduce_greedy(map));
}

// The shown form uses the greedy engine only for maps of greedy_variables variables. Any other
// size falls to the minimum sum in covers_of and answer_of.
bool greedy_answers(const boolean_map& map) {
    return map.vars == greedy_variables;
}

// Returns the first row in the forms table with the minimum engine and the given kind:
// sum_of_products gives minimal, product_of_sums gives pos. If no row matches, it falls back to
// minimal.
answer_form minimum_form(cover_kind kind) {
    for (const form_row& row : forms)
        if (row.engine == answer_engine::minimum && row.kind == kind) return row.form;
    return answer_form::minimal;
}

namespace {

// Each cover of the form's answer, by the engine of its row: every minimum
// gives them all (the first list_limit, and whether there are more), the
// others one.
minimum_covers covers_of(const boolean_map& map, answer_form form) {
    const form_row& row = row_of(form);
    switch (row.engine) {
    case answer_engine::greedy:
        // A shown form on a map of another size answers with the minimum cover of its kind
        // instead.
        if (!greedy_answers(map)) return {{minimum_cover(map, row.kind)}};
        return {{reduce_greedy(map).kept_cover()}};
    case answer_engine::minimum: return {{minimum_cover(map, row.kind)}};
    // Asks for up to list_limit covers; the result's more flag makes joined append "\tmore".
    case answer_engine::every_minimum: return first_minimum_covers(map, row.kind, list_limit);
    case answer_engine::hazard_free: return {{minimum_hazard_free(map, row.kind)}};
    }
    // Reached only for an engine value outside the enum; it returns one empty cover.
    return {{cover{}}};
}

// The covers separated by tabs, and a last field "more" when the list is cut short.
std::string joined(const minimum_covers& list, cover_kind kind, const cover_writer& write) {
    std::string line;
    // Puts a tab before each cover after the first, so two covers read "A'B\tCD".
    for (const cover& c : list.covers) line.append(line.empty() ? "" : "\t").append(write(c, kind));
    if (list.more) line += "\tmore";
    return line;
}

// The answers' own notation.
std::string in_text(const cover& c, cover_kind kind) {
    return cover_text(kind, c);
}

// The shown answer's loops, each labelled as the procedure writes it.
std::vector<answer_loop> greedy_loops(const greedy_answer& greedy) {
    // Splits the written text at each '+' and pairs the kth piece with the kth kept cube. This
    // relies on write_greedy writing terms in kept_cover's order, so "A'B+CD'" labels the first
    // cube "A'B" and the second "CD'".
    std::vector<answer_loop> loops;
    const cover kept = greedy.kept_cover();
    const greedy_text written = write_greedy(greedy);
    const std::string_view text = written.view();
    std::size_t from = 0;
    for (const cube c : kept) {
        // Once no '+' remains, find gives npos and min clamps it to text.size(), so the last term
        // runs to the end.
        const std::size_t to = std::min(text.find('+', from), text.size());
        loops.push_back({c, std::string(text.substr(from, to - from))});
        // Steps past the '+' to the start of the next term.
        from = to + 1;
    }
    return loops;
}

} // namespace

cover answer::terms() const {
    cover c;
    for (const answer_loop& loop : loops) c.push_back(loop.cells);
    return c;
}

// For all_minimal, text holds every cover separated by tabs while loops hold only the first. The
// drawn text is therefore rebuilt from terms().
std::string answer::loops_text() const {
    return form == answer_form::all_minimal ? cover_text(kind, terms()) : text;
}

answer answer_of(const boolean_map& map, answer_form form) {
    answer a{form, kind_of(form), {}, ""};
    // The greedy path keeps the procedure's own labels and term order rather than group_text.
    if (row_of(form).engine == answer_engine::greedy && greedy_answers(map)) {
        const greedy_answer greedy = reduce_greedy(map);
        a.loops = greedy_loops(greedy);
        a.text = std::string(write_greedy(greedy).view());
        return a;
    }
    const minimum_covers list = covers_of(map, form);
    // Only the first cover's cubes become loops, each labelled by group_text in the form's kind.
    if (!list.covers.empty())
        for (const cube c : list.covers.front()) a.loops.push_back({c, group_text(c, a.kind)});
    a.text = joined(list, a.kind, in_text);
    return a;
}

std::string answer_text(const boolean_map& map, answer_form form) {
    if (row_of(form).engine == answer_engine::greedy && greedy_answers(map))
        return std::string(shown_text(map).view());
    return joined(covers_of(map, form), kind_of(form), in_text);
}

cover answer_cover(const boolean_map& map, answer_form form) {
    // For every_minimum, this returns the single minimum cover directly instead of building the
    // list.
    if (row_of(form).engine == answer_engine::every_minimum)
        return minimum_cover(map, kind_of(form));
    return covers_of(map, form).covers.front();
}

std::string written_answer(const boolean_map& map, answer_form form, const cover_writer& write) {
    return joined(covers_of(map, form), kind_of(form), write);
}

std::vector<cell_pair> answer_hazards(const boolean_map& map, answer_form form) {
    return hazard_pairs(map, kind_of(form), answer_cover(map, form));
}

std::string hazards_text(const boolean_map& map, answer_form form) {
    const std::vector<cell_pair> pairs = answer_hazards(map, form);
    return pairs.empty() ? "none" : pairs_text(pairs, " ");
}

std::vector<cover> every_minimum(const boolean_map& map, cover_kind kind) {
    return first_minimum_covers(map, kind, list_limit).covers;
}

std::vector<cube> primes_in(const boolean_map& map, cover_kind kind) {
    return primes_of(map, kind);
}

shared_cover shared_minimum(std::span<const boolean_map> maps) {
    return minimum_shared_sop(maps);
}

// Example: a shown cover of 5 terms against a minimal sum of 4 gives 1. A negative difference is
// clamped to 0.
int shown_excess(const boolean_map& map) {
    const int more = cost_of(answer_cover(map, answer_form::shown)).terms -
                     answer_cover(map, answer_form::minimal).size;
    return more > 0 ? more : 0;
}

namespace {

// Minimal when it costs what the minimum of a form it is written in costs.
std::string minimality(const boolean_map& map, const parsed_expression& expr) {
    // An expression that is neither a sum nor a product gets no minimality suffix.
    if (!expr.is_sop && !expr.is_pos) return "";
    // The expression is minimal if its cost matches the minimum of either form it is written in.
    const bool minimal =
        (expr.is_sop && expr.sop_cost == cost_of(answer_cover(map, answer_form::minimal))) ||
        (expr.is_pos && expr.pos_cost == cost_of(answer_cover(map, answer_form::pos)));
    return minimal ? ", minimal" : ", not minimal";
}

} // namespace

verdict check_expression(const boolean_map& map, const parsed_expression& expr) {
    const int m = first_difference(map, expr.value);
    if (m < 0) {
        const std::string how = minimality(map, expr);
        // The minimal flag is set only when the suffix is exactly ", minimal".
        return {true, "equal" + how, how == ", minimal"};
    }
    // The expression's bit at minterm m decides the message, and the map holds the opposite value
    // there.
    const bool gives = (expr.value & minterm_bit(m)) != 0;
    return {false, "differs at minterm " + std::to_string(m) + " (" + minterm_text(m, map.vars) +
                       "): the expression gives " + (gives ? "1" : "0") + ", the map has " +
                       (gives ? "0" : "1")};
}

std::vector<answer_form> forms_of(key_choice choice) {
    switch (choice) {
    case key_choice::shown: return {answer_form::shown};
    case key_choice::minimal: return {answer_form::minimal};
    case key_choice::pos: return {answer_form::pos};
    // The order here is the order of the tab-separated fields in key_line: shown, then minimal.
    case key_choice::both: return {answer_form::shown, answer_form::minimal};
    case key_choice::hazard_free: return {answer_form::hazard_free_sop};
    }
    // This and the later empty returns are reached only for a choice outside the enum.
    return {};
}

const char* key_title(key_choice choice) {
    switch (choice) {
    case key_choice::shown: return _("The answers: Tessary's answers.");
    case key_choice::minimal: return _("The answers: minimal sums.");
    case key_choice::pos: return _("The answers: minimal products.");
    case key_choice::both: return _("The answers: Tessary's answers, minimal sums.");
    case key_choice::hazard_free: return _("The answers: hazard-free sums.");
    }
    return "";
}

const char* answers_name(key_choice choice) {
    switch (choice) {
    case key_choice::shown: return "shown";
    case key_choice::minimal: return "minimal";
    case key_choice::pos: return "pos";
    case key_choice::both: return "both";
    case key_choice::hazard_free: return "hazard-free";
    }
    return "";
}

std::string key_line(const boolean_map& map, key_choice choice) {
    // With both, the line reads the map text, a tab, the shown answer, a tab, the minimal sum,
    // then a newline.
    std::string line = map_text(map);
    for (const answer_form form : forms_of(choice)) line += '\t' + answer_text(map, form);
    return line + '\n';
}

} // namespace tessary
