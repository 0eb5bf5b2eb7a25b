// The parts of the file layer that every platform shares.
#include "file_access.h"

#include <utility>

namespace {

std::function<bool(std::size_t)>& RewriteHook()
{
    static std::function<bool(std::size_t)> hook;
    return hook;
}

bool RewriteHookAllows(std::size_t bytesWritten)
{
    const auto& hook = RewriteHook();
    return !hook || hook(bytesWritten);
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

bool FileRewriter::Write(std::string_view bytes)
{
    if (!IsOpen() || failed_ || !RewriteHookAllows(written_) || !WriteTemporary(bytes)) {
        failed_ = true;
        return false;
    }
    written_ += bytes.size();
    return true;
}

bool FileRewriter::Commit()
{
    if (!IsOpen() || failed_ || !RewriteHookAllows(written_))
        return false;
    if (!ReplaceWithTemporary()) {
        failed_ = true;
        return false;
    }
    return true;
}
