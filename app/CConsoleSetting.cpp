#include "CConsoleSetting.h"

#include "os/CSettingsStore.h"

CConsoleSetting::CConsoleSetting(os::CSettingsStore& store) : m_store(store)
{
}

bool CConsoleSetting::isConsoleVisible()
{
    if (!m_store.createKey(kKey)) {
        return false;
    }
    if (const auto value = m_store.readDword(kKey, kValueName)) {
        return *value != 0;
    }
    m_store.writeDword(kKey, kValueName, 0);
    return false;
}

void CConsoleSetting::hideConsole()
{
}
