#include "standard_board.h"

#include <array>
#include <bit>

namespace {

constexpr std::uint32_t kBandCells = (1u << 27) - 1;

// A row of a band has three box segments; bit k tells that segment k holds a cell.
constexpr std::array<std::uint8_t, 512> MakeSegmentsOfRow()
{
    std::array<std::uint8_t, 512> table{};
    for (int row = 0; row < 512; ++row)
        for (int k = 0; k < 3; ++k)
            if (row >> (3 * k) & 7)
                table[row] |= 1 << k;
    return table;
}

// A digit stands once in each row and once in each box of a band, so the
// segments it uses form a permutation (row r -> box p[r]). Given the nine
// segments still open (bit 3 * row + box), the cells of the segments that
// belong to at least one possible permutation; 0 means none is possible.
constexpr std::array<std::uint32_t, 512> MakeCellsInPermutations()
{
    constexpr int permutations[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                        {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::array<std::uint32_t, 512> table{};
    for (int open = 0; open < 512; ++open)
        for (const auto& p : permutations) {
            const int used = 1 << p[0] | 1 << (3 + p[1]) | 1 << (6 + p[2]);
            if ((open & used) == used)
                for (int row = 0; row < 3; ++row)
                    table[open] |= 7u << (row * 9 + p[row] * 3);
        }
    return table;
}

// A row of nine cells if it holds exactly one, else 0.
constexpr std::array<std::uint16_t, 512> MakeLoneCell()
{
    std::array<std::uint16_t, 512> table{};
    for (int row = 1; row < 512; ++row)
        if (!(row & (row - 1)))
            table[row] = static_cast<std::uint16_t>(row);
    return table;
}

// A set of digits (bit digit - 1) as digit-band bits of the first band
// (bit (digit - 1) * 3); shifted by the band it serves any band.
constexpr std::array<std::uint32_t, 512> MakeDigitBands()
{
    std::array<std::uint32_t, 512> table{};
    for (int digits = 0; digits < 512; ++digits)
        for (int digit = 0; digit < 9; ++digit)
            if (digits >> digit & 1)
                table[digits] |= 1u << (digit * 3);
    return table;
}

// The other cells of the band in the same row, column or box.
constexpr std::array<std::uint32_t, 27> MakeBandPeers()
{
    std::array<std::uint32_t, 27> table{};
    for (int a = 0; a < 27; ++a)
        for (int b = 0; b < 27; ++b)
            if (a != b && (a / 9 == b / 9 || a % 9 == b % 9 || a % 9 / 3 == b % 9 / 3))
                table[a] |= 1u << b;
    return table;
}

// Of the nine columns of a band (bit = column), those that are the only
// column of their box still holding a cell, as the band's cells in them.
constexpr std::array<std::uint32_t, 512> MakeLockedColumnCells()
{
    std::array<std::uint32_t, 512> table{};
    for (int columns = 0; columns < 512; ++columns)
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t box = columns >> (3 * k) & 7;
            if (box == 1 || box == 2 || box == 4)
                table[columns] |= (box | box << 9 | box << 18) << (3 * k);
        }
    return table;
}

// The 20 peers of each cell as masks over the three bands.
constexpr std::array<std::array<std::uint32_t, 3>, 81> MakePeerCells()
{
    std::array<std::array<std::uint32_t, 3>, 81> table{};
    for (int a = 0; a < 81; ++a)
        for (int b = 0; b < 81; ++b) {
            const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
            if (a != b && (ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3)))
                table[a][b / 27] |= 1u << (b % 27);
        }
    return table;
}

constexpr auto kSegmentsOfRow = MakeSegmentsOfRow();
constexpr auto kCellsInPermutations = MakeCellsInPermutations();
constexpr auto kLoneCell = MakeLoneCell();
constexpr auto kBandPeers = MakeBandPeers();
constexpr auto kPeerCells = MakePeerCells();
constexpr auto kLockedColumnCells = MakeLockedColumnCells();
constexpr auto kDigitBands = MakeDigitBands();

}  // namespace

bool StandardBoard::Init(const std::int32_t* cells)
{
    for (auto& mask : candidates_)
        mask = kBandCells;
    open_[0] = open_[1] = open_[2] = kBandCells;
    dirty_ = 0;
    columnsToCheck_ = 0;
    for (int cell = 0; cell < 81; ++cell)
        if (cells[cell] != 0 && !Assign(cell, cells[cell]))
            return false;
    dirty_ = kBandCells;  // all 27 digit-bands
    return Propagate();
}

