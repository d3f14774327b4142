#include "OSSLinux/COSServiceMGR.h"

#include "OSSI/CServiceFunctions.h"
#include "OSSLinux/CMemoryAccount.h"
#include "os/CodePages.h"
#include "os/System.h"

#include <malloc.h>

namespace OSSLinux {

COSServiceMGR::COSServiceMGR() : OSSI::IOSServiceMGR(OSSI::CServiceFunctions::makeTable())
{
    OSSI::CServiceFunctions::markStart();
}

COSServiceMGR::~COSServiceMGR() = default;

void COSServiceMGR::getMemoryStatus(std::size_t& budget, std::size_t& used)
{
    budget = OSSI::kMemoryBudget;
    used = CMemoryAccount::process().getUsed();
}

void COSServiceMGR::getHeapStatus(std::size_t& budget, std::size_t& used)
{
    getMemoryStatus(budget, used);
}

std::string COSServiceMGR::getOSVersionText()
{
    return "Linux " + os::kernelRelease();
}

void COSServiceMGR::releaseFreeHeap()
{
    ::malloc_trim(0);
}

void COSServiceMGR::releaseStartMemory()
{
    releaseFreeHeap();
    os::releaseCodePages();
}

void COSServiceMGR::setThreadName(std::uint32_t osThreadId, const char* name)
{
    if (name != nullptr) {
        os::setThreadName(osThreadId, name);
    }
}

}  // namespace OSSLinux
