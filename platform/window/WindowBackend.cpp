#include "window/CHeadlessWindow.h"
#include "window/CSdlWindow.h"
#include "window/IWindowBackend.h"

#include <cstdlib>
#include <cstring>

bool isHeadlessEnvironment()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0) {
        return true;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0');
}

std::unique_ptr<IWindowBackend> createHeadlessWindowBackend()
{
    return std::make_unique<CHeadlessWindow>();
}

std::unique_ptr<IWindowBackend> createWindowBackend()
{
    if (isHeadlessEnvironment()) {
        return std::make_unique<CHeadlessWindow>();
    }
    return std::make_unique<CSdlWindow>();
}
