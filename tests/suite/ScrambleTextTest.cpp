/*
 * Checks that ScrambleText turns text into a string of hex pairs with mode E and back with mode D,
 * using a repeating key, and that ScramblePassword keeps yielding the stored values.
 */
#include "suite/ScrambleText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using suite::ScrambleText;

TEST(ScrambleText, UnscramblesWhatItScrambled)
{
    const QString key = suite::PasswordKey;
    // A two-digit prefix, then two places for each character, where the first may be blank. The
    // empty text gives the prefix alone.
    const QRegularExpression shape("^[0-9A-F]{2}([ 0-9A-F][0-9A-F])*$");
    for (const QString& text : {QString(), QString("a"), QString("Secret99"), QString("pass word!"),
                                QString("O'Brien-#1;DROP"), QString("a much longer password than the key"),
                                QString("\u00e9\u00fc\u00ff~")}) {
        const QString scrambled = ScrambleText("E", key, text);
        EXPECT_EQ(scrambled.size(), 2 + 2 * text.size()) << text.toStdString();
        EXPECT_TRUE(shape.match(scrambled).hasMatch()) << scrambled.toStdString();
        EXPECT_EQ(ScrambleText("D", key, scrambled), text) << text.toStdString();
    }
}

// The demo hospital's employee master holds these; a change of the scrambler's
// constants would lock every user out.
TEST(ScrambleText, KeepsTheStoredPasswordsOfTheEmployeeMaster)
{
    EXPECT_EQ(suite::ScramblePassword("cashier"), "3CF1AE39EE16AD6E");
    EXPECT_EQ(suite::ScramblePassword("super"), "3CE21DDF C3A");  // a byte below 16: blank and one digit
    EXPECT_EQ(suite::ScramblePassword(""), "3C");
}

TEST(ScrambleText, RepeatsTheKeyFromItsFirstLetter)
{
    const QString text = "ABCDEFGHIJ";
    // XY laid over ten letters repeats five times, so the written-out key must give the same
    // result.
    EXPECT_EQ(ScrambleText("E", "XY", text), ScrambleText("E", "XYXYXYXYXY", text));
    EXPECT_NE(ScrambleText("E", "XY", text), ScrambleText("E", "XZ", text));
}

TEST(ScrambleText, OtherModesGiveNothing)
{
    // Modes are matched whole and by case: EE is not taken for E.
    for (const char* mode : {"e", "d", "", "X", "EE"})
        EXPECT_EQ(ScrambleText(mode, suite::PasswordKey, "secret"), QString()) << mode;
}
