// One off-screen bitmap of a widget's size, kept between draw passes and handed out again while the widget keeps its size.
#pragma once

#include "kit/PegBitmap.h"

#include <memory>

class PegThing;

namespace UICEby {

// One slot: the kept bitmap and whether it is free. A second `acquire`
// while the kept one is out gets a bitmap of its own, which `giveBack`
// frees. Used on one thread (the window thread).
class CWidgetBitmapPool {
public:
    // The colour a reused bitmap starts with (the kit's transparent colour).
    static constexpr PegColor kFillColor = pegRgb(255, 255, 254);

    CWidgetBitmapPool() = default;
    ~CWidgetBitmapPool();
    CWidgetBitmapPool(const CWidgetBitmapPool&) = delete;
    CWidgetBitmapPool& operator=(const CWidgetBitmapPool&) = delete;

    // A transparent bitmap of the widget's width and height; null for a
    // null widget or an empty rectangle. The caller gives it back.
    PegOwnedBitmap* acquire(const PegThing* widget);
    // Null is ignored; the kept bitmap frees the slot, any other is deleted.
    void giveBack(PegOwnedBitmap* bitmap);

    // For tests: the kept bitmap (null when none) and whether it is out.
    const PegOwnedBitmap* kept() const { return m_kept.get(); }
    bool isFree() const { return m_free; }

private:
    std::unique_ptr<PegOwnedBitmap> m_kept;
    bool m_free{true};
};

}  // namespace UICEby
