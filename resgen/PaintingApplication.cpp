#include "resgen/PaintingApplication.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace resgen {

namespace {

std::filesystem::path MakePrivateFolder() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return {};
    std::string pattern = (temporary / "resgen-runtime-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};  // made with mode 0700
    return pattern;
}

}  // namespace

OffscreenEnvironment::OffscreenEnvironment() : runtimeFolder_(MakePrivateFolder()) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!runtimeFolder_.empty()) setenv("XDG_RUNTIME_DIR", runtimeFolder_.c_str(), 1);
}

OffscreenEnvironment::~OffscreenEnvironment() {
    if (runtimeFolder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(runtimeFolder_, ignored);
}

}  // namespace resgen
