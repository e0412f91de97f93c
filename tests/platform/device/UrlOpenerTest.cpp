/*
 * Checks which links are passed on and what is logged on the way. A recording fake takes the place
 * of the system's opener behind UrlOpener::current(), while the opener that writes to a log file
 * is made directly or picked by an environment variable. Either way open() is called, and a
 * refused link reaches neither the fake's list nor the file.
 */
#include "DeviceTestEnv.h"

#include <QFile>

using namespace platform::device;

using UrlOpenerTest = DeviceTest;

TEST_F(UrlOpenerTest, OnlyMailLinksAndWebPagesAreHandedOn)
{
    harness::Installed<UrlOpener, harness::RecordingUrlOpener> opener;
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"mailto:?subject=Hi&body=Ciao%0D%0A", true},
        {"mailto:someone@example.com", true},
        {"MAILTO:?subject=x", true},
        {"https://example.com/app", true},
        {"http://example.com/", true},
        {"https:///no-host", false},
        {"file:///etc/passwd", false},
        {"/home/user/picture.jpg", false},
        {"javascript:alert(1)", false},
        {"x-scheme-handler:run", false},
        {"", false},
    };
    // Both lists are emptied for each link, so the counts belong to that link alone. A link
    // without a host is refused even under https, and the scheme's case does not matter.
    for (const auto& c : cases) {
        opener->opened.clear();
        reports.clear();
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(UrlOpener::current().open(url), c.opened) << c.url;
        EXPECT_EQ(opener->opened.size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(reports.size(), c.opened ? 0 : 1) << c.url << ": a refusal is logged";
    }
}

TEST_F(UrlOpenerTest, AnOpenerThatDeclinesIsLogged)
{
    harness::Installed<UrlOpener, harness::RecordingUrlOpener> opener;
    opener->accepted = false;
    EXPECT_FALSE(UrlOpener::current().open(QUrl(QStringLiteral("https://example.com/"))));
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(UrlOpenerTest, TheUrlLogNamedByTheEnvironmentGetsOneEncodedLineAUrl)
{
    const QString log = tempPath(QStringLiteral("urls.txt"));
    qputenv(UrlOpener::kUrlLogEnv, QFile::encodeName(log));
    const auto opener = UrlOpener::forEnvironment();
    // Unset at once, so that the next call, and later tests, get the system's opener.
    qunsetenv(UrlOpener::kUrlLogEnv);
    ASSERT_TRUE(std::dynamic_pointer_cast<UrlLogFile>(opener));
    EXPECT_FALSE(std::dynamic_pointer_cast<UrlLogFile>(UrlOpener::forEnvironment())) << "unset: the system's opener";

    EXPECT_TRUE(opener->open(QUrl::fromEncoded("mailto:?subject=L%27%C3%A9t%C3%A9&body=a%20b%0D%0Ac")));
    EXPECT_TRUE(opener->open(QUrl(QStringLiteral("https://example.com/store"))));
    EXPECT_FALSE(opener->open(QUrl(QStringLiteral("file:///etc/passwd"))));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The two accepted links stay percent-encoded, so %0D%0A in the body does not break the line;
    // the refused file link adds nothing.
    EXPECT_EQ(file.readAll(), QByteArray("mailto:?subject=L%27%C3%A9t%C3%A9&body=a%20b%0D%0Ac\n"
                                         "https://example.com/store\n"));
}

TEST_F(UrlOpenerTest, AUrlLogThatCannotBeWrittenFailsWithAReport)
{
    // The parent folder is missing, so the file cannot be created.
    UrlLogFile opener(tempPath(QStringLiteral("no-such-folder/urls.txt")));
    EXPECT_FALSE(opener.open(QUrl(QStringLiteral("mailto:?subject=x"))));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("urls.txt")));
}
