#pragma once
// A posting's context as the log-in and the environment dialog left it: what
// a window hands the engine.  Only the windows' side reads the session.

#include "services/PostingContext.h"

namespace services {

PostingContext LogInContext();

} // namespace services
