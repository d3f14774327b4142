// Loads utility stitches from a storage device: device, catalog, entry and reader, each request waited for.
#pragma once

#include "USP/IUtilityStitchSource.h"

namespace USP {

class CElementTreePacker;

// Each request gets a fresh answer slot, so nothing of an earlier load is
// reused, and is waited for at most `kAnswerDeadlineMs` of the framework's
// clock: the waiting thread is the sewing controller's. A request that is
// not answered in time is an Error line and an empty stitch. Not for the
// storage devices' own thread.
class CDeviceUtilityStitchSource : public IUtilityStitchSource {
public:
    static constexpr int kAnswerDeadlineMs = 10000;

    explicit CDeviceUtilityStitchSource(CElementTreePacker& packer) : myPacker(packer) {}

    // A read failure raises `CVXK_DataNotFound` ("Securing Stitch not found - basic securing will be used
    // instead"); a missing device, catalog or entry answers empty without a report.
    CElementRef loadUtilityStitch(const std::string& deviceName, std::int32_t utilityNumber) override;
    bool hasTimedOut() const override { return myTimedOut; }

private:
    CElementTreePacker& myPacker;
    bool myTimedOut{false};
};

}  // namespace USP
