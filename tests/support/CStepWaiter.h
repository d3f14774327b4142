// A manager's callback for tests: counts the steps reported done and failed.
#pragma once

#include "SYMI/IManagerCB.h"

namespace testsupport {

class CStepWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override { ++done; }
    void stepFailed() override { ++failed; }
    int done{0};
    int failed{0};
};

}  // namespace testsupport
