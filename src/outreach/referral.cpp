// SPDX-License-Identifier: MIT
#include "referral.h"

#include "webpages.h"

#include <utility>

QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

ReferralEntries trimmedEntries(const ReferralEntries &entries)
{
    return {trimSpaces(entries.name), trimSpaces(entries.email), trimSpaces(entries.message),
            trimSpaces(entries.friendName), trimSpaces(entries.friendEmail)};
}

namespace {

bool looksLikeAddress(const QString &email)
{
    return email.contains(u'@') && email.contains(u'.');
}

bool isUnset(const QString &text, const QString &placeholder)
{
    return text.isEmpty() || text == placeholder;
}

} // namespace

std::optional<QString> referralProblem(const ReferralEntries &trimmed)
{
    if (trimmed.email == trimmed.friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    if (!looksLikeAddress(trimmed.email) || !looksLikeAddress(trimmed.friendEmail))
        return QStringLiteral("Please Enter Proper Email Address");
    if (isUnset(trimmed.name, ReferralPlaceholders.name))
        return QStringLiteral("Please Enter Your Name");
    if (isUnset(trimmed.message, ReferralPlaceholders.message))
        return QStringLiteral("Please Enter Your Message");
    if (isUnset(trimmed.friendName, ReferralPlaceholders.friendName))
        return QStringLiteral("Please Enter Your Friend's Name");
    return std::nullopt;
}

QUrl referralAddress(const WebPages &pages, const ReferralEntries &trimmed)
{
    const std::pair<const char *, QString> parameters[] = {
            {"&taf1=", trimmed.name},        {"&taf2=", trimmed.email},
            {"&taf3=", trimmed.message},     {"&taf4=", trimmed.friendName},
            {"&taf5=", trimmed.friendEmail}, {"&taf6=", pages.productHomeAddress()},
    };
    QByteArray address = pages.pageAddress(PageKey::VorxReferAFriend).toUtf8();
    for (const auto &[name, value] : parameters)
        address += name + QUrl::toPercentEncoding(value);
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}
