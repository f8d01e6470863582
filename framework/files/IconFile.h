#pragma once
// The application's icon pictures: PNG files, read through the same check as every file the program
// reads and decoded from their bytes, so that a FIFO never blocks the start and a path that is not
// UTF-8 is still found.
#include <vector>

#include "framework/files/Files.h"

class QIcon;

namespace fw {

// The window's icon, of the pictures in these files. A file that gives none is said once with the
// reason, unless it is simply missing: one cut short, too large (in bytes, or over 1024 pixels either
// way) or not PNG at all is refused before it is decoded. So are the largest pictures that would
// make the icons together more than an X server takes in one request.
QIcon WindowIcon(const std::vector<FolderItem>& iconFiles);

}  // namespace fw
