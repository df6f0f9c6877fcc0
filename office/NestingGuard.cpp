#include "office/NestingGuard.h"

#include "core/Exceptions.h"
#include "engine/DocumentError.h"

namespace {
// Counting runs on one thread at a time; thread_local keeps a test's other threads apart.
thread_local int t_depth = 0;
}  // namespace

CNestingGuard::CNestingGuard() {
    if (t_depth >= engine::limits::kMaxNesting)
        throw CFileLimitExceeded(scode::kDispatchException, "Lexitally",
                                 "Groups or embedded objects are nested too deeply");
    ++t_depth;
}

CNestingGuard::~CNestingGuard() { --t_depth; }

int CNestingGuard::Depth() { return t_depth; }
