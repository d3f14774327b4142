// The states of the foot link's reader.
#pragma once

#include "oxf/OMOwnedState.h"

#include <cstdint>

namespace ASL {

class CZRGReader;

// ROOT: Reader { idle (initial), reading }, terminationPrepared

// Resets, UART errors and the shut-down, whatever the sub-state.
class CZRGReader_Reader final : public OMOwnedState<CZRGReader> {
public:
    CZRGReader_Reader(CZRGReader& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// No read pending: replies and time-outs that still come are dropped.
class CZRGReader_idle final : public OMOwnedState<CZRGReader> {
public:
    CZRGReader_idle(CZRGReader& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A read is pending; its time-out runs from the entry.
class CZRGReader_reading final : public OMOwnedState<CZRGReader> {
public:
    CZRGReader_reading(CZRGReader& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{};
};

// Shut down: every event is ignored.
class CZRGReader_terminationPrepared final : public OMState {
public:
    explicit CZRGReader_terminationPrepared(OMState& parent) : OMState(parent, "terminationPrepared") {}
    bool handle(const OMEvent& /*event*/) override { return true; }
};

}  // namespace ASL
