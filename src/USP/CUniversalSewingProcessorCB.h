// The holder of the user callback that one processor's parts share.
#pragma once

#include "USPI/IUniversalSewingProcessorUserCB.h"

namespace USP {

// The facade owns it and hands its address to the parts, so each of them
// sees the callback registered at the moment it calls.
class CUniversalSewingProcessorCB {
public:
    // Null while none is registered.
    USPI::IUniversalSewingProcessorUserCB* getItsIUniversalSewingProcessorUserCB() const { return myUserCB; }
    void setItsIUniversalSewingProcessorUserCB(USPI::IUniversalSewingProcessorUserCB* callback) { myUserCB = callback; }

private:
    USPI::IUniversalSewingProcessorUserCB* myUserCB{nullptr};
};

}  // namespace USP
