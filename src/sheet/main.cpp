// tessary-sheet: a worksheet of Karnaugh-map exercises and its answer key,
// as a PDF, from a seed that makes the same sheet again.
//
// Start at main(): the options are read and checked (a wrong one is a usage
// error, status 2, and nothing is written), the maps drawn, and the PDF and
// the optional key text written whole or not at all (status 1).
#include "kit/kit.h"
#include "render/picture_files.h"
#include "sheet/worksheet.h"
#include "tessary_config.h"
#include "words/words.h"

#include <getopt.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace tessary;

// The help, a part a paragraph or a table of options, each translated on its
// own. Translators: keep the option names and their arguments as they are,
// and the columns of the tables lined up.
const char* const usage_parts[] = {
    N_("Usage: tessary-sheet [OPTION...] -o FILE.pdf|FILE.tex|FILE.xml\n"
       "Makes a worksheet of Karnaugh maps (of four variables, or of 2 to 6 with\n"
       "--vars): pages of exercises, each\n"
       "map numbered with room for the answer, then the answer key, each map drawn\n"
       "with the groups of its answer; or the exercises as a Moodle quiz.\n"
       "\n"),
    N_("  -o, --output FILE       the worksheet (required): FILE.pdf, or FILE.tex for\n"
       "                          LaTeX, each map a tikzpicture; or FILE.xml, a quiz\n"
       "                          to import into Moodle (Moodle XML): for each map\n"
       "                          which of four expressions is a minimum, how many\n"
       "                          primes and essential primes it has and how many\n"
       "                          literals a minimum has, and which primes are\n"
       "                          essential (--answers minimal or pos)\n"
       "  -n, --count N           N exercises, 1 to 200 (default 12)\n"
       "  -s, --seed S            the seed, 0 to 18446744073709551615 (default: from\n"
       "                          the clock); printed on the key pages and on standard\n"
       "                          error, not on the sheet, which prints a code made\n"
       "                          from it: the same options and seed make the same\n"
       "                          sheet\n"
       "      --dont-cares P      P percent of each map's cells are don't-cares,\n"
       "                          0 to 50 (default 0)\n"
       "      --terms MIN-MAX     each map's minimum sum of products has MIN to MAX\n"
       "                          terms, 1 to 8 (default 2-5)\n"
       "      --answers FORM      the key gives: shown (Tessary's greedy answer, as\n"
       "                          the window shows it), minimal (default), pos (a\n"
       "                          minimal product of sums), both (shown and minimal)\n"
       "                          or hazard-free (a minimal sum of products without\n"
       "                          static hazards; graded by tessary-key --grade with\n"
       "                          --hazard-free, the key pages say how)\n"
       "      --paper a4|letter   the paper size (default a4)\n"
       "      --numbers           each cell's minterm number, small in its corner\n"
       "      --vars LIST         the maps' numbers of variables, 2 to 6, as a list\n"
       "                          (3,4), a range (2-6) or both (2,4-6); each map's\n"
       "                          is drawn from the list by the seed (default 4)\n"
       "      --rows CD|AB        the last variables down the side of each map (CD,\n"
       "                          the default: C and D on four variables) or the\n"
       "                          leading ones (AB: A and B on four); AB on maps of\n"
       "                          2 to 4 variables only\n"
       "      --zeros blank|shown leave the exercises' 0-cells (with --answers pos, the\n"
       "                          1-cells) empty, or show them (default shown; the\n"
       "                          key always shows them)\n"
       "      --key FILE          the key apart, by FILE's extension; may be given\n"
       "                          once for each: FILE.tsv, the key as text (per\n"
       "                          exercise the map, a tab and the answer as\n"
       "                          tessary-key prints it; both: the shown answer, a\n"
       "                          tab, the minimum); FILE.pdf or FILE.tex, the key\n"
       "                          pages as a document of their own, which then\n"
       "                          leave the worksheet (else they end it)\n"
       "  -h, --help              show this help and exit\n"
       "  -V, --version           show the version and exit\n"
       "\n"),
    N_("Every map has a 1-cell and a 0-cell, and no map appears twice.\n"
       "The sheet and the key are written whole: both to temporary files, renamed\n"
       "into place when both are complete. A symbolic link is written through, and\n"
       "a file replaced keeps its permissions. No two files may be the same.\n"
       "Exit status: 0 when the sheet was written; 1 when it could not be (the old\n"
       "files stay as they were), 2 for a wrong option.\n"),
};

