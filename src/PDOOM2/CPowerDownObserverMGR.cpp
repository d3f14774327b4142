#include "PDOOM2/CPowerDownObserverMGR.h"

#include "PDOOM2/CPowerDownObserver.h"

namespace PDOOM2 {

CPowerDownObserverMGR::CPowerDownObserverMGR() = default;

CPowerDownObserverMGR::~CPowerDownObserverMGR() = default;

PDOI::IPowerDownObserver* CPowerDownObserverMGR::getPowerDownObserver()
{
    return m_observer.get();
}

void CPowerDownObserverMGR::doCreateSubSystem()
{
    m_observer = std::make_unique<CPowerDownObserver>(getThread());
}

bool CPowerDownObserverMGR::doResolveRelations()
{
    return true;
}

bool CPowerDownObserverMGR::doReadConfiguration()
{
    return true;
}

void CPowerDownObserverMGR::doInitialize(SYMI::CTokenRef token)
{
    if (m_observer != nullptr) {
        m_observer->initialize(std::move(token));
    }
}

void CPowerDownObserverMGR::doStart()
{
    if (m_observer != nullptr) {
        m_observer->start();
    }
}

void CPowerDownObserverMGR::prepareTermination(SYMI::CTokenRef token)
{
    if (m_observer != nullptr) {
        m_observer->deinitialize(std::move(token));
    }
}

void CPowerDownObserverMGR::doTerminate()
{
    m_observer.reset();
}

}  // namespace PDOOM2
