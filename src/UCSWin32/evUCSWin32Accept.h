// Wait for a host on the listening socket (to the accept-and-receive helper).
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

    explicit evUCSWin32Accept(std::shared_ptr<CTcpSocket> listening);
    ~evUCSWin32Accept() override;

    const char* getClassName() const override { return "evUCSWin32Accept"; }
    // The helper takes the socket out, so that it is closed as soon as the
    // helper is done with it rather than when the event is deleted.
    std::shared_ptr<CTcpSocket> takeSocket() const;

private:
    mutable std::shared_ptr<CTcpSocket> m_listening;
};

}  // namespace UCSWin32
