#pragma once
// Opens a URL with the system ("mailto:" links, the app's store page).
//
// Only "mailto:", "https:" and "http:" URLs are opened; anything else (a
// file, a program's own scheme) is refused and logged, so text that reaches
// a URL can never make the system open a local file or start a program.
//
// One opener serves the run: start-up installs `forEnvironment()`, tests
// install a recording fake. With the environment variable VORLANI_URL_LOG
// set to a file, the app writes each URL it would open to that file (one a
// line, fully encoded) instead: the journey tests of a real window read the
// "mailto:" link there, with no mail program.
#include <QString>
#include <QUrl>
#include <memory>

namespace platform::device {

class UrlOpener {
public:
    static inline const char* kUrlLogEnv = "VORLANI_URL_LOG";

    virtual ~UrlOpener() = default;

    // True when the URL was handed on; false, logged, for a refused URL or
    // when the system would not take it.
    bool open(const QUrl& url);
    static bool isAllowed(const QUrl& url);

    // Until one is installed, an opener that opens nothing (and says so),
    // so a test that installs none never starts a mail program.
    static UrlOpener& current();
    static void install(std::shared_ptr<UrlOpener> opener);
    static std::shared_ptr<UrlOpener> installed();
    // The URL log named by VORLANI_URL_LOG, else the system's opener.
    static std::shared_ptr<UrlOpener> forEnvironment();

protected:
    // Called only with allowed URLs.
    virtual bool openAllowed(const QUrl& url) = 0;
};

// QDesktopServices: the user's mail program, the browser.
class SystemUrlOpener : public UrlOpener {
protected:
    bool openAllowed(const QUrl& url) override;
};

// Appends each URL, fully encoded, as a line to a file.
class UrlLogFile : public UrlOpener {
public:
    explicit UrlLogFile(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }

protected:
    bool openAllowed(const QUrl& url) override;

private:
    QString path_;
};

}  // namespace platform::device
