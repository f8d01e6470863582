#pragma once
// The faces of the four card sets: for each face index its picture and the word spoken for it.
#include <optional>
#include <span>
#include <string_view>

#include "framework/Picture.h"

namespace faces {

struct Face {
    fw::Picture (*picture)();  // the accessor, so a picture loads the first time its face shows
    const char* word;
};

// A card set's faces in face-index order; none for a name that is no card set.
std::span<const Face> FacesOf(std::string_view cardSet);

// The face index a face value names in a card set. Only the exact decimal text counts: "07" and
// the board's markers name no face.
std::optional<int> FaceIndexOf(std::string_view cardSet, std::string_view faceValue);

}  // namespace faces
