// SPDX-License-Identifier: MIT
#include "referral.h"

#include "webpages.h"

#include <utility>

// Turns the raw refer-a-friend entries into either a refusal message or the address to open.
// Entries pass through trimmedEntries first, then referralProblem, and go on to referralAddress
// only if that returned nothing. The last two do no trimming of their own and rely on the caller
// for it.
QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // For "  a b " begin stops at 2 and end at 5, so mid(2, 3) gives "a b". With spaces alone,
    // begin meets end and the result is empty.
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

ReferralEntries referralPlaceholders()
{
    //: Shown in a 225 x 19 px entry box until the player types: about 35 characters.
    return {.name = QCoreApplication::translate("Referral", "Your Name"),
            .email = QCoreApplication::translate("Referral", "Your Email Address"),
            .message = QCoreApplication::translate("Referral", "Your Message"),
            .friendName = QCoreApplication::translate("Referral", "Friend's Name"),
            .friendEmail = QCoreApplication::translate("Referral", "Friend's Email Address")};
}

ReferralEntries trimmedEntries(const ReferralEntries &entries)
{
    // Filled by position: the order must match the members of ReferralEntries, since all are
    // strings and a swap would still compile.
    return {trimSpaces(entries.name), trimSpaces(entries.email), trimSpaces(entries.message),
            trimSpaces(entries.friendName), trimSpaces(entries.friendEmail)};
}

namespace {

bool looksLikeAddress(const QString &email)
{
    // Needs at least one of each character, in any order; this also turns down both e-mail
    // placeholders, which have no "@".
    return email.contains(u'@') && email.contains(u'.');
}

bool isUnset(const QString &text, const QString &placeholder)
{
    return text.isEmpty() || text == placeholder;
}

} // namespace

std::optional<QString> referralProblem(const ReferralEntries &trimmed)
{
    // Runs first, so two empty addresses get this message and not the next one. The comparison is
    // case-sensitive.
    if (trimmed.email == trimmed.friendEmail)
        return QCoreApplication::translate("Referral", "Please Enter Distinct Email Addresses");
    if (!looksLikeAddress(trimmed.email) || !looksLikeAddress(trimmed.friendEmail))
        return QCoreApplication::translate("Referral", "Please Enter Proper Email Address");
    if (isUnset(trimmed.name, referralPlaceholders().name))
        return QCoreApplication::translate("Referral", "Please Enter Your Name");
    // The panel's initial message ends in a line break, which trimSpaces keeps, so it differs from
    // the placeholder and passes.
    if (isUnset(trimmed.message, referralPlaceholders().message))
        return QCoreApplication::translate("Referral", "Please Enter Your Message");
    if (isUnset(trimmed.friendName, referralPlaceholders().friendName))
        return QCoreApplication::translate("Referral", "Please Enter Your Friend's Name");
    return std::nullopt;
}

QUrl referralAddress(const WebPages &pages, const ReferralEntries &trimmed)
{
    const std::pair<const char *, QString> parameters[] = {
            {"&taf1=", trimmed.name},        {"&taf2=", trimmed.email},
            {"&taf3=", trimmed.message},     {"&taf4=", trimmed.friendName},
            {"&taf5=", trimmed.friendEmail}, {"&taf6=", pages.productHomeAddress()},
    };
    // Each parameter name begins with "&", so the page address must already contain its "?".
    QByteArray address = pages.pageAddress(PageKey::VorxReferAFriend).toUtf8();
    for (const auto &[name, value] : parameters)
        address += name + QUrl::toPercentEncoding(value);
    // The values are already encoded, so "a&b" arrives as "a%26b" and stays one value.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}
