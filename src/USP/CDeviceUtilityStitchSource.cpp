/*
 * Fetches utility stitches from the catalog of a named device and returns each as an element tree
 * of its own. Each request gets its own answer slot, which is armed with expect, passed along and
 * then waited on in answered. The path runs from the device name to the device, to its catalog,
 * and then for each number through a catalog search and a reader. The result has one entry per
 * requested number, in the same order; an entry stays empty when its stitch could not be had.
 */
#include "USP/CDeviceUtilityStitchSource.h"

#include "USP/CElementTreePacker.h"
#include "USPModel/CCombination.h"
#include "USPModel/ElementParamIds.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/CCatalogWalker.h"
#include "SDDI/CAnswerSlot.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace USP {

namespace {

constexpr std::int32_t kExceptionLevel = 1;

}  // namespace

CElementRef CDeviceUtilityStitchSource::loadUtilityStitch(const std::string& deviceName, std::int32_t utilityNumber)
{
    // The result is as long as the request even on failure, so front has an entry to return.
    return loadUtilityStitches(deviceName, {utilityNumber}).front();
}

std::vector<CElementRef> CDeviceUtilityStitchSource::loadUtilityStitches(
    const std::string& deviceName, const std::vector<std::int32_t>& utilityNumbers)
{
    // The flag describes the latest call only.
    myTimedOut = false;
    std::vector<CElementRef> stitches(utilityNumbers.size());
    SDDI::IDeviceMGR* manager = SDDI::IDeviceMGR::getInstance();
    if (utilityNumbers.empty() || manager == nullptr ||
        SDDI::isRefusedOnDeviceThread("utility stitches of " + deviceName)) {
        return stitches;
    }

    const SDDI::CAnswerSlotRef lookup = SDDI::CAnswerSlot::make();
    // Arming comes before the request, since the answer may arrive before the wait begins.
    lookup->expect();
    manager->getDeviceByName(deviceName.c_str(), lookup.get());
    if (!answered(*lookup, "getDeviceByName " + deviceName) || lookup->getDevice() == nullptr) {
        return stitches;
    }
    SDDI::ILogicDevice* device = lookup->getDevice();

    const SDDI::CAnswerSlotRef catalog = SDDI::CAnswerSlot::make();
    catalog->expect();
    device->openCatalog(catalog.get());
    if (!answered(*catalog, "openCatalog of " + deviceName) || catalog->getFolder().isNull()) {
        return stitches;
    }

    // A timeout ends the loop, so a silent device costs one deadline and not one per number. If
    // the second of three numbers times out, the third is not asked for and both stay empty.
    for (std::size_t i = 0; i < utilityNumbers.size() && !myTimedOut; ++i) {
        stitches[i] = readEntry(*device, catalog->getFolder(), deviceName, utilityNumbers[i]);
    }
    return stitches;
}

bool CDeviceUtilityStitchSource::answered(SDDI::CAnswerSlot& slot, const std::string& request)
{
    if (slot.waitFor(request, kAnswerDeadlineMs)) {
        return true;
    }
    myTimedOut = true;
    return false;
}

CElementRef CDeviceUtilityStitchSource::readEntry(SDDI::ILogicDevice& device, const PCC::CCatalogFolderRef& catalog,
                                                  const std::string& deviceName, std::int32_t utilityNumber)
{
    const std::string what = "utility stitch " + std::to_string(utilityNumber) + " of " + deviceName;
    // The search key is a parameter that carries the wanted number as its pattern type.
    const PARI::CParameterRef key(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_PATTERN_TYPE),
                                                       new PARI::CVariant(utilityNumber), nullptr, nullptr));
    PCC::CCatalogWalker walker;
    const PCC::CCatalogNodeRef found = walker.findByProperty(PCC::CCatalogNodeRef(catalog.get()), key);
    // The cast below is unchecked, so a node that is not an entry has to be turned away here.
    if (found.isNull() || !found->isEntry()) {
        return {};
    }
    const PCC::CCatalogEntryRef entry(static_cast<PCC::CCatalogEntry*>(found.get()));

    const SDDI::CAnswerSlotRef reading = SDDI::CAnswerSlot::make();
    reading->expect();
    device.openReader(entry, reading.get());
    if (!answered(*reading, "openReader of " + what)) {
        return {};
    }
    // An answer without a reader is not a timeout: this stitch stays empty and the loop goes on
    // with the next number.
    if (reading->getReader().isNull()) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault, "No reader for " + what);
        return {};
    }
    if (!reading->getReader()->read(myPacker) || myPacker.getElementTree() == nullptr) {
        constexpr const char* kText = "Securing Stitch not found - basic securing will be used instead";
        TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault, kText);
        if (EXMI::IExmMGR* exceptions = EXMI::IExmMGR::getInstance()) {
            exceptions->throwException(new EXMI::CVXK_DataNotFound(kText, kExceptionLevel, 0));
        }
        return {};
    }
    // The packer's next read replaces its tree: the stitch is a copy of its own.
    return myPacker.getElementTree()->makeDeepCopy();
}

}  // namespace USP
