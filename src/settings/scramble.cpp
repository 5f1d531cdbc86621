// SPDX-License-Identifier: MIT
#include "scramble.h"

namespace {

// Moves the character codes of a text by a fixed shift, up to scramble and down to unscramble,
// through one helper.
constexpr int LastNarrowCode = 255;

QString shifted(const QString &text, int shift)
{
    QString output;
    output.reserve(text.size());
    for (const QChar character : text) {
        const int code = character.unicode() <= LastNarrowCode ? character.unicode() : int('?');
        const int newCode = code + shift;
        // Scrambling by 7 drops codes 249 to 255, so those characters do not come back.
        if (newCode >= 0 && newCode <= LastNarrowCode)
            output += QChar(newCode);
    }
    return output;
}

} // namespace

QString scrambleText(const QString &text)
{
    return shifted(text, ScrambleShift);
}

QString unscrambleText(const QString &text)
{
    return shifted(text, -ScrambleShift);
}
