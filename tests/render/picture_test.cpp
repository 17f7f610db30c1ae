// Pictures as a textbook figure is judged: every digit whole (no loop's
// line crosses a digit's box, on every map of 0 and 1 in every form), every
// loop of a picture its own colour and line, and text broken only between
// terms.
#include "answers/answers.h"
#include "render/cairo_surface.h"
#include "render/picture.h"
#include "render/text.h"
#include "views/pictures.h"

#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tessary {
namespace {

bool overlaps(const picture_box& a, const picture_box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The bands a loop's line covers: its closed sides, as wide as the line.
std::vector<picture_box> line_bands(const loop_stroke& loop, double width) {
    const picture_box& b = loop.box;
    const double h = width / 2;
    std::vector<picture_box> bands;
    if (!loop.open_top) bands.push_back({b.x0 - h, b.y0 - h, b.x1 + h, b.y0 + h});
    if (!loop.open_bottom) bands.push_back({b.x0 - h, b.y1 - h, b.x1 + h, b.y1 + h});
    if (!loop.open_left) bands.push_back({b.x0 - h, b.y0 - h, b.x0 + h, b.y1 + h});
    if (!loop.open_right) bands.push_back({b.x1 - h, b.y0 - h, b.x1 + h, b.y1 + h});
    return bands;
}

// The first digit a loop's line crosses, or -1.
int crossed_digit(const map_picture& picture) {
    const picture_layout layout = layout_of(picture);
    for (const loop_stroke& loop : layout.loops)
        for (const picture_box& band : line_bands(loop, layout.line_width))
            for (std::size_t m = 0; m < layout.digits.size(); ++m)
                if (overlaps(band, layout.digits[m])) return static_cast<int>(m);
    return -1;
}

// With minterm numbers: the first number a loop's line crosses or a digit
// meets, or -1.
int crossed_number(map_picture picture) {
    picture.numbers = true;
    const picture_layout layout = layout_of(picture);
    if (layout.numbers.size() != static_cast<std::size_t>(picture.map.cells())) return 99;
    for (int m = 0; m < picture.map.cells(); ++m) {
        const picture_box& number = layout.numbers[static_cast<std::size_t>(m)];
        for (const picture_box& digit : layout.digits)
            if (overlaps(number, digit)) return m;
        for (const loop_stroke& loop : layout.loops)
            for (const picture_box& band : line_bands(loop, layout.line_width))
                if (overlaps(band, number)) return m;
    }
    return -1;
}

// With C and D down the side and with A and B down the side.
TEST(PictureLayout, NoLoopCrossesADigitOrANumberOnAnyMapInAnyForm) {
    for (unsigned ones = 0; ones < 0x10000 && !HasFailure(); ++ones) {
        const boolean_map map{static_cast<minterm_set>(ones), 0};
        for (const answer_form form :
             {answer_form::shown, answer_form::minimal, answer_form::pos}) {
            map_picture picture = picture_of(map, form);
            for (const map_layout layout : {map_layout::cd_rows, map_layout::ab_rows}) {
                picture.layout = layout;
                const char* rows = layout == map_layout::cd_rows ? "CD rows" : "AB rows";
                ASSERT_EQ(crossed_digit(picture), -1)
                    << map_text(map) << " " << caption_of(form) << " " << rows;
                ASSERT_EQ(crossed_number(picture), -1)
                    << map_text(map) << " " << caption_of(form) << " " << rows;
            }
        }
    }
}

// Crowded pictures, with don't-cares and many loops over the same cells.
TEST(PictureLayout, CrowdedMapsKeepTheirDigitsWhole) {
    const char* maps[] = {"1010/0111/1010/1100", "1010/0101/1010/0101", "0111/1111/1101/1111",
                          "X11X/1XX1/1XX1/X11X", "1101/1011/0111/1110"};
    for (const char* text : maps) {
        SCOPED_TRACE(text);
        cell_values cells{};
        std::size_t n = 0;
        for (const char* c = text; *c != '\0'; ++c)
            if (*c != '/') cells[n++] = *c;
        const boolean_map map = map_from_cells(cells);
        for (const answer_form form : {answer_form::shown, answer_form::minimal, answer_form::pos})
            EXPECT_EQ(crossed_digit(picture_of(map, form)), -1) << caption_of(form);
        // Every prime at once: deeper than any answer nests.
        map_picture every = picture_of(map, answer_form::minimal);
        every.groups.clear();
        for (int code = 0; code < 81; ++code) {
            cube c;
            for (int v = 0, rest = code; v < 4; ++v, rest /= 3)
                if (rest % 3 != 0) {
                    c.care = static_cast<std::uint8_t>(c.care | variable_bit(v));
                    if (rest % 3 == 1)
                        c.value = static_cast<std::uint8_t>(c.value | variable_bit(v));
                }
            if ((minterms_of(c) & map.zeros()) == 0) every.groups.push_back({c, product_text(c)});
        }
        EXPECT_EQ(crossed_digit(every), -1) << "every implicant";
        EXPECT_EQ(crossed_number(every), -1) << "every implicant, with numbers";
    }
}

// The segments drawn in black 1.5 units wide (the hazard marks' lines) and
// the pair names drawn in a small bold font ("0-8"), with their boxes.
class hazard_recorder final : public surface {
  public:
    std::vector<picture_box> lines, names;
    std::vector<std::string> texts;

    void save() override {}
    void restore() override {}
    void set_colour(colour c) override { black_ = c.r == 0 && c.g == 0 && c.b == 0; }
    void set_line(double width, std::span<const double>, bool) override { width_ = width; }
    void transform(double, double, double) override {}
    void clip(double, double, double, double) override {}
    void move_to(double x, double y) override { x_ = x, y_ = y; }
    void line_to(double x, double y) override {
        if (black_ && width_ == 1.5)
            lines.push_back({std::min(x, x_) - 0.75, std::min(y, y_) - 0.75, std::max(x, x_) + 0.75,
                             std::max(y, y_) + 0.75});
        x_ = x, y_ = y;
    }
    void rectangle(double, double, double, double, double) override {}
    void circle(double, double, double) override {}
    void stroke() override {}
    void fill() override {}
    void text(double x, double y, const text_block& block, anchor a) override {
        if (!block.f.bold || block.f.size > 10 || block.lines.front().text.find('-') == npos)
            return;
        const double left = a == anchor::left    ? x
                            : a == anchor::right ? x - block.width
                                                 : x - block.width / 2;
        names.push_back({left, y, left + block.width, y + block.height});
        texts.push_back(block.lines.front().text);
    }
    void end_page() override {}

  private:
    static constexpr std::size_t npos = std::string::npos;
    bool black_ = true;
    double width_ = 1, x_ = 0, y_ = 0;
};

// A hazard pair is one mark between the two digits, clear of every digit
// and minterm number (which the picture then shows), and a pair round the
// map's edge has a mark on each edge, each named, inside the picture.
TEST(HazardMarks, ClearOfDigitsAndNumbersAndNamedAtTheEdges) {
    int wrapped = 0, marked = 0;
    for (unsigned ones = 0; ones < 0x10000 && !HasFailure(); ones += 97) {
        const boolean_map map{static_cast<minterm_set>(ones), 0};
        for (const map_layout rows : {map_layout::cd_rows, map_layout::ab_rows}) {
            map_picture picture = picture_of(map, answer_form::minimal);
            picture.layout = rows;
            mark_hazards(picture, answer_hazards(map, answer_form::minimal));
            if (picture.hazards.empty()) continue;
            ++marked;
            const picture_layout layout = layout_of(picture);
            ASSERT_EQ(layout.numbers.size(), 16u) << map_text(map) << ": no minterm numbers";
            hazard_recorder drawn;
            draw_picture(drawn, picture);
            for (const picture_box& line : drawn.lines) {
                for (const picture_box& digit : layout.digits)
                    ASSERT_FALSE(overlaps(line, digit)) << map_text(map);
                for (const picture_box& number : layout.numbers)
                    ASSERT_FALSE(overlaps(line, number)) << map_text(map);
            }
            std::size_t names = 0;
            for (const cell_pair& pair : picture.hazards) {
                const cell_place a = place_of(pair.low, rows), b = place_of(pair.high, rows);
                if (std::abs(a.col - b.col) + std::abs(a.row - b.row) == 3) names += 2;
            }
            wrapped += names > 0;
            ASSERT_EQ(drawn.names.size(), names) << map_text(map);
            const picture_size size = measure_picture(picture);
            for (const picture_box& name : drawn.names)
                ASSERT_TRUE(name.x0 >= 0 && name.y0 >= 0 && name.x1 <= size.width &&
                            name.y1 <= size.height)
                    << map_text(map);
        }
    }
    EXPECT_GT(marked, 100);
    EXPECT_GT(wrapped, 20);
}

// The shown answer "1" of a map without a 0 is one loop round the whole map,
// as the minimal sum's is.
TEST(AnswerPictures, TheFullMapsShownAnswerHasItsLoop) {
    for (const char* text : {"1111/1111/1111/1111", "1X11/1111/11X1/1111"}) {
        SCOPED_TRACE(text);
        cell_values cells{};
        std::size_t n = 0;
        for (const char* c = text; *c != '\0'; ++c)
            if (*c != '/') cells[n++] = *c;
        const map_picture shown = picture_of(map_from_cells(cells), answer_form::shown);
        ASSERT_EQ(shown.groups.size(), 1u);
        EXPECT_EQ(shown.groups[0].cells, cube{});
        EXPECT_EQ(shown.groups[0].label, "1");
    }
    EXPECT_TRUE(picture_of(boolean_map{}, answer_form::shown).groups.empty()) << "the answer 0";
}

// Eight loops, eight colours apart in hue and in grey, eight lines apart.
TEST(LoopLooks, EightColoursAndEightLines) {
    std::set<std::vector<double>> lines; // each look's dashes, then its width
    for (std::size_t i = 0; i < loop_styles; ++i) {
        const loop_look& a = look_of(i);
        std::vector<double> line(a.dashes.begin(), a.dashes.begin() + a.dash_count);
        line.push_back(a.width);
        lines.insert(line);
        // Dark enough to survive a photocopy: no colour lighter than mid-grey.
        EXPECT_LT(0.299 * a.r + 0.587 * a.g + 0.114 * a.b, 0.55) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const loop_look& b = look_of(j);
            const double distance = std::sqrt(
                (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
            EXPECT_GT(distance, 0.25) << "loops " << j << " and " << i;
        }
    }
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(loop_styles));
    EXPECT_EQ(&look_of(loop_styles), &look_of(0)) << "a ninth loop takes the first look again";
}

// Each line and text a drawing makes, with the ground it lies on: the last
// light fill drawn under it before it (the paper where there is none).
// A white line is a clearing round another, not a line to be seen.
class contrast_recorder final : public surface {
  public:
    struct drawn {
        colour ink, ground;
    };
    std::vector<drawn> lines, texts;

    void save() override {}
    void restore() override {}
    void set_colour(colour c) override { now_ = c; }
    void set_line(double, std::span<const double>, bool) override {}
    void transform(double, double, double) override {}
    void clip(double, double, double, double) override {}
    void move_to(double x, double y) override { x_ = x, y_ = y; }
    void line_to(double x, double y) override {
        points_.push_back({(x + x_) / 2, (y + y_) / 2});
        x_ = x, y_ = y;
    }
    void rectangle(double x0, double y0, double x1, double y1, double) override {
        boxes_.push_back({x0, y0, x1, y1});
        points_.push_back({(x0 + x1) / 2, y0});
        points_.push_back({x0, (y0 + y1) / 2});
    }
    void circle(double x, double y, double radius) override { points_.push_back({x, y - radius}); }
    void stroke() override {
        if (!is_white(now_))
            for (const auto& [x, y] : points_) lines.push_back({now_, ground_at(x, y)});
        clear_path();
    }
    void fill() override {
        if (light(now_))
            for (const picture_box& b : boxes_) grounds_.push_back({b, now_});
        clear_path();
    }
    void text(double x, double y, const text_block& block, anchor a) override {
        const double centre = a == anchor::left    ? x + block.width / 2
                              : a == anchor::right ? x - block.width / 2
                                                   : x;
        texts.push_back({now_, ground_at(centre, y + block.height / 2)});
    }
    void end_page() override {}

  private:
    static bool is_white(colour c) { return c.r == 1 && c.g == 1 && c.b == 1; }
    static bool light(colour c) { return c.r + c.g + c.b > 2.4; }
    colour ground_at(double x, double y) const {
        for (auto g = grounds_.rbegin(); g != grounds_.rend(); ++g)
            if (x >= g->first.x0 && x <= g->first.x1 && y >= g->first.y0 && y <= g->first.y1)
                return g->second;
        return white;
    }
    void clear_path() { points_.clear(), boxes_.clear(); }

    colour now_ = black;
    double x_ = 0, y_ = 0;
    std::vector<std::pair<double, double>> points_;
    std::vector<picture_box> boxes_;
    std::vector<std::pair<picture_box, colour>> grounds_;
};

double luminance(colour c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(colour a, colour b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string text_of(colour c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

void expect_contrast(const std::function<void(surface&)>& draw) {
    contrast_recorder drawn;
    draw(drawn);
    ASSERT_FALSE(drawn.lines.empty());
    for (const auto& [ink, ground] : drawn.lines)
        EXPECT_GE(contrast(ink, ground), 3.0) << "line " << text_of(ink) << " on " << text_of(ground);
    for (const auto& [ink, ground] : drawn.texts)
        EXPECT_GE(contrast(ink, ground), 4.5) << "text " << text_of(ink) << " on " << text_of(ground);
}

// Every line (loops, faint ones too, the grid, a marked cell's hatching,
// rings, marks) stands out 3:1 from the ground it lies on, and every text
// 4.5:1: the digits and numbers of a marked cell stand on its ground, clear
// of the hatching. A map with eight loops, a faint one and a wrong one,
// marked, numbered, with hazards and rings; and the charts of a cyclic map,
// whose shaded columns are a ground.
TEST(PictureContrast, LinesAndTextStandOutFromTheirGround) {
    boolean_map map{};
    map.ones = 0x7FFF;
    map_picture p{map, {}, "Title", "Caption"};
    for (int k = 0; k < loop_styles; ++k) p.groups.push_back({minterm_cube(k), "A'B'C'D'"});
    p.groups.push_back({minterm_cube(9), "AB'C'D", true});
    p.groups.push_back({minterm_cube(10), "AB'CD'", false, -1, true});
    p.marked = 0xF0F0;
    p.numbers = true;
    p.cursor = 5;
    p.wrong_cells = 0x0001;
    p.missed_cells = 0x0002;
    p.hazards = {{1, 9}};
    p.hazard_note = "Hazard pairs: 1-9";
    expect_contrast([&](surface& s) { draw_picture(s, p); });
    boolean_map cyclic{};
    for (const int m : {0, 1, 5, 7, 8, 10, 14, 15}) cyclic.ones |= minterm_bit(m);
    const prime_chart chart = reduce_chart(cyclic, cover_kind::sum_of_products);
    for (const std::size_t done : {std::size_t{0}, std::size_t{1}})
        expect_contrast([&](surface& s) { draw_chart(s, chart_picture(chart, done)); });
}

// Break points of the text: | where a line may break, nothing where not.
std::string shown_breaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "\u200B") == 0)
            out += '|', i += 3;
        else if (text.compare(i, 3, "\u2060") == 0)
            i += 3;
        else
            out += text[i++];
    }
    return out;
}

TEST(BreakBetweenTerms, OnlyBetweenTermsAndSums) {
    struct row {
        const char* text;
        const char* breaks;
    };
    const row rows[] = {
        {"A'B+CD'", "A'B+|CD'"},
        {"A'B'C'D+A'B'CD'+ABCD", "A'B'C'D+|A'B'CD'+|ABCD"},
        {"(A'+B'+C'+D')(A+B)", "(A'+B'+C'+D')|(A+B)"},
        {"B'(A+C)D", "B'|(A+C)|D"},
        {"(A+B)'", "(A+B)'"},
        {"Minimal product: (A+B)C'", "Minimal product: (A+B)|C'"},
        {"Shown answer: A'B\nMinimal sum: B", "Shown answer: A'B\nMinimal sum: B"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(shown_breaks(break_between_terms(r.text)), r.breaks);
    }
}

// The lines pango makes of the text at a narrow width, break marks kept.
std::vector<std::string> pango_lines(const std::string& answer, double width) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    const std::string text = break_between_terms(answer);
    pango_layout_set_text(layout, text.c_str(), -1);
    std::vector<std::string> lines;
    for (GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next) {
        const auto* line = static_cast<PangoLayoutLine*>(l->data);
        lines.push_back(shown_breaks(text.substr(static_cast<std::size_t>(line->start_index),
                                                 static_cast<std::size_t>(line->length))));
    }
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return lines;
}

// Laid out by pango at a narrow width, every line ends between terms.
TEST(BreakBetweenTerms, PangoBreaksOnlyThere) {
    const std::string product = "(A+B+C+D)(A'+B'+C+D)(A'+B+C'+D)(A+B'+C'+D)(A'+B+C+D')";
    const std::vector<std::string> sums = pango_lines(product, 150);
    EXPECT_GT(sums.size(), 1u);
    for (const std::string& line : sums) {
        EXPECT_EQ(line.front(), '(') << line;
        EXPECT_TRUE(line.ends_with(")") || line.ends_with(")|")) << line;
    }
    const std::string sum = "A'B'C'D+A'B'CD'+A'BC'D'+A'BCD+AB'C'D'+AB'CD+ABC'D+ABCD'";
    const std::vector<std::string> products = pango_lines(sum, 120);
    EXPECT_GT(products.size(), 1u);
    for (std::size_t i = 0; i < products.size(); ++i)
        EXPECT_TRUE(i + 1 == products.size() ? products[i].ends_with("D'")
                                             : products[i].ends_with("+|"))
            << products[i];
}

// The rows of a picture drawn at its measured size, at the window's scale,
// that hold ink (anything but white), counted from the bottom.
int inked_rows_at_bottom(const map_picture& picture, int rows) {
    const picture_size size = measure_picture(picture);
    const int width = static_cast<int>(std::ceil(size.width)),
              height = static_cast<int>(std::ceil(size.height));
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_surface on(cr);
    draw_picture(on, picture);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    int inked = 0;
    for (int y = height - rows; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto* pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
            if ((*pixel & 0xFFFFFF) != 0xFFFFFF) {
                ++inked;
                break;
            }
        }
    cairo_surface_destroy(image);
    return inked;
}

// Maps of every size, seeded: no loop crosses a digit or a number, no
// hazard mark a digit, each piece of a loop stays in its sub-map, and
// nothing is drawn below the measured picture.
TEST(PictureLayout, EverySizeKeepsItsDigitsWhole) {
    std::uint64_t state = 12;
    const auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state >> 11;
    };
    for (int vars = fewest_variables; vars <= most_variables && !HasFailure(); ++vars) {
        for (int k = 0; k < 40; ++k) {
            boolean_map map;
            map.vars = vars;
            for (int m = 0; m < map.cells(); ++m) {
                const auto roll = next() % 8;
                if (roll < 3) map.ones |= minterm_bit(m);
                if (roll == 3) map.dont_cares |= minterm_bit(m);
            }
            for (const answer_form form :
                 {answer_form::minimal, answer_form::pos, answer_form::hazard_free_sop}) {
                SCOPED_TRACE(map_text(map) + " " + caption_of(form));
                map_picture picture = picture_of(map, form);
                picture.layout =
                    vars <= 4 && k % 2 == 1 ? map_layout::ab_rows : map_layout::cd_rows;
                ASSERT_EQ(crossed_digit(picture), -1);
                ASSERT_EQ(crossed_number(picture), -1);
                mark_hazards(picture, answer_hazards(map, answer_form::minimal));
                const picture_layout layout = layout_of(picture);
                ASSERT_EQ(layout.digits.size(), static_cast<std::size_t>(map.cells()));
                for (const loop_stroke& loop : layout.loops) {
                    const picture_box& b = loop.box;
                    const picture_box& in = loop.sub_map;
                    ASSERT_TRUE(b.x0 > in.x0 - 1 && b.x1 < in.x1 + 1 && b.y0 > in.y0 - 1 &&
                                b.y1 < in.y1 + 1);
                }
                hazard_recorder drawn;
                draw_picture(drawn, picture);
                for (const picture_box& line : drawn.lines)
                    for (const picture_box& digit : layout.digits)
                        ASSERT_FALSE(overlaps(line, digit));
                EXPECT_EQ(inked_rows_at_bottom(picture, 6), 0);
            }
        }
    }
}

