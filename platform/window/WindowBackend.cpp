/*
 * Chooses the window back-end at run time: the headless one when the environment asks for it, else
 * one made by a factory looked up in a separately loaded SDL module. `createWindowBackend` tests
 * the environment before loading, so a headless choice never loads the module. A failed load does
 * not give a null back-end: the reason travels inside a `CUnavailableWindow` and comes out when
 * `open` is called.
 */
#include "window/CHeadlessWindow.h"
#include "window/IWindowBackend.h"
#include "window/sdl/SdlWindowModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#ifndef VXK_WINDOW_MODULE_DIR
#define VXK_WINDOW_MODULE_DIR ""
#endif

bool isHeadlessEnvironment()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0) {
        return true;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to nothing counts as unset; one non-empty variable of the two is enough to
    // ask for a window.
    return (display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0');
}

std::unique_ptr<IWindowBackend> createHeadlessWindowBackend()
{
    return std::make_unique<CHeadlessWindow>();
}

namespace {

using FSdlWindowFactory = IWindowBackend* (*)();

// A window that cannot be opened, with the reason: the program then runs
// headless with an Error line, as when a named display does not answer.
class CUnavailableWindow : public CHeadlessWindow {
public:
    explicit CUnavailableWindow(std::string reason) : m_reason(std::move(reason)) {}

    bool isHeadless() const override { return false; }
    bool open(const SWindowRequest& /*request*/, std::string& error) override
    {
        error = m_reason;
        return false;
    }

private:
    std::string m_reason;
};

std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link gives an empty path, which `loadSdlWindowFactory` skips.
    return error ? std::filesystem::path{} : program.parent_path();
}

// The module beside the program first, then the build's output folder (tests
// and the black-box sandboxes run a copy of the program from elsewhere). The
// module stays loaded for the life of the process.
FSdlWindowFactory loadSdlWindowFactory(std::string& error)
{
    static FSdlWindowFactory factory = nullptr;
    static std::string loadError;
    // The initialiser runs once, even with several threads calling, and its outcome stays: a
    // failed search is not repeated, and later callers get the same `loadError`.
    static const bool loaded = [] {
        std::string tried;
        for (const std::filesystem::path& folder : {programFolder(), std::filesystem::path(VXK_WINDOW_MODULE_DIR)}) {
            if (folder.empty()) {
                continue;
            }
            const std::filesystem::path file = folder / kSdlWindowModuleFile;
            if (::access(file.c_str(), F_OK) != 0) {
                tried += (tried.empty() ? "" : ", ") + file.string();
                continue;
            }
            // `RTLD_NOW` makes unresolved functions fail here, with a reason to report, instead of
            // at their first call. A file that exists but fails to load ends the search; the next
            // folder is tried only when the file is not found.
            void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (module == nullptr) {
                const char* reason = ::dlerror();
                loadError = reason != nullptr ? reason : ("cannot load " + file.string());
                return false;
            }
            factory = reinterpret_cast<FSdlWindowFactory>(::dlsym(module, kSdlWindowFactorySymbol));
            if (factory == nullptr) {
                loadError = file.string() + " has no window factory";
                return false;
            }
            return true;
        }
        loadError = std::string("the window module ") + kSdlWindowModuleFile + " is missing (looked for " + tried + ")";
        return false;
    }();
    if (!loaded) {
        error = loadError;
    }
    // Null after every kind of failure, so callers test the pointer; `error` is written only then.
    return factory;
}

}  // namespace

std::unique_ptr<IWindowBackend> createWindowBackend()
{
    if (isHeadlessEnvironment()) {
        return std::make_unique<CHeadlessWindow>();
    }
    std::string error;
    const FSdlWindowFactory factory = loadSdlWindowFactory(error);
    if (factory == nullptr) {
        return std::make_unique<CUnavailableWindow>(error);
    }
    // The factory returns a raw pointer, and the `unique_ptr` takes ownership at once.
    return std::unique_ptr<IWindowBackend>(factory());
}