// Takes placed cells out of every digit of their band; returns the
// digit-bands that lost a cell. The loop tests no data on purpose:
// unpredictable branches cost more than the few extra operations.
inline std::uint32_t StandardBoard::TakeCells(int band, std::uint32_t cells)
{
    std::uint32_t touched = 0;
    for (int digit = 0; digit < 9; ++digit) {
        std::uint32_t& mask = candidates_[digit * 3 + band];
        const std::uint32_t hit = mask & cells;
        mask ^= hit;
        touched |= std::uint32_t{hit != 0} << digit;
    }
    return kDigitBands[touched] << band;
}

bool StandardBoard::Assign(int cell, int digit)
{
    const int band = cell / 27;
    const std::uint32_t bit = 1u << (cell % 27);
    const int index = (digit - 1) * 3 + band;
    if (!(candidates_[index] & bit) || !(open_[band] & bit))
        return false;
    const std::uint32_t keep = candidates_[index] & ~kBandPeers[cell % 27];
    const std::uint32_t touched = TakeCells(band, bit);
    candidates_[index] = keep;
    dirty_ |= touched | 1u << index;
    return true;
}

// Applies the row-and-box rule of one digit inside one band, clears columns
// the band is sure to take in the digit's other bands, and places the digit
// where a row has one cell left. Declared inline so that it stays inside the
// propagation loop, which it dominates.
inline bool StandardBoard::UpdateDigitBand(int index)
{
    std::uint32_t mask = candidates_[index];
    const unsigned segments = kSegmentsOfRow[mask & 511] | kSegmentsOfRow[mask >> 9 & 511] << 3 |
                              kSegmentsOfRow[mask >> 18] << 6;
    const std::uint32_t kept = kCellsInPermutations[segments];
    if (!kept)
        return false;
    mask &= kept;
    candidates_[index] = mask;

    // Where a box of the band keeps the digit in one column only, that
    // column holds it in this band: clear it in the digit's other bands.
    const int band = index % 3;
    const std::uint32_t lockedCells = kLockedColumnCells[(mask | mask >> 9 | mask >> 18) & 511];
    constexpr int kOtherBands[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (int otherBand : kOtherBands[band]) {
        const int other = index - band + otherBand;
        const std::uint32_t hit = candidates_[other] & lockedCells;
        candidates_[other] ^= hit;
        dirty_ |= std::uint32_t{hit != 0} << other;
    }

    const std::uint32_t lone = kLoneCell[mask & 511] | kLoneCell[mask >> 9 & 511] << 9 |
                               std::uint32_t{kLoneCell[mask >> 18]} << 18;
    const std::uint32_t placed = lone & open_[band];
    if (!placed)
        return true;
    open_[band] &= ~placed;
    const std::uint32_t touched = TakeCells(band, placed);
    candidates_[index] = mask;  // the digit keeps the cells it took
    dirty_ |= touched & ~(1u << index);
    return true;
}

bool StandardBoard::Propagate()
{
    for (;;) {
        while (dirty_) {
            const int index = std::countr_zero(dirty_);
            dirty_ &= dirty_ - 1;
            columnsToCheck_ |= 1u << index;
            if (!UpdateDigitBand(index))
                return false;
        }
        // Cells with one candidate left. Each is checked again as it is
        // taken, since an earlier one may have taken its last digit.
        bool progress = false;
        for (int band = 0; band < 3; ++band) {
            if (!open_[band])
                continue;
            std::uint32_t once = 0, twice = 0;
            for (int index = band; index < 27; index += 3) {
                twice |= once & candidates_[index];
                once |= candidates_[index];
            }
            if (open_[band] & ~once)
                return false;
            std::uint32_t singles = open_[band] & ~twice;
            while (singles) {
                const int position = std::countr_zero(singles);
                singles &= singles - 1;
                const std::uint32_t bit = 1u << position;
                int index = band;
                while (index < 27 && !(candidates_[index] & bit))
                    index += 3;
                if (index >= 27)
                    return false;
                candidates_[index] &= ~kBandPeers[position];
                dirty_ |= 1u << index;
                progress = true;
            }
        }
        if (!progress && !PlaceColumnSingles(&progress))
            return false;
        if (!progress)
            return true;
    }
}

// A digit with one place left in a column goes there; with none the
// position is dead. (Rows and boxes are covered inside the bands.)
bool StandardBoard::PlaceColumnSingles(bool* progress)
{
    while (columnsToCheck_) {
        const int digit = std::countr_zero(columnsToCheck_) / 3;
        columnsToCheck_ &= ~(7u << (digit * 3));
        const std::uint32_t* bands = candidates_ + digit * 3;
        std::uint32_t once = 0, twice = 0;
        for (int band = 0; band < 3; ++band) {
            const std::uint32_t a = bands[band] & 511, b = bands[band] >> 9 & 511, c = bands[band] >> 18;
            const std::uint32_t onceHere = a | b | c;
            twice |= (once & onceHere) | (a & b) | (c & (a | b));
            once |= onceHere;
        }
        if (once != 511)
            return false;
        const std::uint32_t lone = once & ~twice;
        const std::uint32_t loneCells = lone | lone << 9 | lone << 18;
        for (int band = 0; band < 3; ++band)
            for (std::uint32_t cells = bands[band] & loneCells & open_[band]; cells; cells &= cells - 1) {
                if (!Assign(band * 27 + std::countr_zero(cells), digit + 1))
                    return false;
                *progress = true;
            }
    }
    return true;
}

int StandardBoard::FirstOpenCell() const
{
    for (int band = 0; band < 3; ++band)
        if (open_[band])
            return band * 27 + std::countr_zero(open_[band]);
    return -1;
}

std::uint32_t StandardBoard::Candidates(int cell) const
{
    const int band = cell / 27;
    const int position = cell % 27;
    std::uint32_t digits = 0;
    for (int digit = 0; digit < 9; ++digit)
        digits |= (candidates_[digit * 3 + band] >> position & 1) << digit;
    return digits;
}

int StandardBoard::BestCell(std::uint32_t* candidates) const
{
    // Of the cells with two candidates, the one whose digits stand as
    // candidates in the most of its peers, counting three times the peers
    // with two candidates (a guess there places them at once): either guess
    // settles the most.
    std::uint32_t pairs[3];
    for (int band = 0; band < 3; ++band) {
        std::uint32_t once = 0, twice = 0, thrice = 0;
        for (int index = band; index < 27; index += 3) {
            thrice |= twice & candidates_[index];
            twice |= once & candidates_[index];
            once |= candidates_[index];
        }
        pairs[band] = open_[band] & twice & ~thrice;
    }
    int bestPair = -1;
    int bestScore = -1;
    for (int band = 0; band < 3; ++band)
        for (std::uint32_t cells = pairs[band]; cells; cells &= cells - 1) {
            const int cell = band * 27 + std::countr_zero(cells);
            const auto& peers = kPeerCells[cell];
            const std::uint32_t digits = Candidates(cell);
            // The two digits' masks of the first band.
            const int low = std::countr_zero(digits) * 3;
            const int high = (31 - std::countl_zero(digits)) * 3;
            int score = 0;
            for (int other = 0; other < 3; ++other) {
                const std::uint32_t hit = peers[other] & (candidates_[low + other] | candidates_[high + other]);
                score += std::popcount(hit) + 2 * std::popcount(hit & pairs[other]);
            }
            if (score > bestScore) {
                bestScore = score;
                bestPair = cell;
            }
        }
    if (bestPair >= 0) {
        *candidates = Candidates(bestPair);
        return bestPair;
    }
    int best = -1;
    int fewest = 10;
    for (int band = 0; band < 3; ++band)
        for (std::uint32_t open = open_[band]; open; open &= open - 1) {
            const int cell = band * 27 + std::countr_zero(open);
            const std::uint32_t digits = Candidates(cell);
            const int count = std::popcount(digits);
            if (count < fewest) {
                fewest = count;
                best = cell;
                *candidates = digits;
            }
        }
    return best;
}

void StandardBoard::Write(std::int32_t* cells) const
{
    for (int index = 0; index < 27; ++index) {
        const int base = index % 3 * 27;
        for (std::uint32_t mask = candidates_[index]; mask; mask &= mask - 1)
            cells[base + std::countr_zero(mask)] = index / 3 + 1;
    }
}
