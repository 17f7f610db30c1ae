// The words of each form in the reader's language: where the textbooks name
// a sum's primes (prime implicants) apart from a product's (prime
// implicates), the steps and the judgement say the form's own word.
#include "answers/answers.h"
#include "answers/explanation.h"
#include "views/steps.h"

#include "support/brute_force.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace tessary {
namespace {

// Speaks `language` through the build tree's catalogues for the test's
// length, and English again after it.
class InLanguage : public ::testing::Test {
  protected:
    void speak(const char* language) {
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("LANGUAGE", language, 1);
        use_user_language(TESSARY_BUILD_LOCALE_DIR);
    }
    void TearDown() override {
        unsetenv("LANGUAGE");
        setenv("LC_ALL", "C", 1);
        std::setlocale(LC_ALL, "C");
    }
};

struct form_words_case {
    const char* language;
    cover_kind kind;
    const char* primes_title;    // step 1
    const char* essential_title; // step 2
    const char* judged_line;     // of the essential group
};

constexpr cover_kind sop = cover_kind::sum_of_products, pos = cover_kind::product_of_sums;

// The corners' map: B'D' is an essential prime implicant, (B') and (D')
// essential prime implicates.
const form_words_case form_words_cases[] = {
    {"es", sop, "los implicantes primos", "los implicantes primos esenciales",
     "B'D': implicante primo, esencial"},
    {"es", pos, "los implicados primos", "los implicados primos esenciales",
     "B': implicado primo, esencial"},
    {"de", sop, "die Primimplikanten", "die wesentlichen Primimplikanten",
     "B'D': Primimplikant, wesentlich"},
    {"de", pos, "die Primimplikate", "die wesentlichen Primimplikate",
     "B': Primimplikat, wesentlich"},
};

TEST_F(InLanguage, EachFormSaysItsOwnPrimes) {
    const boolean_map map = testing::map_of("1001/0000/0000/1001");
    for (const form_words_case& c : form_words_cases) {
        SCOPED_TRACE(std::string(c.language) + (c.kind == pos ? " product" : " sum"));
        speak(c.language);
        const std::vector<step_view> steps = steps_of(map, c.kind);
        EXPECT_EQ(steps[0].title, c.primes_title);
        EXPECT_EQ(steps[1].title, c.essential_title);
        const cube group = c.kind == sop ? cube{0x5, 0x0} : cube{0x4, 0x4};
        const std::vector<std::string> lines =
            judgement_lines(judge(map, c.kind, {group}), words::reader);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.judged_line);
        // What scripts read stays English.
        EXPECT_EQ(judgement_lines(judge(map, c.kind, {group}), words::fixed)[0],
                  std::string(c.kind == sop ? "B'D'" : "B'") + ": prime, essential");
    }
}

struct spoken_case {
    const char* language;
    const char* written;
    const char* spoken;
};

// Expressions alone, then in sentences: the words round them, capitals
// included, stay; the invisible breaks between terms go.
const spoken_case spoken_expressions[] = {
    {"en", "A'B", "not A, B"},
    {"en", "A'B+CD'", "not A, B or C, not D"},
    {"en", "(A+B')(C+D)", "A or not B and C or D"},
    {"en", "A'(B+C)", "not A and B or C"},
    {"en", "0", "0"},
    {"en", "1", "1"},
    {"en", "+CD'", "or C, not D"},
    {"en", "A'B+\u200BCD'", "not A, B or C, not D"},
    {"en", "A'BCDEF'", "not A, B, C, D, E, not F"},
    {"de", "A'B+C", "nicht A, B oder C"},
    {"de", "(A+B')C", "A oder nicht B und C"},
    {"es", "A'B+C", "no A, B o C"},
    {"es", "(A+B')C", "A o no B y C"},
};

const spoken_case spoken_sentences[] = {
    {"en", "Minimal: A'B+CD'", "Minimal: not A, B or C, not D"},
    {"en", "Groups: A'B, CD', AB'C", "Groups: not A, B; C, not D; A, not B, C"},
    {"en", "Cursor on cell 5 (A'BC'D), 1", "Cursor on cell 5 (not A, B, not C, D), 1"},
    {"en", "A PLA file: Block 3", "A PLA file: Block 3"},
    {"en", "No cell is selected.", "No cell is selected."},
    {"de", "Minimal: A'B+C", "Minimal: nicht A, B oder C"},
};

TEST_F(InLanguage, TermsAreSpokenInTheReadersWords) {
    for (const spoken_case& c : spoken_expressions) {
        SCOPED_TRACE(std::string(c.language) + " " + c.written);
        speak(c.language);
        EXPECT_EQ(spoken_expression(c.written), c.spoken);
    }
    for (const spoken_case& c : spoken_sentences) {
        SCOPED_TRACE(std::string(c.language) + " " + c.written);
        speak(c.language);
        EXPECT_EQ(spoken_text(c.written), c.spoken);
    }
}

} // namespace
} // namespace tessary
