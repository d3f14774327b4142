// The key click played for fired virtual functions.
#pragma once

namespace VFM {

class IAudioFeedback {
public:
    virtual ~IAudioFeedback() = default;

    // `pressed`: the function fired on a press (true) or a release (false).
    virtual void playKeyFeedback(bool pressed) = 0;
};

}  // namespace VFM
