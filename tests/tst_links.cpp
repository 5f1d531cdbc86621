// SPDX-License-Identifier: MIT
#include "fakes/fakeplatform.h"

#include "outreach/brandinglabels.h"
#include "outreach/referral.h"
#include "outreach/webpages.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

// Checks the web addresses the program opens and the referral form behind one of them. WebPages
// builds an address from TestSite and a page key and opens it through the browser it was given;
// here that is a FakeBrowser, whose record the tests read back. The referral tests follow the
// entries from trimming through the checks to the finished address. Each test that needs a browser
// makes its own, so no opened address carries over.
class TestLinks : public QObject
{
    Q_OBJECT
private slots:
    void pageAddresses_data();
    void pageAddresses();
    void openingTwiceOpensTwice();

    void trimSpacesOnly();
    void referralChecks_data();
    void referralChecks();
    void referralAddressKeepsEveryParameter();
    void referralDefaultMessageKeepsItsLineBreak();
};

void TestLinks::pageAddresses_data()
{
    QTest::addColumn<PageKey>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("home") << PageKey::HomePage << u"home-page"_s;
    QTest::newRow("help") << PageKey::HelpWebPage << u"help-web-page"_s;
    QTest::newRow("download") << PageKey::DownloadWebPage << u"download-web-page"_s;
    QTest::newRow("donate") << PageKey::Donate << u"donate"_s;
    QTest::newRow("co-brand") << PageKey::CoBrand << u"co-brand"_s;
    QTest::newRow("fully-branded") << PageKey::FullyBranded << u"fully-branded"_s;
    QTest::newRow("sibylware") << PageKey::Sibylware << u"sibylware"_s;
    QTest::newRow("referral") << PageKey::VorxReferAFriend << u"vorx-refer-a-friend"_s;
}

void TestLinks::pageAddresses()
{
    QFETCH(PageKey, key);
    QFETCH(QString, text);
    FakeBrowser browser;
    WebPages pages(browser, TestSite);
    QCOMPARE(pages.pageAddress(key), u"https://site.example/quorvex/ssd.php?page="_s + text);
    pages.open(key);
    // Comparing the whole list shows that one call opens one page, and the very address that
    // pageAddress reports.
    QCOMPARE(browser.openedAddresses(), QStringList{pages.pageAddress(key)});
}

void TestLinks::openingTwiceOpensTwice()
{
    FakeBrowser browser;
    WebPages pages(browser, TestSite);
    QCOMPARE(pages.productHomeAddress(), u"https://site.example/quorvex/"_s);
    pages.open(PageKey::Donate);
    pages.open(PageKey::Donate);
    // Repeats of the same page must not be merged or dropped.
    QCOMPARE(browser.opened.size(), 2);
}

void TestLinks::trimSpacesOnly()
{
    QCOMPARE(trimSpaces(u"  Jo Ann  "_s), u"Jo Ann"_s);
    // Trimming stops at the first character that is not a space, so the tab and the line break
    // survive and just the last space goes. QString::trimmed() would remove them all, including
    // the line break that ends the message in validEntries.
    QCOMPARE(trimSpaces(u"\tJo\r\n "_s), u"\tJo\r\n"_s);
    QCOMPARE(trimSpaces(u"   "_s), QString());
}

namespace {

// Entries that pass the checks, in the order name, email, message, friend's name, friend's email.
// The rows below start from these and change what they test.
ReferralEntries validEntries()
{
    return {u"Jo"_s, u"jo@mail.example"_s, u"Your Message\r\n"_s, u"Ann"_s, u"ann@mail.example"_s};
}

} // namespace

