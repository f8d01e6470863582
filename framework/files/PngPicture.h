#pragma once
// A PNG picture decoded by the PNG library itself, which then prints nothing: what it says of the
// file comes back to the caller, for the file's one line.
#include <QImage>
#include <string>
#include <string_view>

namespace fw {

struct DecodedPng {
    QImage picture;           // null when the bytes hold no picture the decoder can read
    std::string decoderSays;  // why not; or, beside a picture, a part of the file it had to skip
};

DecodedPng DecodePng(std::string_view bytes);

}  // namespace fw