// A whole decimal number from `low` to `high`, else a usage error.
template <typename Number>
Number number_in(std::string_view text, Number low, Number high, const char* option) {
    // The whole text must parse as one number of the type: from_chars takes no blank and no
    // leading '+', and for an unsigned type no '-', so "12x" stops at 'x' and is refused by the
    // end check, "" sets an error, and a seed of 18446744073709551616 overflows and sets
    // result_out_of_range.
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The bounds are checked only after a clean parse. With --count "300" the parse succeeds and
    // the value is refused here for being above 200.
    if (problem != std::errc() || end != text.data() + text.size() || value < low || value > high)
        usage_error(printed(_("%s: '%s' is not a number from %s to %s"), option,
                            std::string(text).c_str(), std::to_string(low).c_str(),
                            std::to_string(high).c_str()));
    return value;
}

// "2-5" gives 2 and 5. "-3" leaves an empty MIN and fails in number_in. "2-5-6" splits at the
// first dash, so "5-6" fails the end check. When --terms is given twice, the last one wins.
void read_terms(std::string_view text, sheet_options& o) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) usage_error(_("--terms: write MIN-MAX, such as 2-5"));
    o.min_terms = number_in(text.substr(0, dash), 1, 8, "--terms");
    o.max_terms = number_in(text.substr(dash + 1), 1, 8, "--terms");
    // Both halves are already within 1 to 8 here, so only their order is left to check.
    if (o.min_terms > o.max_terms) usage_error(_("--terms: MIN is above MAX"));
}

// "3,4", "2-6" or both ("2,4-6"): each size once, in increasing order.
std::vector<int> read_sizes(std::string_view text) {
    // Indexed directly by the number of variables. number_in keeps every index between
    // fewest_variables and most_variables, so the array stays in bounds.
    bool wanted[most_variables + 1] = {};
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        // With no comma, substr(0, npos) takes the whole rest. A trailing comma in "3," leaves an
        // empty last item, which number_in refuses.
        const std::string_view item = rest.substr(0, comma);
        const std::size_t dash = item.find('-');
        const int low = number_in(item.substr(0, dash), fewest_variables, most_variables, "--vars");
        // A lone size such as "3" is the range 3 to 3.
        const int high =
            dash == std::string_view::npos
                ? low
                : number_in(item.substr(dash + 1), fewest_variables, most_variables, "--vars");
        if (low > high)
            usage_error(printed(_("--vars: '%s' runs backwards; write the smaller size first"),
                                std::string(item).c_str()));
        // A size named twice is only marked twice. "2,4-6" marks 2, 4, 5 and 6.
        for (int vars = low; vars <= high; ++vars) wanted[vars] = true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // Gathering the marks from the lowest size up makes the list increasing and free of repeats.
    // It is never empty, since each item marks at least one size. A second --vars replaces the
    // first list.
    std::vector<int> sizes;
    for (int vars = fewest_variables; vars <= most_variables; ++vars)
        if (wanted[vars]) sizes.push_back(vars);
    return sizes;
}

