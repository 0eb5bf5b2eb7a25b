#pragma once
// How a search of the board window ended.
enum class SearchOutcome {
    Completed,  // it ran to its end; what it left stands
    Cancelled,  // stopped by the user, by closing the window or by the program ending
    Refused,    // another search was running: nothing was done
};
