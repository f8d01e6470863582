#pragma once
// The game's shared state: plain globals that every window reads and writes on the one event
// thread.
#include <cstdint>
#include <string>

namespace mGlobals {

inline std::string sMode;   // card set: "numbers", "alphabet", "animals" or "things"
inline std::string sSkill;  // difficulty: "easy" or "hard"
inline std::int32_t iScore = 0;

inline bool bSoundOn = false;            // sound effects
inline bool bBackgroundSoundOn = false;  // background music
inline bool bRestartMusic = false;       // the next music tick (re)starts its tune
inline bool bMovOpeningIsPlaying = false;
inline bool bMovSlowIsPlaying = false;
inline bool bMovFastIsPlaying = false;

inline std::string sTheFont;
inline std::int32_t iTheFontSize = 0;

inline bool bSplashIsOpen = false;
inline bool bMainIsOpen = false;
inline bool bAboutIsOpen = false;
inline bool bHelpIsOpen = false;
inline bool bPreferencesIsOpen = false;

}  // namespace mGlobals
