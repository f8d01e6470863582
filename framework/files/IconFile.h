#pragma once
// The application's icon pictures: PNG files, read through the same check as every file the program
// reads and decoded from their bytes, so that a FIFO never blocks the start and a path that is not
// UTF-8 is still found.
#include "framework/files/Files.h"

class QPixmap;

namespace fw {

// The icon in the file; a null pixmap when there is none, said once with the reason unless the file
// is simply missing. A file cut short, too large (in bytes, or over 1024 pixels either way) or not
// PNG at all is refused before it is decoded.
QPixmap IconFromFile(const FolderItem& file);

}  // namespace fw
