// The one state of the thumbnail generator.
#pragma once

#include "oxf/OMOwnedState.h"

namespace UICUtil {

class CAsyncThumbnailGenerator;

// Serves `evUICUtilLoadThumbnail`.
class CAsyncThumbnailGenerator_running : public OMOwnedState<CAsyncThumbnailGenerator> {
public:
    CAsyncThumbnailGenerator_running(CAsyncThumbnailGenerator& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UICUtil
