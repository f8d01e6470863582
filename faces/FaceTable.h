#pragma once
// The faces of the four card sets: for each face index its picture and the word spoken for it.
#include <optional>
#include <span>
#include <string_view>

#include "assets/Resources.h"
#include "faces/FaceList.h"
#include "framework/ui/Picture.h"

namespace faces {

struct Face {
    fw::Picture (*picture)();  // the accessor, so a picture loads the first time its face shows
    const char* word;
};

// In face-index order.
#define MATCHGAME_FACE_ROW(picture, word, ...) Face{picture, word},
inline constexpr Face kNumberFaces[] = {MATCHGAME_NUMBER_FACES(MATCHGAME_FACE_ROW)};
inline constexpr Face kAlphabetFaces[] = {MATCHGAME_ALPHABET_FACES(MATCHGAME_FACE_ROW)};
inline constexpr Face kAnimalFaces[] = {MATCHGAME_ANIMAL_FACES(MATCHGAME_FACE_ROW)};
inline constexpr Face kThingFaces[] = {MATCHGAME_THING_FACES(MATCHGAME_FACE_ROW)};
#undef MATCHGAME_FACE_ROW

// The index of the face that a face value names among faces. Only the exact decimal text counts:
// "07" and the board's markers name no face.
std::optional<int> FaceIndexOf(std::span<const Face> faces, std::string_view faceValue);

}  // namespace faces
