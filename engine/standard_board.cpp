// StandardBoard: the search position for standard Sudoku, boards whose
// givens are distinct digits 1..9 in every row, column and box
// (board_kind.h). Then every unit's empty cells take exactly the digits its
// givens lack, so every unit ends up holding each digit exactly once; the
// deductions below rest on that and are sound for these boards only.
//
// Representation. The board is three bands of three rows. For every digit
// and band, one 27-bit mask of the cells of the band where the digit may
// still stand (bit row-in-band * 9 + column); the nine masks of a band stand
// side by side in `candidates_`, padded to kBandStride (12) words so that SSE2
// handles a band in three 4-word vectors (the padding words stay 0).
// `open_` holds the cells not filled yet, per band.
//
// Invariants, between calls:
// - An open cell's candidates are the digits whose mask holds its bit. A
//   filled cell has left every mask but its own digit's: a placed digit
//   keeps its cell, and its peers (board_geometry::ArePeers, the one place
//   the rule is written) have left that digit's masks of all three bands.
// - `dirty_` holds the digit-bands (bit band * kBandStride + digit - 1) that
//   changed since the propagation last looked at them.
// - `pairs_` holds the open cells with two candidates as the last
//   successful Propagate left them (BestCell reads it).
//
// Deductions, in Sudoku's usual terms, each removing only candidates that
// no solution of the position uses:
// - Peers: a placed digit leaves its 20 peers (Assign): the rule itself.
// - Row-and-box rule in a band (UpdateDigitBand): a digit stands once in
//   each row and once in each box of a band, so the three box segments it
//   uses form a permutation (row r in box p(r)). Segments that belong to no
//   permutation still possible lose the digit. This holds pointing and
//   claiming inside the band (a box whose digit is confined to one row
//   takes that row's digit: it leaves the row's other boxes; a row confined
//   to one box takes the box's digit: it leaves the box's other rows) and
//   the hidden single of a row and of a box, and kills the position when no
//   permutation is left (some row or box of the band has no place).
// - Hidden single in a row (UpdateDigitBand): a row of the band with one
//   place left for the digit takes it.
// - Pointing across bands (UpdateDigitBand): a box whose places for the
//   digit lie in one column holds the digit in that column, so the column's
//   cells in the two other bands lose it.
// - Naked single (Propagate): an open cell with one candidate takes it; an
//   open cell with none kills the position.
// - Hidden single in a column (PlaceColumnSingles): a column with one place
//   left for a digit takes it there; with none the position is dead.
// Every step only narrows candidates or fills a cell with its only
// possibility, so the search meets exactly the solutions the plain search
// reports.
#include "standard_board.h"

#include <array>
#include <bit>
#include <utility>

#include "board_geometry.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define STANDARD_BOARD_SSE2 1
#endif

