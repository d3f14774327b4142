// Hands the stitch snapshots of the sewing controller to the dynamic tension's sequence check.
#pragma once

#include "SWCI/CMsgSWCStitchSnapShot.h"

namespace TTANG1 {

class CDynamicSequenceCheck;

// Receives from construction on, on the constructing thread.
class CDynamicSnapshotClient : public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotReceiver {
public:
    explicit CDynamicSnapshotClient(CDynamicSequenceCheck* check) : m_check(check) {}

    const char* getClassName() const override { return "CDynamicSnapshotClient"; }
    void onMsgSWCStitchSnapShot(const SWCI::CMsgSWCStitchSnapShot& message) override;

private:
    CDynamicSequenceCheck* m_check{nullptr};
};

}  // namespace TTANG1
