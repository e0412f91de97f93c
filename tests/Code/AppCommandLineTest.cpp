// The app's command line, as a user meets it: the real binary started with
// each line, without a display, so that anything that tried to open a
// window would fail; its exit code and the first line it prints.
#include "Code/AppCommandLine.h"
#include "Code/Core.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// What one run of the app left behind. An exit code of -1 stands for a run that did not start,
// crashed or ran out of time, and so matches none of the expected codes.
struct Answer {
    int exitCode = -1;
    QStringList out, err;
};

// Starts the app binary with the arguments, waits for it to end and collects its output split into
// lines. The arguments leave out the program name, which QProcess supplies itself.
Answer runApp(const QStringList& arguments)
{
    QProcess app;
    // Starts from the test's own environment, so paths and other settings the binary may need stay
    // in place; just the entries below are changed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));  // no display: a window would abort
    // The sanitizer build's leak checker keeps its table of suppressions off
    // standard error, which must hold only what the app writes.
    const QString lsan = env.value(QStringLiteral("LSAN_OPTIONS"));
    // Options already set are kept and the new one is appended after a colon: "verbosity=1"
    // becomes "verbosity=1:print_suppressions=0". An unset variable gets the option alone.
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               (lsan.isEmpty() ? QString() : lsan + QLatin1Char(':')) + QStringLiteral("print_suppressions=0"));
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(VORLANI_APP_BINARY), arguments);
    Answer a;
    // False after ten seconds, and also when the binary could not be started. The second wait lets
    // the killed process end before QProcess is destroyed.
    if (!app.waitForFinished(10000)) {
        app.kill();
        app.waitForFinished(2000);
        return a;
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash keeps -1.
    if (app.exitStatus() == QProcess::NormalExit) a.exitCode = app.exitCode();
    // Splitting empty output gives a list with one empty string, so a silent stream compares equal
    // to "" in the tests.
    a.out = QString::fromLocal8Bit(app.readAllStandardOutput()).split(QLatin1Char('\n'));
    a.err = QString::fromLocal8Bit(app.readAllStandardError()).split(QLatin1Char('\n'));
    return a;
}

}  // namespace

// Runs the real binary once per row and compares the exit code and the first line of each stream:
// answers exit with 0 on standard output, refusals with 2 on standard error.
TEST(AppCommandLineTest, HelpVersionAndEveryRefusalAnswerBeforeAnyWindow)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        QString outFirst, errFirst;  // the first line of standard output, of standard error
    };
    const QString version = QStringLiteral("vorlani ") + Code::Core::getAppVersion();
    // The pairing of options matters in some rows: a valid --screen does not hinder --version,
    // while an unknown option wins over --help. An empty value ("--lang=") and a missing one (a
    // bare "--screen") have different messages.
    const Case cases[] = {
        {{"--help"}, 0, "Usage: " VORLANI_APP_BINARY " [options]", ""},
        {{"-h"}, 0, "Usage: " VORLANI_APP_BINARY " [options]", ""},
        {{"--version"}, 0, version, ""},
        {{"--screen", "1536x2048", "--version"}, 0, version, ""},
        {{"--bogus"}, 2, "", "vorlani: Unknown option 'bogus'."},
        {{"--help", "--bogus"}, 2, "", "vorlani: Unknown option 'bogus'."},
        {{"--help-all"}, 2, "", "vorlani: Unknown option 'help-all'."},
        {{"--screen", "0x0"}, 2, "", "vorlani: Bad value for --screen: '0x0' (WxH in pixels, each side 240 to 4096)."},
        {{"--screen", "abc"}, 2, "", "vorlani: Bad value for --screen: 'abc' (WxH in pixels, each side 240 to 4096)."},
        {{"--screen=5000x5000"},
         2,
         "",
         "vorlani: Bad value for --screen: '5000x5000' (WxH in pixels, each side 240 to 4096)."},
        {{"--density", "-5"},
         2,
         "",
         "vorlani: Bad value for --density: '-5' (a whole number of dots per inch, 80 to 800)."},
        {{"--density", "1.5"},
         2,
         "",
         "vorlani: Bad value for --density: '1.5' (a whole number of dots per inch, 80 to 800)."},
        {{"--lang="}, 2, "", "vorlani: Bad value for --lang: '' (it must not be empty)."},
        {{"--storage-dir", ""}, 2, "", "vorlani: Bad value for --storage-dir: '' (it must not be empty)."},
        {{"--screen"}, 2, "", "vorlani: Missing value after '--screen'."},
        {{"scene.xml"}, 2, "", "vorlani: Unexpected argument 'scene.xml'."},
    };
    for (const Case& c : cases) {
        const QString line = c.arguments.join(QLatin1Char(' '));
        const Answer a = runApp(c.arguments);
        EXPECT_EQ(a.exitCode, c.exitCode) << line.toStdString();
        // value(0) yields an empty string when the list is empty, as after a timeout, so the test
        // reports a mismatch instead of reading out of range.
        EXPECT_EQ(a.out.value(0), c.outFirst) << line.toStdString();
        EXPECT_EQ(a.err.value(0), c.errFirst) << line.toStdString();
        // A refusal shows the usage after its one line.
        if (c.exitCode == 2) {
            // Index 0 is the refusal itself and index 1 is not checked; the usage must begin at
            // index 2.
            EXPECT_TRUE(a.err.value(2).startsWith(QStringLiteral("Usage: "))) << line.toStdString();
        }
    }
}

// Calls the parser directly instead of starting the binary, since accepted lines lead to a normal
// run that would need a window.
TEST(AppCommandLineTest, TheDevicesAndFoldersOfTheReadmeAreTaken)
{
    // Here the first entry is the program name. The third line uses the limits that the refusal
    // messages give: 240 and 4096 for the screen sides, 80 for the density. Both spellings,
    // "--name value" and "--name=value", appear.
    const QStringList lines[] = {
        {"Vorlani"},
        {"Vorlani", "--screen", "1536x2048", "--density", "320"},
        {"Vorlani", "--screen=240x4096", "--density=80", "--lang", "it", "--os", "iPhone OS 16.1 iPad8,1"},
        {"Vorlani", "--storage-dir", "/tmp/a", "--documents-dir=/tmp/b", "--pictures-dir", "/tmp/c", "--app-dir",
         "/tmp/d", "--manufacturer", "Android Linux"},
    };
    for (const QStringList& line : lines) {
        const auto parsed = Code::AppCommandLine::parse(line);
        EXPECT_EQ(parsed.action, Code::AppCommandLine::Action::Run) << line.join(' ').toStdString();
        EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    }
}
