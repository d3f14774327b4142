#include "UICEby/CWidgetBitmapPool.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <algorithm>

namespace UICEby {

namespace {

std::unique_ptr<PegOwnedBitmap> makeBitmap(int width, int height)
{
    if (const L32Screen* screen = PegThing::screen(); screen != nullptr) {
        return screen->createBitmap(width, height, true);
    }
    return std::make_unique<PegOwnedBitmap>(width, height, true);
}

}  // namespace

CWidgetBitmapPool::~CWidgetBitmapPool() = default;

PegOwnedBitmap* CWidgetBitmapPool::acquire(const PegThing* widget)
{
    if (widget == nullptr) {
        return nullptr;
    }
    const PegRect& rect = widget->getRect();
    const int width = rect.right - rect.left + 1;
    const int height = rect.bottom - rect.top + 1;
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    if (m_kept != nullptr && m_free && m_kept->bitmap().width == width && m_kept->bitmap().height == height) {
        m_free = false;
        PegBitmap& picture = m_kept->bitmap();
        std::fill(picture.pixels, picture.pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                  kFillColor);
        return m_kept.get();
    }
    std::unique_ptr<PegOwnedBitmap> made = makeBitmap(width, height);
    if (made == nullptr) {
        return nullptr;
    }
    if (!m_free) {
        return made.release();
    }
    m_kept = std::move(made);
    m_free = false;
    return m_kept.get();
}

void CWidgetBitmapPool::giveBack(PegOwnedBitmap* bitmap)
{
    if (bitmap == nullptr) {
        return;
    }
    if (bitmap == m_kept.get()) {
        m_free = true;
        return;
    }
    delete bitmap;
}

}  // namespace UICEby
