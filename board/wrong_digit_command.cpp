/*
 * Runs the wrong-digit finder through SearchRunner and turns its result into the user's message.
 * It also turns the named cells' digits red, keeping each cell's earlier text colour so that Clear
 * can put it back.
 */
#include "wrong_digit_command.h"

#include <QLineEdit>

#include "search_runner.h"
#include "wrong_digit_message.h"

std::optional<WrongDigitResult> FindWrongDigitsInBackground(
    SearchRunner& runner, const std::array<std::int32_t, 81>& cells, const WrongDigitFinder& find)
{
    WrongDigitResult result;
    // There are two ways of not finishing, and both give nothing: the runner reports something
    // other than Completed, or the finder itself reports Stopped.
    if (runner.Run([&] { result = find(cells); }) != SearchOutcome::Completed)
        return std::nullopt;
    if (result.outcome == WrongDigitOutcome::Stopped)
        return std::nullopt;
    return result;
}

QString WrongDigitText(const WrongDigitResult& result)
{
    return QString::fromStdString(rules::WrongDigitMessage(result));
}

const QColor WrongDigitMarks::kColour(255, 0, 0);

void WrongDigitMarks::Mark(const QList<QLineEdit*>& cells)
{
    // Earlier marks are undone first, so a cell marked twice keeps its true colour as "before"
    // rather than the red.
    Clear();
    for (QLineEdit* cell : cells) {
        QPalette palette = cell->palette();
        marked_.append({cell, palette.color(QPalette::Text)});
        palette.setColor(QPalette::Text, kColour);
        cell->setPalette(palette);
    }
}

void WrongDigitMarks::Clear()
{
    for (const Marked& marked : marked_) {
        // A cell deleted since it was marked is skipped, because its QPointer is null.
        if (!marked.cell)
            continue;
        QPalette palette = marked.cell->palette();
        palette.setColor(QPalette::Text, marked.colour);
        marked.cell->setPalette(palette);
    }
    marked_.clear();
}
