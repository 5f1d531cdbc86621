// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

class Browser;

// The pages of the forum site that the program links to.
enum class PageKey {
    HomePage,
    HelpWebPage,
    DownloadWebPage,
    Donate,
    CoBrand,
    FullyBranded,
    Sibylware,
    VorxReferAFriend
};

// The key as the site knows it, e.g. "home-page".
QString pageKeyText(PageKey key);

// The configured scheme and host of the forum site, without a trailing slash.
QString siteBaseAddress();

// Opens pages of one site in the browser, fire-and-forget.
class WebPages
{
public:
    WebPages(Browser &browser, const QString &siteBase);

    QString siteBase() const { return m_siteBase; }
    // SiteBase + "/quorvex/ssd.php?page=" + key
    QString pageAddress(PageKey key) const;
    // SiteBase + "/quorvex/"
    QString productHomeAddress() const;

    void open(PageKey key);
    void openAddress(const QUrl &address);

private:
    Browser &m_browser;
    QString m_siteBase;
};
