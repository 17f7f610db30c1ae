// Boolean expressions of the variables of a map (A to D on four, A to F on
// six), read into the function they stand for, with their shape: whether they are written as a sum
// of products or a product of sums, and at what cost.
//
// Syntax: variables A to D (to F) in either case; constants 0 and 1; NOT as a
// postfix ' (or the ’ and ′ that documents put in its place; repeatable) or
// a prefix ~ or !; AND by juxtaposition or * & .; XOR ^; OR + or |;
// parentheses; blanks (and the invisible spaces of copied text) between
// tokens. NOT binds tightest, then AND, XOR and
// OR; binary operators group left to right.
#pragma once

#include "logic/boolean_map.h"
#include "logic/cube.h"
#include "logic/expression_value.h"
#include "words/words.h"

#include <string>
#include <string_view>

namespace tessary {

// Where and why the text is not an expression. `column` counts characters
// from 1.
// `message` is in the words the text was read in.
struct expression_error {
    int column = 0;
    std::string message;
    words language = words::reader;
};

// "column 3: unknown variable 'G' (a map of 4 variables has A to D)", in
// the error's words.
std::string describe(const expression_error& error);

// Deeper nesting than this is refused rather than recursed into.
inline constexpr int expression_depth_limit = 200;

// The expression as a function of `vars` variables; naming a variable
// beyond them is an error. The error's message is in the words of `w`: a
// person's, unless a script reads it (tessary-key --grade's TEXT column).
bool parse_expression(std::string_view text, parsed_expression& out, expression_error& error,
                      words w = words::reader, int vars = variable_count);

// The size of map an expression asks for when none is given: four
// variables, or five or six when it names E or F.
int expression_size(std::string_view text);

} // namespace tessary
