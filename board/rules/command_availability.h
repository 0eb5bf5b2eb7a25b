#pragma once
// Which of the board window's commands can be chosen. No state of its own is
// kept: whether a problem is set decides it all.
#include "board_window_state.h"

namespace rules {

struct CommandAvailability {
    bool setProblem = false;      // 問題設定
    bool releaseProblem = false;  // 設定解除
    bool solve = false;           // 解く
    bool save = false;            // 問題の保存
    bool hint = false;            // ヒント
    bool operator==(const CommandAvailability&) const = default;
};

// 問題設定 while no problem is set; 設定解除, 解く, 問題の保存 and ヒント
// only while one is, since they work on the problem.
CommandAvailability AvailableCommands(const BoardWindowState& state);

}  // namespace rules
