#include "UICStp/CUIActionStpDeletePersonalSewingProgram.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"

#include <atomic>

namespace UICStp {

namespace {

std::atomic<bool> g_setupEntered{false};

}  // namespace

CUIActionStpDeletePersonalSewingProgram::CUIActionStpDeletePersonalSewingProgram(
    UICUtil::CUIStorageDeviceCatalog* combinations, UICUtil::CUIStorageDeviceCatalog* personal)
    : m_combinations(combinations), m_personal(personal)
{
}

void CUIActionStpDeletePersonalSewingProgram::run(float /*context*/)
{
    if (m_scope != kScopeSewing && m_scope != kScopeBoth) {
        return;
    }
    if (m_combinations != nullptr) {
        if (wasSetupEntered()) {
            m_combinations->deleteAllCatalogEntriesRecursively();
        } else {
            m_combinations->emptyAllCatalogEntries();
        }
    }
    if (m_personal != nullptr) {
        m_personal->deleteAllCatalogEntriesRecursively();
    }
}

bool CUIActionStpDeletePersonalSewingProgram::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionStpDeletePersonalSewingProgram::terminate()
{
    // May delete the object: the last step.
    m_reference.give(*this);
}

void CUIActionStpDeletePersonalSewingProgram::markSetupEntered()
{
    g_setupEntered.store(true);
}

bool CUIActionStpDeletePersonalSewingProgram::wasSetupEntered()
{
    return g_setupEntered.load();
}

void CUIActionStpDeletePersonalSewingProgram::resetSetupEntered()
{
    g_setupEntered.store(false);
}

}  // namespace UICStp
