// SPDX-License-Identifier: MIT
// Any texts in the five boxes: the checks never crash, and the address always opens the
// referral page with exactly taf1 to taf6, each decoding back to the trimmed box.
#include "outreach/referral.h"
#include "outreach/webpages.h"
#include "platform/browser.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

namespace {

class NoBrowser final : public Browser
{
public:
    void open(const QUrl &) override { }
};

// Aborts rather than asserts: the fuzzer takes the abort as a crash and keeps the input, and
// NDEBUG cannot remove the check.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

QString box(FuzzedDataProvider &input)
{
    // Takes up to 200 bytes and leaves the rest to the next box; once the data run out, the box is
    // empty. Bytes that are not UTF-8 become U+FFFD.
    const std::string bytes = input.ConsumeRandomLengthString(200);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static NoBrowser browser;
    static const WebPages pages(browser, QStringLiteral("https://site.example"));
    FuzzedDataProvider input(data, size);
    // Braces evaluate left to right, so the same input fills the same boxes on each replay.
    const ReferralEntries trimmed =
            trimmedEntries({box(input), box(input), box(input), box(input), box(input)});
    referralProblem(trimmed);

    const QUrl address = referralAddress(pages, trimmed);
    require(address.isValid());
    const QByteArray page = pages.pageAddress(PageKey::VorxReferAFriend).toUtf8();
    const QByteArray encoded = address.toEncoded();
    require(encoded.startsWith(page + "&"));
    const QList<QByteArray> parameters = encoded.mid(page.size() + 1).split('&');
    const QString expected[] = {trimmed.name,        trimmed.email,
                                trimmed.message,     trimmed.friendName,
                                trimmed.friendEmail, pages.productHomeAddress()};
    // An & left bare in a box would split its parameter in two and make more than six.
    require(parameters.size() == 6);
    for (int k = 0; k < 6; ++k) {
        const QByteArray name = "taf" + QByteArray::number(k + 1) + "=";
        require(parameters[k].startsWith(name));
        // A + is not decoded as a space here, so a space sent as + fails.
        require(QUrl::fromPercentEncoding(parameters[k].mid(name.size())) == expected[k]);
    }
    return 0;
}
