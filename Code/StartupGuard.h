#pragma once
// What must hold before the app shows a window or touches its storage: its
// application folder (the assets, the message catalogue) is where it looks,
// and no other running copy of the app uses the same storage folder (two
// copies would race over the sample scenes and overwrite each other's saves
// unseen). Each failure is one error line in the log, naming the folder, and
// a non-zero exit code for the app. A copy that was killed leaves its lock
// behind; the next start takes it over.
//
//   const Code::StartupGuard guard(arguments);   // holds the storage for the run
//   if (!guard.ok()) return guard.exitCode();
#include <QStringList>
#include <memory>

namespace platform {
class FolderLock;
}

namespace Code {

class StartupGuard {
public:
    // Exit codes; 2 is the command line's refusal.
    static constexpr int kNoApplicationFolder = 4;
    static constexpr int kStorageInUse = 3;
    // The lock file inside the storage folder.
    static inline const char* kLockFileName = "vorlani.lock";

    // Takes the paths from the command line and the environment, as
    // Components::AppStartup::prepareProcess does, then checks in that order.
    explicit StartupGuard(const QStringList& arguments);
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

    bool ok() const { return exitCode_ == 0; }
    int exitCode() const { return exitCode_; }

private:
    std::unique_ptr<platform::FolderLock> storage_;
    int exitCode_ = 0;
};

}  // namespace Code
