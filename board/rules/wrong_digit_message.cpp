/*
 * Turns the wrong-digit finder's result into the text shown to the user: the named cells joined by
 * 、, the no-fix sentence, or nothing.
 */
#include "wrong_digit_message.h"

#include "cell_name.h"

namespace rules {

std::string WrongDigitMessage(const WrongDigitResult& result)
{
    switch (result.outcome) {
    case WrongDigitOutcome::Found: {
        std::string text = "次のマスを見直してください: ";
        for (std::size_t i = 0; i < result.cells.size(); ++i) {
            // The separator goes only between names, so one cell gives no trailing 、.
            if (i > 0)
                text += "、";
            text += CellName(result.cells[i], false);
        }
        return text;
    }
    case WrongDigitOutcome::NotFound:
        return kNoFixWithinTwoCells;
    case WrongDigitOutcome::AlreadySolvable:
    case WrongDigitOutcome::Stopped:
        break;
    }
    return {};
}

}  // namespace rules
