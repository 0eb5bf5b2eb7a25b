/*
 * Names a cell by its row and column: cell 22 gives "3行5列".
 */
#include "cell_name.h"

namespace rules {

std::string CellName(int cell, bool given)
{
    std::string name = std::to_string(cell / 9 + 1) + "行" + std::to_string(cell % 9 + 1) + "列";
    if (given)
        name += " 問題";
    return name;
}

}  // namespace rules
