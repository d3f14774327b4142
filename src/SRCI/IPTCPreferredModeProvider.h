// The production test's side of the start-up question: answers once through the given callback.
#pragma once

#include "SRCI/IPTCPreferredModeCB.h"

namespace SRCI {

// Installed by the production test when it runs in the machine; the
// start-up mode investigation answers the question itself when none is.
class IPTCPreferredModeProvider {
public:
    virtual ~IPTCPreferredModeProvider() = default;

    // Answers through `callback` exactly once, now or later; the callback
    // stays valid until it has been answered.
    virtual void askPreferredMode(IPTCPreferredModeCB& callback) = 0;

    // Installs the provider once; null or a second one is reported.
    static void setInstance(IPTCPreferredModeProvider* provider);
    // Null when none is installed.
    static IPTCPreferredModeProvider* findInstance();
    // Takes `provider` out when it is the installed one.
    static void clearInstance(IPTCPreferredModeProvider* provider);
};

}  // namespace SRCI
