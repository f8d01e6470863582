#pragma once
// Waiting on something that plays in real time, with a generous limit.
#include <QElapsedTimer>
#include <functional>

#include "support/ui.h"

namespace fixtures {

// Milliseconds from the clock's start until isPlaying turned false (the event loop runs
// meanwhile); -1 when it still plays after timeoutMs.
inline qint64 MsUntilSilent(const QElapsedTimer& clock, const std::function<bool()>& isPlaying,
                            int timeoutMs = ui::kPatienceMs) {
    if (!ui::WaitUntil([&] { return !isPlaying(); }, timeoutMs)) {
        return -1;
    }
    return clock.elapsed();
}

}  // namespace fixtures
