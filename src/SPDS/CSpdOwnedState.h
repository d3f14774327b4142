// The base of the protocol objects' states: each knows the object it belongs to.
#pragma once

#include "oxf/OMState.h"

namespace SPDS {

// `Owner` is the reactive object whose actions the state calls.
template <typename Owner> class CSpdOwnedState : public OMState {
protected:
    CSpdOwnedState(Owner& owner, OMState& parent, const char* name, OMStateKind kind = OMStateKind::Leaf)
        : OMState(parent, name, kind), m_owner(owner)
    {
    }

    Owner& m_owner;
};

}  // namespace SPDS
