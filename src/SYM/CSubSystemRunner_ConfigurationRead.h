// Runner state: the configuration is read; the next step starts the working life.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_ConfigurationRead : public OMState {
public:
    CSubSystemRunner_ConfigurationRead(CSubSystemRunner& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
