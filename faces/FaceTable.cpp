#include "faces/FaceTable.h"

#include "framework/run/System.h"

namespace faces {

std::optional<int> FaceIndexOf(std::span<const Face> faces, std::string_view faceValue) {
    const int count = static_cast<int>(faces.size());
    for (int index = 0; index < count; ++index)
        if (fw::Str(index) == faceValue) return index;
    return std::nullopt;
}

}  // namespace faces
