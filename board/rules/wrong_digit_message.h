#pragma once
// The words of 誤りを探す: its menu item, its caption and what the user is
// told about the cells the finder named.
#include <string>

#include "wrong_digit_finder.h"

namespace rules {

inline constexpr const char* kFindWrongDigitsItem = "誤りを探す";
inline constexpr const char* kNoFixWithinTwoCells = "2マスまでの見直しでは解けるようになりません";
inline constexpr const char* kWrongDigitsCaption = "Morvasta solver";

// "次のマスを見直してください: 3行5列、7行2列" for a fix, kNoFixWithinTwoCells
// when there is none; "" when there is nothing to tell (the board is
// solvable, or the search was stopped).
std::string WrongDigitMessage(const WrongDigitResult& result);

}  // namespace rules
