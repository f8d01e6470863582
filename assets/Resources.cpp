#include "assets/Resources.h"

#include "assets/ResourceCache.h"

// The accessor's cache, made at its first use.
#define MATCHGAME_DEFINE_CACHE(Cache, name, extension) \
    static assets::Cache& name##_Cache() { \
        static assets::Cache cache(#name extension); \
        return cache; \
    }
#define MATCHGAME_DEFINE_PICTURE(name, extension, width, height) \
    MATCHGAME_DEFINE_CACHE(PictureCache, name, extension) \
    fw::Picture name() { return name##_Cache().Get(); } \
    void name##_ReadAhead() { name##_Cache().ReadAhead(); }
#define MATCHGAME_DEFINE_SOUND(name, extension) \
    MATCHGAME_DEFINE_CACHE(SoundCache, name, extension) \
    fw::Sound name() { return name##_Cache().Get(); } \
    void name##_Release() { name##_Cache().Release(); }
#define MATCHGAME_DEFINE_TEXT(name, extension) \
    MATCHGAME_DEFINE_CACHE(TextCache, name, extension) \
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
