#include "PLA/CFreeUserspaceCalculator.h"

#include "SDDI/CatalogServices.h"
#include "SDDI/CSynchronizedGetDeviceCatalog.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/CChildrenCounter.h"
#include "PARI/CCurrentValueTable.h"
#include "FSAI/IAbstractFactory.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <memory>

namespace PLA {

namespace {

// Accepts every file.
class CAnyFileFilter : public PCC::IChildNodeValidator {
public:
    std::string getFileExtension() const override { return {}; }
    bool isValid(const std::string& /*name*/, const PCC::CCatalogFolder* /*folder*/) const override { return true; }
};

}  // namespace

void CFreeUserspaceCalculator::CInternalSpaceProvider::changeCatalogFolder(
    const PCC::CCatalogFolderRef& /*folder*/, const SDDI::CCountedParamSetRef& /*properties*/,
    SDDI::ILogicDeviceClientCB* cb)
{
    if (cb != nullptr) {
        cb->logicDeviceError();
    }
}

double CFreeUserspaceCalculator::CInternalSpaceProvider::getFreeSpace()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    return access != nullptr ? static_cast<double>(access->getFreeSpace("")) : 0.0;
}

double CFreeUserspaceCalculator::CInternalSpaceProvider::getTotalSpace()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    return access != nullptr ? static_cast<double>(access->getTotalSpace("")) : 0.0;
}

double CFreeUserspaceCalculator::CInternalSpaceProvider::getFreeUserSpace()
{
    double free = std::min(kUserSpace - usedUserBytes(), getFreeSpace());
    std::int32_t limit = 0;
    if (m_limitParameterId >= 0 && PARI::getLongParameterValue(m_limitParameterId, limit) && limit > 0) {
        const PCC::CCatalogFolderRef root = SDDI::CSynchronizedGetDeviceCatalog().getCatalog(this);
        if (!root.isNull()) {
            const std::int32_t count = PCC::CChildrenCounter().count(*root, true, false);
            const double fraction = std::max(0.0, static_cast<double>(limit - count) / static_cast<double>(limit));
            free = std::min(free, kUserSpace * fraction);
        }
    }
    return free;
}

double CFreeUserspaceCalculator::usedUserBytes()
{
    const CAnyFileFilter anyFile;
    const std::unique_ptr<PCC::IChildNodeValidator> designs = SDDI::makeEmbroideryFileFilter();
    const CFSSpecificFileFilter combinations("MyCombination.oba");
    return static_cast<double>(walk("Personal", anyFile) + walk("", *designs) + walk("", combinations));
}

std::uint64_t CFreeUserspaceCalculator::walk(const std::string& folder, const PCC::IChildNodeValidator& filter)
{
    return walkFolder(folder, filter, 0);
}

std::uint64_t CFreeUserspaceCalculator::walkFolder(const std::string& folder, const PCC::IChildNodeValidator& filter,
                                                   std::int32_t depth)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (access == nullptr) {
        return 0;
    }
    if (depth >= kMaxWalkDepth) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                    "CFreeUserspaceCalculator: not counted, the folder lies deeper than " +
                        std::to_string(kMaxWalkDepth) + " levels: " + folder);
        return 0;
    }
    std::uint64_t bytes = 0;
    const FSAI::CFileEnumeratorRef enumerator = access->createFileEnumerator(folder);
    while (enumerator.get() != nullptr && enumerator->hasNext()) {
        const FSAI::CFileEntry item = enumerator->next();
        if (item.name == "." || item.name == "..") {
            continue;
        }
        const std::string path = folder.empty() ? item.name : folder + "\\" + item.name;
        if (item.isFolder()) {
            if (!item.isLink()) {
                bytes += walkFolder(path, filter, depth + 1);
            }
        } else if (filter.isValid(item.name, nullptr)) {
            bytes += item.size;
        }
    }
    return bytes;
}

double CFreeUserspaceCalculator::CInternalSpaceProvider::freeUserSpaceWithin(std::int32_t maxEntries, bool recursive)
{
    const auto base = static_cast<float>(CInternalSpaceProvider::getFreeUserSpace());
    if (maxEntries <= 0) {
        return base;
    }
    const PCC::CCatalogFolderRef root = SDDI::CSynchronizedGetDeviceCatalog().getCatalog(this);
    if (root.isNull()) {
        return base;
    }
    const std::int32_t count = recursive ? PCC::CChildrenCounter().count(*root, true, false)
                                         : static_cast<std::int32_t>(root->getChildCount());
    const float budget =
        static_cast<float>(kUserSpace) * static_cast<float>(maxEntries - count) / static_cast<float>(maxEntries);
    return std::min(base, budget);
}

}  // namespace PLA
