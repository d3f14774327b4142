// The window's stored position in the settings store.
#pragma once

namespace os {
class CSettingsStore;
}

namespace UUIWin32 {

// Key "Software\Velmora\Vxk\UUIWin32\MainWindow", DWORD values "xTopLeft"
// and "yTopLeft": the window's outer top-left corner.
class CWindowPosition {
public:
    static constexpr const char* kKey = "Software\\Velmora\\Vxk\\UUIWin32\\MainWindow";

    // False when no position is stored; a value of another type is a Warning
    // and counts as absent.
    static bool read(int& x, int& y);
    static bool read(os::CSettingsStore& store, int& x, int& y);
    // False (with a Warning) when it could not be written.
    static bool write(int x, int y);
    static bool write(os::CSettingsStore& store, int x, int y);
};

}  // namespace UUIWin32
