/*
 * Builds the two solver dialogs; only the next-solution question offers a cancel button.
 */
#include "solver_messages.h"

namespace rules {

Message NextSolutionQuestion()
{
    return {"次の解を探索しますか？", kSolverCaption, true};
}

Message NoMoreSolutionsNotice()
{
    return {"他に解はありませんでした", kResolverCaption, false};
}

}  // namespace rules
