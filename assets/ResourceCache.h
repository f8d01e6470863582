#pragma once
// The three shapes of accessor cache. A picture that fails to load is looked for again at the next
// call; a sound or help text is tried once per run.
#include <string>

#include "framework/files/Files.h"

namespace assets {

// The one resources folder of every accessor and of the music files; none when missing.
fw::FolderItem ResourcesFolder();
// Empty when the resources folder is there; else the line that says why not (missing, or something
// else in its place), which is also said on stderr, once.
std::string MissingResourcesFolder();

class PictureCache {
public:
    explicit PictureCache(const char* fileName) : fileName_(fileName) {}
    fw::Picture Get();
    void ReadAhead() const;

private:
    const char* fileName_;
    fw::Picture pic_;
    bool warned_ = false;
};

class SoundCache {
public:
    explicit SoundCache(const char* fileName) : fileName_(fileName) {}
    fw::Sound Get();
    void Release() { permaSound_ = fw::Sound(); }

private:
    const char* fileName_;
    bool loaded_ = false;
    fw::Sound permaSound_;
};

class TextCache {
public:
    explicit TextCache(const char* fileName) : fileName_(fileName) {}
    std::string Get();
    void Release() { permaText_.clear(); }

private:
    const char* fileName_;
    bool loaded_ = false;
    std::string permaText_;
};

}  // namespace assets