// Each size must be able to give a minimum of --terms: two variables never
// need more than 2 terms, three never more than 4.
void check_sizes(const sheet_options& o) {
    // This runs after every option is read, so --terms and --vars may come in either order on the
    // command line.
    for (const int vars : o.sizes)
        if (o.min_terms > most_terms(vars))
            usage_error(printed(_("--vars %d: a map of %d variables never needs more than %d "
                                  "terms, and --terms asks for %d or more"),
                                vars, vars, most_terms(vars), o.min_terms));
    // sizes is in increasing order, as read_sizes makes it, so back() is the largest size asked
    // for.
    if (o.layout == map_layout::ab_rows && o.sizes.back() > variable_count)
        usage_error(
            printed(_("--rows AB: maps of 2 to 4 variables only, not of %d"), o.sizes.back()));
}

// The names are compared with answers_name() of each of the five choices. Anything else ends in a
// usage error.
key_choice read_answers(std::string_view text) {
    for (const key_choice choice : {key_choice::shown, key_choice::minimal, key_choice::pos,
                                    key_choice::both, key_choice::hazard_free})
        if (text == answers_name(choice)) return choice;
    usage_error(printed(_("--answers: '%s' is not shown, minimal, pos, both or hazard-free"),
                        std::string(text).c_str()));
}

paper_size read_paper(std::string_view text) {
    if (text == "a4") return paper_size::a4;
    if (text == "letter") return paper_size::letter;
    usage_error(printed(_("--paper: '%s' is not a4 or letter"), std::string(text).c_str()));
}

// The answer is stored as blank_zeros, so "blank" gives true.
bool read_zeros(std::string_view text) {
    if (text == "blank") return true;
    if (text == "shown") return false;
    usage_error(printed(_("--zeros: '%s' is not blank or shown"), std::string(text).c_str()));
}

// The process id is shifted into the high bits and XORed with the microseconds, so two runs
// started in the same microsecond still differ if their process ids do.
std::uint64_t seed_from_clock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
               std::chrono::duration_cast<std::chrono::microseconds>(now).count()) ^
           (static_cast<std::uint64_t>(getpid()) << 40);
}

// The values start at 256 so that no long-only option can equal the character of a short option
// that getopt_long returns.
enum long_only {
    opt_dont_cares = 256,
    opt_terms,
    opt_answers,
    opt_paper,
    opt_key,
    opt_numbers,
    opt_zeros,
    opt_rows,
    opt_vars
};

// An empty path means the file was not asked for. write_files and check_files test emptiness for
// this.
struct command {
    sheet_options options;
    std::string output, key_text, key_pages; // the key as TSV and as a PDF, when asked
};

// --key FILE by its extension: the text key or the key pages.
// A document of pages: a PDF, or LaTeX.
bool is_document(const std::string& path) {
    // format_of gives an empty optional for a name it does not know, and an empty optional equals
    // neither format.
    const std::optional<picture_format> format = format_of(path);
    return format == picture_format::pdf || format == picture_format::tex;
}

void add_key(command& c, const std::string& path) {
    const std::string_view name(path);
    std::string* slot = nullptr;
    // Unlike is_quiz, this match is case-sensitive. The length test refuses a name that is only
    // ".tsv".
    if (name.size() > 4 && name.ends_with(".tsv")) slot = &c.key_text;
    if (is_document(path)) slot = &c.key_pages;
    if (slot == nullptr)
        usage_error(printed(_("--key: '%s' does not end in .tsv, .pdf or .tex"), path.c_str()));
    // Each kind may be given once. A second .tsv or a second .pdf/.tex is refused, but one of each
    // is allowed.
    if (!slot->empty())
        usage_error(_("--key: give one key of each kind, text (.tsv) and pages (.pdf or .tex)"));
    *slot = path;
}

// A Moodle XML quiz, by the name's extension in either case.
bool is_quiz(const std::string& path) {
    // Only the last four characters are compared, ignoring case, so "quiz.XML" counts and a bare
    // ".xml" does not.
    return path.size() > 4 && strcasecmp(path.c_str() + path.size() - 4, ".xml") == 0;
}

