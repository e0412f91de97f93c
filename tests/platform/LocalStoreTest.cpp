// A store file that is not a store reads as an empty store, and the report
// says what is wrong with it.
#include "TestEnv.h"
#include "platform/Diagnostics.h"
#include "platform/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class LocalStoreTest : public FreshEnvTest {
protected:
    void TearDown() override
    {
        // The sink set by the test refers to a list local to that test, so it must not stay in
        // place for whatever runs next.
        platform::setDiagnosticSink({});
        FreshEnvTest::TearDown();
    }
    static void writeStore(const QString& name, const QByteArray& bytes)
    {
        const QString path = platform::LocalStore::filePath(name);
        // Opening a QFile for writing does not create missing folders, so the folder has to be
        // there first.
        QDir().mkpath(QFileInfo(path).path());
        // The file is closed when f goes out of scope, so the bytes are written out before the
        // caller opens the store. WriteOnly also truncates, which lets the cases share one store
        // name.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

}  // namespace

TEST_F(LocalStoreTest, AFileThatIsNoStoreReadsEmptyAndTheReportSaysWhy)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* said;
    } const cases[] = {
        {"a JSON array", "[true, false]", "holds a JSON array, not an object"},
        {"an empty array", "[]", "holds a JSON array, not an object"},
        {"cut short", "{\"DisattivaProponiRecensione\": tr", "at byte"},
        {"not JSON", "DisattivaProponiRecensione=true", "at byte"},
        {"empty", "", "at byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList reports;
        platform::setDiagnosticSink([&](const QString& m) { reports << m; });
        writeStore(QStringLiteral("vlSetup"), c.bytes);
        const platform::LocalStore store(QStringLiteral("vlSetup"));
        EXPECT_TRUE(store.keys().isEmpty());
        // Stops the test here on any other count, because the checks below index reports[0].
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains(QLatin1String(c.said))) << reports[0].toStdString();
        // The arrays are valid JSON, so a report that merely quoted the parser's error text would
        // say this.
        EXPECT_FALSE(reports[0].contains(QLatin1String("no error occurred"))) << reports[0].toStdString();
    }
}
