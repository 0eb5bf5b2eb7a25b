#pragma once
// The input a batch command reads: a file by name, or standard input for
// "-". A folder or a file that cannot be opened, and a regular file that
// begins as a binary one, are refused at once.
#include <fstream>
#include <istream>
#include <string>

namespace command_line {

class PuzzleInput {
public:
    // Throws Refusal with the reason.
    PuzzleInput(const std::string& name, std::istream& standardInput);

    std::istream& stream() { return name_ == "-" ? standardInput_ : file_; }
    // As the messages name it.
    std::string Name() const { return name_ == "-" ? "standard input" : name_; }

private:
    std::string name_;
    std::istream& standardInput_;
    std::ifstream file_;
};

}  // namespace command_line
