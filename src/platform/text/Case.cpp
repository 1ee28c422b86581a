#include "Case.h"

namespace text {

QString ProperCase(const QString& text)
{
    // Lower-case everything, then raise the first character of each word.
    // Whole string case mapping keeps surrogate pairs intact.
    QString out = text.toLower();
    bool startOfWord = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c.isLowSurrogate())
            continue; // second half of a character already looked at
        if (c == u' ') {
            startOfWord = true;
            continue;
        }
        if (startOfWord) {
            const char32_t code = c.isHighSurrogate() && i + 1 < out.size()
                ? QChar::surrogateToUcs4(c, out[i + 1])
                : c.unicode();
            const char32_t upper = QChar::toTitleCase(code);
            if (QChar::requiresSurrogates(upper) == QChar::requiresSurrogates(code)) {
                if (QChar::requiresSurrogates(upper)) {
                    out[i] = QChar(QChar::highSurrogate(upper));
                    out[i + 1] = QChar(QChar::lowSurrogate(upper));
                } else {
                    out[i] = QChar(upper);
                }
            }
        }
        startOfWord = false;
    }
    return out;
}

} // namespace text
