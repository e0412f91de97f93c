#pragma once
// Deleting an own photo background's two files: the photo (`file`, its
// nome + ".jpg") and its thumbnail (`fileMiniatura`) in storage
// "background". Records come from files, so only plain file names become
// paths, and nothing outside that folder is ever touched; a name that is a
// folder is left alone.
namespace Code {

class InfoBackground;

// Deletes the photo, then the thumbnail, each when it exists. A file that
// cannot be deleted, or a refused name, is logged and stops the deletion.
// True when neither file is left (also when they were already gone); a
// built-in background deletes nothing and answers false.
bool deleteOwnBackgroundFiles(const InfoBackground& record);

}  // namespace Code
