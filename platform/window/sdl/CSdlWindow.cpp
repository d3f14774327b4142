#include "window/sdl/CSdlWindow.h"

#include "window/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// SDL's stand-in drivers show nothing; SDL takes "offscreen" by itself when
// no display answers.
bool isDisplayDriver(const char* driver)
{
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// The display named in the environment, for the reason a window is missing.
std::string displayName()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return std::string(name) + "=" + value;
        }
    }
    return "no DISPLAY";
}

// Xlib ends the process with `exit` when the connection to the X server
// breaks, from inside whichever call on the window thread noticed it: the
// static objects then go while the machine's threads still use them. The
// program ends at once instead, with one line saying why. Xlib is reached
// through the library SDL already loaded, so a run on another video driver
// maps nothing more.
using XIOErrorHandler = int (*)(void* display);
using XSetIOErrorHandlerFunction = XIOErrorHandler (*)(XIOErrorHandler handler);

int onDisplayLost(void* /*display*/)
{
    static constexpr char kLine[] = "The connection to the display is lost: the simulator ends.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
    ::_exit(1);
}

void endAtOnceWhenTheDisplayIsLost()
{
    void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) {
        return;
    }
    if (auto setHandler = reinterpret_cast<XSetIOErrorHandlerFunction>(::dlsym(xlib, "XSetIOErrorHandler"))) {
        setHandler(onDisplayLost);
    }
    // Only drops the reference NOLOAD took; SDL keeps the library loaded.
    ::dlclose(xlib);
}

}  // namespace

CSdlWindow::CSdlWindow() = default;

CSdlWindow::~CSdlWindow()
{
    if (m_handCursor != nullptr) {
        SDL_FreeCursor(m_handCursor);
    }
    if (m_arrowCursor != nullptr) {
        SDL_FreeCursor(m_arrowCursor);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    if (m_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last subsystem gone: SDL's own state (hints, its desktop-bus
        // connection) goes too.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
}

bool CSdlWindow::open(const SWindowRequest& request, std::string& error)
{
    // The program handles SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window surface stays in plain memory: a texture behind it would
    // bring in an OpenGL driver (tens of megabytes and threads of its own).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string(SDL_GetError()) + " at " + displayName();
        return false;
    }
    m_videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!isDisplayDriver(driver)) {
        error = "no display answers at " + displayName() + ", SDL offers only its \"" +
                (driver != nullptr ? driver : "") + "\" video driver";
        return false;
    }
    if (std::strcmp(driver, "x11") == 0) {
        endAtOnceWhenTheDisplayIsLost();
    }
    m_wakeEventType.store(SDL_RegisterEvents(1), std::memory_order_release);
    m_width = request.width;
    m_height = request.height;
    m_gestures.setWindowSize(request.width, request.height);
    const int x = request.hasPosition ? request.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = request.hasPosition ? request.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    m_window = SDL_CreateWindow(request.caption.c_str(), x, y, request.width, request.height, SDL_WINDOW_HIDDEN);
    if (m_window == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_ShowWindow(m_window);
    if (SDL_GetWindowSurface(m_window) == nullptr) {
        error = SDL_GetError();
        return false;
    }
    if (request.hasPosition) {
        // The stored corner is the frame's; the frame is known once the window is shown.
        int top = 0;
        int left = 0;
        if (SDL_GetWindowBordersSize(m_window, &top, &left, nullptr, nullptr) == 0 && (top != 0 || left != 0)) {
            SDL_SetWindowPosition(m_window, request.x + left, request.y + top);
        }
    }
    SDL_StartTextInput();
    m_arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    m_handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (m_arrowCursor != nullptr) {
        SDL_SetCursor(m_arrowCursor);
    }
    return true;
}

void CSdlWindow::present(const PegColor* pixels, int stride, const PegRect& area)
{
    const PegRect shown = area.intersect(PegRect(0, 0, m_width - 1, m_height - 1));
    SDL_Surface* surface = m_window != nullptr ? SDL_GetWindowSurface(m_window) : nullptr;
    if (shown.isEmpty() || surface == nullptr || surface->w < m_width || surface->h < m_height) {
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return;
    }
    const PegColor* first = pixels + static_cast<std::size_t>(shown.top) * stride + shown.left;
    auto* target = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(shown.top) * surface->pitch +
                   static_cast<std::size_t>(shown.left) * surface->format->BytesPerPixel;
    SDL_ConvertPixels(shown.width(), shown.height(), SDL_PIXELFORMAT_RGB888, first,
                      stride * static_cast<int>(sizeof(PegColor)), surface->format->format, target, surface->pitch);
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    const SDL_Rect rect{shown.left, shown.top, shown.width(), shown.height()};
    SDL_UpdateWindowSurfaceRects(m_window, &rect, 1);
}

bool CSdlWindow::poll(SWindowEvent& event)
{
    if (!m_pending.empty()) {
        event = m_pending.front();
        m_pending.pop_front();
        return true;
    }
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent) != 0) {
        if (sdlEvent.type == m_wakeEventType.load(std::memory_order_relaxed)) {
            continue;
        }
        std::vector<SWindowEvent> steps = sdlEvent.type == SDL_TEXTINPUT
                                              ? translateSdlText(sdlEvent.text.text, currentSdlKeyStates())
                                              : m_gestures.take(sdlEvent, SDL_GetWindowID(m_window));
        if (!steps.empty()) {
            event = steps.front();
            m_pending.insert(m_pending.end(), steps.begin() + 1, steps.end());
            return true;
        }
        event = SWindowEvent{};
        if (translate(sdlEvent, event)) {
            return true;
        }
    }
    return false;
}

bool CSdlWindow::translate(const SDL_Event& sdlEvent, SWindowEvent& event)
{
    if (!translateSdlEvent(sdlEvent, SDL_GetWindowID(m_window), event)) {
        return false;
    }
    if (event.kind == SWindowEvent::EKind::kMoved) {
        getPosition(event.x, event.y);
    }
    return true;
}

void CSdlWindow::waitForInput()
{
    SDL_WaitEvent(nullptr);
}

void CSdlWindow::wake()
{
    const std::uint32_t type = m_wakeEventType.load(std::memory_order_acquire);
    if (type == 0 || type == static_cast<std::uint32_t>(-1)) {
        return;
    }
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

bool CSdlWindow::getPosition(int& x, int& y) const
{
    if (m_window == nullptr) {
        return false;
    }
    int top = 0;
    int left = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    if (SDL_GetWindowBordersSize(m_window, &top, &left, nullptr, nullptr) == 0) {
        x -= left;
        y -= top;
    }
    return true;
}

void CSdlWindow::setHandCursor(bool hand)
{
    if (hand == m_handShown) {
        return;
    }
    SDL_Cursor* cursor = hand ? m_handCursor : m_arrowCursor;
    if (cursor != nullptr) {
        SDL_SetCursor(cursor);
        m_handShown = hand;
    }
}
