#pragma once
// Fixed settings of the program.

namespace settings {

// Names the preferences file in the user's settings folder; the reader and the writer share it.
inline constexpr char kPreferencesIdentifier[] = "com.corvane.zkdovodariverededavi";

// The product's web page, shown by the help window and named by the system check.
inline constexpr char kProductWebPage[] = "https://corvane.example.com/rodari.htm";

}  // namespace settings
