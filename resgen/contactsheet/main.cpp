// contact-sheet <resources folder> <sheet.png>: every picture of the folder on one PNG.
#include <cstdio>

#include "resgen/PaintingApplication.h"
#include "resgen/pictures/ContactSheet.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact-sheet <resources folder> <sheet.png>\n");
        return 2;
    }
    const resgen::PaintingApplication app(argc, argv);  // fonts for the labels
    return resgen::WriteContactSheet(argv[1], argv[2]) ? 0 : 1;
}
