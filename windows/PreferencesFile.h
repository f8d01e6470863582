#pragma once
// The preferences file: the two sound switches, kept for the next start. App::mReadPreferences
// reads it back.

// Replaces the file with the two lines of these switches. A file that cannot be written stays as
// it was, with one warning on stderr; the switches in force are not touched.
void WritePreferencesFile(bool backgroundMusicOn, bool soundOn);
