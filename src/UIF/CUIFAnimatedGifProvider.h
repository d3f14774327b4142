// An animated GIF shown frame by frame on the kit's timer while a widget shows it; a click pauses or resumes it.
#pragma once

#include "UIF/IUIFBitmapProvider.h"

#include "kit/PegThing.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UIF {

// Playing = the timer object exists. Frames are decoded from the file bytes
// kept in memory, each one composed onto the whole picture.
class CUIFAnimatedGifProvider : public IUIFBitmapProvider {
public:
    static constexpr std::uint16_t kTimerId = 60;

    // Calls `tick` of its provider on the expiry of timer 60.
    class CTimer : public PegThing {
    public:
        explicit CTimer(CUIFAnimatedGifProvider* provider) : m_provider(provider) {}
        int message(const PegMessage& message) override;

    private:
        CUIFAnimatedGifProvider* m_provider;
    };

    // Listeners of `owner` (this provider when null) hear of new frames.
    explicit CUIFAnimatedGifProvider(IUIFBitmapProvider* owner = nullptr);
    ~CUIFAnimatedGifProvider() override;

    // Kit timer ticks of 50 ms for a frame delay in hundredths of a second:
    // (d + 49) / 50 of d = delay * 10 milliseconds, at least 1.
    static std::int32_t ticksForDelay(std::uint16_t hundredths);

    // Pictures wider or higher than this carry the play or pause symbol.
    static constexpr int kSymbolMinSide = 130;
    static constexpr int kSymbolMargin = 5;

    bool isAnimated() override;
    // Draws the picture plainly (the mode is not used) and, on a large
    // movie whose listeners allow play and pause, "pause_movie" while it
    // plays, else "play_movie", in its lower right corner.
    void draw(PegThing* widget, const CUIFPlacement& placement, std::int32_t mode, const PegRect& rect,
              PegRect& remaining) override;
    const PegBitmap* bitmap() override;
    void startAnimation(IUIFBitmapCB* listener) override;
    void toggleAnimation(IUIFBitmapCB* listener) override;
    virtual void unload();

    // Takes the GIF file's bytes; answers what `restart` answers.
    bool loadFromBytes(const std::uint8_t* bytes, std::size_t size);
    // Takes the whole file from the reader and deletes the reader; false
    // without one.
    bool loadFromReader(std::unique_ptr<CUIFStreamedBitmapProvider::IStreamReader> reader);
    // Back to frame 0; false when the file does not decode.
    bool restart();
    void tick();

    bool isPlaying() const { return m_timer != nullptr; }
    std::int32_t frameIndex() const { return m_frameIndex; }

private:
    void schedule(std::int32_t ticks);
    void showFrame(std::size_t index);
    IUIFBitmapProvider* owner() { return m_owner != nullptr ? m_owner : this; }

    std::unique_ptr<PegOwnedBitmap> m_composite;
    std::vector<std::uint8_t> m_file;
    // Decoded frames (whole pictures) and their delays in hundredths.
    std::vector<std::vector<PegColor>> m_frames;
    std::vector<std::uint16_t> m_delays;
    std::uint8_t m_version89a{0};
    std::unique_ptr<CTimer> m_timer;
    // A timer stopped from its own tick, deleted later.
    std::unique_ptr<CTimer> m_stoppedTimer;
    std::int32_t m_frameIndex{-1};
    IUIFBitmapProvider* m_owner;
    std::uint8_t m_finished{0};
};

}  // namespace UIF
