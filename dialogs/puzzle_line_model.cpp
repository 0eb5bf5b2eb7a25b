/*
 * Serves each table cell from PuzzleStore when the view asks for it. EndRefresh takes the row
 * count and resets the per-line caches. data then builds display text or sort values, and mutable
 * vectors hold each row's givens, symmetry bits and cached facts once first computed. FactsChanged
 * clears only the facts flags, so solutions and ratings are read again from PuzzleFactsCache while
 * givens and symmetry stay until the next refresh. BeginRefresh and EndRefresh bracket one model
 * reset.
 */
#include "puzzle_line_model.h"

#include <QStringList>

#include <algorithm>

#include <unordered_set>

#include "code_page_932.h"
#include "puzzle_symmetry.h"

namespace {

// Unknown facts sort after every known one.
constexpr int kUnknownLast = 1'000'000;

// Characters '1' to '9' become 1 to 9 and any other character becomes 0; a string shorter than 81
// leaves the remaining cells 0, so "53." gives 5, 3, 0 and then zeros.
std::array<std::int32_t, 81> CellsOf(const std::string& puzzle)
{
    std::array<std::int32_t, 81> cells{};
    for (std::size_t i = 0; i < 81 && i < puzzle.size(); ++i)
        cells[i] = puzzle[i] >= '1' && puzzle[i] <= '9' ? puzzle[i] - '0' : 0;
    return cells;
}

// Rated puzzles sort by their ER in tenths, so 7.2 sorts as 72.
int RatingSortValue(const PuzzleFacts& facts)
{
    switch (facts.rating) {
    case PuzzleFacts::Rating::Rated: return facts.er;
    // Beyond the engine's techniques: harder than every rated puzzle.
    case PuzzleFacts::Rating::Unrated:
        // A one-solution puzzle whose hardest step found is 9.0 sorts as 10090, after every rated
        // puzzle and before puzzles without exactly one solution (100000).
        return facts.solutions == PuzzleFacts::Solutions::One ? 10'000 + facts.er : 100'000;
    case PuzzleFacts::Rating::Unknown: break;
    }
    return kUnknownLast;
}

}  // namespace

QString SolutionsText(PuzzleFacts::Solutions solutions)
{
    switch (solutions) {
    case PuzzleFacts::Solutions::None: return QStringLiteral("なし");
    case PuzzleFacts::Solutions::One: return QStringLiteral("1");
    case PuzzleFacts::Solutions::Several: return QStringLiteral("2以上");
    case PuzzleFacts::Solutions::Unknown: break;
    }
    return {};
}

QString RatingText(const PuzzleFacts& facts)
{
    // er is in tenths: 72 gives "7.2" and 105 gives "10.5".
    const QString figure = QStringLiteral("%1.%2").arg(facts.er / 10).arg(facts.er % 10);
    switch (facts.rating) {
    case PuzzleFacts::Rating::Rated: return figure;
    case PuzzleFacts::Rating::Unrated:
        if (facts.solutions != PuzzleFacts::Solutions::One)
            return QStringLiteral("-");
        // One solution, but no way through with the engine's techniques:
        // the hardest step found so far, if it found any.
        return facts.er > 0 ? QStringLiteral("%1以上").arg(figure) : QStringLiteral("評価不可");
    case PuzzleFacts::Rating::Unknown: break;
    }
    return {};
}

QString SymmetryShortText(std::uint8_t bits)
{
    // Each bit set in the mask adds its name in this table's order, joined by a middle dot.
    static const std::pair<Symmetry, const char*> kNames[] = {
        {Symmetry::Rotate90, "90°回転"},         {Symmetry::Rotate180, "180°回転"},
        {Symmetry::MirrorLeftRight, "左右対称"}, {Symmetry::MirrorUpDown, "上下対称"},
        {Symmetry::MainDiagonal, "対角線対称"},   {Symmetry::AntiDiagonal, "逆対角線対称"}};
    QStringList names;
    for (const auto& [symmetry, name] : kNames)
        if (SymmetrySet::FromBits(bits).Has(symmetry))
            names << QString::fromUtf8(name);
    return names.isEmpty() ? QStringLiteral("なし") : names.join(QStringLiteral("・"));
}

PuzzleLineModel::PuzzleLineModel(const PuzzleStore& store, const PuzzleFactsCache& facts, QObject* parent)
    : QAbstractTableModel(parent), store(store), cache(facts)
{
}

void PuzzleLineModel::EndRefresh()
{
    // The count is fixed here until the next refresh, even if the store grows or shrinks
    // meanwhile.
    count = static_cast<int>(store.Count());
    // -1 marks a line not computed yet; Givens and SymmetryBits fill it on first use.
    givens.assign(static_cast<std::size_t>(count), -1);
    symmetry.assign(static_cast<std::size_t>(count), -1);
    // Looked up when a line is first drawn, sorted or filtered: opening a
    // large library costs no look-up per record.
    facts.assign(static_cast<std::size_t>(count), PuzzleFacts{});
    factsLooked.assign(static_cast<std::size_t>(count), false);
    endResetModel();
}

void PuzzleLineModel::FactsChanged()
{
    // Clearing the flags makes Facts consult the cache again on the next access; the changed range
    // covers the solutions through rating columns, which are adjacent in ListColumn.
    std::fill(factsLooked.begin(), factsLooked.end(), false);
    if (count > 0)
        emit dataChanged(index(0, SolutionsColumn), index(count - 1, RatingColumn));
}

int PuzzleLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count;
}

int PuzzleLineModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ListColumnCount;
}

bool PuzzleLineModel::Holds(int row) const
{
    // Both bounds are needed: count dates from the last refresh, and a store with fewer records
    // since then leaves the rows past its end empty.
    return row >= 0 && row < count && static_cast<std::size_t>(row) < store.Count();
}

int PuzzleLineModel::Givens(int row) const
{
    // The caller must pass a held row, because nothing is checked here; int8 holds 0 to 81.
    std::int8_t& known = givens[static_cast<std::size_t>(row)];
    if (known < 0) {
        int n = 0;
        for (std::int32_t cell : CellsOf(store.PuzzleList()[static_cast<std::size_t>(row)]))
            n += cell != 0 ? 1 : 0;
        known = static_cast<std::int8_t>(n);
    }
    return known;
}

std::uint8_t PuzzleLineModel::SymmetryBits(int row) const
{
    // int16 keeps -1 apart from every 8-bit symmetry mask.
    std::int16_t& known = symmetry[static_cast<std::size_t>(row)];
    if (known < 0) {
        known = GivenSymmetries(CellsOf(store.PuzzleList()[static_cast<std::size_t>(row)])).Bits();
    }
    return static_cast<std::uint8_t>(known);
}

QString PuzzleLineModel::LineText(int row) const
{
    if (!Holds(row))
        return {};
    // Built as UTF-8 and made a QString once.
    std::string line = std::to_string(row + 1);
    line += ' ';
    // Comments are stored in code page 932 and decoded to UTF-8 on every call.
    line += CodePage932ToUtf8(store.CommentList()[static_cast<std::size_t>(row)]);
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

QString PuzzleLineModel::Comment(int row) const
{
    if (!Holds(row))
        return {};
    const std::string comment = CodePage932ToUtf8(store.CommentList()[static_cast<std::size_t>(row)]);
    return QString::fromUtf8(comment.data(), static_cast<qsizetype>(comment.size()));
}

const PuzzleFacts& PuzzleLineModel::Facts(int row) const
{
    // Rows out of range share one default-constructed facts object.
    static const PuzzleFacts kNone;
    if (!Holds(row))
        return kNone;
    const auto at = static_cast<std::size_t>(row);
    if (!factsLooked[at]) {
        // A cache miss stores default facts and is still marked as looked up, so it is not tried
        // again until FactsChanged or a refresh.
        const PuzzleFacts* found = cache.Find(store.PuzzleList()[at]);
        facts[at] = found ? *found : PuzzleFacts{};
        factsLooked[at] = true;
    }
    return facts[at];
}

std::vector<std::string> PuzzleLineModel::PuzzlesWithoutFacts() const
{
    std::vector<std::string> missing;
    std::unordered_set<std::string> seen;
    const RecordPartList puzzles = store.PuzzleList();
    for (int row = 0; row < count && Holds(row); ++row) {
        const PuzzleFacts& known = Facts(row);
        // A row is missing when either its solutions or its rating is still unknown.
        if (known.solutions != PuzzleFacts::Solutions::Unknown && known.rating != PuzzleFacts::Rating::Unknown)
            continue;
        std::string key = PuzzleFactsCache::Key(puzzles[static_cast<std::size_t>(row)]);
        // Keys come from PuzzleFactsCache::Key, and the set drops repeats, so records sharing a
        // key give one entry.
        if (seen.insert(key).second)
            missing.push_back(std::move(key));
    }
    return missing;
}

QVariant PuzzleLineModel::data(const QModelIndex& index, int role) const
{
    // Rows the store no longer holds come out empty for every role.
    if (!index.isValid() || !Holds(index.row()))
        return {};
    const int row = index.row();
    if (role == Qt::TextAlignmentRole)
        return index.column() == CommentColumn || index.column() == SymmetryColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Fetched for every role past alignment; the first call for a row fills its cached facts.
    const PuzzleFacts& known = Facts(row);
    if (role == kSortRole) {
        switch (index.column()) {
        case NumberColumn: return row;
        case GivensColumn: return Givens(row);
        case SolutionsColumn:
            // Known solution kinds sort by their enum value, and unknown ones sort after all of
            // them.
            return known.solutions == PuzzleFacts::Solutions::Unknown ? kUnknownLast
                                                                      : static_cast<int>(known.solutions);
        case RatingColumn: return RatingSortValue(known);
        case SymmetryColumn: return static_cast<int>(SymmetryBits(row));
        // The comment sorts as text, by QVariant's string comparison.
        case CommentColumn: return Comment(row);
        }
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NumberColumn: return QString::number(row + 1);
    case GivensColumn: return QString::number(Givens(row));
    case SolutionsColumn: return SolutionsText(known.solutions);
    case RatingColumn: return RatingText(known);
    case SymmetryColumn: return SymmetryShortText(SymmetryBits(row));
    case CommentColumn: return Comment(row);
    }
    return {};
}

QVariant PuzzleLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn: return QStringLiteral("番号");
    case GivensColumn: return QStringLiteral("ヒント");
    case SolutionsColumn: return QStringLiteral("解");
    case RatingColumn: return QStringLiteral("難易度");
    case SymmetryColumn: return QStringLiteral("対称性");
    case CommentColumn: return QStringLiteral("コメント");
    }
    return {};
}

Qt::ItemFlags PuzzleLineModel::flags(const QModelIndex& index) const
{
    // Cells can be selected but never edited.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}
