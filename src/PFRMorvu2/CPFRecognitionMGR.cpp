#include "PFRMorvu2/CPFRecognitionMGR.h"

#include "PFRMorvu2/CPresserFootIdDetection.h"
#include "PFRMorvu2/CPresserFootLoader.h"

#include "SYMI/CSubSystemSlot.h"

namespace PFRMorvu2 {

namespace {
SYMI::CSubSystemSlot<CPFRecognitionMGR> g_slot{"CPFRecognitionMGR", 122, 123};
}  // namespace

CPFRecognitionMGR::CPFRecognitionMGR() = default;

CPFRecognitionMGR::~CPFRecognitionMGR() = default;

void CPFRecognitionMGR::setInstance(CPFRecognitionMGR* manager)
{
    g_slot.set(manager);
}

CPFRecognitionMGR* CPFRecognitionMGR::getInstance()
{
    return g_slot.get();
}

void CPFRecognitionMGR::doCreateSubSystem()
{
    // On the manager's own thread, so the receivers are bound to it.
    m_detection = std::make_unique<CPresserFootIdDetection>(getThread());
    m_loader = std::make_unique<CPresserFootLoader>();
}

bool CPFRecognitionMGR::doReadConfiguration()
{
    m_configured = m_detection->readConfiguration();
    m_loader->readConfiguration();
    return true;
}

bool CPFRecognitionMGR::doResolveRelations()
{
    m_resolved = m_detection->resolveRelations();
    m_loader->resolveRelations();
    return true;
}

void CPFRecognitionMGR::doInitialize(SYMI::CTokenRef token)
{
    if (m_configured && m_resolved) {
        m_detection->initialize(token);
    }
    m_loader->initialize(token);
}

void CPFRecognitionMGR::doStart()
{
    m_loader->setStarted();
}

void CPFRecognitionMGR::doTerminate()
{
    // Both are receivers bound to this thread, so they go here rather than
    // with the manager at the program's end.
    m_detection.reset();
    m_loader.reset();
}

}  // namespace PFRMorvu2
