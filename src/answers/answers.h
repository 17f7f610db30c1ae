// The answers every face gives: the forms (the shown answer, the minimal sum,
// the minimal product, every minimal sum), their text and hazard pairs, the
// verdict on an expression checked against a map and on a student's groups,
// and an answer key's choice of forms. Decided here once, for the window,
// tessary-key and tessary-sheet alike; it draws nothing (their pictures and
// captions are views/pictures.h).
#pragma once

#include "logic/boolean_map.h"
#include "logic/cube.h"
#include "logic/expression_value.h"
#include "minimiser/greedy.h"
#include "teach/judge.h"
#include "words/words.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

enum class answer_form {
    shown,       // the window's answer: the greedy reduction (four variables; else minimal)
    minimal,     // a minimum sum of products
    pos,         // a minimum product of sums
    all_minimal, // every minimum sum of products, separated by tabs (the first 100, then "more")
    hazard_free_sop, // the minimum sum of products that leaves no hazard pair
    hazard_free_pos, // the minimum product of sums that leaves no hazard pair
};

// How a form's answer is found.
enum class answer_engine {
    greedy,        // the window's procedure, its terms in the order it made them
    minimum,       // the minimum cover of the form's kind
    every_minimum, // every minimum cover of the form's kind, the first drawn
    hazard_free,   // the minimum cover of the form's kind that leaves no hazard pair
};

// The forms table: one row per form, in the order of answer_form. Which
// engine answers a form, and for which kind of cover, is decided here and
// nowhere else.
struct form_row {
    answer_form form;
    const char* name; // as scripts name it: "shown", "minimal", "pos", ...
    // A picture's caption, the answer after the colon, as a printf pattern
    // marked for translation: the views put it into the reader's words.
    const char* caption;
    cover_kind kind;
    answer_engine engine;
};

inline constexpr std::array<form_row, 6> forms = {{
    // Translators: a picture's caption, the answer after the colon.
    {answer_form::shown, "shown", N_("Shown answer: %s"), cover_kind::sum_of_products,
     answer_engine::greedy},
    {answer_form::minimal, "minimal", N_("Minimal sum: %s"), cover_kind::sum_of_products,
     answer_engine::minimum},
    {answer_form::pos, "pos", N_("Minimal product: %s"), cover_kind::product_of_sums,
     answer_engine::minimum},
    {answer_form::all_minimal, "all-minimal", N_("Minimal sums: %s"), cover_kind::sum_of_products,
     answer_engine::every_minimum},
    {answer_form::hazard_free_sop, "hazard-free", N_("Hazard-free sum: %s"),
     cover_kind::sum_of_products, answer_engine::hazard_free},
    {answer_form::hazard_free_pos, "hazard-free-pos", N_("Hazard-free product: %s"),
     cover_kind::product_of_sums, answer_engine::hazard_free},
}};

constexpr const form_row& row_of(answer_form form) {
    return forms[static_cast<std::size_t>(form)];
}

static_assert([] {
    for (std::size_t i = 0; i < forms.size(); ++i)
        if (static_cast<std::size_t>(forms[i].form) != i) return false;
    return true;
}());

// The form's kind: a sum of products, or (pos, hazard_free_pos) a product of sums.
constexpr cover_kind kind_of(answer_form form) {
    return row_of(form).kind;
}

// The form of a kind's minimum: minimal, or pos for a product of sums.
answer_form minimum_form(cover_kind kind);

// One loop of an answer: its cells, and the term as the answer writes it
// ("CD'A" in the greedy order of the shown answer).
struct answer_loop {
    cube cells;
    std::string label;
};

// A form's answer for a map: what every face and view shows of it.
struct answer {
    answer_form form;
    cover_kind kind;
    // The terms, in the answer's order (every minimum: the first's; the
    // shown answer "1": the whole map).
    std::vector<answer_loop> loops;
    std::string text; // as tessary-key prints it: "A'B+CD'"; every minimum separated by tabs

    cover terms() const;
    // The text of the terms drawn: `text`, but for every minimum only the first.
    std::string loops_text() const;
};

answer answer_of(const boolean_map& map, answer_form form);

// The answer's text alone: answer_of(map, form).text.
std::string answer_text(const boolean_map& map, answer_form form);

// The terms of a form's answer: answer_of(map, form).terms().
cover answer_cover(const boolean_map& map, answer_form form);

// The form's answer with each cover written by `write`, as tessary-key
// prints it: every minimum's covers separated by tabs (the first 100, then
// a last field "more" when there are more), else the one cover.
using cover_writer = std::function<std::string(const cover&, cover_kind)>;
std::string written_answer(const boolean_map& map, answer_form form, const cover_writer& write);

