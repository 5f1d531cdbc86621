// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class WebPages;

// What the refer-a-friend boxes hold.
struct ReferralEntries
{
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// What each box holds until the player types; a box left at it counts as not filled in.
ReferralEntries referralPlaceholders();

// Removes spaces (code 32) at both ends and nothing else.
QString trimSpaces(const QString &text);
ReferralEntries trimmedEntries(const ReferralEntries &entries);

// The message that refuses a trimmed submission, checked in a fixed order, or nothing when it
// may be sent.
std::optional<QString> referralProblem(const ReferralEntries &trimmed);

// The referral page with the trimmed entries as taf1..taf5 and the product's folder as taf6.
// Each value is percent-encoded as UTF-8, so "&", "#", "+" or "%" in a name cannot split or
// cut the parameters.
QUrl referralAddress(const WebPages &pages, const ReferralEntries &trimmed);
