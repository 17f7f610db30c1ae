// tessary-key: Tessary's command-line face, for scripts and for checking
// answer keys. Reads maps from the arguments, from --minterms or --expr, or
// line by line from standard input, and prints one line per map: its answer
// in the chosen form, or with --check the verdict on an expression; with
// --explain or --judge, a block of lines.
//
// Start at main(). Every answer goes out before the tool waits for more
// input, every error is reported after the answers before it, and a failed
// read or write ends the run with a message and status 1.
#include "answers/answers.h"
#include "answers/explanation.h"
#include "cli/grade.h"
#include "cli/modes.h"
#include "cli/streams.h"
#include "export/formats.h"
#include "files/files.h"
#include "input/concat.h"
#include "input/expression.h"
#include "input/file_reader.h"
#include "input/groups.h"
#include "input/map_text.h"
#include "input/truth_table.h"
#include "kit/kit.h"
#include "render/picture_files.h"
#include "tessary_config.h"
#include "views/pictures.h"
#include "words/words.h"

#include <getopt.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <strings.h>
#include <vector>

namespace {

using namespace tessary;

// The status when --check finds a map that differs or --judge a cover that is not minimal;
// responder::status() returns it only after every map has been answered.
constexpr int exit_differs = 3;
// A bad map, expression, group list or file, an unwritable picture and a failed write all end the
// run with this general failure status.
constexpr int exit_bad_input = exit_failure;

// The help, a part a paragraph or a table of options, each translated on its
// own. Translators: keep the option names and their arguments as they are,
// and the columns of the tables lined up.
const char* const usage_parts[] = {
    N_("Usage: tessary-key [OPTION...] [MAP...]\n"
       "       tessary-key [OPTION...] [--vars N] --minterms LIST [--dont-cares LIST]\n"
       "       tessary-key [OPTION...] [--vars N] --expr EXPR [--dont-cares LIST]\n"
       "       tessary-key --explain [--pos] [MAP...]\n"
       "       tessary-key --chart [--pos] [MAP...]\n"
       "       tessary-key --judge GROUPS [--pos] [MAP...]\n"
       "       tessary-key --grade KEY.tsv [--summary FILE.csv] [--points M,C] [ANSWERS]\n"
       "Prints an answer for each Karnaugh map of 2 to 6 variables, one line per map.\n"
       "With no MAP, reads maps from standard input, one per line (blank lines are\n"
       "skipped).\n"
       "\n"),
    N_("A MAP is 16 cells, each 0, 1 or X (x too): row C'D' first, then C'D, CD, CD';\n"
       "within a row the columns A'B', A'B, AB, AB'. Write it as 16 characters or as\n"
       "four groups of four separated by '/', e.g. 1111/1111/1000/0001.\n"
       "\n"),
    N_("Other sizes are written the same way, row by row, the number of cells giving\n"
       "the variables: 4 cells for 2 (columns A', A; rows B', B), 8 for 3 (columns\n"
       "A'B', A'B, AB, AB'; rows C', C), 32 for 5 (two maps side by side, A' and A,\n"
       "each with columns B'C', B'C, BC, BC' and rows D'E', D'E, DE, DE'), 64 for 6\n"
       "(four maps, A'B' and A'B above, AB' and AB below, each with columns C'D', ...\n"
       "and rows E'F', ...). A row of 5 or 6 variables runs through the maps side by\n"
       "side. With '/', the groups are exactly the rows: 0111/1111 is a map of 3.\n"
       "\n"),
    N_("Maps:\n"
       "  -m, --minterms LIST     the map's 1-cells as minterm numbers 0 to 15\n"
       "                          (8A+4B+2C+D), separated by commas\n"
       "  -d, --dont-cares LIST   its don't-care cells, the same way (also with --expr)\n"
       "  -e, --expr EXPR         the map of an expression, such as \"A'B + C(D+A)\"\n"
       "      --vars N            every map has N variables, 2 to 6: the size of\n"
       "                          --minterms and --expr (default 4; 5 or 6 for an\n"
       "                          expression naming E or F), whose minterms weigh the\n"
       "                          first variable most (16A+8B+4C+2D+E on 5); a map of\n"
       "                          another size is an error\n"),
    N_("Forms of the answer (one at most):\n"
       "      (none)              Tessary's shown answer: a fixed greedy procedure, the\n"
       "                          same as the window's; it may not be the shortest.\n"
       "                          The procedure is the four-variable map's: on 2, 3,\n"
       "                          5 and 6 variables the shown answer is the minimal sum\n"
       "      --minimal           a minimum sum of products\n"
       "      --pos               a minimum product of sums, such as (A+B')(C'+D)\n"
       "      --all-minimal       every minimum sum of products, separated by tabs; the\n"
       "                          first 100, then a last field 'more' if there are more\n"
       "      --hazard-free       a minimum sum of products without static hazards:\n"
       "                          no two adjacent 1-cells left without a term that\n"
       "                          takes in both (with --pos, a product of sums, of\n"
       "                          0-cells); only changes of one input are covered\n"
       "      --hazards           instead of the answer in its form, the hazard pairs\n"
       "                          it leaves: 'N-M' (minterm numbers, the lower\n"
       "                          first) separated by blanks, or 'none'; with --draw,\n"
       "                          marked on the picture\n"),
    N_("Pictures:\n"
       "      --draw FILE         also draw the one map given, with the groups of its\n"
       "                          answer (shown, --minimal or --pos), as SVG, PNG or\n"
       "                          PDF by FILE's extension, or .tex: a LaTeX document\n"
       "                          of the picture's size, or .tikz: the tikzpicture\n"
       "                          alone, for \\input in a document that loads tikz; a\n"
       "                          map of 5 or 6 variables as its 2 or 4 sub-maps\n"
       "      --numbers           with --draw, each cell's minterm number in its corner\n"
       "      --rows CD|AB        with --draw, the last variables down the side (CD,\n"
       "                          the default: C and D on four variables) or the\n"
       "                          leading ones (AB: A and B on four); on 2 to 4\n"
       "                          variables only. The map notation stays the same\n"),
    N_("For the lab:\n"
       "      --format FORMAT     the answer as text (the default), verilog (assign\n"
       "                          F = ...;), vhdl (F <= ...;), c, python, latex (math\n"
       "                          mode) or pla (a Berkeley PLA of the sum of\n"
       "                          products; not with --pos or --all-minimal); the\n"
       "                          variables A, B, C, ..., the output F (Y on six\n"
       "                          variables, where F is an input)\n"
       "      --read FILE         the maps of FILE.pla (a map for each output; .i 2-6,\n"
       "                          .type f, fd, fr or fdr) or FILE.csv (a truth\n"
       "                          table: the inputs A, B, ... in any order, an\n"
       "                          optional empty column, a column for each output),\n"
       "                          an answer line for each; the whole file is read\n"
       "                          first. With several outputs, --format writes one\n"
       "                          piece: a module or entity named after FILE with\n"
       "                          its .ilb and .ob or header names, one PLA, a C or\n"
       "                          Python function or a LaTeX line for each output\n"
       "      --shared            with --read, the outputs minimised together: the\n"
       "                          fewest distinct products over all outputs, then\n"
       "                          the fewest literals, then the fewest connections;\n"
       "                          a product two outputs share is one wire; with\n"
       "                          --draw FILE, every output's map on one page\n"),
    N_("Instead of an answer:\n"
       "  -c, --check EXPR        whether EXPR is the map's function: 'equal'\n"
       "                          (', minimal' or ', not minimal' when EXPR is a sum\n"
       "                          of products or a product of sums), or the first\n"
       "                          minterm where it differs\n"
       "      --explain           the steps to the minimum (with --pos, of the\n"
       "                          product of sums), a block of lines per map: map,\n"
       "                          primes, essential, left, choose, minimal, covers\n"
       "                          (up to 100, then 'more than 100')\n"
       "      --chart             the prime-implicant chart (with --pos, of the\n"
       "                          implicates), a block of lines per map: map, a\n"
       "                          'prime: Pn TERM: CELLS' line per prime, essential,\n"
       "                          left, then each 'row: Pi by Pj', 'column: C by D'\n"
       "                          and 'essential: ...' of the rounds that drop\n"
       "                          dominated rows and columns, cyclic, and where a\n"
       "                          cyclic core is left Petrick's petrick and products\n"
       "                          (the first 100, then '(more than 100)'); minimal,\n"
       "                          covers\n"
       "      --judge GROUPS      a student's groups judged, one loop per term of\n"
       "                          GROUPS, a sum of products such as \"A'B+CD'\" (with\n"
       "                          --pos, loops of 0-cells, one per sum of a product\n"
       "                          of sums such as \"(A+B')C\"): a line 'TERM: VERDICT'\n"
       "                          per group, then 'cover: minimal', 'cover: correct,\n"
       "                          not minimal: ...' or 'cover: incorrect; ...'\n"
       "                          Blocks of --explain, --chart and --judge are\n"
       "                          separated by an empty line.\n"),
    N_("Marking a class:\n"
       "      --grade KEY.tsv     grade a class's answers against the key that\n"
       "                          tessary-sheet --key wrote (its first column, line N\n"
       "                          exercise N). ANSWERS (standard input when absent\n"
       "                          or -) is a table with a header row: the student,\n"
       "                          then an answer per exercise; CSV when its name ends\n"
       "                          in .csv, else tab-separated. A line per student and\n"
       "                          exercise: STUDENT, N, VERDICT (minimal, correct,\n"
       "                          incorrect, unreadable or unanswered) and what\n"
       "                          --check says, separated by tabs. The key's form:\n"
       "                          none, a minimal sum or product is minimal; --pos,\n"
       "                          a minimal product; --hazard-free (a key of\n"
       "                          tessary-sheet --answers hazard-free), a minimal\n"
       "                          sum that leaves no hazard pair\n"
       "      --summary FILE.csv  with --grade, also a line per student: the count of\n"
       "                          each verdict, score and max_score\n"
       "      --points M,C        the points of a minimal and of a correct answer,\n"
       "                          C at most M (default 2,1)\n"
       "  -h, --help              show this help and exit\n"
       "  -V, --version           show the version and exit\n"
       "\n"),
    N_("A minimum has the fewest terms, then the fewest literals. Of several, the one\n"
       "printed lists its terms fewest literals first, then by the number of their\n"
       "letters (A 1, B 3, C 9, D 27, E 81, F 243, twice that when complemented),\n"
       "lowest first, and of two such lists the one lower at their first difference\n"
       "wins.\n"
       "\n"),
    N_("Expressions: variables A to D (E and F too on 5 and 6) in either case,\n"
       "constants 0 and 1; NOT as a postfix ' (or \u2019 or \u2032) or a prefix ~ or !;\n"
       "AND by juxtaposition or * & .; XOR ^; OR + or |; parentheses. NOT binds\n"
       "tightest, then AND, XOR and OR.\n"
       "\n"),
    N_("A group's verdict is the first of: 'covers a 0 at N' ('covers a 1' with\n"
       "--pos), 'covers only don't cares', 'repeated', else 'could be bigger: inside\n"
       "P' and/or 'redundant', else 'prime' or 'prime, essential'.\n"
       "\n"),
    N_("Repeated --minterms or --dont-cares lists add up.\n"
       "\n"),
    N_("Exit status: 0 when every map was answered (with --check, equal; with\n"
       "--judge, minimal; with --grade, every answer graded); 3 when --check found a\n"
       "map that differs or --judge a cover that is not minimal; 1 at the first bad\n"
       "map, expression or groups, or on a read or write error (the answers before it\n"
       "stay printed); 2 for a wrong option. When the reader of the answers goes away,\n"
       "tessary-key ends by SIGPIPE, as the filters of a pipeline do.\n"
       "\n"),
    N_("--draw writes its file whole (a temporary name, then a rename), through a\n"
       "symbolic link, keeping a replaced file's permissions.\n"),
};

// Everything parse_options() gathers from the command line before check_options() judges the
// combinations; the char pointers are getopt's optarg, pointing into argv.
struct options {
    tessary::mode mode = mode::answer;
    // mode_of() reads this list, in the order given, into the one mode of the run.
    std::vector<std::string_view> mode_options;    // as given: "--chart"
    // Each -m or -d argument kept whole and parsed later by read_lists(), once --vars or the
    // expression's size has fixed the number of variables.
    std::vector<const char*> minterms, dont_cares; // each list as given
    // Set with the first list, so the checks ask these flags rather than the vectors.
    bool has_minterms = false, has_dont_cares = false;
    std::string_view minterms_name = "--minterms", expr_name = "--expr"; // or -m, -e, as given
    const char* expr = nullptr;
    const char* check = nullptr;
    const char* draw = nullptr;
    bool numbers = false;           // on the picture of --draw
    std::optional<map_layout> rows; // of the picture of --draw
    const char* judge = nullptr;
    const char* grade = nullptr;
    const char* summary = nullptr;
    std::optional<points> grade_points;
    answer_form form = answer_form::shown;
    // Counts changes of form only: choose_form() ignores a repeat of the current one, so --pos
    // --pos counts 1 and --pos --minimal counts 2.
    int forms_given = 0;              // different forms given
    const char* first_form = nullptr; // as the user wrote them: "--minimal"
    const char* other_form = nullptr;
    bool hazard_free = false;          // --hazard-free: the form, of products or (--pos) sums
    const char* format_name = nullptr; // --format
    answer_format format = answer_format::text; // of the answer
    const char* read = nullptr;                 // --read: the maps of a PLA or CSV file
    bool shared = false;                        // --shared: the file's outputs together
    std::optional<int> vars;                    // --vars: the size of every map
};

// The one buffered writer of standard output; every answer, block and graded line goes through it.
line_writer out(STDOUT_FILENO);

// Errors come after the answers before them.
void report(const std::string& message) {
    // Flushed first, so the message lands after every answer already made, even when both streams
    // go to one terminal or log.
    out.flush();
    std::fprintf(stderr, "tessary-key: %s\n", message.c_str());
}

// Reported once, however many writes fail after the first.
int write_failure() {
    // Static: the first failed write prints the message, and any later failure returns the status
    // without a second one.
    static bool reported = false;
    if (reported) return exit_bad_input;
    reported = true;
    // The writer's stored error code is turned into the system's message.
    std::fprintf(stderr, _("tessary-key: error writing the answers: %s\n"),
                 std::strerror(out.error()));
    return exit_bad_input;
}

// What each map is turned into: its answer, the verdict on --check, or the
// block of --explain or --judge.
struct responder {
    answer_form form;
    const char* check = nullptr; // --check's expression, read again for each size of map
    bool explain = false;
    bool chart = false;
    const char* judge = nullptr; // --judge's groups, the same way
    bool hazards = false;
    answer_format format = answer_format::text;
    // Set by a --check difference or a --judge cover that is not minimal, and kept for the rest of
    // the run; status() then gives 3.
    bool any_differs = false;
    // Whether a block has gone out yet, so that every later block starts with an empty line.
    bool any_block = false;
    // --check's expression and --judge's groups as read for the size of the
    // last map; a message when they name a variable beyond it.
    int read_for = 0;
    parsed_expression checked{};
    std::vector<cube> groups{};
    std::string fault{};

