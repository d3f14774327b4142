// Entry point of the machine simulator.

#include "CBootstrap.h"
#include "CConsoleSetting.h"
#include "CTerminationSignals.h"

#include "os/CSettingsStore.h"

int main()
{
    // Before any other thread exists, so that only the watcher takes the signals.
    CTerminationSignals signals;
    signals.start();

    CConsoleSetting console(os::CSettingsStore::instance());
    if (!console.isConsoleVisible()) {
        CConsoleSetting::hideConsole();
    }
    console.applyTraceLevels();
    CBootstrap bootstrap(&signals);
    const int exitCode = bootstrap.runSystem();
    signals.stop();
    return exitCode;
}
