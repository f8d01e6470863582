#pragma once
// Colours shared between pictures that sit on one another, so edges blend without alpha.
#include <QColor>

namespace resgen::pictures::palette {

inline QColor Felt() { return QColor(0x23, 0x5E, 0x57); }  // the calm card table of the board
inline QColor FeltEdge() { return QColor(0x3C, 0x86, 0x78); }
inline QColor NightPanel() { return QColor(0x1A, 0x23, 0x4A); }  // behind yellow labels
inline QColor NightPanelEdge() { return QColor(0x3D, 0x4C, 0x8F); }
inline QColor Ink() { return QColor(0x3A, 0x2A, 0x22); }  // outlines of hand-drawn art
inline QColor Grass() { return QColor(0x6B, 0xBF, 0x4E); }
inline QColor GrassDark() { return QColor(0x4E, 0x9A, 0x3A); }
inline QColor Gold() { return QColor(0xFF, 0xD5, 0x4F); }
inline QColor White() { return QColor(0xFF, 0xFF, 0xFF); }

// A cycle of bright, clearly different colours for numerals and letters.
inline QColor Bright(int index) {
    static const QColor colours[] = {
        QColor(0xE5, 0x39, 0x35), QColor(0xFB, 0x8C, 0x00), QColor(0x2E, 0x9E, 0x3E), QColor(0x1E, 0x7B, 0xE0),
        QColor(0x8E, 0x3C, 0xC8), QColor(0xD8, 0x1B, 0x60), QColor(0x00, 0x89, 0x7B), QColor(0x5E, 0x35, 0xB1),
    };
    return colours[index % 8];
}

}  // namespace resgen::pictures::palette
