// Loads utility stitches from a storage device: device, catalog, entry and reader, each request waited for.
#pragma once

#include "USP/IUtilityStitchSource.h"

#include "PCC/CatalogRefs.h"

namespace SDDI {
class CAnswerSlot;
class ILogicDevice;
}  // namespace SDDI

namespace USP {

class CElementTreePacker;

// Each request gets a fresh answer slot, so nothing of an earlier load is
// reused, and is waited for at most `kAnswerDeadlineMs` of the framework's
// clock: the waiting thread is the sewing controller's. A request that is
// not answered in time is an Error line and an empty stitch; the slot stays
// with the device until it answers or goes. One load asks for the device
// and its catalog once, then reads each number's entry. Not for the storage
// devices' own thread.
class CDeviceUtilityStitchSource : public IUtilityStitchSource {
public:
    static constexpr int kAnswerDeadlineMs = 10000;

    explicit CDeviceUtilityStitchSource(CElementTreePacker& packer) : myPacker(packer) {}

    // A read failure raises `CVXK_DataNotFound` ("Securing Stitch not found - basic securing will be used
    // instead"); a missing device, catalog or entry answers empty without a report.
    CElementRef loadUtilityStitch(const std::string& deviceName, std::int32_t utilityNumber) override;
    std::vector<CElementRef> loadUtilityStitches(const std::string& deviceName,
                                                 const std::vector<std::int32_t>& utilityNumbers) override;
    bool hasTimedOut() const override { return myTimedOut; }

private:
    // Whether the request's answer came in time; marks the time-out otherwise.
    bool answered(SDDI::CAnswerSlot& slot, const std::string& request);
    CElementRef readEntry(SDDI::ILogicDevice& device, const PCC::CCatalogFolderRef& catalog,
                          const std::string& deviceName, std::int32_t utilityNumber);

    CElementTreePacker& myPacker;
    bool myTimedOut{false};
};

}  // namespace USP
