// The words of an interactive solve: texts, captions and buttons exactly as
// the user sees them.
#include <gtest/gtest.h>

#include <functional>

#include "solver_messages.h"

namespace {

// Checks the exact text, caption and buttons of the two messages an interactive solve shows: the
// question whether to search for the next solution comes with a cancel choice, and the notice that
// no other solution exists does not. make holds the message function itself, so each row builds
// its message when the test runs.
struct MessageCase {
    const char* name;
    std::function<rules::Message()> make;
    const char* text;
    const char* caption;
    bool withCancel;
};

class SolverMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(SolverMessageTest, TextCaptionAndButtons)
{
    const rules::Message message = GetParam().make();
    EXPECT_EQ(message.text, GetParam().text);
    EXPECT_EQ(message.caption, GetParam().caption);
    EXPECT_EQ(message.withCancel, GetParam().withCancel);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SolverMessageTest,
    testing::Values(MessageCase{"next", rules::NextSolutionQuestion, "次の解を探索しますか？",
                                "Morvasta solver", true},
                    MessageCase{"noMore", rules::NoMoreSolutionsNotice, "他に解はありませんでした",
                                "Morvasta resolver", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
