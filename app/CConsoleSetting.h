// The console settings of the settings store: whether the console stays visible ("DisplayItems") and the channels' console levels ("TraceLevels").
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
    static constexpr const char* kTraceLevelsName = "TraceLevels";

    explicit CConsoleSetting(os::CSettingsStore& store);

    // False when the key cannot be made, or when the value is 0 or missing
    // (a missing or unreadable value is written as a DWORD 0).
    bool isConsoleVisible();
    // Hides the program's own console windows. The console of a Linux
    // process is its terminal, which the program does not own: nothing to do.
    static void hideConsole();
    // Raises or lowers the console level of trace channels by name, from the
    // string value "TraceLevels": words "channel=level" separated by blanks,
    // level 0 (off) to 4 (Info), for example "SYM=4" shows the system
    // manager's life-cycle banners. Without the value every channel keeps
    // its default level; a word that is not understood is reported on the
    // standard error and skipped.
    void applyTraceLevels();

private:
    os::CSettingsStore& m_store;
};