namespace {

using board_geometry::kBandCells;

// A row of a band has three box segments; bit 3 * row + k tells that
// segment k of the row holds a cell. One table per row of the band.
constexpr std::array<std::uint32_t, 512> MakeSegmentsOfRow(int row)
{
    std::array<std::uint32_t, 512> table{};
    for (int cells = 0; cells < 512; ++cells)
        for (int k = 0; k < 3; ++k)
            if (cells >> (3 * k) & 7)
                table[cells] |= 1 << (3 * row + k);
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

// The cell of a row of the band if the row holds exactly one, else 0; one
// table per row of the band.
constexpr std::array<std::uint32_t, 512> MakeLoneCell(int row)
{
    std::array<std::uint32_t, 512> table{};
    for (int cells = 1; cells < 512; ++cells)
        if (!(cells & (cells - 1)))
            table[cells] = static_cast<std::uint32_t>(cells) << (9 * row);
    return table;
}

// The other cells of the band in the same row, column or box: the peers of
// the band's cells in band 0, which are the same in every band.
constexpr std::array<std::uint32_t, 27> MakeBandPeers()
{
    std::array<std::uint32_t, 27> table{};
    for (int a = 0; a < 27; ++a)
        table[a] = board_geometry::kPeerBands[a][0];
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

// The same peers with bands 0 and 1 in one word (band 1 from bit 32) and
// band 2 in another, so that scoring a cell takes two steps instead of three.
struct PackedCells {
    std::uint64_t upper;
    std::uint32_t lower;
};

constexpr std::array<PackedCells, 81> MakePackedPeerCells()
{
    const auto& peers = board_geometry::kPeerBands;
    std::array<PackedCells, 81> table{};
    for (int cell = 0; cell < 81; ++cell)
        table[cell] = {peers[cell][0] | std::uint64_t{peers[cell][1]} << 32, peers[cell][2]};
    return table;
}

// The board's band stride (standard_board.h), for the tables below.
constexpr int kBandStride = StandardBoard::kBandStride;

// For each digit-band index, its band and the same digit in the two other
// bands (step 0, 1 and 2).
constexpr std::array<std::uint8_t, 3 * kBandStride> MakeNeighbour(int step)
{
    std::array<std::uint8_t, 3 * kBandStride> table{};
    for (int i = 0; i < 3 * kBandStride; ++i)
        table[i] = static_cast<std::uint8_t>(step ? (i / kBandStride + step) % 3 * kBandStride + i % kBandStride
                                                  : i / kBandStride);
    return table;
}

// The tables of the propagation loop in one object, so that a single base
// register reaches all of them.
struct UpdateTables {
    std::array<std::uint32_t, 512> segmentsOfRow[3] = {MakeSegmentsOfRow(0), MakeSegmentsOfRow(1),
                                                      MakeSegmentsOfRow(2)};
    std::array<std::uint32_t, 512> cellsInPermutations = MakeCellsInPermutations();
    std::array<std::uint32_t, 512> loneCell[3] = {MakeLoneCell(0), MakeLoneCell(1), MakeLoneCell(2)};
    std::array<std::uint32_t, 512> lockedColumnCells = MakeLockedColumnCells();
    std::array<std::uint8_t, 3 * kBandStride> bandOf = MakeNeighbour(0);
    std::array<std::uint8_t, 3 * kBandStride> firstOther = MakeNeighbour(1);
    std::array<std::uint8_t, 3 * kBandStride> secondOther = MakeNeighbour(2);
};

constexpr UpdateTables kUpdate{};
constexpr auto kBandPeers = MakeBandPeers();
constexpr auto kPackedPeerCells = MakePackedPeerCells();

}  // namespace

bool StandardBoard::Init(const std::int32_t* cells)
{
    // The givens go in all at once: a digit keeps its givens' cells and
    // loses every other given cell and its givens' peers in all three bands
    // (the propagation would take the other bands' at once: a box holding
    // the digit in one cell holds it in that column). Two givens of one
    // digit that are peers kill the position, as the propagation would.
    std::uint32_t given[3] = {};
    std::uint32_t digitGiven[3 * kBandStride] = {};
    std::uint32_t digitPeers[3 * kBandStride] = {};
    for (int cell = 0; cell < 81; ++cell) {
        const std::int32_t value = cells[cell];
        if (value == 0)
            continue;
        const int band = cell / 27;
        given[band] |= 1u << (cell % 27);
        digitGiven[band * kBandStride + value - 1] |= 1u << (cell % 27);
        for (int other = 0; other < 3; ++other)
            digitPeers[other * kBandStride + value - 1] |= board_geometry::kPeerBands[cell][other];
    }
    for (int band = 0; band < 3; ++band) {
        for (int index = band * kBandStride; index < band * kBandStride + 9; ++index) {
            if (digitGiven[index] & digitPeers[index])
                return false;
            candidates_[index] = (kBandCells & ~given[band] & ~digitPeers[index]) | digitGiven[index];
        }
        for (int index = band * kBandStride + 9; index < (band + 1) * kBandStride; ++index)
            candidates_[index] = 0;
        open_[band] = kBandCells & ~given[band];
        pairs_[band] = 0;
    }
    dirty_ = 0;
    for (int band = 0; band < 3; ++band)
        dirty_ |= std::uint64_t{511} << (band * kBandStride);
    return Propagate();
}

// Takes placed cells out of every digit of their band; returns the
// digit-bands that lost a cell. No data is tested on purpose: unpredictable
// branches cost more than the few extra operations.
inline std::uint64_t StandardBoard::TakeCells(int band, std::uint32_t cells)
{
    std::uint32_t* masks = candidates_ + band * kBandStride;
#ifdef STANDARD_BOARD_SSE2
    const __m128i take = _mm_set1_epi32(static_cast<int>(cells));
    const __m128i zero = _mm_setzero_si128();
    unsigned untouched = 0;
    for (int k = 0; k < 3; ++k) {
        __m128i* words = reinterpret_cast<__m128i*>(masks) + k;
        const __m128i mask = _mm_load_si128(words);
        const __m128i missed = _mm_cmpeq_epi32(_mm_and_si128(mask, take), zero);
        untouched |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(missed))) << (4 * k);
        _mm_store_si128(words, _mm_andnot_si128(take, mask));
    }
    const std::uint64_t touched = ~untouched & 511;
#else
    std::uint64_t touched = 0;
    for (int digit = 0; digit < 9; ++digit) {
        const std::uint32_t hit = masks[digit] & cells;
        masks[digit] ^= hit;
        touched |= std::uint64_t{hit != 0} << digit;
    }
#endif
    return touched << (band * kBandStride);
}

