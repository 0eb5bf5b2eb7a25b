// The canonical form, found by a search that builds the canonical board
// (the first of all in the order of canonical_form.h) row by row. Each
// board the changes make is a choice of the board's turn (over the
// diagonal or not), a column order (stacks, then columns within them:
// 6^4 = 1296) and a row order (likewise 1296). The search keeps every
// partial choice whose rows so far are the smallest possible - after row k
// of the result, only the choices that give the smallest first k + 1 rows
// remain - so the row order is never enumerated and most column orders are
// dropped at the first row. A choice remembers which source rows it used,
// its column order and the names it gave the digits so far; two choices
// alike in all of these have the same future, so one of them is dropped.
#include "canonical_form.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The six orders of three things.
constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
constexpr int kColumnOrders = 6 * 6 * 6 * 6;

// A row's givens as a 9-bit mask, column 0 in the highest bit: the larger
// the mask, the further left the givens stand, the earlier the row comes.
int ColumnBit(int column)
{
    return 1 << (8 - column);
}

// Column order p: output stack s is source stack kOrders[p / 216][s], and
// within it output position i is source position kOrders[w][i], with w =
// p / 36 % 6, p / 6 % 6 and p % 6 for the three output stacks.
struct ColumnOrderTables {
    std::uint8_t sourceColumn[kColumnOrders][9];
    // Per output stack: how far to shift a row mask to bring the source
    // stack's three bits down, and which order applies within it.
    std::uint8_t stackShift[kColumnOrders][3];
    std::uint8_t withinOrder[kColumnOrders][3];
    // Three bits (position 0 highest) reordered by one of the six orders.
    std::uint8_t reorderedTriple[6][8];
    // Per row mask: the largest mask a column order makes of it, and every
    // column order that makes it.
    std::uint16_t largestMask[512];
    std::vector<std::uint16_t> largestOrders[512];

    int Reorder(int mask, int order) const
    {
        return reorderedTriple[withinOrder[order][0]][(mask >> stackShift[order][0]) & 7] << 6
               | reorderedTriple[withinOrder[order][1]][(mask >> stackShift[order][1]) & 7] << 3
               | reorderedTriple[withinOrder[order][2]][(mask >> stackShift[order][2]) & 7];
    }

    ColumnOrderTables()
    {
        for (int w = 0; w < 6; ++w) {
            for (int triple = 0; triple < 8; ++triple) {
                int image = 0;
                for (int i = 0; i < 3; ++i) {
                    if (triple & (4 >> kOrders[w][i]))
                        image |= 4 >> i;
                }
                reorderedTriple[w][triple] = static_cast<std::uint8_t>(image);
            }
        }
        for (int order = 0; order < kColumnOrders; ++order) {
            const int stacks = order / 216;
            const int within[3] = {order / 36 % 6, order / 6 % 6, order % 6};
            for (int s = 0; s < 3; ++s) {
                const int sourceStack = kOrders[stacks][s];
                stackShift[order][s] = static_cast<std::uint8_t>(6 - 3 * sourceStack);
                withinOrder[order][s] = static_cast<std::uint8_t>(within[s]);
                for (int i = 0; i < 3; ++i)
                    sourceColumn[order][3 * s + i] = static_cast<std::uint8_t>(3 * sourceStack + kOrders[within[s]][i]);
            }
        }
        for (int mask = 0; mask < 512; ++mask) {
            int largest = -1;
            for (int order = 0; order < kColumnOrders; ++order) {
                const int image = Reorder(mask, order);
                if (image > largest) {
                    largest = image;
                    largestOrders[mask].clear();
                }
                if (image == largest)
                    largestOrders[mask].push_back(static_cast<std::uint16_t>(order));
            }
            largestMask[mask] = static_cast<std::uint16_t>(largest);
        }
    }
};

const ColumnOrderTables& Tables()
{
    static const ColumnOrderTables tables;
    return tables;
}

// The puzzle as it stands and turned over its main diagonal.
struct TwoTurns {
    std::uint8_t digit[2][9][9];  // 0 for an empty cell
    std::uint16_t rowMask[2][9];

    explicit TwoTurns(const std::array<std::int32_t, 81>& cells)
    {
        std::memset(rowMask, 0, sizeof rowMask);
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                const std::int32_t value = cells[row * 9 + column];
                const std::uint8_t d = value >= 1 && value <= 9 ? static_cast<std::uint8_t>(value) : 0;
                digit[0][row][column] = d;
                digit[1][column][row] = d;
                if (d) {
                    rowMask[0][row] |= static_cast<std::uint16_t>(ColumnBit(column));
                    rowMask[1][column] |= static_cast<std::uint16_t>(ColumnBit(row));
                }
            }
        }
    }
};

// A partial choice; see the head comment. Plain bytes without padding, so
// that equal choices have equal bytes.
struct Choice {
    std::uint16_t columnOrder;
    std::uint16_t usedRows;  // bit = source row
    std::uint8_t turned;
    std::uint8_t nextName;
    std::uint8_t name[10];   // new name of each digit, 0 until it appears
};
static_assert(sizeof(Choice) == 16);

