// The states of the embroidery controller's chart: its life cycle (uninitialized, initialized with waitingForStart
// and EBYActivated).
#pragma once

#include "oxf/OMState.h"

namespace UICEby {

class CUICEbyControl;

// The top: evUICEbyTerminate ends the behaviour in every state; an
// evUICEbyDesignChanged that no state below took is taken here, so that the
// controller may queue the next one. A state below that takes it calls
// `CUICEbyControl::takeDesignChanged` first.
class CUICEbyControl_EbyControl : public OMState {
public:
    CUICEbyControl_EbyControl(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CUICEbyControl& m_owner;
};

class CUICEbyControl_uninitialized : public OMState {
public:
    CUICEbyControl_uninitialized(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CUICEbyControl& m_owner;
};

class CUICEbyControl_initialized : public OMState {
public:
    CUICEbyControl_initialized(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CUICEbyControl& m_owner;
};

class CUICEbyControl_waitingForStart : public OMState {
public:
    CUICEbyControl_waitingForStart(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CUICEbyControl& m_owner;
};

// evUICEbyMode sets the mode, a stitching status is taken while ready to
// stitch; the screens' regions come below it.
class CUICEbyControl_EBYActivated : public OMState {
public:
    CUICEbyControl_EBYActivated(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CUICEbyControl& m_owner;
};

}  // namespace UICEby
