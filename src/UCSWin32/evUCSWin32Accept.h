// Wait for a host on the listening socket (to the listening helper), or take over a host that already waits (to the receiving helper).
#pragma once

#include "UCSWin32/UCSWin32EventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <memory>

namespace UCSWin32 {

class CTcpSocket;

class evUCSWin32Accept : public OMEvent {
public:
    MMU_POOLED_CLASS();

    // With a `waiting` connection the helper takes it over instead of
    // accepting one.
    explicit evUCSWin32Accept(std::shared_ptr<CTcpSocket> listening, std::shared_ptr<CTcpSocket> waiting = nullptr);
    ~evUCSWin32Accept() override;

    const char* getClassName() const override { return "evUCSWin32Accept"; }
    // The helper takes the socket out, so that it is closed as soon as the
    // helper is done with it rather than when the event is deleted.
    std::shared_ptr<CTcpSocket> takeSocket() const;
    std::shared_ptr<CTcpSocket> takeWaitingHost() const;

private:
    mutable std::shared_ptr<CTcpSocket> m_listening;
    mutable std::shared_ptr<CTcpSocket> m_waiting;
};

}  // namespace UCSWin32
