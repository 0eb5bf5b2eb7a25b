// The puzzle text readers fed with arbitrary bytes: they must not crash, and
// what they find must hold up. One input per call, as libFuzzer calls it.
#include "puzzle_store.h"
#include "puzzle_text.h"

#include "code_page_932.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Prints the failed property to stderr and aborts, so the fuzzer reports the current input as a
// crash.
void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "puzzle text: %s\n", what);
        std::abort();
    }
}

// A found puzzle must be exactly 81 characters, each a space or a digit 1 to 9, so empty squares
// show as spaces and never as dots or zeros.
bool IsPuzzleString(std::string_view puzzle)
{
    if (puzzle.size() != 81)
        return false;
    for (char c : puzzle) {
        if (c != ' ' && (c < '1' || c > '9'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The same UTF-8 text is used for reading and for counting lines below, so the line numbers
    // the scan reports can be checked against it.
    const std::string text = TextAsUtf8(bytes);
    const PuzzleTextScan scan = ReadPuzzleText(text);

    // The count starts at 1 and adds one per newline, so "a\nb" has 2 lines; a found line number
    // must fall within 1 to that count.
    std::size_t lines = 1;
    for (char c : text)
        lines += c == '\n';
    // Starting at 0 makes the first puzzle's line at least 1, and the strict comparison rules out
    // two puzzles on one line.
    std::size_t previousLine = 0;
    for (const ParsedPuzzle& found : scan.puzzles) {
        Require(IsPuzzleString(found.puzzle), "a puzzle string of 81 digits and spaces");
        Require(found.line > previousLine && found.line <= lines, "line numbers in order and in the text");
        previousLine = found.line;
        Require(found.comment.size() <= 240, "a short comment");
        // Bytes of 0x80 and above pass, because the cast makes them unsigned; only bytes below
        // 0x20 and 0x7F fail.
        for (char c : found.comment)
            Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a comment without control characters");
        Require(found.comment.empty() || found.comment.back() != ' ', "no spaces after a comment");

        // What the export writes, the import reads back unchanged.
        const std::string line = ExportLine(found.puzzle, found.comment);
        const auto back = FindFirstPuzzle(line);
        Require(back && back->puzzle == found.puzzle && back->comment == found.comment, "the export read back");

        // Whatever the comment's length, the code page 932 field must come out at exactly
        // kCommentFieldBytes and end in CR LF.
        const std::string field = MakeCommentField(Utf8ToCodePage932(found.comment));
        Require(field.size() == kCommentFieldBytes && field.ends_with("\r\n"), "a 60-byte comment field");
    }
    // The list of skipped lines may be shorter than the count, but never longer.
    Require(scan.skippedLines.size() <= scan.skippedCount, "skipped lines counted");

    // Searching the whole text for its first puzzle must agree with the full scan: it finds
    // something exactly when the scan does, on the same line.
    const auto first = FindFirstPuzzle(text);
    Require(first.has_value() == !scan.puzzles.empty(), "the first puzzle is the scan's first");
    if (first)
        Require(first->puzzle == scan.puzzles.front().puzzle && first->line == scan.puzzles.front().line,
                "the first puzzle is the scan's first");

    // The conversions take any bytes.
    (void)CodePage932ToUtf8(bytes);
    (void)Utf8ToCodePage932(bytes);
    return 0;
}