void TestLinks::referralChecks_data()
{
    QTest::addColumn<ReferralEntries>("entries");
    QTest::addColumn<QString>("problem");

    // Each call changes its own fresh copy, so one row cannot affect another. The change must take
    // its entries by reference, or the row would stay valid.
    auto with = [](auto change) {
        ReferralEntries entries = validEntries();
        change(entries);
        return entries;
    };
    // An empty problem text stands for entries that pass.
    QTest::newRow("valid") << validEntries() << QString();
    // The name is wrong here too, so this row fixes the order of the checks: equal addresses are
    // reported before a missing name.
    QTest::newRow("same addresses before all else") << with([](ReferralEntries &e) {
        e.name = u"Your Name"_s;
        e.friendEmail = e.email;
    }) << u"Please Enter Distinct Email Addresses"_s;
    QTest::newRow("case makes addresses distinct")
            << with([](ReferralEntries &e) { e.friendEmail = u"JO@mail.example"_s; }) << QString();
    // The two placeholders differ from each other, so they get past the distinct check and are
    // caught as improper addresses.
    QTest::newRow("placeholders are no addresses") << with([](ReferralEntries &e) {
        e.email = u"Your Email Address"_s;
        e.friendEmail = u"Friend's Email Address"_s;
    }) << u"Please Enter Proper Email Address"_s;
    QTest::newRow("at sign but no dot")
            << with([](ReferralEntries &e) { e.friendEmail = u"ann@mail"_s; })
            << u"Please Enter Proper Email Address"_s;
    // The address needs an at sign and a dot, but the dot may stand anywhere: a.b@c has none after
    // the at sign and still passes.
    QTest::newRow("dot before at counts")
            << with([](ReferralEntries &e) { e.email = u"a.b@c"_s; }) << QString();
    QTest::newRow("name at placeholder")
            << with([](ReferralEntries &e) { e.name = u"Your Name"_s; })
            << u"Please Enter Your Name"_s;
    QTest::newRow("name empty") << with([](ReferralEntries &e) { e.name.clear(); })
                                << u"Please Enter Your Name"_s;
    // The match is exact: this text without a line break is refused, while the same text ending in
    // \r\n passes in the "valid" row.
    QTest::newRow("message at placeholder")
            << with([](ReferralEntries &e) { e.message = u"Your Message"_s; })
            << u"Please Enter Your Message"_s;
    QTest::newRow("friend's name at placeholder")
            << with([](ReferralEntries &e) { e.friendName = u"Friend's Name"_s; })
            << u"Please Enter Your Friend's Name"_s;
}

void TestLinks::referralChecks()
{
    QFETCH(ReferralEntries, entries);
    QFETCH(QString, problem);
    // No problem comes back as an empty optional, which value_or turns into the empty text the
    // rows use.
    QCOMPARE(referralProblem(entries).value_or(QString()), problem);
}

void TestLinks::referralAddressKeepsEveryParameter()
{
    FakeBrowser browser;
    WebPages pages(browser, TestSite);
    ReferralEntries entries = validEntries();
    // Unescaped, & would end the parameter, # would start a fragment and % would begin an escape.
    // The ë also has to survive its encoding.
    entries.name = u"Jo & Ann #1 + Zo\u00eb 100%"_s;
    // If this were pasted in raw, the query would gain a parameter of its own, taf9.
    entries.message = u"a=b&taf9=c"_s;
    const QUrl address = referralAddress(pages, entries);
    QVERIFY(address.isValid());
    QCOMPARE(address.toString(QUrl::RemoveQuery), u"https://site.example/quorvex/ssd.php"_s);
    QVERIFY(address.fragment().isNull());
    const QUrlQuery query(address);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    QStringList names;
    for (const auto &item : items)
        names.append(item.first);
    // Names are compared as a full list, so an extra, missing or reordered parameter fails.
    QCOMPARE(names,
             (QStringList{u"page"_s, u"taf1"_s, u"taf2"_s, u"taf3"_s, u"taf4"_s, u"taf5"_s,
                          u"taf6"_s}));
    QCOMPARE(query.queryItemValue(u"page"_s), u"vorx-refer-a-friend"_s);
    const std::pair<QString, QString> expected[] = {
            {u"taf1"_s, entries.name},        {u"taf2"_s, entries.email},
            {u"taf3"_s, entries.message},     {u"taf4"_s, entries.friendName},
            {u"taf5"_s, entries.friendEmail}, {u"taf6"_s, pages.productHomeAddress()},
    };
    // QUrlQuery does not read a bare "+" as a space, so this loop would pass with one; that is why
    // the encoded address is checked as well.
    for (const auto &[name, value] : expected)
        QCOMPARE(query.queryItemValue(name, QUrl::FullyDecoded), value);
    // A "+" must not read as a space on the site.
    QVERIFY(address.toEncoded().contains("%2B"));
}

void TestLinks::referralDefaultMessageKeepsItsLineBreak()
{
    FakeBrowser browser;
    WebPages pages(browser, TestSite);
    const QUrl address = referralAddress(pages, validEntries());
    // The ampersands on both sides pin the whole value: the space is %20, and \r\n stays as %0D%0A
    // with nothing trimmed or added.
    QVERIFY(address.toEncoded().contains("&taf3=Your%20Message%0D%0A&"));
}

QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
