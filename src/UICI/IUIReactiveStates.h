// The states of a reactive user-interface object: uninitialized, initializing, ready (initialized, started), uninitializing.
#pragma once

#include "oxf/OMState.h"

namespace UICI {

class IUIReactive;

// The top state: events of every sub-state the derived class handles itself.
class IUIReactive_UIReactive : public OMState {
public:
    IUIReactive_UIReactive(OMState& parent, const char* name);
    bool handle(const OMEvent& event) override;
};

class IUIReactive_uninitialized : public OMState {
public:
    explicit IUIReactive_uninitialized(OMState& parent);
    bool handle(const OMEvent& event) override;
};

class IUIReactive_initializing : public OMState {
public:
    explicit IUIReactive_initializing(OMState& parent);
    bool handle(const OMEvent& event) override;
};

class IUIReactive_ready : public OMState {
public:
    explicit IUIReactive_ready(OMState& parent);
    bool handle(const OMEvent& event) override;
};

class IUIReactive_initialized : public OMState {
public:
    explicit IUIReactive_initialized(OMState& parent);
    bool handle(const OMEvent& event) override;
};

class IUIReactive_started : public OMState {
public:
    explicit IUIReactive_started(OMState& parent);
    bool handle(const OMEvent& event) override;
};

class IUIReactive_uninitializing : public OMState {
public:
    explicit IUIReactive_uninitializing(OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UICI
