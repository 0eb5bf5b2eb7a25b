#pragma once
// The three board arrays as they stood, to be put back after a search that
// was cancelled part way (a search that gives up leaves them in no
// particular state).
#include <algorithm>
#include <array>
#include <cstdint>

#include "board_state.h"

class SavedBoards {
public:
    SavedBoards()
    {
        std::copy(std::begin(grid), std::end(grid), grid_.begin());
        std::copy(std::begin(snapshot), std::end(snapshot), snapshot_.begin());
        std::copy(std::begin(problem), std::end(problem), problem_.begin());
    }

    void Restore() const
    {
        std::copy(grid_.begin(), grid_.end(), std::begin(grid));
        std::copy(snapshot_.begin(), snapshot_.end(), std::begin(snapshot));
        std::copy(problem_.begin(), problem_.end(), std::begin(problem));
    }

private:
    std::array<std::int32_t, 81> grid_;
    std::array<std::int32_t, 81> snapshot_;
    std::array<std::int32_t, 81> problem_;
};
