#pragma once
// The app's command line: the device it plays (screen, density, system,
// maker, language) and its folders, read with QCommandLineParser before
// anything else happens. --help and --version answer and end the run; an
// unknown option, a value out of its form or range, or an argument the app
// does not take ends it with a one-line error and the usage (exit code 2).
//
//   const auto line = Code::AppCommandLine::parse(arguments);  // no app object needed
//   if (line.action != Code::AppCommandLine::Action::Run) return Code::AppCommandLine::answer(line);
#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace Code {

class AppCommandLine {
public:
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    static constexpr int kRefusedExitCode = 2;

    // The bounds of the device options.
    static constexpr int kMinScreenSide = 240, kMaxScreenSide = 4096;
    static constexpr int kMinDensity = 80, kMaxDensity = 800;

    Action action = Action::Run;
    QString error;  // for Refuse: one line, without the program's name

    static AppCommandLine parse(const QStringList& arguments);
    // Prints the answer of a run that ends here (the usage or the version on
    // standard output; the error and the usage on standard error) and gives
    // the exit code. Needs an application object (the usage names the program).
    static int answer(const AppCommandLine& line);
    // The usage text, as --help prints it.
    static QString usage();

private:
    static void describeOptions(QCommandLineParser& parser);
};

}  // namespace Code
