// SPDX-License-Identifier: MIT
// Scrambling never yields a code beyond 8 bits, and every text of codes it can shift comes
// back unchanged.
#include "settings/scramble.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Both ends are included, and an empty text passes.
bool allBetween(const QString &text, int low, int high)
{
    for (const QChar character : text) {
        if (character.unicode() < low || character.unicode() > high)
            return false;
    }
    return true;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Latin-1 keeps each byte as a code of 0 to 255; UTF-8 also brings codes beyond 255, which
    // both shifts must still bring into range.
    for (const QString &text : {QString::fromLatin1(bytes), QString::fromUtf8(bytes)}) {
        const QString scrambled = scrambleText(text);
        const QString unscrambled = unscrambleText(text);
        require(allBetween(scrambled, ScrambleShift, 255));
        require(allBetween(unscrambled, 0, 255 - ScrambleShift));
        // A code above 255 - ScrambleShift has no room to move up within 8 bits, so the round trip
        // is asked only of texts without one.
        if (allBetween(text, 0, 255 - ScrambleShift))
            require(unscrambleText(scrambled) == text);
        // The other way round, codes below ScrambleShift have no room to move down.
        if (allBetween(text, ScrambleShift, 255))
            require(scrambleText(unscrambled) == text);
    }
    return 0;
}
