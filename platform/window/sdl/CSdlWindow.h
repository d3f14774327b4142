// The window back-end on SDL2: a window with a caption bar only, showing the frame buffer one to one.
#pragma once

#include "window/IWindowBackend.h"
#include "window/sdl/SdlInput.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <vector>

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

// The frame buffer goes into the window's own surface (shared memory with
// the X server); no renderer, so SDL loads no OpenGL library. Only a video
// driver that shows a window counts: SDL's stand-ins ("offscreen", "dummy"),
// which it takes when no display answers, make `open` fail.
class CSdlWindow : public IWindowBackend {
public:
    CSdlWindow();
    ~CSdlWindow() override;

    bool isHeadless() const override { return false; }
    bool open(const SWindowRequest& request, std::string& error) override;
    void present(const PegColor* pixels, int stride, const PegRect& area) override;
    bool poll(SWindowEvent& event) override;
    void waitForInput() override;
    void wake() override;
    bool getPosition(int& x, int& y) const override;
    void setHandCursor(bool hand) override;

private:
    // Turns one SDL event into ours; false for events we do not pass on.
    bool translate(const SDL_Event& sdlEvent, SWindowEvent& event);

    SDL_Window* m_window{nullptr};
    int m_width{0};
    int m_height{0};
    // Set once the video subsystem runs; read by `wake` on other threads.
    std::atomic<std::uint32_t> m_wakeEventType{0};
    bool m_videoStarted{false};
    CSdlTouchGestures m_gestures;
    // Gesture steps or typed characters made by one SDL event and not handed out yet.
    std::deque<SWindowEvent> m_pending;
    SDL_Cursor* m_arrowCursor{nullptr};
    SDL_Cursor* m_handCursor{nullptr};
    bool m_handShown{false};
};
