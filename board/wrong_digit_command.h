#pragma once
// The board window's "誤りを探す": the wrong-digit finder run off the
// window's thread through the SearchRunner, and the red marks on the cells
// it names.
//
//     const auto result = FindWrongDigitsInBackground(runner, CurrentGrid());
//     if (!result)
//         return;                                  // cancelled
//     marks.Mark(CellsOf(result->cells));           // cleared at the next change
//     AppMessageBox(this, WrongDigitText(*result), caption, MessageButtons::Ok);
#include <QColor>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "wrong_digit_finder.h"

class QLineEdit;
class SearchRunner;

using WrongDigitFinder = std::function<WrongDigitResult(const std::array<std::int32_t, 81>&)>;

// Runs the finder on `cells`; nothing when the search was cancelled or
// refused.
// `find` is the engine's finder; tests put a slow one in its place.
std::optional<WrongDigitResult> FindWrongDigitsInBackground(
    SearchRunner& runner, const std::array<std::int32_t, 81>& cells,
    const WrongDigitFinder& find = FindWrongDigits);

// The message for the user, as rules::WrongDigitMessage gives it.
QString WrongDigitText(const WrongDigitResult& result);

// Red digits on the cells of a fix until they are cleared; only the text
// colour is touched, so the cells keep their given or editable background.
class WrongDigitMarks {
public:
    static const QColor kColour;

    void Mark(const QList<QLineEdit*>& cells);
    // Puts the marked cells' text colour back; nothing when none is marked.
    void Clear();
    bool IsEmpty() const { return marked_.isEmpty(); }

private:
    struct Marked {
        QPointer<QLineEdit> cell;
        QColor colour;  // its text colour before
    };
    QList<Marked> marked_;
};
