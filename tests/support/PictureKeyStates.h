// Whether each cached picture of a list is drawn with a key colour, and which: what a window's build left for
// every other window that shows the same picture.
#pragma once

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

struct SPictureKeyState {
    std::string name;
    bool cached;
    bool keyed;
    std::uint32_t colour;

    bool operator==(const SPictureKeyState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SPictureKeyState& state)
{
    if (!state.cached) {
        return out << state.name << " not cached";
    }
    return out << state.name << (state.keyed ? " keyed " : " unkeyed ") << std::hex << state.colour << std::dec;
}

// The state of each picture of `keys` (as a `UIF::CPictureKeyRecording`
// recorded them) in the bitmap cache now. On the window thread.
inline std::vector<SPictureKeyState> pictureKeyStates(const std::vector<UIF::SPictureKey>& keys)
{
    std::vector<SPictureKeyState> states;
    states.reserve(keys.size());
    for (const UIF::SPictureKey& key : keys) {
        const UIF::CUIFStreamedBitmapProvider* const picture = UIF::bitmapCache().find(key.name);
        states.push_back(picture == nullptr ? SPictureKeyState{key.name, false, false, 0}
                                            : SPictureKeyState{key.name, true, picture->usesTransparentColor(),
                                                               picture->transparentColor()});
    }
    return states;
}

}  // namespace testsupport
