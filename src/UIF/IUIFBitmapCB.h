// Listeners of bitmap providers (widgets showing a bitmap) and the one registry of (listener, provider) pairs.
#pragma once

#include <cstdint>

namespace UIF {

class IUIFBitmapProvider;

class IUIFBitmapCB {
public:
    virtual ~IUIFBitmapCB();

    virtual void bitmapChanged(IUIFBitmapProvider* /*provider*/) {}
    virtual bool allowsPlayPause(IUIFBitmapProvider* /*provider*/) { return true; }

    // Registers this listener for an animated `provider` (no duplicate
    // pairs) and starts its animation; other providers are not watched.
    void watchBitmap(IUIFBitmapProvider* provider);
    // Forgets this listener's pairs of `provider`, of every provider for null.
    void unwatchBitmaps(IUIFBitmapProvider* provider);
    // Toggles the animation of `provider` (of every watched provider for null).
    void toggleAnimations(IUIFBitmapProvider* provider);
    // True when a watched provider took the command.
    bool sendAnimationCommand(IUIFBitmapProvider* provider, std::int32_t command, std::int32_t argument);
    bool isRegistered() const { return m_registered != 0; }

    // Provider side: tell, ask and forget the listeners of `provider`.
    // True when there was a listener.
    static bool notifyBitmapChanged(IUIFBitmapProvider* provider);
    // The answer of the last listener; false without listeners.
    static bool askAllowsPlayPause(IUIFBitmapProvider* provider);
    static void forgetBitmapProvider(IUIFBitmapProvider* provider);
    static int listenerCount(IUIFBitmapProvider* provider);

private:
    std::uint8_t m_registered{0};
};

}  // namespace UIF
