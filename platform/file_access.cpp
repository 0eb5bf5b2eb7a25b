// The parts of the file layer that every platform shares.
#include "file_access.h"
#include "rewrite_hook.h"

#include <utility>

namespace {
std::function<bool(std::size_t)>& RewriteHook()
{
    static std::function<bool(std::size_t)> hook;
    return hook;
}
} // namespace

std::string TemporaryPathFor(const std::string& path)
{
    return path + ".tmp";
}

void SetRewriteHookForTesting(std::function<bool(std::size_t bytesWritten)> hook)
{
    RewriteHook() = std::move(hook);
}

bool RewriteHookAllows(std::size_t bytesWritten)
{
    const auto& hook = RewriteHook();
    return !hook || hook(bytesWritten);
}
