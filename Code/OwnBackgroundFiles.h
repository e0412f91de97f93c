#pragma once
// An own photo background's two files in storage "background", named by the
// record's `nome`: the photo as framed (nome + ".jpg", its `file`) and its
// thumbnail (nome + "_icon.jpg", its `fileMiniatura`), both JPEG at the
// stored quality. Records come from files, so only plain file names become
// paths, and nothing outside that folder is ever touched; a name that is a
// folder is left alone.
#include <QString>

namespace platform {
class PixelBuffer;
}

namespace Code {

class InfoBackground;

// Writes the framed photo `capture` and its thumbnail (fitted within
// 160 x 160 pixels, never enlarged, on white), each replacing an older file
// of that name in one step; makes the folder when it is missing. Throws
// platform::Error for a refused name or a file that cannot be written.
void writeOwnBackgroundFiles(const platform::PixelBuffer& capture, const QString& nome);

// Deletes the photo, then the thumbnail, each when it exists. A file that
// cannot be deleted, or a refused name, is logged and stops the deletion.
// True when neither file is left (also when they were already gone); a
// built-in background deletes nothing and answers false.
bool deleteOwnBackgroundFiles(const InfoBackground& record);

}  // namespace Code
