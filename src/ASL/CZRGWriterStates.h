// The states of the foot link's writer.
#pragma once

#include "oxf/OMOwnedState.h"

namespace ASL {

class CZRGWriter;

// ROOT: Writer { idle (initial), writing }, terminationPrepared

class CZRGWriter_Writer final : public OMOwnedState<CZRGWriter> {
public:
    CZRGWriter_Writer(CZRGWriter& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// No write pending: a sent notification is dropped.
class CZRGWriter_idle final : public OMOwnedState<CZRGWriter> {
public:
    CZRGWriter_idle(CZRGWriter& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CZRGWriter_writing final : public OMOwnedState<CZRGWriter> {
public:
    CZRGWriter_writing(CZRGWriter& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CZRGWriter_terminationPrepared final : public OMState {
public:
    explicit CZRGWriter_terminationPrepared(OMState& parent) : OMState(parent, "terminationPrepared") {}
    bool handle(const OMEvent& /*event*/) override { return true; }
};

}  // namespace ASL
