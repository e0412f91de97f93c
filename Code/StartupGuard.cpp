/*
 * Sets up the paths, checks for the assets folder and then tries to lock the storage folder. A
 * failed check stores its exit code, and zero means the app may go on. The lock object is a
 * member, so it lives as long as the guard.
 */
#include "Code/StartupGuard.h"

#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/files/FolderLock.h"

#include <QFileInfo>

namespace Code {

namespace {

const QString kGroup = QStringLiteral("Core");

void refuse(const QString& why) { QN::QNLog::Log(why, QN::QNLog::ERRORE, kGroup); }

}  // namespace

StartupGuard::StartupGuard(const QStringList& arguments)
{
    using platform::AppPaths;
    // Comes first because both folders below are looked up through these paths.
    AppPaths::configure(arguments);

    // Without its assets the app would open an empty white window.
    const QString assets = AppPaths::inAppDir(QStringLiteral("assets"));
    if (!QFileInfo(assets).isDir()) {
        refuse(QStringLiteral("Vorlani cannot start: its application folder %1 holds no assets (looked for %2); "
                              "install the app again or name the folder with %3 or %4")
                   .arg(AppPaths::appDir(), assets, QLatin1String(AppPaths::kAppDirOption),
                        QLatin1String(AppPaths::kAppDirEnv)));
        exitCode_ = kNoApplicationFolder;
        // Leaves before the lock is tried, so `storage_` stays null and the storage folder is not
        // locked.
        return;
    }

    const QString storage = AppPaths::storageDir();
    storage_ = std::make_unique<platform::FolderLock>(storage, QString::fromLatin1(kLockFileName));
    switch (storage_->state()) {
    case platform::FolderLock::State::Held: break;
    case platform::FolderLock::State::HeldByOther: {
        // The holder is named only when its process number is known; otherwise the message simply
        // leaves it out.
        const QString holder =
            storage_->holderPid() > 0
                ? QStringLiteral(" (process %1 on %2)").arg(storage_->holderPid()).arg(storage_->holderHost())
                : QString();
        refuse(QStringLiteral("Vorlani is already running on the storage folder %1%2; this copy ends without "
                              "touching it")
                   .arg(storage, holder));
        exitCode_ = kStorageInUse;
        break;
    }
    case platform::FolderLock::State::Unavailable:
        // A storage that takes no lock takes no save either: the saves say
        // so when they fail. Nothing is gained by not starting.
        QN::QNLog::Log(QStringLiteral("The storage folder %1 cannot be held for this copy alone: %2")
                           .arg(storage, storage_->error()),
                       QN::QNLog::ALARM, kGroup);
        // The exit code stays 0, so `ok()` is true although no lock is held.
        break;
    }
}

// Defined here because the header only declares `FolderLock`, and `unique_ptr` needs the full type
// to delete it.
StartupGuard::~StartupGuard() = default;

}  // namespace Code
