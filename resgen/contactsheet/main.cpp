// contact-sheet <resources folder> <sheet.png>: every picture of the folder on one PNG.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "resgen/pictures/ContactSheet.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact-sheet <resources folder> <sheet.png>\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);  // fonts for the labels
    return resgen::WriteContactSheet(argv[1], argv[2]) ? 0 : 1;
}