// One row of the result: where its givens stand, and their new names,
// four bits per cell, column 0 highest (0 for an empty cell).
struct ResultRow {
    int mask = -1;
    std::uint64_t names = ~std::uint64_t{0};
};

// The source rows that may come next: a row of a band not begun when a
// band starts, else an unused row of the band begun.
std::uint16_t NextRows(std::uint16_t used, int level)
{
    std::uint16_t rows = 0;
    for (int band = 0; band < 3; ++band) {
        const int inBand = (used >> (3 * band)) & 7;
        const bool allowed = level % 3 == 0 ? inBand == 0 : inBand != 0 && inBand != 7;
        if (allowed)
            rows |= static_cast<std::uint16_t>((~inBand & 7) << (3 * band));
    }
    return rows;
}

class Search {
public:
    explicit Search(const std::array<std::int32_t, 81>& cells) : board_(cells), tables_(Tables()) {}

    std::string Run()
    {
        FirstRow();
        for (int level = 1; level < 9; ++level) {
            DropRepeats();
            current_.swap(next_);
            next_.clear();
            best_ = ResultRow{};
            for (const Choice& choice : current_) {
                std::uint16_t rows = NextRows(choice.usedRows, level);
                while (rows) {
                    const int row = std::countr_zero(rows);
                    rows &= static_cast<std::uint16_t>(rows - 1);
                    Extend(choice, row);
                }
            }
            result_[level] = best_;
        }
        return Text();
    }

private:
    // The first row: only rows whose givens can stand furthest left, and
    // only the column orders that put them there.
    void FirstRow()
    {
        int largest = -1;
        for (int turned = 0; turned < 2; ++turned) {
            for (int row = 0; row < 9; ++row)
                largest = std::max<int>(largest, tables_.largestMask[board_.rowMask[turned][row]]);
        }
        for (int turned = 0; turned < 2; ++turned) {
            for (int row = 0; row < 9; ++row) {
                const int mask = board_.rowMask[turned][row];
                if (tables_.largestMask[mask] != largest)
                    continue;
                for (std::uint16_t order : tables_.largestOrders[mask]) {
                    Choice start{};
                    start.columnOrder = order;
                    start.turned = static_cast<std::uint8_t>(turned);
                    start.nextName = 1;
                    Extend(start, row);
                }
            }
        }
        result_[0] = best_;
    }

    // `row` as the next row of `choice`: kept when it is as good as the
    // best so far, and the best so far when it is better.
    void Extend(const Choice& choice, int row)
    {
        const int mask = tables_.Reorder(board_.rowMask[choice.turned][row], choice.columnOrder);
        if (mask < best_.mask)
            return;
        Choice child = choice;
        const std::uint8_t* source = tables_.sourceColumn[choice.columnOrder];
        const std::uint8_t* digits = board_.digit[choice.turned][row];
        std::uint64_t names = 0;
        for (int column = 0; column < 9; ++column) {
            const std::uint8_t d = digits[source[column]];
            names <<= 4;
            if (d) {
                if (!child.name[d])
                    child.name[d] = child.nextName++;
                names |= child.name[d];
            }
        }
        if (mask > best_.mask || names < best_.names) {
            best_.mask = mask;
            best_.names = names;
            next_.clear();
        } else if (names > best_.names) {
            return;
        }
        child.usedRows = static_cast<std::uint16_t>(child.usedRows | 1 << row);
        next_.push_back(child);
    }

    // Choices alike in everything that decides their future. Only worth
    // the sort when there are many: few choices are dropped soon anyway.
    void DropRepeats()
    {
        if (next_.size() < kFewChoices)
            return;
        std::sort(next_.begin(), next_.end(), [](const Choice& a, const Choice& b) { return Words(a) < Words(b); });
        next_.erase(std::unique(next_.begin(), next_.end(),
                                [](const Choice& a, const Choice& b) { return Words(a) == Words(b); }),
                    next_.end());
    }

    // A choice's 16 bytes as two words, to compare them fast.
    static std::pair<std::uint64_t, std::uint64_t> Words(const Choice& choice)
    {
        std::uint64_t words[2];
        std::memcpy(words, &choice, sizeof words);
        return {words[0], words[1]};
    }

    static constexpr std::size_t kFewChoices = 16;

    std::string Text() const
    {
        std::string text(81, '.');
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                if (result_[row].mask & ColumnBit(column)) {
                    const auto name = (result_[row].names >> (4 * (8 - column))) & 15;
                    text[row * 9 + column] = static_cast<char>('0' + name);
                }
            }
        }
        return text;
    }

    const TwoTurns board_;
    const ColumnOrderTables& tables_;
    std::vector<Choice> current_;
    std::vector<Choice> next_;
    ResultRow best_;
    ResultRow result_[9];
};

} // namespace

std::string CanonicalForm(const std::array<std::int32_t, 81>& cells)
{
    return Search(cells).Run();
}