// The sheet is a PDF, LaTeX or a quiz by its name, and the key is another
// file: a key written over the sheet would lose it.
void check_files(const command& c) {
    if (c.output.empty()) usage_error(_("give the worksheet's file with -o FILE.pdf"));
    if (!is_document(c.output) && !is_quiz(c.output))
        usage_error(_("-o: the file name must end in .pdf, .tex or .xml"));
    const key_choice answers = c.options.answers;
    // The choice of answer is checked here, after parsing, so -o and --answers may come in either
    // order.
    if (is_quiz(c.output) && answers != key_choice::minimal && answers != key_choice::pos)
        usage_error(_("a quiz (-o FILE.xml) asks for a minimal sum or product: --answers "
                      "minimal or pos"));
    // An absent key is skipped, so same_file is only asked about names that were given.
    for (const std::string* key : {&c.key_text, &c.key_pages})
        if (!key->empty() && same_file(c.output, *key))
            usage_error(_("-o and --key name the same file: the key would replace the worksheet"));
    if (!c.key_text.empty() && !c.key_pages.empty() && same_file(c.key_text, c.key_pages))
        usage_error(_("the two --key files name the same file"));
}

command parse_options(int argc, char** argv) {
    // The table ends with an all-null entry, as getopt_long requires.
    static const option long_options[] = {
        {"output", required_argument, nullptr, 'o'},
        {"count", required_argument, nullptr, 'n'},
        {"seed", required_argument, nullptr, 's'},
        {"dont-cares", required_argument, nullptr, opt_dont_cares},
        {"terms", required_argument, nullptr, opt_terms},
        {"answers", required_argument, nullptr, opt_answers},
        {"paper", required_argument, nullptr, opt_paper},
        {"key", required_argument, nullptr, opt_key},
        {"numbers", no_argument, nullptr, opt_numbers},
        {"zeros", required_argument, nullptr, opt_zeros},
        {"rows", required_argument, nullptr, opt_rows},
        {"vars", required_argument, nullptr, opt_vars},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0}};
    command c;
    bool seeded = false;
    opterr = 0; // refused options are told in our own words
    // The leading ':' makes getopt_long return ':' for an option missing its argument, instead of
    // '?'. Both cases reach the default branch and option_error.
    for (int opt; (opt = getopt_long(argc, argv, ":o:n:s:hV", long_options, nullptr)) != -1;) {
        switch (opt) {
        case 'o': c.output = optarg; break;
        // Options that take values overwrite each other, so the last -n, -s or --answers wins.
        // --key instead collects its files through add_key.
        case 'n': c.options.count = number_in(optarg, 1, 200, "--count"); break;
        case 's':
            c.options.seed = number_in<std::uint64_t>(optarg, 0, UINT64_MAX, "--seed");
            seeded = true;
            break;
        case opt_dont_cares:
            c.options.dont_care_percent = number_in(optarg, 0, 50, "--dont-cares");
            break;
        case opt_terms: read_terms(optarg, c.options); break;
        case opt_answers: c.options.answers = read_answers(optarg); break;
        case opt_paper: c.options.paper = read_paper(optarg); break;
        case opt_key: add_key(c, optarg); break;
        case opt_numbers: c.options.numbers = true; break;
        case opt_zeros: c.options.blank_zeros = read_zeros(optarg); break;
        case opt_rows: c.options.layout = rows_or_usage_error(optarg); break;
        case opt_vars: c.options.sizes = read_sizes(optarg); break;
        case 'h': print_and_exit(help_text(usage_parts, std::size(usage_parts)));
        case 'V': print_and_exit("tessary-sheet " TESSARY_VERSION "\n");
        default: usage_error(option_error(opt, argv, long_options));
        }
    }
    // After getopt_long, optind points at the first argument that is not an option. Only that one
    // is named in the error.
    if (optind < argc) usage_error(printed(_("unexpected argument '%s'"), argv[optind]));
    // The files are checked before the sizes, so one command with both kinds of mistake reports
    // the file error.
    check_files(c);
    check_sizes(c.options);
    // The clock is read only once the options are good, so a usage error never depends on the
    // time.
    if (!seeded) c.options.seed = seed_from_clock();
    return c;
}

