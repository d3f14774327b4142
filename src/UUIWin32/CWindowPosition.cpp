/*
 * Stores and fetches the window's top-left corner as two DWORDs, the short overloads passing the
 * process-wide store to the ones that take a store.
 */
#include "UUIWin32/CWindowPosition.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "os/CSettingsStore.h"

#include <cstdint>
#include <optional>

namespace UUIWin32 {

namespace {

constexpr const char* kX = "xTopLeft";
constexpr const char* kY = "yTopLeft";

std::optional<int> readCoordinate(os::CSettingsStore& store, const char* name)
{
    // Asking for existence first keeps a missing value silent; only a value that exists but cannot
    // be read as a DWORD gives the Warning.
    if (!store.valueExists(CWindowPosition::kKey, name)) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> value = store.readDword(CWindowPosition::kKey, name);
    if (!value) {
        TCSI::trace(TCSI::Channel::UUIWin32, TCSI::kWarning, TCSI::kDefault,
                    std::string("Stored window position: ") + name + " is not a DWORD; the window is centred");
        return std::nullopt;
    }
    // The signed step brings back negative coordinates: -10 is stored as 4294967286 and read as
    // -10 again.
    return static_cast<int>(static_cast<std::int32_t>(*value));
}

}  // namespace

bool CWindowPosition::read(int& x, int& y)
{
    return read(os::CSettingsStore::instance(), x, y);
}

bool CWindowPosition::read(os::CSettingsStore& store, int& x, int& y)
{
    // Both values are read before either is tested, so the caller's x and y stay untouched unless
    // the pair is complete.
    const std::optional<int> storedX = readCoordinate(store, kX);
    const std::optional<int> storedY = readCoordinate(store, kY);
    if (!storedX || !storedY) {
        return false;
    }
    x = *storedX;
    y = *storedY;
    return true;
}

bool CWindowPosition::write(int x, int y)
{
    return write(os::CSettingsStore::instance(), x, y);
}

bool CWindowPosition::write(os::CSettingsStore& store, int x, int y)
{
    // The key must exist before its values are written, and the chain stops at the first step that
    // fails.
    const bool written = store.createKey(kKey) &&
                         store.writeDword(kKey, kX, static_cast<std::uint32_t>(static_cast<std::int32_t>(x))) &&
                         store.writeDword(kKey, kY, static_cast<std::uint32_t>(static_cast<std::int32_t>(y)));
    if (!written) {
        TCSI::trace(TCSI::Channel::UUIWin32, TCSI::kWarning, TCSI::kDefault,
                    "The window position could not be stored in the settings store");
    }
    return written;
}

}  // namespace UUIWin32
