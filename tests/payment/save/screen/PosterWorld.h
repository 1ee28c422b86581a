#pragma once
// The posters' world (../PosterStore.h) over the Save handler: the cash
// save world with the real posters registered and the print lines each
// poster adds, saved as the cash-transaction screen saves.

#include "SaveWorld.h"

#include "payment/save/PosterStore.h"

namespace postertest {

struct PosterWorld : PosterWorldOf<SaveWorld>
{
    using PosterWorldOf::PosterWorldOf;
    FakeScreen& screen() { return world.screen; }
    std::optional<SaveResult> save() { return world.save(); }
};

} // namespace postertest
