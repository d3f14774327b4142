// Runner state: the calibrate step was started; the post-calibrate step comes next.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_Calibrating : public OMState {
public:
    CSubSystemRunner_Calibrating(CSubSystemRunner& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
