#pragma once
// The lines of the list window as a table, read-only: each cell made from
// its record when the view asks for it, so a library of 100,000 records
// costs the table no copy of it. The number of lines is taken at each
// refresh; the store may change in between (an append while the window is
// hidden), and a line the store no longer holds is shown empty until the
// next refresh. Solutions and ratings come from the facts found so far.
#include <QAbstractTableModel>

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle_facts_cache.h"
#include "puzzle_store.h"

// The table's columns.
enum ListColumn : int { NumberColumn, GivensColumn, SolutionsColumn, RatingColumn, SymmetryColumn, CommentColumn,
                        ListColumnCount };

class PuzzleLineModel : public QAbstractTableModel {
public:
    // The value a column sorts by (a number, or the comment's text).
    static constexpr int kSortRole = Qt::UserRole;

    PuzzleLineModel(const PuzzleStore& store, const PuzzleFactsCache& facts, QObject* parent);

    void BeginRefresh() { beginResetModel(); }
    void EndRefresh();
    // The facts have grown: the solutions and rating columns are read anew.
    void FactsChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Line i as the list shows it: number, space, the whole comment field.
    QString LineText(int row) const;
    QString Comment(int row) const;  // the comment field, decoded
    const PuzzleFacts& Facts(int row) const;
    // The records whose solutions or rating are not known yet, each
    // puzzle once.
    std::vector<std::string> PuzzlesWithoutFacts() const;

private:
    bool Holds(int row) const;
    int Givens(int row) const;
    std::uint8_t SymmetryBits(int row) const;

    const PuzzleStore& store;
    const PuzzleFactsCache& cache;
    int count = 0;
    mutable std::vector<PuzzleFacts> facts;  // per line, from the cache
    mutable std::vector<bool> factsLooked;
    mutable std::vector<std::int8_t> givens;     // -1: not counted yet
    mutable std::vector<std::int16_t> symmetry;  // -1: not looked at yet
};

// The column texts of the facts.
QString SolutionsText(PuzzleFacts::Solutions solutions);
QString RatingText(const PuzzleFacts& facts);
QString SymmetryShortText(std::uint8_t symmetryBits);
