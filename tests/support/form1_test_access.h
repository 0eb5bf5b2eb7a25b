/*
 * Static pass-throughs that let tests reach the board window's own routines and state. Most calls
 * forward to the TForm1 member of the same name. PrintedPuzzle takes only the cells of the print
 * source, and CloseHint runs the close-hint click handler.
 */
#pragma once
// The board window's routines and state that only the window itself uses,
// for the tests that check them one by one.
#include <QLineEdit>

#include "form1.h"

class TForm1TestAccess {
public:
    // No form is needed, since TabOrder is static on TForm1 and works from the cell alone.
    static int TabOrder(const QLineEdit* cell) { return TForm1::TabOrder(cell); }
    static int ReadCell(TForm1& form, QLineEdit* cell) { return form.ReadCell(cell); }
    static void ReadAllCells(TForm1& form) { form.ReadAllCells(); }
    static void ShowCell(TForm1& form, QLineEdit* cell) { form.ShowCell(cell); }
    static void ShowAllCells(TForm1& form) { form.ShowAllCells(); }
    static void ClearAllCells(TForm1& form) { form.ClearAllCells(); }
    static void CheckCompletion(TForm1& form) { form.CheckCompletion(); }
    static void LockCell(TForm1& form, QLineEdit* cell) { form.LockCell(cell); }

    static PuzzleAnalysisDialog* AnalysisDialog(const TForm1& form) { return form.AnalysisDialog(); }
    // Returned by value, so the test keeps the puzzle even after the form changes it.
    static std::array<std::int32_t, 81> AnalysedPuzzle(const TForm1& form) { return form.AnalysedPuzzle(); }
    static PuzzleCells PrintedPuzzle(const TForm1& form) { return form.BoardPrintSource().cells; }
    static const std::array<std::uint16_t, 81>& StruckCandidates(const TForm1& form)
    {
        return form.StruckCandidates();
    }
    static int HintLevel(const TForm1& form) { return form.HintLevel(); }
    static void CloseHint(TForm1& form) { form.CloseHintClick(); }
};
