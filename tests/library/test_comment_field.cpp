/*
 * Checks MakeCommentField, which turns a comment into a 58-byte text padded with spaces and
 * followed by CR LF. A longer comment is cut at 58 bytes, and the first half of a double-byte
 * character at that cut is not kept. A text that is already a full 60-byte field comes back as it
 * was.
 */
#include "puzzle_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FieldCase {
    const char* name;
    std::string comment;
    std::string text; // the 58 bytes expected before CR LF
};

// Runs of single-byte 'a' put a double-byte character at an exact byte position; for example,
// A(56) + kKanji fills bytes 57 and 58.
std::string A(std::size_t n)
{
    return std::string(n, 'a');
}

const std::string kKanji = "\x8a\xbf";   // a double-byte character
const std::string kLeadLike = "\x82\x82"; // its second byte is in the lead range too

class CommentFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CommentFieldTest, CutsPadsAndEndsWithCrLf)
{
    const FieldCase& c = GetParam();
    // A miscounted expected text fails here, before the comparison.
    ASSERT_EQ(c.text.size(), kCommentTextBytes);
    EXPECT_EQ(MakeCommentField(c.comment), c.text + "\r\n");
}

// In DoubleByteCutAt57, the 57 'a' leave room for only the lead byte of kKanji, so that byte is
// dropped and a space fills byte 58. With kLeadLike, the 58th byte belongs to a character that
// begins at byte 57, so it stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommentFieldTest,
    ::testing::Values(
        FieldCase{"Empty", "", std::string(58, ' ')},
        FieldCase{"Short", "0123456789", "0123456789" + std::string(48, ' ')},
        FieldCase{"Exactly58", A(58), A(58)},
        FieldCase{"Longer", A(58) + "xyz", A(58)},
        FieldCase{"DoubleByteEndsAt57", A(56) + kKanji + "b", A(56) + kKanji},
        FieldCase{"DoubleByteCutAt57", A(57) + kKanji, A(57) + " "},
        FieldCase{"LeadCutAfterDoubleBytes", kKanji + A(55) + kKanji + "c", kKanji + A(55) + " "},
        FieldCase{"SecondByteInLeadRange", A(56) + kLeadLike + "c", A(56) + kLeadLike},
        FieldCase{"HalfWidthKanaAt57", A(57) + "\xb1" + "c", A(57) + "\xb1"},
        FieldCase{"LeadAtEndOfExactly58", A(57) + "\x8a", A(57) + "\x8a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommentField, GivenFieldComesBackUnchanged)
{
    for (const std::string& text : {A(20) + std::string(38, ' '), A(57) + "\x8a", std::string("x\0y", 3) + A(55)}) {
        const std::string field = text + "\r\n";
        EXPECT_EQ(MakeCommentField(field), field);
    }
}

} // namespace