    cover_kind kind() const { return kind_of(form); }

    // Reads --check's expression or --judge's groups for a map of `vars`
    // variables, once for each size; false, with `fault` said, when they
    // do not fit it.
    bool read_for_size(int vars) {
        // A size already read gives back its earlier outcome without parsing again, so a batch of
        // maps of one size parses the text once.
        if (vars == read_for) return fault.empty();
        read_for = vars;
        // Cleared before parsing, so a message of the previous size does not stay with this one.
        fault.clear();
        expression_error error;
        if (check != nullptr && !parse_expression(check, checked, error, words::reader, vars))
            fault = concat("--check: ", describe(error));
        // When both texts are set, a --judge message replaces the --check one and only the last is
        // reported.
        if (judge != nullptr && !parse_groups(judge, kind(), groups, error, vars))
            fault = concat("--judge: ", describe(error));
        return fault.empty();
    }

    // The answer in another language than the answers' own: every minimum
    // separated by tabs, as in text.
    std::string formatted(const boolean_map& map) const {
        // The lambda hands each cover to written_cover() with the map's own number of variables,
        // so the names of the variables follow each map's size.
        return written_answer(map, form, [this, &map](const cover& c, cover_kind k) {
            return written_cover(c, k, format, map.vars);
        });
    }

    // The first of these that is set wins, in this order: --hazards, a --format other than text,
    // --explain, --chart, --judge, the plain answer, and last the verdict of --check.
    std::string line_for(const boolean_map& map) {
        if (hazards) return hazards_text(map, form);
        if (format != answer_format::text) return formatted(map);
        if (explain) return block_for(map);
        if (chart) return chart_for(map);
        if (judge) return judgement_for(map);
        if (!check) return answer_text(map, form);
        // checked holds the expression as parsed for this map's size, since answer() calls
        // read_for_size() before line_for().
        verdict v = check_expression(map, checked);
        any_differs |= !v.equal;
        return std::move(v.text);
    }
    int status() const { return any_differs ? exit_differs : EXIT_SUCCESS; }

