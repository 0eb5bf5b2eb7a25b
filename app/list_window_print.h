#pragma once
// The list window's "印刷..." and "PDFに書き出す..." (in its メニュー): the
// selected puzzles (one the user picked, or the group the duplicate search
// selected) in the order the table shows them, or every puzzle of the list
// when none is selected, printed through the board window with each one's
// number and comment.
#include <vector>

#include "print_commands.h"

class TFileForm;
class TForm1;

void AddListWindowPrinting(TFileForm* listWindow, TForm1* boardWindow);

// The puzzles the list window's printing takes, as the list stands.
std::vector<PrintSource> ListPrintSources(const TFileForm& listWindow);
