#pragma once
// The application object: sets up the runtime, the paths and the host
// window, then creates `Core` once the application is complete.
#include <QStringList>

class Vorlani {
public:
    // Runs the app until its window closes; returns the exit code.
    static int run(int argc, char** argv);
};
