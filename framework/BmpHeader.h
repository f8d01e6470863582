#pragma once
// What the header of a BMP file promises about the length of its pixel data.
#include <string_view>

namespace fw {

// False when the header is whole and announces more pixel data than the file holds (a file cut
// short); true otherwise, leaving any other fault to the decoder.
bool BmpDataComplete(std::string_view bytes);

}  // namespace fw
