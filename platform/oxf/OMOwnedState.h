// The base of a state that calls the actions of the object it belongs to.
#pragma once

#include "oxf/OMState.h"

// `Owner` is the reactive object (or the part of it) whose actions the state
// calls; the state keeps only the reference, so it may be an incomplete type
// where the state class is declared. A state class derives from
// `OMOwnedState<Owner>`, passes its owner first and uses `m_owner` in its
// `enter`, `exit` and `handle`.
template <typename Owner> class OMOwnedState : public OMState {
protected:
    OMOwnedState(Owner& owner, OMState& parent, const char* name, OMStateKind kind = OMStateKind::Leaf)
        : OMState(parent, name, kind), m_owner(owner)
    {
    }

    Owner& m_owner;
};
