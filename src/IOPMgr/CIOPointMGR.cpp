#include "IOPMgr/CIOPointMGR.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace IOPMgr {

namespace {

void trace(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::IOPMgr, level, TCSI::kDefault, text);
}

}  // namespace

CIOPointMGR::~CIOPointMGR() = default;

IOPI::IIOPoint* CIOPointMGR::getIOPoint(const std::string& name)
{
    SEntry entry;
    {
        BTI::CMutexGuard lock(m_mutex);
        const auto found = m_points.find(name);
        if (found != m_points.end()) {
            entry = found->second;
        }
    }
    if (entry.point == nullptr) {
        trace(TCSI::kWarning, "Unregistred IO-Point '" + name + "' requested!");
        return nullptr;
    }
    if (entry.legacy) {
        trace(TCSI::kError, "Use of Legacy IO-Point '" + name + "'");
    }
    return entry.point;
}

bool CIOPointMGR::existsIOPoint(const std::string& name)
{
    BTI::CMutexGuard lock(m_mutex);
    return m_points.find(name) != m_points.end();
}

void CIOPointMGR::registerIOPoint(const std::string& name, IOPI::IIOPoint* point, bool legacy)
{
    bool inserted = false;
    {
        BTI::CMutexGuard lock(m_mutex);
        inserted = m_points.emplace(name, SEntry{legacy, point}).second;
    }
    VXK_CHECK(inserted, "CIOPointMGR", 212);
}

void CIOPointMGR::registerIOPoint(const std::string& name, IOPI::IIOPoint* point)
{
    registerIOPoint(name, point, false);
}

bool CIOPointMGR::unregisterIOPoint(const std::string& name)
{
    BTI::CMutexGuard lock(m_mutex);
    return m_points.erase(name) == 1;
}

}  // namespace IOPMgr
