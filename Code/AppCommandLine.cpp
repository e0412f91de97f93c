/*
 * Describes the app's options in one table and uses it both to read the command line and to print
 * the usage. Reading goes in stages: errors the parser finds itself, then help, then version, then
 * stray arguments, then the option values; the first stage that applies settles the action. The
 * result carries an action and an error text; option values are checked here but not stored in it.
 * Printing and the exit code are left to a separate step, so reading has no output.
 */
#include "Code/AppCommandLine.h"

#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace Code {

namespace {

const QString kHelp = QStringLiteral("help");
const QString kScreen = QStringLiteral("screen");
const QString kDensity = QStringLiteral("density");
const QString kOs = QStringLiteral("os");
const QString kManufacturer = QStringLiteral("manufacturer");
const QString kLang = QStringLiteral("lang");

// An AppPaths option ("--storage-dir") as the parser names it.
QString pathOption(const char* option) { return QString::fromLatin1(option).mid(2); }

// The folder options checked for blank values in firstBadValue. describeOptions lists the same
// four with their help texts, so a new folder option has to be added in both places.
QStringList pathOptions()
{
    using platform::AppPaths;
    return {pathOption(AppPaths::kAppDirOption), pathOption(AppPaths::kStorageDirOption),
            pathOption(AppPaths::kDocumentsDirOption), pathOption(AppPaths::kPicturesDirOption)};
}

QString badValue(const QString& option, const QString& value, const QString& expected)
{
    // One arg call with three strings fills the places in a single pass. With chained calls, a
    // "%2" typed by the user inside the value would itself be taken for a place to fill.
    return QStringLiteral("Bad value for --%1: '%2' (%3).").arg(option, value, expected);
}

// The first value of the parsed line that is out of its form or range.
QString firstBadValue(const QCommandLineParser& parser)
{
    using Code::AppCommandLine;
    // The order is fixed: screen, density, then the free texts. With both a bad screen and a bad
    // density, the screen alone is reported.
    if (parser.isSet(kScreen)) {
        const QString v = parser.value(kScreen);
        const auto size = platform::DeviceProfile::parseScreen(v);
        const auto inRange = [](int side) {
            return side >= AppCommandLine::kMinScreenSide && side <= AppCommandLine::kMaxScreenSide;
        };
        // The test for a missing result must come first, because the later tests read through
        // size. Both bounds count as valid: 240 by 4096 passes, while 200 by 1024 is refused for
        // its width.
        if (!size || !inRange(size->width()) || !inRange(size->height()))
            return badValue(kScreen, v,
                            QStringLiteral("WxH in pixels, each side %1 to %2")
                                .arg(AppCommandLine::kMinScreenSide)
                                .arg(AppCommandLine::kMaxScreenSide));
    }
    if (parser.isSet(kDensity)) {
        const QString v = parser.value(kDensity);
        const auto d = platform::DeviceProfile::parseDensity(v);
        // The bounds themselves are accepted: 80 and 800 pass, 79 and 801 are refused.
        if (!d || *d < AppCommandLine::kMinDensity || *d > AppCommandLine::kMaxDensity)
            return badValue(kDensity, v,
                            QStringLiteral("a whole number of dots per inch, %1 to %2")
                                .arg(AppCommandLine::kMinDensity)
                                .arg(AppCommandLine::kMaxDensity));
    }
    // These options take free text, so being blank is the one thing refused; trimming makes a
    // value of spaces count as blank. isSet must be asked first, since an option that was not
    // given also reads as an empty value and would be refused.
    for (const QString& name : QStringList{kOs, kManufacturer, kLang} + pathOptions())
        if (parser.isSet(name) && parser.value(name).trimmed().isEmpty())
            return badValue(name, parser.value(name), QStringLiteral("it must not be empty"));
    // The empty string means that nothing is wrong; parse depends on this to leave the action at
    // Run.
    return {};
}

}  // namespace

