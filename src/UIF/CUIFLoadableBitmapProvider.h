// A named bitmap of the resource archives, decoded on first use and shared through the bitmap cache.
#pragma once

#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UIF {

class CUIFLoadableBitmapProvider : public CUIFStreamedBitmapProvider {
public:
    explicit CUIFLoadableBitmapProvider(const std::string& name) : CUIFStreamedBitmapProvider(name, true) {}
    ~CUIFLoadableBitmapProvider() override;

    // Loads through the factory's reader first, its bytes second.
    const PegBitmap* bitmap() override;
    // Frees the decoded bitmap and the animation; true when a bitmap went.
    bool freeResources() override;
};

// The cached provider of the name, made (and cached) when there is none; not
// retained for the caller. Nothing is loaded yet.
CUIFLoadableBitmapProvider* getBitmapProvider(const std::string& name);

// A key colour given to a picture of the cache.
struct SPictureKey {
    std::string name;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// While one lives, the key colours given to the cache's pictures on this
// thread are added to `keys` in their order (a recording made inside
// another takes them until it ends).
class CPictureKeyRecording {
public:
    explicit CPictureKeyRecording(std::vector<SPictureKey>& keys);
    ~CPictureKeyRecording();
    CPictureKeyRecording(const CPictureKeyRecording&) = delete;
    CPictureKeyRecording& operator=(const CPictureKeyRecording&) = delete;

    // The recording of this thread's keys now (null: none).
    static std::vector<SPictureKey>* current();

private:
    std::vector<SPictureKey>* m_outer;
};

}  // namespace UIF
