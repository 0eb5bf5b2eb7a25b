#pragma once
// A SolverView that writes down every call with the board at that moment and
// answers OK to the first `okAnswers` prompts, Cancel after that.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board_state.h"
#include "solver.h"

struct ViewCall {
    std::string text;     // empty for ShowAllCells
    std::string caption;
    int buttons = -1;
    std::array<std::int32_t, 81> board{};

    bool operator==(const ViewCall&) const = default;
};

class RecordingView : public SolverView {
public:
    explicit RecordingView(long long okAnswers) : okAnswersLeft_(okAnswers) {}

    void ShowAllCells() override { calls.push_back(Record("", "", -1)); }

    MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                              MessageButtons buttons) override
    {
        calls.push_back(Record(text, caption, static_cast<int>(buttons)));
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (okAnswersLeft_ > 0) {
            --okAnswersLeft_;
            return MessageAnswer::Ok;
        }
        return MessageAnswer::Cancel;
    }

    std::vector<ViewCall> calls;

private:
    static ViewCall Record(const std::string& text, const std::string& caption, int buttons)
    {
        ViewCall call{text, caption, buttons, {}};
        for (int i = 0; i < 81; ++i)
            call.board[i] = grid[i];
        return call;
    }

    long long okAnswersLeft_;
};