inline StandardBoard::Coverage StandardBoard::CountBand(int band) const
{
    const std::uint32_t* masks = candidates_ + band * kBandStride;
#ifdef STANDARD_BOARD_SSE2
    // Counted per lane first, then the four lanes folded together.
    const __m128i* words = reinterpret_cast<const __m128i*>(masks);
    const __m128i a = _mm_load_si128(words), b = _mm_load_si128(words + 1), c = _mm_load_si128(words + 2);
    const __m128i ab = _mm_or_si128(a, b);
    const __m128i abTwice = _mm_and_si128(a, b);
    __m128i once = _mm_or_si128(ab, c);
    __m128i twice = _mm_or_si128(abTwice, _mm_and_si128(ab, c));
    __m128i thrice = _mm_and_si128(abTwice, c);
    const auto fold = [&](auto swap) {
        const __m128i onceOther = swap(once), twiceOther = swap(twice), thriceOther = swap(thrice);
        thrice = _mm_or_si128(_mm_or_si128(thrice, thriceOther),
                              _mm_or_si128(_mm_and_si128(twice, onceOther), _mm_and_si128(once, twiceOther)));
        twice = _mm_or_si128(_mm_or_si128(twice, twiceOther), _mm_and_si128(once, onceOther));
        once = _mm_or_si128(once, onceOther);
    };
    fold([](__m128i v) { return _mm_shuffle_epi32(v, 0x4E); });
    fold([](__m128i v) { return _mm_shuffle_epi32(v, 0xB1); });
    return {static_cast<std::uint32_t>(_mm_cvtsi128_si32(once)),
            static_cast<std::uint32_t>(_mm_cvtsi128_si32(twice)),
            static_cast<std::uint32_t>(_mm_cvtsi128_si32(thrice))};
#else
    Coverage coverage{0, 0, 0};
    for (int digit = 0; digit < 9; ++digit) {
        coverage.thrice |= coverage.twice & masks[digit];
        coverage.twice |= coverage.once & masks[digit];
        coverage.once |= masks[digit];
    }
    return coverage;
#endif
}

bool StandardBoard::Assign(int cell, int digit)
{
    const int band = cell / 27;
    const int position = cell % 27;
    const std::uint32_t bit = 1u << position;
    const int index = band * kBandStride + digit - 1;
    if (!(candidates_[index] & bit) || !(open_[band] & bit))
        return false;
    const std::uint32_t keep = candidates_[index] & ~kBandPeers[position];
    const std::uint64_t touched = TakeCells(band, bit);
    candidates_[index] = keep;
    open_[band] &= ~bit;
    dirty_ |= touched | std::uint64_t{1} << index;
    return true;
}

// Applies the row-and-box rule of one digit inside one band, clears columns
// the band is sure to take in the digit's other bands, and places the digit
// where a row has one cell left. Declared inline so that it stays inside the
// propagation loop, which it dominates.
inline bool StandardBoard::UpdateDigitBand(int index, std::uint64_t& dirty)
{
    const UpdateTables& t = kUpdate;
    std::uint32_t mask = candidates_[index];
    const unsigned segments =
        t.segmentsOfRow[0][mask & 511] | t.segmentsOfRow[1][mask >> 9 & 511] | t.segmentsOfRow[2][mask >> 18];
    const std::uint32_t kept = t.cellsInPermutations[segments];
    if (!kept)
        return false;
    mask &= kept;
    candidates_[index] = mask;
    const std::uint32_t row0 = mask & 511, row1 = mask >> 9 & 511, row2 = mask >> 18;

    // Where a box of the band keeps the digit in one column only, that
    // column holds it in this band: clear it in the digit's other bands.
    const std::uint32_t lockedCells = t.lockedColumnCells[row0 | row1 | row2];
    const int first = t.firstOther[index];
    const int second = t.secondOther[index];
    const std::uint32_t firstHit = candidates_[first] & lockedCells;
    const std::uint32_t secondHit = candidates_[second] & lockedCells;
    candidates_[first] ^= firstHit;
    candidates_[second] ^= secondHit;
    dirty |= std::uint64_t{firstHit != 0} << first | std::uint64_t{secondHit != 0} << second;

    const int band = t.bandOf[index];
    const std::uint32_t lone = t.loneCell[0][row0] | t.loneCell[1][row1] | t.loneCell[2][row2];
    const std::uint32_t placed = lone & open_[band];
    if (!placed)
        return true;
    open_[band] &= ~placed;
    const std::uint64_t touched = TakeCells(band, placed);
    candidates_[index] = mask;  // the digit keeps the cells it took
    dirty |= touched & ~(std::uint64_t{1} << index);
    return true;
}

