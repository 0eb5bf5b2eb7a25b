/*
 * Supplies the shared wording pieces. Cells are named through CellName or as rNcM codes. Cells,
 * digits and units are joined into lists with Japanese separators. Changes states a step's
 * placements, then its eliminations grouped by digit.
 */
#include "step_words.h"

#include <algorithm>
#include <bit>

#include "cell_name.h"
#include "step_text.h"

namespace rules {

std::string Cell(int cell)
{
    return CellName(cell, false);
}

std::string CellCode(int cell)
{
    // Cells are numbered row by row: cell 20 is row 20/9+1 = 3 and column 20%9+1 = 3, so "r3c3".
    return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
}

std::string CellList(const std::vector<int>& cells)
{
    std::string text;
    // The separator goes only between items, and an empty list gives "".
    for (int cell : cells)
        text += (text.empty() ? "" : "、") + Cell(cell);
    return text;
}

std::string DigitList(logic::DigitMask digits)
{
    std::string text;
    // m &= m - 1 clears the lowest bit each round, so digits come out in ascending order.
    for (unsigned m = digits; m; m &= m - 1)
        text += (text.empty() ? "" : "と") + std::to_string(std::countr_zero(m) + 1);
    return text;
}

std::string UnitList(const std::vector<int>& units, std::size_t from, std::size_t count)
{
    std::string text;
    // The loop stops at the end of units, so a range that runs past it names fewer units.
    for (std::size_t i = from; i < from + count && i < units.size(); ++i)
        text += (text.empty() ? "" : "、") + UnitName(units[i]);
    return text;
}

std::string Changes(const logic::Step& step)
{
    std::string text;
    for (const logic::Candidate& placement : step.placements)
        text += Cell(placement.cell) + " に " + std::to_string(placement.digit) + " が入ります。";
    // Digits are taken in order of first appearance, not in numeric order. Eliminations (cell 3,
    // 7), (cell 4, 2), (cell 5, 7) give one sentence striking 7 from cells 3 and 5, then one
    // striking 2 from cell 4.
    std::vector<int> digitsInOrder;
    for (const logic::Candidate& elimination : step.eliminations)
        if (std::find(digitsInOrder.begin(), digitsInOrder.end(), elimination.digit) == digitsInOrder.end())
            digitsInOrder.push_back(elimination.digit);
    for (int digit : digitsInOrder) {
        std::vector<int> cells;
        for (const logic::Candidate& elimination : step.eliminations)
            if (elimination.digit == digit)
                cells.push_back(elimination.cell);
        text += std::to_string(digit) + " を " + CellList(cells) + " から消せます。";
    }
    return text;
}

}  // namespace rules
