// A named bitmap of the resource archives, decoded on first use and shared through the bitmap cache.
#pragma once

#include "UIF/IUIFBitmapProvider.h"

#include <string>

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

}  // namespace UIF
