#pragma once
// Fixed settings of the program.

namespace settings {

// Names the preferences file in the user's settings folder; the reader and the writer share it.
inline constexpr char kPreferencesIdentifier[] = "com.corvane.zkdovodariverededavi";

// How the desktop names the program, and its desktop entry (packaging/matchgame.desktop).
inline constexpr char kApplicationName[] = "Zeppik's Dovoda Riverede Davi";
inline constexpr char kDesktopEntry[] = "matchgame";

// The font that every window's design gives its texts.
inline constexpr char kDesignFont[] = "Geneva";

// The product's web page, shown by the help window and named by the system check.
inline constexpr char kProductWebPage[] = "https://corvane.example.com/rodari.htm";

}  // namespace settings
