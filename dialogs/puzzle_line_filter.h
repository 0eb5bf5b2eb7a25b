#pragma once
// The list window's lines as shown: sorted by a column and filtered by the
// comment's text, a range of ratings and "only one solution". A view only:
// the library's order is the model's.
#include <QSortFilterProxyModel>
#include <QString>

class PuzzleLineModel;

struct LineFilter {
    QString text;            // in the comment, any case; empty: any comment
    int minRating = 0;       // ER in tenths, both ends included; the whole
    int maxRating = 120;     // range lets unrated puzzles through too
    bool uniqueOnly = false;

    bool Active() const { return !text.isEmpty() || minRating > 0 || maxRating < 120 || uniqueOnly; }
};

class PuzzleLineFilter : public QSortFilterProxyModel {
public:
    PuzzleLineFilter(PuzzleLineModel* lines, QObject* parent);

    void SetFilter(const LineFilter& filter);
    const LineFilter& Filter() const { return filter_; }
    // In the library's order: unsorted, or sorted by number upwards.
    bool InStoredOrder() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    PuzzleLineModel* lines_;
    LineFilter filter_;
};
