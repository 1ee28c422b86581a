/*
 * Turns text into hexadecimal pairs and back by chaining: each character's code is added to the
 * previous scrambled byte, reduced by the modulus and XORed with the next key character. Both
 * modes carry the scrambled byte forward, so they stay in step.
 */
#include "ScrambleText.h"

namespace suite {
namespace {

// Shared with whatever wrote the passwords of the employee master.
constexpr int StartByte = 0x3C;
// Every Latin-1 code (up to 255) unscrambles back to itself with this modulus.
constexpr int Modulus = 255;

int ansiCode(QChar c)
{
    const ushort u = c.unicode();
    return u <= 0xFF ? int(u) : int('?');
}

// The key positions run 1..length and then start again at 1.
int nextKeyPosition(int position, int keyLength)
{
    return position < keyLength ? position + 1 : 1;
}

int keyCode(const QString& key, int position)
{
    // With an empty key the position is 1, beyond its length, so 0 comes back and the XOR changes
    // nothing.
    return position >= 1 && position <= key.size() ? ansiCode(key.at(position - 1)) : 0;
}

QString hexByte(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, ' ');
}

int readHex(const QString& pair)
{
    bool ok = false;
    // Trimming accepts the blank-padded pairs of hexByte: " 5" reads as 5.
    const int value = pair.trimmed().toInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

QString ScrambleText(const QString& mode, const QString& key, const QString& text)
{
    if (mode == "E") {
        int previous = StartByte;
        QString result = QString::number(StartByte, 16).toUpper().rightJustified(2, '0');
        int position = 0;
        for (const QChar c : text) {
            // With key "K", the text "A" gives 65 + 60 = 125, XOR 75 = 54, so the result is
            // "3C36".
            int value = (ansiCode(c) + previous) % Modulus;
            position = nextKeyPosition(position, int(key.size()));
            value ^= keyCode(key, position);
            result += hexByte(value);
            previous = value;
        }
        return result;
    }
    if (mode == "D") {
        int previous = readHex(text.left(2));
        int position = 0;
        QString result;
        for (qsizetype i = 2; i < text.size(); i += 2) {
            const int number = readHex(text.mid(i, 2));
            position = nextKeyPosition(position, int(key.size()));
            int value = number ^ keyCode(key, position);
            // Undoes a sum that wrapped: with previous 200, code 100 became 300 % 255 = 45, and 45
            // + 255 - 200 gives 100 again.
            value = value <= previous ? value + Modulus - previous : value - previous;
            result += QChar(value & 0xFF);
            previous = number;
        }
        return result;
    }
    return QString();
}

QString ScramblePassword(const QString& password)
{
    return ScrambleText("E", PasswordKey, password);
}

} // namespace suite
