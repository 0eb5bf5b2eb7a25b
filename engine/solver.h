#pragma once
// The solver: fills grid with the solutions of problem in ascending
// row-major order. Interactive mode talks to the user only through
// SolverView, which the board window implements.
#include <string>

enum class MessageButtons { Ok = 0, OkCancel = 1 };
enum class MessageAnswer { Ok = 1, Cancel = 2 };

class SolverView {
public:
    virtual ~SolverView() = default;
    virtual void ShowAllCells() = 0;  // the cells show grid
    // A modal message box; texts are UTF-8.
    virtual MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                                      MessageButtons buttons) = 0;
};

// The view that interactive solves talk to (the board window sets itself).
void SetSolverView(SolverView* view);
// Forgets the view if it is this one: a window going away leaves the view
// that a newer window set.
void ReleaseSolverView(SolverView* view);

inline constexpr const char* kNextSolutionPrompt = "次の解を探索しますか？";
inline constexpr const char* kNoMoreSolutions = "他に解はありませんでした";
inline constexpr const char* kSolverCaption = "Morvasta solver";
inline constexpr const char* kResolverCaption = "Morvasta resolver";

bool Solve(bool interactive);
void SearchSolutions(bool interactive);
// Called with grid holding a solution (row 8, column 9): 0 go on, 1 search for
// the next solution, -1 stop.
int EndTest(int row, int column, bool interactive);