bool StandardBoard::Propagate()
{
    for (;;) {
        // Kept in a register while the loop runs.
        for (std::uint64_t dirty = std::exchange(dirty_, 0); dirty;) {
            const int index = std::countr_zero(dirty);
            dirty &= dirty - 1;
            if (!UpdateDigitBand(index, dirty))
                return false;
        }
        // Cells with one candidate left. Each is checked again as it is
        // taken, since an earlier one may have taken its last digit.
        bool progress = false;
        for (int band = 0; band < 3; ++band) {
            if (!open_[band]) {
                pairs_[band] = 0;
                continue;
            }
            const Coverage coverage = CountBand(band);
            if (open_[band] & ~coverage.once)
                return false;
            pairs_[band] = open_[band] & coverage.twice & ~coverage.thrice;
            std::uint32_t singles = open_[band] & ~coverage.twice;
            std::uint32_t* masks = candidates_ + band * kBandStride;
            while (singles) {
                const int position = std::countr_zero(singles);
                singles &= singles - 1;
                const std::uint32_t bit = 1u << position;
                int digit = 0;
                while (digit < 9 && !(masks[digit] & bit))
                    ++digit;
                if (digit >= 9)
                    return false;
                masks[digit] &= ~kBandPeers[position];
                dirty_ |= std::uint64_t{1} << (band * kBandStride + digit);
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
// position is dead. (Rows and boxes are covered inside the bands.) All nine
// digits are looked at together, so no record is kept of which changed.
bool StandardBoard::PlaceColumnSingles(bool* progress)
{
    alignas(16) std::uint32_t forced[3 * kBandStride];  // cells to fill, by index
#ifdef STANDARD_BOARD_SSE2
    const __m128i rowCells = _mm_set1_epi32(511);
    const __m128i* words = reinterpret_cast<const __m128i*>(candidates_);
    __m128i anyForced = _mm_setzero_si128();
    for (int k = 0; k < 3; ++k) {
        __m128i once = _mm_setzero_si128(), twice = _mm_setzero_si128();
        for (int band = 0; band < 3; ++band) {
            const __m128i mask = _mm_load_si128(words + band * 3 + k);
            const __m128i a = _mm_and_si128(mask, rowCells);
            const __m128i b = _mm_and_si128(_mm_srli_epi32(mask, 9), rowCells);
            const __m128i c = _mm_srli_epi32(mask, 18);
            const __m128i ab = _mm_or_si128(a, b);
            const __m128i onceHere = _mm_or_si128(ab, c);
            twice = _mm_or_si128(twice, _mm_or_si128(_mm_and_si128(once, onceHere),
                                                     _mm_or_si128(_mm_and_si128(a, b), _mm_and_si128(c, ab))));
            once = _mm_or_si128(once, onceHere);
        }
        // The padding lanes stand for digits that are never missing.
        const __m128i padding = k == 2 ? _mm_set_epi32(511, 511, 511, 0) : _mm_setzero_si128();
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(once, padding), rowCells)) != 0xFFFF)
            return false;
        const __m128i lone = _mm_andnot_si128(twice, once);
        const __m128i loneCells = _mm_or_si128(_mm_or_si128(lone, _mm_slli_epi32(lone, 9)), _mm_slli_epi32(lone, 18));
        for (int band = 0; band < 3; ++band) {
            const __m128i open = _mm_set1_epi32(static_cast<int>(open_[band]));
            const __m128i cells =
                _mm_and_si128(_mm_and_si128(_mm_load_si128(words + band * 3 + k), loneCells), open);
            _mm_store_si128(reinterpret_cast<__m128i*>(forced + band * kBandStride) + k, cells);
            anyForced = _mm_or_si128(anyForced, cells);
        }
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(anyForced, _mm_setzero_si128())) == 0xFFFF)
        return true;
#else
    bool anyForced = false;
    for (int digit = 0; digit < 9; ++digit) {
        std::uint32_t once = 0, twice = 0;
        for (int band = 0; band < 3; ++band) {
            const std::uint32_t mask = candidates_[band * kBandStride + digit];
            const std::uint32_t a = mask & 511, b = mask >> 9 & 511, c = mask >> 18;
            const std::uint32_t onceHere = a | b | c;
            twice |= (once & onceHere) | (a & b) | (c & (a | b));
            once |= onceHere;
        }
        if (once != 511)
            return false;
        const std::uint32_t lone = once & ~twice;
        const std::uint32_t loneCells = lone | lone << 9 | lone << 18;
        for (int band = 0; band < 3; ++band) {
            forced[band * kBandStride + digit] = candidates_[band * kBandStride + digit] & loneCells & open_[band];
            anyForced |= forced[band * kBandStride + digit] != 0;
        }
    }
    if (!anyForced)
        return true;
#endif
    // Each is checked again as it is placed: an earlier one may have taken its cell.
    for (int digit = 0; digit < 9; ++digit)
        for (int band = 0; band < 3; ++band)
            for (std::uint32_t cells = forced[band * kBandStride + digit]; cells; cells &= cells - 1) {
                if (!Assign(band * 27 + std::countr_zero(cells), digit + 1))
                    return false;
                *progress = true;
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
    return CandidatesAt(cell / 27, cell % 27);
}

inline std::uint32_t StandardBoard::CandidatesAt(int band, int position) const
{
    const std::uint32_t* masks = candidates_ + band * kBandStride;
#ifdef STANDARD_BOARD_SSE2
    // Each lane's bit moved to the sign, where movemask collects it.
    const __m128i* words = reinterpret_cast<const __m128i*>(masks);
    const __m128i shift = _mm_cvtsi32_si128(31 - position);
    const auto signs = [&](int k) {
        return static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_sll_epi32(_mm_load_si128(words + k), shift))));
    };
    return signs(0) | signs(1) << 4 | signs(2) << 8;
