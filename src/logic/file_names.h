// What a file of the lab calls its inputs and outputs. The readers (a PLA,
// a truth table) give it; the writers of circuits name their ports by it.
#pragma once

#include <string>
#include <vector>

namespace tessary {

// The names a file gives its inputs and its outputs, as it writes them.
struct file_names {
    // By variable, A, B, ...: the name of its input; empty where the file
    // names none (a PLA without .ilb). As many as the file has inputs.
    std::vector<std::string> inputs = std::vector<std::string>(4);
    // The variables in the order the file's inputs come (A, B, C, ...
    // unless a PLA's .ilb or a table's header orders them otherwise).
    std::vector<int> input_order{0, 1, 2, 3};
    // By output: its name; none where the file names none (a PLA without
    // .ob).
    std::vector<std::string> outputs;

    int input_count() const { return static_cast<int>(input_order.size()); }
};

} // namespace tessary
