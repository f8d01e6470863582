#include "assets/Resources.h"

#include "assets/ResourceCache.h"

#define MATCHGAME_DEFINE_PICTURE(name, extension, width, height) \
    static assets::PictureCache& name##_Cache() { \
        static assets::PictureCache cache(#name extension); \
        return cache; \
    } \
    fw::Picture name() { return name##_Cache().Get(); } \
    void name##_ReadAhead() { name##_Cache().ReadAhead(); }
#define MATCHGAME_DEFINE_SOUND(name, extension) \
    static assets::SoundCache& name##_Cache() { \
        static assets::SoundCache cache(#name extension); \
        return cache; \
    } \
    fw::Sound name() { return name##_Cache().Get(); } \
    void name##_Release() { name##_Cache().Release(); }
#define MATCHGAME_DEFINE_TEXT(name, extension) \
    static assets::TextCache& name##_Cache() { \
        static assets::TextCache cache(#name extension); \
        return cache; \
    } \
    std::string name() { return name##_Cache().Get(); } \
    void name##_Release() { name##_Cache().Release(); }

MATCHGAME_PICTURES(MATCHGAME_DEFINE_PICTURE)
MATCHGAME_SOUNDS(MATCHGAME_DEFINE_SOUND)
MATCHGAME_HELP_TEXTS(MATCHGAME_DEFINE_TEXT)

namespace assets {

void ReleaseSoundsAndTexts() {
#define MATCHGAME_RELEASE(name, extension) name##_Release();
    MATCHGAME_SOUNDS(MATCHGAME_RELEASE)
    MATCHGAME_HELP_TEXTS(MATCHGAME_RELEASE)
#undef MATCHGAME_RELEASE
}

}  // namespace assets