// The hazard pairs the form's answer leaves, as tessary-key --hazards
// prints them: "1-9 5-13", or "none".
std::vector<cell_pair> answer_hazards(const boolean_map& map, answer_form form);
std::string hazards_text(const boolean_map& map, answer_form form);

// The shown answer without allocating, for a batch of maps of four
// variables.
greedy_text shown_text(const boolean_map& map);

// Whether the shown answer of the map is the greedy procedure's: it is
// defined on the four-variable map. On the other sizes the shown answer is
// the minimum sum.
bool greedy_answers(const boolean_map& map);

// Every minimum cover of a kind, in tie-break order, up to the first 100
// (list_limit): the first is the minimum's (for a product, the cubes of its
// sums).
std::vector<cover> every_minimum(const boolean_map& map, cover_kind kind);

// The primes of a kind that cover some cell to cover, in the order a
// minimum lists its terms.
std::vector<cube> primes_in(const boolean_map& map, cover_kind kind);

// The sums of products of a file's outputs minimised together: the fewest
// distinct products, then literals, then connections.
shared_cover shared_minimum(std::span<const boolean_map> maps);

// How many terms the shown answer has beyond the minimum sum's; 0 when none.
int shown_excess(const boolean_map& map);

// "equal", "equal, minimal", "equal, not minimal", or "differs at minterm 5
// (A'BC'D): the expression gives 1, the map has 0".
struct verdict {
    bool equal;
    std::string text;
    bool minimal = false; // equal, and as short as a minimum of its form
};

verdict check_expression(const boolean_map& map, const parsed_expression& expr);

// A text about the groups of one form, in the words of `w`. A sum's primes
// are prime implicants and a product's prime implicates, and the textbooks
// of some languages name them, and what is said of them, apart: each such
// text is marked twice, with its form as context, as in
//   for_form(w, kind, NC_("sum of products", "prime"),
//            NC_("product of sums", "prime"))
const char* for_form(words w, cover_kind kind, const char* sum_context, const char* sum_text,
                     const char* product_context, const char* product_text)
    __attribute__((format_arg(4))) __attribute__((format_arg(6)));

// A judgement in tessary-key --judge's lines: one "TERM: VERDICT" per
// group in the order given ("A'B: covers a 0 at 4"), then "cover: minimal",
// "cover: correct, not minimal: ..." or "cover: incorrect; ...". In fixed
// words for scripts; in the reader's, the same lines translated.
std::vector<std::string> judgement_lines(const judgement& judged, words w);

// Items as a reader reads them, the last two joined by `last_two` ("%s and
// %s", "%s or %s" in the reader's words): "0, 1 and 3".
std::string spoken_list(const std::vector<std::string>& items, const char* last_two);
// Cells as a reader reads them: "0, 1 and 3".
std::string spoken_cells(minterm_set cells);
// The reader's "%s and %s", for spoken_list().
const char* and_pattern();

// A written expression as a screen reader says it, in the reader's words:
// A'B+CD' is "not A, B or C, not D", (A+B')(C+D) "A or not B and C or D";
// a product's literals are joined by ", ", a sum's terms by " or ", a
// product's sums by " and ". Text that is not an expression comes back as
// it is, without the invisible breaks between terms.
std::string spoken_expression(std::string_view written);
// A sentence with each expression in it said so: "Minimal: not A, B or C"
// for "Minimal: A'B+C". An expression stands apart from the words round it.
std::string spoken_text(std::string_view text);

// A judgement in whole sentences of the reader's, a line for each group in
// the order given, then one for the cover: what Practice says after Check
// ("A'B takes in cell 4, a 0: a group of 1s must not.", "These groups are
// not a cover. No right group takes cell 8.").
std::vector<std::string> check_sentences(const judgement& judged);

// An answer key's choice: one form, or both the shown answer and the
// minimal sum.
enum class key_choice { shown, minimal, pos, both, hazard_free };

// The forms of a key, in the order it gives them.
std::vector<answer_form> forms_of(key_choice choice);

// "The answers: shown answers.", "... minimal sums.", "... minimal
// products." or "... shown answers, minimal sums.", in the reader's words.
const char* key_title(key_choice choice);
// The choice as tessary-sheet --answers names it: "shown", "minimal", "pos",
// "both", "hazard-free".
const char* answers_name(key_choice choice);

// The map as tessary-key reads it, then each form's answer after a tab.
std::string key_line(const boolean_map& map, key_choice choice);

} // namespace tessary
