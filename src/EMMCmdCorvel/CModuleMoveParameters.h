// The Corvel move parameters of a queued stitch: the release that the design data computed for it.
#pragma once

#include "EBYI/IEbyDesign.h"
#include "EMMCmd/IModuleMoveParameters.h"

namespace EMMCmdCorvel {

class CModuleMoveParameters : public EMMCmd::IModuleMoveParameters {
public:
    // The release of the design data's queued item at `stitch` (0 without one).
    double getEfRelease(std::int32_t stitch) override;
    // The item's release unchanged (not its release angle).
    static double getReleaseAngleOf(const EBYI::IEbyDesign::IDriveSpeedItem& item) { return item.getRelease(); }
};

}  // namespace EMMCmdCorvel