#else
    std::uint32_t digits = 0;
    for (int digit = 0; digit < 9; ++digit)
        digits |= (masks[digit] >> position & 1) << digit;
    return digits;
#endif
}

int StandardBoard::BestCell(std::uint32_t* candidates) const
{
    // Of the cells with two candidates, the one whose digits stand as
    // candidates in the most of its peers, counting three times the peers
    // with two candidates (a guess there places them at once): either guess
    // settles the most.
    const std::uint64_t upperPairs = pairs_[0] | std::uint64_t{pairs_[1]} << 32;
    const std::uint32_t lowerPairs = pairs_[2];
    const std::uint32_t* band0 = candidates_;
    const std::uint32_t* band1 = candidates_ + kBandStride;
    const std::uint32_t* band2 = candidates_ + 2 * kBandStride;
    int bestPair = -1;
    int bestScore = -1;
    std::uint32_t bestDigits = 0;
    for (int band = 0; band < 3; ++band)
        for (std::uint32_t cells = pairs_[band]; cells; cells &= cells - 1) {
            const int position = std::countr_zero(cells);
            const int cell = band * 27 + position;
            const PackedCells& peers = kPackedPeerCells[cell];
            const std::uint32_t digits = CandidatesAt(band, position);
            const int low = std::countr_zero(digits);
            const int high = std::countr_zero(digits & (digits - 1));  // the other of the two
            const std::uint64_t upper =
                peers.upper & ((band0[low] | band0[high]) | std::uint64_t{band1[low] | band1[high]} << 32);
            const std::uint32_t lower = peers.lower & (band2[low] | band2[high]);
            const int score = std::popcount(upper) + std::popcount(lower) +
                              2 * (std::popcount(upper & upperPairs) + std::popcount(lower & lowerPairs));
            if (score > bestScore) {
                bestScore = score;
                bestPair = cell;
                bestDigits = digits;
            }
        }
    if (bestPair >= 0) {
        *candidates = bestDigits;
        return bestPair;
    }
    return board_geometry::FewestCandidatesCell(*this, open_, candidates);
}

void StandardBoard::Write(std::int32_t* cells) const
{
    // A solved board holds each digit once in each row, so every row of a
    // digit-band has one cell: a fixed number of steps, where a loop over
    // the mask's cells mispredicted its end.
    for (int band = 0; band < 3; ++band)
        for (int digit = 0; digit < 9; ++digit) {
            const std::uint32_t mask = candidates_[band * kBandStride + digit];
            for (int row = 0; row < 3; ++row) {
                const std::uint32_t cell = mask >> (9 * row) & 511;
                if (cell)
                    cells[band * 27 + row * 9 + std::countr_zero(cell)] = digit + 1;
            }
        }
}