void AppCommandLine::describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Vorlani, the comic-scene editor for tablets, in its desktop development mode.\n"
                       "The window shows the tablet's screen scaled to fit; the screen keeps its own\n"
                       "pixels, so resizing the window changes only the scale."));
    // Help of our own: Qt's adds --help-all for Qt's options, which the app
    // does not take on its command line (Qt reads its environment instead).
    parser.addOption({{QStringLiteral("h"), kHelp}, QStringLiteral("Displays this help.")});
    // Qt names this option "version" (short form "v"), which is the name parse looks up.
    parser.addVersionOption();
    // The last string of an entry names its value, and having one is what makes the parser expect
    // a value after the option. The limits in the texts come from the constants that firstBadValue
    // tests, so help and check change together.
    parser.addOptions({
        {kScreen,
         QStringLiteral("The tablet's screen in pixels, in portrait (default 768x1024; each side %1 to %2).")
             .arg(kMinScreenSide)
             .arg(kMaxScreenSide),
         QStringLiteral("WxH")},
        {kDensity,
         QStringLiteral("The tablet's density class in dots per inch (default 160; %1 to %2). "
                        "The layout is made for 240.")
             .arg(kMinDensity)
             .arg(kMaxDensity),
         QStringLiteral("N")},
        {kLang,
         QStringLiteral("The device's language code (default: this computer's). "
                        "A computer's run is always in English."),
         QStringLiteral("code")},
        {kOs, QStringLiteral("The operating-system name the app sees (default: this computer's)."),
         QStringLiteral("name")},
        {kManufacturer, QStringLiteral("The device maker's name the app sees (default: this computer's)."),
         QStringLiteral("name")},
        {pathOption(platform::AppPaths::kAppDirOption),
         QStringLiteral("The folder of the app's own files (default: share/vorlani beside the program; "
                        "also $%1).")
             .arg(QString::fromLatin1(platform::AppPaths::kAppDirEnv)),
         QStringLiteral("path")},
        {pathOption(platform::AppPaths::kStorageDirOption),
         QStringLiteral("Where scenes, custom puppets and own backgrounds are kept "
                        "(default: ~/.local/share/vorlani; also $%1).")
             .arg(QString::fromLatin1(platform::AppPaths::kStorageDirEnv)),
         QStringLiteral("path")},
        {pathOption(platform::AppPaths::kDocumentsDirOption),
         QStringLiteral("Where the picture for sharing is written (default: your Documents folder; also $%1).")
             .arg(QString::fromLatin1(platform::AppPaths::kDocumentsDirEnv)),
         QStringLiteral("path")},
        {pathOption(platform::AppPaths::kPicturesDirOption),
         QStringLiteral("The Pictures folder whose Vorlani folder is the photo library "
                        "(default: your Pictures folder; also $%1).")
             .arg(QString::fromLatin1(platform::AppPaths::kPicturesDirEnv)),
         QStringLiteral("path")},
    });
}

AppCommandLine AppCommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    AppCommandLine line;
    // parse hands its errors back, whereas QCommandLineParser::process would print them and exit
    // by itself. The first entry of the list is taken as the program's name and skipped.
    if (!parser.parse(arguments)) {
        line.action = Action::Refuse;
        line.error = parser.errorText();
        return line;
    }
    // Asked for help or the version, the app answers whatever else is there.
    if (parser.isSet(kHelp)) {
        line.action = Action::ShowHelp;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.action = Action::ShowVersion;
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.action = Action::Refuse;
        line.error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        return line;
    }
    // The action stays at its default, Run, unless a message came back.
    line.error = firstBadValue(parser);
    if (!line.error.isEmpty()) line.action = Action::Refuse;
    return line;
}

QString AppCommandLine::usage()
{
    // This parser never reads a command line; the help text needs just the described options.
    QCommandLineParser parser;
    describeOptions(parser);
    return parser.helpText();
}

int AppCommandLine::answer(const AppCommandLine& line)
{
    const auto print = [](std::FILE* to, const QString& text) {
        // The converted bytes are a temporary that lives to the end of this statement, long enough
        // for fputs. fputs adds no line end, so each text has to bring its own.
        std::fputs(text.toLocal8Bit().constData(), to);
        std::fflush(to);
    };
    switch (line.action) {
    case Action::ShowHelp: print(stdout, usage()); return 0;
    case Action::ShowVersion:
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                          QLatin1Char('\n'));
        return 0;
    case Action::Refuse:
        // Gives the program's name, a colon and the error on one line, then a blank line and the
        // usage.
        print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + line.error + QStringLiteral("\n\n") +
                          usage());
        return kRefusedExitCode;
    // Run has nothing to print and gives 0; callers test for it first and go on with the app.
    case Action::Run: break;
    }
    return 0;
}

}  // namespace Code
