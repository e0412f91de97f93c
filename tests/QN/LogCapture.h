/*
 * Collects log entries and output lines in the one live capture, which a static pointer names. The
 * constructor sets the pointer and the destructor clears it; the callback and the sink look it up
 * on every line, so they never hold a capture of their own.
 */
#pragma once
// Records what QNLog writes while it lives: the debug-output lines and the
// entries its callbacks receive.
#include "QN/Util/QNLog.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class LogCapture {
public:
    struct Entry {
        QString message;
        QString level;
        QString group;
    };

    LogCapture()
    {
        current() = this;
        // Static, so every capture hands the log the same callback; between captures it finds a
        // null pointer and drops the entry.
        static const auto recorder =
            std::make_shared<const QN::QNLog::Callback>([](const QString& m, const QString& l, const QString& g) {
                if (current()) current()->entries.push_back({m, l, g});
            });
        QN::QNLog::AddCallback(recorder);  // once: the log keeps one entry per callback
        QN::QNLog::setOutputSink([](const QString& line) {
            if (current()) current()->lines << line;
        });
    }
    ~LogCapture()
    {
        current() = nullptr;
        QN::QNLog::setOutputSink({});
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(const QString& level) const
    {
        int n = 0;
        for (const auto& e : entries) n += e.level == level ? 1 : 0;
        return n;
    }

    std::vector<Entry> entries;
    QStringList lines;

private:
    static LogCapture*& current()
    {
        static LogCapture* c = nullptr;
        return c;
    }
};
