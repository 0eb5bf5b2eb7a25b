// Code page 932 conversion: one table for every system, so the Windows
// conversion and the iconv one must give the same bytes.
#include "code_page_932.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Direction { Both, EncodeOnly, DecodeOnly };

struct Case {
    const char* name;
    std::string text;   // UTF-8
    std::string bytes;  // code page 932
    Direction direction;
};

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
        hex += ' ';
    }
    return hex;
}

const Case kCases[] = {
    {"Ascii", "Puzzle 12", "Puzzle 12", Direction::Both},
    {"BackslashAndTilde", "a\\b~c", "a\\b~c", Direction::Both},
    {"KanaAndKanji", "あ問題", "\x82\xA0\x96\xE2\x91\xE8", Direction::Both},
    {"HalfWidthKana", "ｱｲｳ", "\xB1\xB2\xB3", Direction::Both},
    {"TrailByteBackslash", "ソ表", "\x83\x5C\x95\x5C", Direction::Both},
    {"TrailByte0xFC", "◯", "\x81\xFC", Direction::Both},
    {"FullWidthTilde", "～", "\x81\x60", Direction::Both},
    {"ParallelAndMinus", "∥－￢", "\x81\x61\x81\x7C\x81\xCA", Direction::Both},
    {"NecCircledDigit", "①㈱", "\x87\x40\x87\x8A", Direction::Both},
    {"IbmKanji", "髙﨑", "\xFB\xFC\xFA\xB1", Direction::Both},
    {"SmallRomanNumeralWrittenAsIbm", "ⅰ", "\xFA\x40", Direction::Both},
    {"NecSelectedIbmRead", "ⅰ￢", "\xEE\xEF\xEE\xF9", Direction::DecodeOnly},
    {"DuplicateBecauseRead", "∵∵∵", "\x81\xE6\x87\x9A\xFA\x5B", Direction::DecodeOnly},
    {"BecauseWrittenAsJis", "∵", "\x81\xE6", Direction::EncodeOnly},
    // Look-alikes of characters the code page has are not those characters.
    {"YenSign", "¥", "?", Direction::EncodeOnly},
    {"Overline", "‾", "?", Direction::EncodeOnly},
    {"WaveDash", "〜", "?", Direction::EncodeOnly},
    {"EmDash", "a—b", "a?b", Direction::EncodeOnly},
    {"MinusSign", "−", "?", Direction::EncodeOnly},
    {"DoubleVerticalLine", "‖", "?", Direction::EncodeOnly},
    {"CentSign", "¢", "?", Direction::EncodeOnly},
    {"EuroSign", "a€b", "a?b", Direction::EncodeOnly},
    {"OutsideTheBmpIsOneCharacter", "a😀b", "a?b", Direction::EncodeOnly},
    {"UnmappedNextToMapped", "€◯€", "?\x81\xFC?", Direction::EncodeOnly},
    {"NoUtf8", "a\xFFz\xC3", "a?z?", Direction::EncodeOnly},
    {"CutUtf8SequenceKeepsTheNextCharacter", "\xE3\x81z", "?z", Direction::EncodeOnly},
    // Single bytes outside the table: Windows reads 0x80 as U+0080, the
    // others as no character.
    {"SingleBytesOutsideTheTable", "\xC2\x80\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "\x80\xA0\xFD\xFF",
     Direction::DecodeOnly},
    // Broken text, as a comment cut in the middle of a character leaves it.
    {"LeadByteAtTheEnd", "ab\xEF\xBF\xBD", "ab\x82", Direction::DecodeOnly},
    {"LeadByteBeforeSpace", "\xEF\xBF\xBD b", "\x82 b", Direction::DecodeOnly},
    {"UnassignedPair", "a\xEF\xBF\xBD" "b", "a\x85\x40" "b", Direction::DecodeOnly},
    {"Empty", "", "", Direction::Both},
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<Case> CasesFor(Direction skipped)
{
    std::vector<Case> cases;
    for (const Case& c : kCases)
        if (c.direction != skipped)
            cases.push_back(c);
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

class CodePage932Encoding : public testing::TestWithParam<Case> {};
class CodePage932Decoding : public testing::TestWithParam<Case> {};

TEST_P(CodePage932Encoding, GivesTheBytes)
{
    EXPECT_EQ(Hex(Utf8ToCodePage932(GetParam().text)), Hex(GetParam().bytes));
}

TEST_P(CodePage932Decoding, GivesTheText)
{
    EXPECT_EQ(Hex(CodePage932ToUtf8(GetParam().bytes)), Hex(GetParam().text));
    // Valid exactly when nothing had to be replaced.
    EXPECT_EQ(IsCodePage932(GetParam().bytes), GetParam().text.find("\xEF\xBF\xBD") == std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Texts, CodePage932Encoding, testing::ValuesIn(CasesFor(Direction::DecodeOnly)), CaseName);
INSTANTIATE_TEST_SUITE_P(Texts, CodePage932Decoding, testing::ValuesIn(CasesFor(Direction::EncodeOnly)), CaseName);

}  // namespace
