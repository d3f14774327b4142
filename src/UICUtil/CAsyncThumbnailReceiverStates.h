// The one state of the thumbnail receiver.
#pragma once

#include "oxf/OMOwnedState.h"

namespace UICUtil {

class CAsyncThumbnailReceiver;

// Serves `evUICUtilThumbnailLoaded`.
class CAsyncThumbnailReceiver_running : public OMOwnedState<CAsyncThumbnailReceiver> {
public:
    CAsyncThumbnailReceiver_running(CAsyncThumbnailReceiver& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UICUtil
