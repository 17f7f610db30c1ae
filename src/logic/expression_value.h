// What an expression stands for, once read (input/expression.h reads it):
// the function, and whether and at what cost it is written as a sum of
// products or a product of sums. The answers judge it against a map.
#pragma once

#include "logic/boolean_map.h"
#include "logic/cube.h"

namespace tessary {

struct parsed_expression {
    minterm_set value = 0; // the minterms where the expression is 1
    bool is_sop = false;   // an OR of products of literals (or a constant)
    cover_cost sop_cost;   // its terms and literals as written
    bool is_pos = false;   // an AND of sums of literals (or a constant)
    cover_cost pos_cost;
    int vars = variable_count; // the size of map it was read for
    int named = 0;             // 1 + the last variable it names: 2 for A'B
};

} // namespace tessary
