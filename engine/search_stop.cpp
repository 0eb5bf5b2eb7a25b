#include "search_stop.h"

namespace {
thread_local const SearchStop* currentStop = nullptr;
}

ScopedSearchStop::ScopedSearchStop(const SearchStop* stop) : previous_(currentStop)
{
    currentStop = stop;
}

ScopedSearchStop::~ScopedSearchStop()
{
    currentStop = previous_;
}

bool SearchStopRequested()
{
    return currentStop && currentStop->Requested();
}
