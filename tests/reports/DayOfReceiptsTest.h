#pragma once
// A test on a day of receipts of its own: the main window of a supervisor
// (whose right the reversal windows ask for) and a fresh day with the first
// collector logged in, made again by fresh() for each case that needs a
// clean day.
#include "session/WorkingValues.h"
#include "DayOfReceipts.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace reportstest {

class DayOfReceiptsTest : public ::testing::Test
{
protected:
    std::unique_ptr<DayOfReceipts> day;

    void SetUp() override
    {
        session::Working().CurrentUserRights = "AS";
        fresh();
    }
    void TearDown() override { day.reset(); }
    // A new day, the first collector logged in.
    virtual void fresh()
    {
        day.reset();
        day = std::make_unique<DayOfReceipts>();
        day->logIn(Santos);
    }
};

} // namespace reportstest