// Returns the status for main to return, after the message goes to standard error with the
// program's name in front.
int fail(const std::string& message) {
    std::fprintf(stderr, "tessary-sheet: %s\n", message.c_str());
    return exit_failure;
}

// Every file is complete before any is renamed into place, and the renames
// are one step that a signal cannot split: a failure or an interruption
// leaves the old sheet and keys as they were.
int write_files(const command& c, const std::vector<boolean_map>& maps) {
    std::string error;
    // The sheet is finished before any key is started. A sheet that cannot be written returns at
    // once, and no key file is made.
    pending_file sheet(c.output);
    // A quiz holds no key pages: Moodle gives each answer after the attempt.
    const bool with_key = c.key_pages.empty();
    const bool written = is_quiz(c.output) ? write_quiz(sheet, maps, c.options, error)
                                           : write_sheet(sheet, *format_of(c.output), maps,
                                                         c.options, with_key, error);
    // finish() is called only when the content was written. A failure of either step leaves its
    // reason in error for the message.
    if (!written || !sheet.finish(error))
        return fail(printed(_("cannot write '%s': %s"), c.output.c_str(), error.c_str()));
    std::optional<pending_file> text, pages;
    if (!c.key_text.empty()) {
        text.emplace(c.key_text);
        text->write(key_lines(maps, c.options.answers)); // a failure is kept for finish()
    }
    if (!c.key_pages.empty()) {
        pages.emplace(c.key_pages);
        // The key pages use the format of their own name, which may differ from the sheet's: a
        // .tex sheet can have a .pdf key.
        const bool pages_written =
            write_key_pages(*pages, *format_of(c.key_pages), maps, c.options, error);
        if (!pages_written || !pages->finish(error))
            return fail(printed(_("cannot write '%s': %s"), c.key_pages.c_str(), error.c_str()));
    }
    const pending_file* failed = nullptr;
    // Each of the four cases lists exactly the files that exist, and the sheet comes first in
    // every one. With no keys, only the sheet is committed.
    const bool committed = text && pages ? commit_together({&sheet, &*text, &*pages}, error, failed)
                           : text        ? commit_together({&sheet, &*text}, error, failed)
                           : pages       ? commit_together({&sheet, &*pages}, error, failed)
                                         : commit_together({&sheet}, error, failed);
    if (!committed) {
        // failed names the file that could not be committed. Any file that is neither the sheet
        // nor the text key must be the key pages.
        const std::string& name = failed == &sheet           ? c.output
                                  : text && failed == &*text ? c.key_text
                                                             : c.key_pages;
        return fail(printed(_("cannot write '%s': %s"), name.c_str(), error.c_str()));
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    // The language is set first, so that usage errors from parse_options are translated.
    use_user_language(TESSARY_LOCALE_DIR);
    name_face("tessary-sheet");
    // This is set before anything is written, so it covers every file that follows.
    fail_writes_past_the_size_limit();
    const command c = parse_options(argc, argv);
    // The cleanup is set up after parsing, when no temporary file exists yet. A usage error or
    // --help ends the program before it is needed.
    remove_temporaries_on_signals();
    // The seed goes to standard error, even when it came from the clock, so the same sheet can be
    // made again with -s.
    std::fprintf(stderr, _("tessary-sheet: seed %llu\n"),
                 static_cast<unsigned long long>(c.options.seed));
    std::vector<boolean_map> maps;
    std::string error;
    // Nothing has been written if making the maps fails: only the error is reported, with status
    // 1.
    if (!make_maps(c.options, maps, error)) return fail(error);
    return write_files(c, maps);
}