    // Without its last newline, which write_line() adds; an empty line
    // before every block but the first.
    std::string block_for(const boolean_map& map) {
        // any_block is set before returning, so the first block goes out bare and each later one
        // begins with the blank separating line.
        std::string block = any_block ? "\n" : "";
        any_block = true;
        // Qualified, because the member flag explain hides the library's function inside this
        // struct.
        return block + explanation_text(map, tessary::explain(map, kind()));
    }

    std::string chart_for(const boolean_map& map) {
        std::string block = any_block ? "\n" : "";
        any_block = true;
        // The chart is reduced for the form's kind, products of 1-cells or sums of 0-cells, before
        // chart_text() lays it out.
        return block + chart_text(map, reduce_chart(map, kind()));
    }

    // A judged cover that is not minimal counts as a difference.
    std::string judgement_for(const boolean_map& map) {
        // Qualified, because the member judge, the text of the groups, hides the library's
        // function here.
        const judgement judged = tessary::judge(map, kind(), groups);
        // The block is still printed for a cover that is not minimal; only the run's status
        // records it.
        any_differs |= !judged.cover.minimal();
        std::string block = any_block ? "\n" : "";
        any_block = true;
        for (const std::string& line : judgement_lines(judged, words::fixed))
            block.append(line).append("\n");
        // Drops the last line's newline, since write_line() adds one.
        block.pop_back();
        return block;
    }
};

// The one road from a parsed map to the output: the --check or --judge text is read for the map's
// size, then one line or block is written; a failed write becomes status 1 through
// write_failure().
int answer(responder& r, const boolean_map& map) {
    if (!r.read_for_size(map.vars)) {
        report(r.fault);
        return exit_bad_input;
    }
    // The default answer of four variables is written from a buffer of
    // fixed size: a batch of maps then allocates nothing per line.
    const bool written = !r.check && !r.explain && !r.chart && !r.judge && !r.hazards &&
                                 r.format == answer_format::text && r.form == answer_form::shown &&
                                 greedy_answers(map)
                             ? out.write_line(shown_text(map).view())
                             : out.write_line(r.line_for(map));
    return written ? EXIT_SUCCESS : write_failure();
}

// --rows AB turns a map of one sub-map; five and six variables keep theirs
// side by side. False, with the message, for a map of those.
bool rows_fit(const options& opts, int vars) {
    // A nonzero map_vars marks a size drawn as several sub-maps, where --rows AB is refused; the
    // default CD rows and the 2 to 4 variable sizes always pass.
    if (opts.rows != map_layout::ab_rows || shape_of(vars).map_vars == 0) return true;
    report(printed(_("--rows AB: maps of 2 to 4 variables only; this map has %d"), vars));
    return false;
}

// The picture goes first: when it cannot be written, no answer is printed.
int draw_and_answer(responder& r, const boolean_map& map, const options& opts) {
    const char* path = opts.draw;
    // Known only once the map is read, this is still a usage error with the usage status, as when
    // --vars gives the size in advance.
    if (!rows_fit(opts, map.vars)) return exit_usage;
    // Read before any drawing, so a bad --check or --judge text leaves no file written.
    if (!r.read_for_size(map.vars)) {
        report(r.fault);
        return exit_bad_input;
    }
    std::string error;
    bool saved;
    // With --chart the picture is the reduced prime-implicant chart, not the map.
    if (r.chart) {
        saved = save_chart(path, chart_picture(reduce_chart(map, r.kind())), error);
    } else {
        map_picture picture = picture_of(map, r.form);
        picture.numbers = opts.numbers;
        // CD rows unless --rows said otherwise; numbers only with --numbers.
        picture.layout = opts.rows.value_or(map_layout::cd_rows);
        // With --hazards the pairs the form's answer leaves are marked on the map.
        if (r.hazards) mark_hazards(picture, answer_hazards(map, r.form));
        saved = save_picture(path, picture, error);
    }
    if (!saved) {
        report(printed(_("cannot write '%s': %s"), path, error.c_str()));
        return exit_bad_input;
    }
    // answer() reads for the size again, which returns at once because read_for already matches
    // this map.
    return answer(r, map);
}

int answer_arguments(responder& r, char** first, char** last, int vars) {
    boolean_map map;
    std::string error;
    for (char** arg = first; arg != last; ++arg) {
        // Column 1: an argument is taken whole, with no blanks stripped before it; arguments are
        // numbered among the maps from 1, not by their place in argv.
        if (!parse_map(*arg, map, error, 1, vars)) {
            report(printed(_("argument %d: %s"), static_cast<int>(arg - first + 1), error.c_str()));
            return exit_bad_input;
        }
        // The first failed answer ends the run; the answers before it stay written.
        if (answer(r, map) != EXIT_SUCCESS) return exit_bad_input;
    }
    // 0, or 3 when a --check or --judge found a difference.
    return r.status();
}

// Blanks and tabs around a line, and a CR before its end, are not part of
// the map; `column` is where what is left begins.
std::string_view strip_line(std::string_view line, std::size_t& column) {
    // The CR is removed before the trailing blanks, so a line ending "0001 \r" keeps its blank
    // until the next loop.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    column = 1;
    // Each leading blank or tab moves column one on: "  0110" leaves "0110" with column 3, so
    // parse_map() points into the line as the user sees it.
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
        ++column;
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

// Every output's map on one page, a shared product in one look on each.
bool draw_shared(const std::vector<boolean_map>& maps, const shared_cover& shared,
                 const file_names& names, const options& opts) {
    std::vector<std::string> titles;
    // Titles are made printable before they are drawn, since the names come from the file's header
    // or output names.
    for (const std::string& name : output_names(names, maps.size()))
        titles.push_back(printable(name));
    std::vector<map_picture> pictures = shared_pictures(maps, shared, titles);
    // --numbers and --rows apply to every output's picture alike, with CD rows when --rows was not
    // given.
    for (map_picture& picture : pictures) {
        picture.numbers = opts.numbers;
        picture.layout = opts.rows.value_or(map_layout::cd_rows);
    }
    std::string error;
    // All the pictures are saved into the one file of --draw.
    if (save_pictures(opts.draw, pictures, error)) return true;
    report(printed(_("cannot write '%s': %s"), opts.draw, error.c_str()));
    return false;
}

// The maps of --read, all read before the first answer: a bad file prints
// nothing but its message. Several outputs written for the lab are one
// piece; with --shared the outputs are minimised together.
int answer_file(responder& r, const options& opts) {
    const char* path = opts.read;
    const bool shared = opts.shared;
    std::string error;
    std::vector<boolean_map> maps;
    file_names names;
    if (!read_maps_file(path, maps, names, error)) {
        report(error);
        return exit_bad_input;
    }
    // The file's number of inputs fixes the size of every map; --vars may only agree with it.
    const int vars = names.input_count();
    if (opts.vars && *opts.vars != vars) {
        report(printed(_("%s: a file of %d inputs, not of %d as --vars gives"),
                       name_of(path).c_str(), vars, *opts.vars));
        return exit_bad_input;
    }
    // Several outputs in a lab format make one piece; a single output, the text format or
    // --all-minimal keep one answer line per map.
    const bool one_piece =
        r.format != answer_format::text && maps.size() > 1 && r.form != answer_form::all_minimal;
    // Neither shared nor one piece: each map is answered as a map from the arguments, the first
    // failure ending the run.
    if (!shared && !one_piece) {
        for (const boolean_map& map : maps)
            if (answer(r, map) != EXIT_SUCCESS) return exit_bad_input;
        return r.status();
    }
    std::vector<cover> outputs;
    if (shared) {
        // --rows AB is checked against the file's size before the minimisation and the pictures.
        if (opts.draw != nullptr && !rows_fit(opts, vars)) return exit_usage;
        // Every output minimised together over one pool of products.
        const shared_cover together = shared_minimum(maps);
        // The pictures go first: when they cannot be written, no answer is printed.
        if (opts.draw != nullptr && !draw_shared(maps, together, names, opts))
            return exit_bad_input;
        outputs = together.outputs;
    } else {
        // Otherwise each output gets its own cover in the chosen form, worked out alone.
        for (const boolean_map& map : maps) outputs.push_back(answer_cover(map, r.form));
    }
    // Several outputs in a lab format become one written circuit named after the file; text, or a
    // single output, gives a line per cover.
    if (maps.size() > 1 && r.format != answer_format::text) {
        const bool written =
            out.write_line(written_circuit(outputs, r.kind(), r.format, names, path));
        return written ? r.status() : write_failure();
    }
    for (const cover& c : outputs)
        if (!out.write_line(written_cover(c, r.kind(), r.format, vars))) return write_failure();
    return r.status();
}

int answer_standard_input(responder& r, int vars) {
    // The callback flushes the answers already made; it is how each answer reaches an interactive
    // reader before the tool waits for the next line.
    line_reader in(
        STDIN_FILENO, [](void*) { out.flush(); }, nullptr);
    boolean_map map;
    std::string error;
    std::string_view raw;
    // number counts every line read, blank ones included, so a message names the line as the input
    // has it.
    for (std::size_t number = 1;; ++number) {
        const line_reader::result got = in.next(raw);
        // End of input returns the run's status: 0, or 3 after a difference.
        if (got == line_reader::result::end) return r.status();
        if (got == line_reader::result::read_error) {
            report(printed(_("standard input: %s"), std::strerror(in.error())));
            return exit_bad_input;
        }
        // A line over line_limit bytes ends the run with its line number rather than being split.
        if (got == line_reader::result::too_long) {
            report(printed(_("line %zu: too long (more than %zu bytes)"), number,
                           line_reader::line_limit));
            return exit_bad_input;
        }
        std::size_t column;
        const std::string_view line = strip_line(raw, column);
        // Blank lines, and lines of blanks and tabs only, are skipped but still counted.
        if (line.empty()) continue;
        // column makes an error's position point into the line as read, not into the stripped
        // text.
        if (!parse_map(line, map, error, column, vars)) {
            report(printed(_("line %zu: %s"), number, error.c_str()));
            return exit_bad_input;
        }
        if (answer(r, map) != EXIT_SUCCESS) return exit_bad_input;
    }
}

bool read_expression(const char* option, const char* text, parsed_expression& expr, int vars) {
    expression_error error;
    // The expression is read for the given number of variables; a letter past them is an error
    // that describe() words.
    if (parse_expression(text, expr, error, words::reader, vars)) return true;
    report(concat(option, ": ", describe(error)));
    return false;
}

// Repeated lists add up. A message names the list by its place when there
// are several, and the column within it.
bool read_lists(const std::vector<const char*>& lists, const char* option, minterm_set& set,
                std::string& error, int vars) {
    // Cleared first, then each list is added into set, so repeated lists add up.
    set = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // With one list the message names the option alone; with three -d lists, the second is
        // named "--dont-cares (list 2)".
        const std::string name =
            lists.size() == 1 ? std::string(option) : printed(_("%s (list %zu)"), option, i + 1);
        if (!add_minterm_list(lists[i], name.c_str(), set, error, vars)) return false;
    }
    return true;
}

// The one map of --minterms or --expr, with its --dont-cares: of --vars
// variables, else four, or five or six for an expression naming E or F.
bool read_option_map(const options& opts, boolean_map& map) {
    std::string error;
    minterm_set ones = 0, dont_cares = 0;
    // --vars first; otherwise an expression's own size, 5 or 6 when it names E or F, or four for
    // --minterms.
    const int vars =
        opts.vars.value_or(opts.expr != nullptr ? expression_size(opts.expr) : variable_count);
    if (opts.expr != nullptr) {
        parsed_expression expr;
        if (!read_expression("--expr", opts.expr, expr, vars)) return false;
        // The expression's value is the set of minterms where it is 1.
        ones = expr.value;
    } else if (!read_lists(opts.minterms, "--minterms", ones, error, vars)) {
        report(error);
        return false;
    }
    if (!read_lists(opts.dont_cares, "--dont-cares", dont_cares, error, vars)) {
        report(error);
        return false;
    }
    // An expression's 1-cells also listed as don't cares become don't cares only: "A" on four
    // variables with -d 8 leaves 9 to 15 as ones and 8 as a don't care. Minterm lists go on as
    // given.
    if (opts.expr != nullptr) ones = static_cast<minterm_set>(ones & ~dont_cares);
    // map_from_minterms() builds the map of vars variables or fills error, which is reported.
    if (map_from_minterms(ones, dont_cares, map, error, vars)) return true;
    report(error);
    return false;
}

void add_list(std::vector<const char*>& lists, bool& given, const char* list) {
    given = true;
    lists.push_back(list);
}

// A form given again is the same as once; a second form is kept to name
// both in the usage error.
void choose_form(options& opts, answer_form form, const char* name) {
    // A repeat of the current form changes nothing, so --minimal --minimal is one form.
    if (opts.forms_given > 0 && opts.form == form) return;
    // Only the first two distinct names are kept, enough for the message of check_forms().
    if (opts.forms_given == 0)
        opts.first_form = name;
    else if (opts.other_form == nullptr)
        opts.other_form = name;
    opts.form = form;
    ++opts.forms_given;
}

// Codes of the options with no short letter start at 256, above every character code getopt_long()
// returns for a short one.
enum long_only {
    opt_minimal = 256,
    opt_pos,
    opt_all_minimal,
    opt_hazard_free,
    opt_hazards,
    opt_format,
    opt_read,
    opt_draw,
    opt_numbers,
    opt_rows,
    opt_explain,
    opt_chart,
    opt_judge,
    opt_grade,
    opt_summary,
    opt_points,
    opt_shared,
    opt_vars
};

// The options given beside the mode's own, in the order the table of
// modes looks at them.
std::vector<given_option> options_given(const options& opts) {
    std::vector<given_option> given;
    // The form is named as first written; --hazard-free has not yet become a form here and is
    // listed on its own below.
    if (opts.forms_given > 0) {
        const mode_option form = opts.form == answer_form::pos       ? with_pos
                                 : opts.form == answer_form::minimal ? with_minimal
                                                                     : with_all_minimal;
        given.push_back({form, opts.first_form});
    }
    if (opts.hazard_free) given.push_back({with_hazard_free, "--hazard-free"});
    if (opts.format_name != nullptr) given.push_back({with_format, "--format"});
    if (opts.draw != nullptr) given.push_back({with_draw, "--draw"});
    if (opts.numbers) given.push_back({with_numbers, "--numbers"});
    if (opts.rows) given.push_back({with_numbers, "--rows"});
    if (opts.read != nullptr) given.push_back({with_read, "--read"});
    // --minterms, --expr and --dont-cares share one entry of the table, each named in its long
    // form.
    if (opts.has_minterms) given.push_back({with_option_map, "--minterms"});
    if (opts.expr != nullptr) given.push_back({with_option_map, "--expr"});
    if (opts.has_dont_cares) given.push_back({with_option_map, "--dont-cares"});
    if (opts.shared) given.push_back({with_shared, "--shared"});
    if (opts.summary != nullptr) given.push_back({with_summary, "--summary"});
    if (opts.grade_points) given.push_back({with_summary, "--points"});
    if (opts.vars) given.push_back({with_vars, "--vars"});
    return given;
}

// Whether the option getopt_long() has just taken, with its argument, was
// given in its short form ("-m 1", "-m1"), not its long one.
bool given_short(char** argv, int next) {
    // optind is already past the argument: for "-m 1", argv[next - 1] is "1", the very pointer
    // optarg holds, so the option is one word further back; for "-m1" or "--minterms=1" the option
    // is argv[next - 1] itself.
    const char* option = argv[next - 1];
    if (optarg == option) option = argv[next - 2]; // its argument was the next word
    // One leading dash marks the short form; two mark the long one.
    return option[0] == '-' && option[1] != '-';
}

// Where the maps come from: the arguments, --minterms or --expr (with
// --dont-cares), --read, or standard input; one of them.
void check_maps(const options& opts, int maps) {
    // The three rules below keep to one source of maps before the --read rules.
    if (opts.has_minterms && opts.expr != nullptr)
        usage_error(_("give either --minterms or --expr"));
    if (opts.has_dont_cares && !opts.has_minterms && opts.expr == nullptr)
        usage_error(_("--dont-cares needs --minterms or --expr"));
    if ((opts.has_minterms || opts.expr != nullptr) && maps > 0)
        usage_error(_("give either --minterms, --expr or maps, not more than one"));
    if (opts.read == nullptr) return;
    const std::string_view name(opts.read);
    // name.size() > tail.size() refuses a bare ".pla"; strcasecmp takes ".PLA" or ".Csv" too, and
    // the substring runs to the end of the argument, so its data() is null-terminated.
    const auto ends = [&name](std::string_view tail) {
        return name.size() > tail.size() &&
               strcasecmp(name.substr(name.size() - tail.size()).data(), tail.data()) == 0;
    };
    if (!ends(".pla") && !ends(".csv"))
        usage_error(_("--read: the file name must end in .pla or .csv"));
    // The message names the one option at fault, as the user wrote it.
    std::string_view extra;
    if (opts.has_minterms)
        extra = opts.minterms_name;
    else if (opts.expr != nullptr)
        extra = opts.expr_name;
    // -m or -e is named when the user typed it so, as parse_options() recorded.
    if (!extra.empty())
        usage_error(printed(_("%s does not go with --read: the file gives the maps"),
                            std::string(extra).c_str()));
    if (maps > 0) usage_error(_("--read gives the maps: leave out the map arguments"));
    // --draw with --read draws only the shared minimum's pictures, so it needs --shared.
    if (opts.draw != nullptr && !opts.shared)
        usage_error(_("--draw with --read draws the file's maps on one page: add --shared"));
}

void check_drawing(const options& opts, int maps) {
    // --numbers and --rows only shape a picture, so they need --draw.
    if (opts.numbers && opts.draw == nullptr) usage_error(_("--numbers goes with --draw"));
    if (opts.rows && opts.draw == nullptr) usage_error(_("--rows goes with --draw"));
    if (opts.draw == nullptr) return;
    if (opts.form == answer_form::all_minimal)
        usage_error(_("--draw draws the shown, --minimal or --pos answer"));
    const bool option_map = opts.has_minterms || opts.expr != nullptr;
    // --shared draws the maps of its file, all on one page.
    const bool whole_file = opts.shared && opts.read != nullptr && !option_map && maps == 0;
    // Otherwise exactly one map: --minterms or --expr counts as one, plus the map arguments; two
    // arguments, or none, are refused.
    if (!whole_file && (option_map ? 1 : 0) + maps != 1)
        usage_error(_("--draw needs one map: an argument, --minterms or --expr"));
    if (!format_of(opts.draw))
        usage_error(_("--draw: the file name must end in .svg, .png, .pdf, .tex or .tikz"));
    // With --vars the --rows AB rule is checked now; without it, rows_fit() checks each map once
    // it is read.
    if (opts.vars && opts.rows == map_layout::ab_rows && shape_of(*opts.vars).map_vars != 0)
        usage_error(printed(_("--rows AB: maps of 2 to 4 variables only, not of %d"), *opts.vars));
}

// --grade takes a key and one table of answers, neither of them read over.
void check_grading(const options& opts, int arguments, const char* answers) {
    // One table at most; with none the answers come from standard input.
    if (arguments > 1) usage_error(_("--grade reads one table of answers"));
    const std::string_view summary = opts.summary != nullptr ? opts.summary : "";
    // size() < 5 refuses a bare ".csv"; unlike --read, the test here is case-sensitive.
    if (opts.summary != nullptr && (summary.size() < 5 || !summary.ends_with(".csv")))
        usage_error(_("--summary: the file name must end in .csv"));
    // No name, or "-", means standard input.
    const auto from_standard_input = [](const char* input) {
        return input == nullptr || std::strcmp(input, "-") == 0;
    };
    if (from_standard_input(opts.grade) && from_standard_input(answers))
        usage_error(_("--grade: the key and the answers cannot both be read from standard input"));
    // The summary is compared with both the key and the answers; one read from standard input is
    // compared by its open descriptor, so a redirect from the summary file itself is caught.
    for (const char* input : {opts.grade, answers}) {
        if (opts.summary == nullptr) continue;
        const bool same = from_standard_input(input)
                              ? same_file_as_descriptor(opts.summary, STDIN_FILENO)
                              : same_file(opts.summary, input);
        if (same) usage_error(_("--summary would write over a file it reads"));
    }
}

// The forms: one of --minimal, --pos and --all-minimal, and --hazard-free
// alone or with --pos, which make one form between them.
void check_forms(options& opts) {
    // More than one distinct form, named as the user wrote the first two.
    if (opts.forms_given > 1)
        usage_error(printed(_("%s and %s are two forms: choose one of --minimal, --pos and "
                              "--all-minimal"),
                            opts.first_form, opts.other_form));
    if (!opts.hazard_free) return;
    // --hazard-free goes alone or with --pos; with --pos the two become the product form in
    // check_options().
    if (opts.form == answer_form::minimal || opts.form == answer_form::all_minimal)
        usage_error(_("--hazard-free is a form of its own: leave out --minimal and "
                      "--all-minimal"));
}

// --format writes the answer of any form; a PLA only a sum of products.
void check_format(options& opts) {
    if (opts.format_name == nullptr) return;
    const std::optional<answer_format> format = format_named(opts.format_name);
    if (!format)
        usage_error(printed(_("--format: '%s' is not text, verilog, vhdl, c, python, latex or pla"),
                            opts.format_name));
    // The name is known; from here the format is the enum.
    opts.format = *format;
    // --hazard-free has not yet made its form: with --pos it is a product.
    const bool one_sum = opts.form != answer_form::all_minimal && opts.form != answer_form::pos;
    // A PLA holds one sum of products per output, so --pos and --all-minimal are refused here.
    if (opts.format == answer_format::pla && !one_sum)
        usage_error(_("--format pla writes one sum of products: leave out --pos and "
                      "--all-minimal"));
}

// --shared minimises the sums of products of a file's outputs together.
void check_shared(const options& opts, int maps) {
    if (!opts.shared) return;
    // Any form but --minimal is refused; check_options() has already folded --hazard-free into a
    // form, so it is named ahead of first_form.
    if (opts.forms_given > 0 && opts.form != answer_form::minimal)
        usage_error(printed(_("--shared minimises sums of products together: leave out %s"),
                            opts.hazard_free ? "--hazard-free" : opts.first_form));
    // --shared needs the maps of --read and no map of its own.
    if (opts.read == nullptr || maps > 0 || opts.has_minterms || opts.expr != nullptr)
        usage_error(_("--shared minimises the outputs of a file together: give --read FILE and "
                      "no maps"));
}

// The mode, what it admits, and the rules of the options among themselves.
void check_options(options& opts, int argc, char** argv) {
    // The order matters: two forms are named as written before anything else; mode and admitted
    // options next; the format before --hazard-free becomes a form, since check_format() reads
    // --pos as a product; --grade returns early, its own checks taking the place of those on maps
    // and drawing.
    const int arguments = argc - optind;
    check_forms(opts);
    opts.mode = mode_of(opts.mode_options);
    check_admitted(opts.mode, options_given(opts));
    check_format(opts);
    // --hazard-free --pos becomes hazard_free_pos, --hazard-free alone hazard_free_sop;
    // forms_given 1 lets grade() and check_shared() see a form given.
    if (opts.hazard_free) {
        opts.form = opts.form == answer_form::pos ? answer_form::hazard_free_pos
                                                  : answer_form::hazard_free_sop;
        opts.forms_given = 1;
    }
    if (opts.mode == mode::grade) {
        check_grading(opts, arguments, arguments > 0 ? argv[optind] : nullptr);
        return;
    }
    check_maps(opts, arguments);
    check_drawing(opts, arguments);
    check_shared(opts, arguments);
}

// An option that takes its argument once.
void set_once(const char*& option, const char* name) {
    // A second copy of the option is a usage error, named in its long form.
    if (option != nullptr) usage_error(printed(_("give %s once"), name).c_str());
    option = optarg;
}

// "M,C": two whole numbers, the points of a minimal and a correct answer.
points read_points(const char* text) {
    // "3,1" gives 3 for a minimal answer and 1 for a correct one; "2", "2," and "-1,0" are
    // refused.
    const std::string_view t(text);
    const std::size_t comma = t.find(',');
    auto number = [](std::string_view digits, int& n) {
        // Digits only, at most six of them, so stoi() always fits an int and never throws.
        if (digits.empty() || digits.size() > 6 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        n = std::stoi(std::string(digits));
        return true;
    };
    points p;
    if (comma == std::string_view::npos || !number(t.substr(0, comma), p.minimal) ||
        !number(t.substr(comma + 1), p.correct))
        usage_error(printed(_("--points: '%s' is not two whole numbers M,C such as 2,1"), text));
    // A score never passes its maximum, the minimal answer's points each.
    if (p.correct > p.minimal)
        usage_error(
            printed(_("--points: '%s' gives a correct answer more than a minimal one"), text));
    return p;
}

// The number of variables of --vars: 2 to 6.
int read_variables(const char* text) {
    // One character only, so "06" and "4 " are refused; the digit must lie from fewest_variables
    // to most_variables.
    const std::string_view t(text);
    if (t.size() != 1 || t[0] < '0' + fewest_variables || t[0] > '0' + most_variables)
        usage_error(printed(_("--vars: '%s' is not a number of variables from 2 to 6"),
                            printable(t).c_str()));
    return t[0] - '0';
}

options parse_options(int argc, char** argv) {
    // -m, -d, -e and -c use their short letters as codes, so either spelling reaches one case; the
    // rest use the long_only codes.
    static const option long_options[] = {{"minterms", required_argument, nullptr, 'm'},
                                          {"dont-cares", required_argument, nullptr, 'd'},
                                          {"expr", required_argument, nullptr, 'e'},
                                          {"check", required_argument, nullptr, 'c'},
                                          {"minimal", no_argument, nullptr, opt_minimal},
                                          {"pos", no_argument, nullptr, opt_pos},
                                          {"all-minimal", no_argument, nullptr, opt_all_minimal},
                                          {"hazard-free", no_argument, nullptr, opt_hazard_free},
                                          {"hazards", no_argument, nullptr, opt_hazards},
                                          {"format", required_argument, nullptr, opt_format},
                                          {"read", required_argument, nullptr, opt_read},
                                          {"draw", required_argument, nullptr, opt_draw},
                                          {"explain", no_argument, nullptr, opt_explain},
                                          {"chart", no_argument, nullptr, opt_chart},
                                          {"judge", required_argument, nullptr, opt_judge},
                                          {"numbers", no_argument, nullptr, opt_numbers},
                                          {"rows", required_argument, nullptr, opt_rows},
                                          {"grade", required_argument, nullptr, opt_grade},
                                          {"summary", required_argument, nullptr, opt_summary},
                                          {"points", required_argument, nullptr, opt_points},
                                          {"shared", no_argument, nullptr, opt_shared},
                                          {"vars", required_argument, nullptr, opt_vars},
                                          {"help", no_argument, nullptr, 'h'},
                                          {"version", no_argument, nullptr, 'V'},
                                          {nullptr, 0, nullptr, 0}};
    options opts;
    opterr = 0; // refused options are told in our own words
    // The leading ':' makes getopt_long() return ':' for a missing argument instead of '?', so the
    // message can tell the two apart.
    for (int opt; (opt = getopt_long(argc, argv, ":m:d:e:c:hV", long_options, nullptr)) != -1;) {
        switch (opt) {
        case 'm':
            add_list(opts.minterms, opts.has_minterms, optarg);
            // Once -m is seen it stays the name in messages, even if --minterms comes later.
            if (given_short(argv, optind)) opts.minterms_name = "-m";
            break;
        // Each -d list is added; no spelling is kept, as messages name --dont-cares.
        case 'd': add_list(opts.dont_cares, opts.has_dont_cares, optarg); break;
        case 'e':
            set_once(opts.expr, "--expr");
            if (given_short(argv, optind)) opts.expr_name = "-e";
            break;
        case 'c':
            set_once(opts.check, "--check");
            // --check both keeps its expression and counts as a mode option.
            opts.mode_options.push_back("--check");
            break;
        case opt_minimal: choose_form(opts, answer_form::minimal, "--minimal"); break;
        case opt_pos: choose_form(opts, answer_form::pos, "--pos"); break;
        case opt_all_minimal: choose_form(opts, answer_form::all_minimal, "--all-minimal"); break;
        // Only a flag here; check_options() folds it into the form once --pos is known.
        case opt_hazard_free: opts.hazard_free = true; break;
        case opt_hazards: opts.mode_options.push_back("--hazards"); break;
        case opt_format: set_once(opts.format_name, "--format"); break;
        case opt_read: set_once(opts.read, "--read"); break;
        case opt_draw: set_once(opts.draw, "--draw"); break;
        case opt_explain: opts.mode_options.push_back("--explain"); break;
        case opt_chart: opts.mode_options.push_back("--chart"); break;
        case opt_numbers: opts.numbers = true; break;
        case opt_rows:
            if (opts.rows) usage_error(_("give --rows once"));
            // rows_or_usage_error() turns CD or AB into a layout, or stops with a usage error.
            opts.rows = rows_or_usage_error(optarg);
            break;
        case opt_judge:
            set_once(opts.judge, "--judge");
            opts.mode_options.push_back("--judge");
            break;
        case opt_grade:
            set_once(opts.grade, "--grade");
            opts.mode_options.push_back("--grade");
            break;
        case opt_summary: set_once(opts.summary, "--summary"); break;
        case opt_points:
            if (opts.grade_points) usage_error(_("give --points once"));
            opts.grade_points = read_points(optarg);
            break;
        case opt_shared: opts.shared = true; break;
        case opt_vars:
            if (opts.vars) usage_error(_("give --vars once"));
            // read_variables() already refuses anything but a digit from 2 to 6.
            opts.vars = read_variables(optarg);
            break;
        case 'h': print_and_exit(help_text(usage_parts, std::size(usage_parts)));
        case 'V': print_and_exit("tessary-key " TESSARY_VERSION "\n");
        // Unknown options and missing arguments land here; option_error() words the message from
        // the code and argv.
        default: usage_error(option_error(opt, argv, long_options));
        }
    }
    // The combination checks run after every option is seen, so the options' order on the command
    // line does not change their outcome.
    check_options(opts, argc, argv);
    return opts;
}

// The summary first: when it cannot be written, no line is printed. The
// lines go out as they are made.
int grade(const options& opts, int argc, char** argv) {
    // The table is the first argument or, absent, standard input; points default to points{}, and
    // the key's form to the minimal sum when no form was given.
    const grade_request request{opts.grade, optind < argc ? argv[optind] : nullptr,
                                opts.grade_points.value_or(points{}),
                                opts.forms_given > 0 ? opts.form : answer_form::minimal};
    class_answers loaded;
    std::string error;
    if (!read_class(request, loaded, error)) {
        report(error);
        return exit_bad_input;
    }
    // The summary tallies every row before any graded line is written, so a failed save prints no
    // line.
    if (opts.summary != nullptr &&
        !save_text(opts.summary, summary_csv(tally_class(loaded), request.p), error)) {
        report(printed(_("cannot write '%s': %s"), opts.summary, error.c_str()));
        return exit_bad_input;
    }
    const bool written =
        write_graded_lines(loaded, [](std::string_view line) { return out.write(line); });
    return written ? EXIT_SUCCESS : write_failure();
}

int run(const options& opts, int argc, char** argv) {
    if (opts.mode == mode::grade) return grade(opts, argc, argv);
    // Built in the order of responder's fields: form, check, explain, chart, judge, hazards,
    // format.
    responder r{opts.form,
                opts.check,
                opts.mode == mode::explain,
                opts.mode == mode::chart,
                opts.judge,
                opts.mode == mode::hazards,
                opts.format};
    // Bad text is told before the first answer: read for --vars, or for the
    // largest map, and again for each size of map.
    if (!r.read_for_size(opts.vars.value_or(most_variables))) {
        report(r.fault);
        return exit_bad_input;
    }
    // Without --vars, parse_map() is given any_size for every map.
    const int vars = opts.vars.value_or(any_size);
    if (opts.has_minterms || opts.expr != nullptr) {
        boolean_map map;
        if (!read_option_map(opts, map)) return exit_bad_input;
        // One map only; with --draw the picture is written first, and r.status() adds 3 for a
        // --check difference or a judged cover that is not minimal.
        const int status = opts.draw ? draw_and_answer(r, map, opts) : answer(r, map);
        return status != EXIT_SUCCESS ? status : r.status();
    }
    if (opts.read != nullptr) return answer_file(r, opts);
    // --draw without --read or an option map: check_drawing() has allowed exactly one map
    // argument, argv[optind].
    if (opts.draw != nullptr) {
        boolean_map map;
        std::string error;
        if (!parse_map(argv[optind], map, error, 1, vars)) {
            report(printed(_("argument %d: %s"), 1, error.c_str()));
            return exit_bad_input;
        }
        return draw_and_answer(r, map, opts);
    }
    // Map arguments first; standard input only when there are none.
    if (optind < argc) return answer_arguments(r, argv + optind, argv + argc, vars);
    return answer_standard_input(r, vars);
}

} // namespace

int main(int argc, char** argv) {
    // The language is set before parsing, so help and usage errors are translated.
    use_user_language(TESSARY_LOCALE_DIR);
    name_face("tessary-key");
    fail_writes_past_the_size_limit();
    const options opts = parse_options(argc, argv);
    // Signals clean up temporary files only when a file is written, by --draw or --summary.
    if (opts.draw != nullptr || opts.summary != nullptr) remove_temporaries_on_signals();
    const int status = run(opts, argc, argv);
    // A failed final flush turns any status into the write failure's.
    return out.flush() ? status : write_failure();
}
