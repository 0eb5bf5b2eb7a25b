/*
 * Sorts and filters the list model's rows through Qt's proxy model. SetFilter stores a LineFilter
 * and runs filterAcceptsRow again over every source row, reading facts and comments from
 * PuzzleLineModel by source row. Sorting compares the model's kSortRole values.
 */
#include "puzzle_line_filter.h"

#include "puzzle_line_model.h"

PuzzleLineFilter::PuzzleLineFilter(PuzzleLineModel* lines, QObject* parent)
    : QSortFilterProxyModel(parent), lines_(lines)
{
    setSourceModel(lines);
    setSortRole(PuzzleLineModel::kSortRole);
    // Stays unsorted until a header is clicked.
    sort(-1);
}

void PuzzleLineFilter::SetFilter(const LineFilter& filter)
{
    filter_ = filter;
    invalidateFilter();
}

bool PuzzleLineFilter::InStoredOrder() const
{
    // The number column's sort value is the row itself, so an ascending sort on it gives back the
    // library's order.
    return sortColumn() < 0 || (sortColumn() == NumberColumn && sortOrder() == Qt::AscendingOrder);
}

bool PuzzleLineFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!filter_.Active())
        return true;
    const PuzzleFacts& facts = lines_->Facts(sourceRow);
    if (filter_.uniqueOnly && facts.solutions != PuzzleFacts::Solutions::One)
        return false;
    // Only a narrowed range demands a rating, so the full 0..120 range lets lines with unknown or
    // unrated facts through.
    if (filter_.minRating > 0 || filter_.maxRating < 120) {
        if (facts.rating != PuzzleFacts::Rating::Rated || facts.er < filter_.minRating || facts.er > filter_.maxRating)
            return false;
    }
    return filter_.text.isEmpty() || lines_->Comment(sourceRow).contains(filter_.text, Qt::CaseInsensitive);
}
