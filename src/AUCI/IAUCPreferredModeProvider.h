// The automatic update's side of the start-up question: answers once through the given callback.
#pragma once

#include "AUCI/IAUCPreferredModeCB.h"

namespace AUCI {

// Installed by the automatic update when it runs in the machine; the
// start-up mode investigation answers the question itself when none is.
class IAUCPreferredModeProvider {
public:
    virtual ~IAUCPreferredModeProvider() = default;

    // Answers through `callback` exactly once, now or later; the callback
    // stays valid until it has been answered.
    virtual void askPreferredMode(IAUCPreferredModeCB& callback) = 0;

    // Installs the provider once; null or a second one is reported.
    static void setInstance(IAUCPreferredModeProvider* provider);
    // Null when none is installed.
    static IAUCPreferredModeProvider* findInstance();
    // Takes `provider` out when it is the installed one.
    static void clearInstance(IAUCPreferredModeProvider* provider);
};

}  // namespace AUCI
