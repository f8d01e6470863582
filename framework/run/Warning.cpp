#include "framework/run/Warning.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace fw {
namespace {

struct Said {
    std::mutex lock;
    std::set<std::string> subjects;
};

// Never destroyed: threads that outlast the run's static objects (the sound module's load) warn too.
Said& said() {
    static Said* instance = new Said;
    return *instance;
}

}  // namespace

void Warn(const std::string& subject, const std::string& reason) {
    Said& record = said();
    const std::lock_guard<std::mutex> guard(record.lock);
    if (!record.subjects.insert(subject).second) return;
    std::fprintf(stderr, "%s\n", WarningLine(subject, reason).c_str());
}

std::string WarningLine(const std::string& subject, const std::string& reason) {
    return "matchgame: " + subject + ": " + reason;
}

void ForgetWarnings() {
    Said& record = said();
    const std::lock_guard<std::mutex> guard(record.lock);
    record.subjects.clear();
}

}  // namespace fw
