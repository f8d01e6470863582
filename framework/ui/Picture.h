#pragma once
// A picture loaded once and shared: every handle to one loaded picture is the same object.
#include <memory>
#include <string>

namespace fw {

class Picture {
public:
    Picture() = default;
    // The picture in that file, read as BMP whatever it holds; pictures are BMP files named .bmp
    // (in any case). No picture when the file is missing, and with one warning on stderr when it is
    // not a regular file, not a BMP, or shorter than its header says. A file that failed is not read
    // again while it stays as it was.
    static Picture FromFile(const std::string& path);
    // Reads and decodes the picture in that file on a thread of its own, once the first window has
    // been shown, so that the FromFile that follows finds it ready instead of holding up the event
    // loop; FromFile reads the file itself when it has changed since, and says what was wrong.
    static void ReadAhead(const std::string& path);

    bool IsNull() const { return !data_; }
    int Width() const;
    int Height() const;
    bool operator==(const Picture& other) const { return data_ == other.data_; }

    struct Data;
    const Data* data() const { return data_.get(); }

private:
    explicit Picture(std::shared_ptr<Data> data) : data_(std::move(data)) {}
    std::shared_ptr<Data> data_;
};

}  // namespace fw
