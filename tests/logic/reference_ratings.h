#pragma once
// The published rater's ratings as the tables in data/ hold them: one
// puzzle a line, "<81 cells> <ER>/<EP>/<ED>", '#' lines are comments.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace logic_test {

struct ReferenceRating {
    std::string puzzle;
    int er, ep, ed;  // tenths
};

// The rows of the table at `path` whose ER is above `aboveEr` (tenths).
inline std::vector<ReferenceRating> LoadReferenceRatings(const std::string& path, int aboveEr = 0)
{
    std::vector<ReferenceRating> result;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string puzzle, ratings;
        fields >> puzzle >> ratings;
        double er = 0, ep = 0, ed = 0;
        char slash = 0;
        std::istringstream(ratings) >> er >> slash >> ep >> slash >> ed;
        const auto tenths = [](double value) { return int(value * 10 + 0.5); };
        if (tenths(er) > aboveEr)
            result.push_back({puzzle, tenths(er), tenths(ep), tenths(ed)});
    }
    return result;
}

}  // namespace logic_test
