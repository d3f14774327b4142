// Entry point of the machine simulator.

#include "CBootstrap.h"
#include "CConsoleSetting.h"
#include "CTerminationSignals.h"

#include "os/CSettingsStore.h"

#include <csignal>

int main()
{
    // A console pipe that closes (`| head -1`) ends console output, not the
    // machine: writes to it fail with EPIPE instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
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
