// The trace control manager's interface.
#pragma once

namespace TCSI {

class ITraceController;

class ITraceControlMgr {
public:
    virtual ~ITraceControlMgr() = default;
    // The controller, or null before the manager's create step.
    virtual ITraceController* getTraceController() = 0;
};

}  // namespace TCSI
