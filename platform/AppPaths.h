#pragma once
// Where files live:
// - the application directory: read-only, holds "vorlani.QNLang.xml" and "assets/";
// - the app storage: the per-user data folder (XDG data home on Linux), where
//   scenes, custom puppets, own backgrounds and the local stores go;
// - the documents folder: the shared picture goes there;
// - the user's Pictures folder: the device photo library of a computer keeps
//   its pictures in a subfolder of it.
// Each can be overridden by a command-line option or an environment variable
// (the option wins), so tests and tools run in a fresh temporary folder.
#include <QString>
#include <QStringList>

namespace platform {

class AppPaths {
public:
    static inline const char* kAppDirEnv = "VORLANI_APP_DIR";
    static inline const char* kStorageDirEnv = "VORLANI_STORAGE_DIR";
    static inline const char* kDocumentsDirEnv = "VORLANI_DOCUMENTS_DIR";
    static inline const char* kPicturesDirEnv = "VORLANI_PICTURES_DIR";
    static inline const char* kAppDirOption = "--app-dir";
    static inline const char* kStorageDirOption = "--storage-dir";
    static inline const char* kDocumentsDirOption = "--documents-dir";
    static inline const char* kPicturesDirOption = "--pictures-dir";

    // Reads the options (`--app-dir=PATH` or `--app-dir PATH`) and the
    // environment; what neither gives takes the default.
    static void configure(const QStringList& arguments);

    static QString appDir();
    static QString storageDir();
    static QString documentsDir();
    static QString picturesDir();
    static void setAppDir(const QString& dir);
    static void setStorageDir(const QString& dir);
    static void setDocumentsDir(const QString& dir);
    static void setPicturesDir(const QString& dir);

    // A path below a root; `relative` uses "/" separators.
    static QString inAppDir(const QString& relative);
    static QString inStorage(const QString& relative);
    static QString inDocuments(const QString& relative);
    static QString inPictures(const QString& relative);

    // True for a plain file name: not empty, no separator, no "." or "..",
    // no drive or root. Names read from files become paths only in this form.
    static bool isPlainFileName(const QString& name);
};

}  // namespace platform