// No picture is cut at its foot: a caption broken onto a second line, a
// long legend and the hazard line all end above the picture's margin.
TEST(PictureLayout, NothingDrawnBelowTheMeasuredPicture) {
    const char* maps[] = {"0111/1111/1101/1111", "1010/0101/1010/0101", "0011/1111/1100/0000",
                          "1110/1010/0011/1001"};
    for (const char* text : maps) {
        cell_values cells{};
        std::size_t n = 0;
        for (const char* c = text; *c != '\0'; ++c)
            if (*c != '/') cells[n++] = *c;
        const boolean_map map = map_from_cells(cells);
        for (const answer_form form :
             {answer_form::shown, answer_form::minimal, answer_form::pos,
              answer_form::hazard_free_sop, answer_form::hazard_free_pos}) {
            SCOPED_TRACE(std::string(text) + " " + caption_of(form));
            map_picture picture = picture_of(map, form);
            mark_hazards(picture, answer_hazards(map, answer_form::shown));
            EXPECT_EQ(inked_rows_at_bottom(picture, 6), 0);
        }
    }
    // The caption of the issue, broken onto a second line.
    map_picture picture = picture_of({0, 0}, answer_form::minimal);
    picture.caption = "Minimal sum: ABC+A'B'C'+A'BD+ACD'+A'B'C'D'+ABCD+AB'CD'+A'BC'D";
    EXPECT_EQ(inked_rows_at_bottom(picture, 6), 0);
}

} // namespace
} // namespace tessary
