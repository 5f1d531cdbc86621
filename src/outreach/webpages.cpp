// SPDX-License-Identifier: MIT
#include "webpages.h"

#include "platform/browser.h"

// Turns page keys into addresses under one site base and hands them to the browser. open() joins
// the base, a fixed path and the key's text, then goes through openAddress(), the one call into
// the browser.
QString pageKeyText(PageKey key)
{
    switch (key) {
    case PageKey::HomePage:
        return QStringLiteral("home-page");
    case PageKey::HelpWebPage:
        return QStringLiteral("help-web-page");
    case PageKey::DownloadWebPage:
        return QStringLiteral("download-web-page");
    case PageKey::Donate:
        return QStringLiteral("donate");
    case PageKey::CoBrand:
        return QStringLiteral("co-brand");
    case PageKey::FullyBranded:
        return QStringLiteral("fully-branded");
    case PageKey::Sibylware:
        return QStringLiteral("sibylware");
    case PageKey::VorxReferAFriend:
        return QStringLiteral("vorx-refer-a-friend");
    }
    // The switch has no default, so a compiler can warn when a new key lacks its text.
    Q_UNREACHABLE();
    return {};
}

QString siteBaseAddress()
{
    return QStringLiteral(QUORVEX_SITE_BASE_ADDRESS);
}

// The browser is held by reference and must outlive this object.
WebPages::WebPages(Browser &browser, const QString &siteBase)
    : m_browser(browser), m_siteBase(siteBase)
{ }

QString WebPages::pageAddress(PageKey key) const
{
    // The path brings its own slash, so the base must not end in one; Donate gives
    // "/quorvex/ssd.php?page=donate" after it.
    return m_siteBase + "/quorvex/ssd.php?page=" + pageKeyText(key);
}

QString WebPages::productHomeAddress() const
{
    return m_siteBase + "/quorvex/";
}

void WebPages::open(PageKey key)
{
    // Every key is plain ASCII, so the address needs no escaping.
    openAddress(QUrl(pageAddress(key), QUrl::StrictMode));
}

void WebPages::openAddress(const QUrl &address)
{
    m_browser.open(address);
}
