// The 60-byte comment field of a library record.
#include "puzzle_store.h"

namespace {

// Lead bytes of double-byte characters in code page 932.
bool IsLeadByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// True when the cut after kCommentTextBytes bytes falls inside a
// double-byte character. Only a walk from the start tells whether a byte is
// a lead byte or the second byte of the character before it.
bool CutSplitsCharacter(std::string_view comment)
{
    if (comment.size() <= kCommentTextBytes)
        return false;
    std::size_t i = 0;
    while (i < kCommentTextBytes - 1)
        i += IsLeadByte(comment[i]) ? 2 : 1;
    return i == kCommentTextBytes - 1 && IsLeadByte(comment[i]);
}

} // namespace

std::string MakeCommentField(std::string_view comment)
{
    // A field given back (the comment dialog pre-filled with one) stays as
    // it is, byte for byte.
    if (comment.size() == kCommentFieldBytes && comment.ends_with("\r\n"))
        return std::string(comment);
    std::string field(comment.substr(0, kCommentTextBytes));
    if (CutSplitsCharacter(comment))
        field.back() = ' ';
    field.resize(kCommentTextBytes, ' ');
    return field + "\r\n";
}
