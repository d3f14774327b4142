/*
 * Publishes the heap's use as an observable that sits in the observables' registry from
 * construction to destruction. Each write asks the service manager for fresh figures and turns
 * them into text, so nothing is cached between writes.
 */
#include "EXM/CHeapObserver.h"

#include "TCSI/CObservablesAdmin.h"
#include "OSSI/IOSServiceMGR.h"
#include "BTI/ITypedWriter.h"

#include <cstdio>

namespace EXM {

CHeapObserver::CHeapObserver(std::uint32_t channelId) : m_channelId(channelId)
{
    TCSI::CObservablesAdmin::getInstance().addObservable(this);
}

CHeapObserver::~CHeapObserver()
{
    TCSI::CObservablesAdmin::getInstance().removeObservable(this);
}

std::string CHeapObserver::formatUsage(std::size_t budget, std::size_t used)
{
    if (budget == 0) {
        return "Error Heapsize = 0";
    }
    // A budget below 100 bytes counts in whole bytes rather than dividing by 0.
    const std::size_t hundredth = budget >= 100 ? budget / 100 : 1;
    // Dividing the budget first keeps used * 100 from overflowing a 32-bit size_t on large heaps.
    // With budget 1048576 and used 524288, hundredth is 10485 and percent 50.
    const std::size_t percent = budget >= 100 ? used / hundredth : used * 100 / budget;
    char text[96];
    std::snprintf(text, sizeof(text), "%d / %d (%d %%)", static_cast<int>(used / 1024), static_cast<int>(budget / 1024),
                  static_cast<int>(percent));
    return text;
}

void CHeapObserver::writeTo(BTI::ITypedWriter& writer) const
{
    // Without a service manager both stay 0, and the text becomes the zero-budget error.
    std::size_t budget = 0;
    std::size_t used = 0;
    if (OSSI::IOSServiceMGR* services = OSSI::IOSServiceMGR::findInstance()) {
        services->getHeapStatus(budget, used);
    }
    writer.writeULong(m_channelId).writeText("HeapUsageKB").writeUChar(4).writeString(formatUsage(budget, used));
}

}  // namespace EXM
