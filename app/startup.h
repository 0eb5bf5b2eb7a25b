#pragma once
// The program's start-up: the four windows in their fixed order, the board
// window shown, the event loop run. Whatever goes wrong on the way is shown in
// the application's error box, and the program still ends with status 0.
#include <functional>

// Creates Form1, AboutForm, FileForm and CommentForm, in this order.
void CreateWindows();

// Creates the windows with createWindows (Form1 among them), shows Form1 and
// runs the event loop until the program ends. Returns the exit status: 0.
int RunProgram(const std::function<void()>& createWindows = CreateWindows);
