#pragma once
// Link limits for tests: short, so that a test waits little for a device that does not answer.

#include "link/device_link.h"

namespace tavimo::test {

inline LinkLimits shortLinkLimits() {
    LinkLimits limits;
    limits.ackTimeoutMs = 300;
    limits.passMs = 20;
    limits.maxPasses = 3;
    limits.replyLimitMs = 300;
    limits.quietAfterCancelMs = 150;
    return limits;
}

}  // namespace tavimo::test
