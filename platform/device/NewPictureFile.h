#pragma once
// Puts bytes into a folder as a new file that never replaces an earlier one:
// the bytes are written whole to a hidden temporary file in that folder,
// synced, and then linked in under the first free name "<stem>-N<suffix>"
// (N = 1, 2, ...), an atomic step that fails when the name is taken. So a
// reader sees either no file or the complete one, and a crash leaves at
// most a hidden temporary file. Safe on any thread; reports nothing itself.
#include <QByteArray>
#include <QString>

namespace platform::device {

struct NewPictureFile {
    QString path;   // the new file; empty on failure
    QString error;  // why not, for the user and the log
    bool ok() const { return !path.isEmpty(); }
};

class NewPictureFiles {
public:
    // More pictures under one stem than anyone takes in one second.
    static constexpr int kMaxNumber = 9999;

    // Makes the folder when it is missing.
    static NewPictureFile write(const QString& folder, const QString& stem, const QString& suffix,
                                const QByteArray& bytes);
};

}  // namespace platform::device
