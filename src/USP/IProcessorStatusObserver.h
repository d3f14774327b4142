// What a processor tells those who follow its state: new commands, processing, reset, rewind and link set-up.
#pragma once

#include "USP/RcCommandPtr.h"

namespace USP {

// Called synchronously on the processor's thread, in registration order.
class IProcessorStatusObserver {
public:
    virtual ~IProcessorStatusObserver() = default;

    virtual void onNewCommand(const RcCommandPtr& /*command*/) {}
    // `ok` points to whether the combination was processed.
    virtual void onProcessed(const bool* /*ok*/) {}
    virtual void onReset() {}
    virtual void onRewound(const bool* /*ok*/) {}
    virtual void onLinksPrepared() {}
};

}  // namespace USP
