/*
 * Runs callables through the delivery wrapper and checks that a normal result passes through
 * silently, while an exception becomes false and one message box.
 */
#include "support/MessageBoxScript.h"

#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Application, AFailureNoHandlerCaughtIsToldAndTheProgramGoesOn)
{
    MessageBoxScript boxes;
    EXPECT_TRUE(ui::DeliverTellingFailures([] { return true; }));
    EXPECT_TRUE(boxes.texts().isEmpty());

    EXPECT_FALSE(ui::DeliverTellingFailures([]() -> bool {
        throw std::runtime_error("The connection to the server was lost.");
    }));
    // An int carries no message text, so the general wording is expected.
    EXPECT_FALSE(ui::DeliverTellingFailures([]() -> bool { throw 42; }));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(boxes.shown()[0].text.contains("The connection to the server was lost."));
    EXPECT_EQ(boxes.shown()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(boxes.shown()[1].text, "An unexpected error occurred.");
}
