// Carries a bus message from the bus thread to a bus client's own thread.
#pragma once

#include "MSBI/MSBIEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace MSBI {

class IMsg;

// Holds one reference to the message until the event is destroyed.
class evDispatchMsg : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evDispatchMsg(const IMsg& message);
    ~evDispatchMsg() override;

    evDispatchMsg(const evDispatchMsg&) = delete;
    evDispatchMsg& operator=(const evDispatchMsg&) = delete;

    const char* getClassName() const override { return "evDispatchMsg"; }
    const IMsg& getMessage() const { return *m_message; }

private:
    const IMsg* m_message{nullptr};
};

}  // namespace MSBI
