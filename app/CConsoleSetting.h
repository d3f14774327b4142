// Whether the console stays visible: the "DisplayItems" value of the settings store.
#pragma once

#include <string>

namespace os {
class CSettingsStore;
}

// The value is created as 0 when it is missing; any other value than 0
// keeps the console visible. On this platform nothing hides the console, so
// the answer only decides whether `hideConsole` is called.
class CConsoleSetting {
public:
    static constexpr const char* kKey = "Software\\Velmora\\Vxk\\PFGWin32";
    static constexpr const char* kValueName = "DisplayItems";

    explicit CConsoleSetting(os::CSettingsStore& store);

    // False when the key cannot be made, or when the value is 0 or missing
    // (a missing or unreadable value is written as a DWORD 0).
    bool isConsoleVisible();
    // Hides the program's own console windows. The console of a Linux
    // process is its terminal, which the program does not own: nothing to do.
    static void hideConsole();

private:
    os::CSettingsStore& m_store;
};
