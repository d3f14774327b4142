#include "UICEby/CUICEbyModelDesignStack.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"

#include "OSSI/Assert.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/PegThing.h"

#include <cmath>
#include <string>

namespace UICEby {

namespace {

// -2 for what no index is.
std::int32_t indexOf(float value)
{
    return value > -2.0e9F && value < 2.0e9F ? static_cast<std::int32_t>(value) : -2;
}

}  // namespace

// ---- a row's thumbnail

CUICEbyModelDesignStack::CModelDesign::CDesignDrawer::CDesignDrawer(CUICEbyCombinedDesign* design, std::int32_t index)
    : m_design(design), m_index(index)
{
    VXK_CHECK(design != nullptr, kSource, kAssertDrawerNoDesign);
}

void CUICEbyModelDesignStack::CModelDesign::CDesignDrawer::drawWithoutBitmap(PegThing* widget)
{
    UEPI::CDesignExtent box;
    if (m_design == nullptr || widget == nullptr || !thumbnailBox(*m_design, m_index, box)) {
        return;
    }
    const PegRect& rect = widget->getRect();
    const std::int32_t height = rect.bottom - rect.top + 1;
    const CCoordinateMapping mapping =
        thumbnailMapping(box, CCoordinateMapping::SRect{rect.left + kThumbnailLeft, rect.top + kThumbnailInset,
                                                        rect.left + height - 1, rect.bottom - kThumbnailInset});
    m_design->drawDesign(widget, mapping, m_index);
}

// ---- a row

CUICEbyModelDesignStack::CModelDesign::CModelDesign(CUICEbyCombinedDesign* design, std::int32_t index)
    : m_index(index), m_design(design)
{
}

CUICEbyModelDesignStack::CModelDesign::~CModelDesign()
{
    if (m_text != nullptr) {
        m_text->release();
    }
    if (m_drawer != nullptr) {
        m_drawer->release();
    }
}

UIF::IUIFTextProvider* CUICEbyModelDesignStack::CModelDesign::textProvider()
{
    if (m_text == nullptr && m_index >= 0 && m_design != nullptr && m_design->getDesignCount() > 1) {
        m_text = new UIF::CUIFSimpleTextProvider(std::to_string(m_index + 1).c_str(), true);
        m_text->retain();
    }
    return m_text;
}

UIF::IUIFBitmapProvider* CUICEbyModelDesignStack::CModelDesign::bitmapProvider()
{
    if (m_drawer == nullptr) {
        m_drawer = new CDesignDrawer(m_design, m_index);
        m_drawer->retain();
    }
    return m_drawer;
}

bool CUICEbyModelDesignStack::CModelDesign::isSelected()
{
    return m_design != nullptr && m_index == m_design->getSelectedDesignIndex();
}

bool CUICEbyModelDesignStack::CModelDesign::isPressed()
{
    return isSelected() && isTransformed(*m_design, m_index);
}

// ---- the stack

CUICEbyModelDesignStack::CUICEbyModelDesignStack(CUICEbyCombinedDesign* design, CUICEbyControl* control)
    : m_design(design), m_control(control)
{
    VXK_CHECK(design != nullptr, kSource, kAssertNoDesign);
    VXK_CHECK(control != nullptr, kSource, kAssertNoControl);
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
    }
}

CUICEbyModelDesignStack::~CUICEbyModelDesignStack()
{
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
    }
    releaseRows();
}

float CUICEbyModelDesignStack::value()
{
    return m_design != nullptr ? static_cast<float>(m_design->getSelectedDesignIndex()) : -1.0F;
}

void CUICEbyModelDesignStack::setValue(float value)
{
    const std::int32_t index = indexOf(value);
    if (m_design != nullptr && index >= -1 && index != m_design->getSelectedDesignIndex()) {
        m_design->selectDesign(index);
    }
}

float CUICEbyModelDesignStack::maximum()
{
    const std::int32_t count = m_design != nullptr ? m_design->getDesignCount() : 0;
    return count > 0 ? static_cast<float>(count - 1) : -1.0F;
}

float CUICEbyModelDesignStack::minimum()
{
    return m_design != nullptr && m_design->getDesignCount() >= 2 ? -1.0F : 0.0F;
}

UIF::CUIFPresentationModel* CUICEbyModelDesignStack::itemModel(float value)
{
    const std::int32_t index = indexOf(value);
    if (m_design == nullptr || index < -1 || index >= m_design->getDesignCount()) {
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(index + 1);
    if (m_rows.size() <= slot) {
        m_rows.resize(slot + 1, nullptr);
    }
    if (m_rows[slot] == nullptr) {
        m_rows[slot] = new CModelDesign(m_design, index);
        m_rows[slot]->retain();
    }
    return m_rows[slot];
}

void CUICEbyModelDesignStack::onDesignChanged(bool full, std::int32_t /*reason*/)
{
    if (full) {
        // New designs: the rows (and their thumbnails) are made again when asked.
        releaseRows();
    }
    notifyObservers();
}

void CUICEbyModelDesignStack::releaseRows()
{
    std::vector<CModelDesign*> rows;
    rows.swap(m_rows);
    for (CModelDesign* row : rows) {
        if (row != nullptr) {
            row->release();
        }
    }
}

bool CUICEbyModelDesignStack::thumbnailBox(CUICEbyCombinedDesign& design, std::int32_t index, UEPI::CDesignExtent& box)
{
    UEPI::IDesign* const shown = design.getDesign(index);
    if (shown == nullptr) {
        return false;
    }
    CUICEbyCombinedDesign::SPosition hoop;
    if (index < 0 && design.getDesignCount() > 1 && design.getHoopModel() != nullptr && design.getHoopSize(hoop)) {
        box.set(0, hoop.x, 0, hoop.y);
    } else {
        box = design.getBoundingBox(shown);
    }
    const std::int64_t width = static_cast<std::int64_t>(box.getRight()) - box.getLeft();
    const std::int64_t height = static_cast<std::int64_t>(box.getTop()) - box.getBottom();
    if (width > height) {
        box.set(box.getLeft(), box.getRight(), box.getBottom(), static_cast<std::int32_t>(box.getBottom() + width));
    }
    return true;
}

CCoordinateMapping CUICEbyModelDesignStack::thumbnailMapping(const UEPI::CDesignExtent& box,
                                                             const CCoordinateMapping::SRect& screen)
{
    CCoordinateMapping mapping;
    mapping.setUpPerspective(CCoordinateMapping::SRect{box.getLeft(), box.getTop(), box.getRight(), box.getBottom()},
                             screen);
    return mapping;
}

bool CUICEbyModelDesignStack::isTransformed(CUICEbyCombinedDesign& design, std::int32_t index)
{
    UEPI::IDesign* const shown = index >= 0 ? design.getDesign(index) : nullptr;
    const CDesignTransformationShare* const share =
        shown != nullptr ? design.getTransformationShare(shown) : design.getCombinedDesignShare();
    if (share == nullptr) {
        return false;
    }
    const auto off = [](double value, double neutral) { return std::abs(value - neutral) > 1.0e-6; };
    const CDesignTransformationShare::SPoint position = share->getPosition();
    const UEPI::CRecalculationSettings& stitch = share->getStitchSettings();
    return share->isMirroredHorizontally() || share->isMirroredVertically() || position.x != 0 || position.y != 0 ||
           off(share->getRotationAngle(), 0.0) || off(share->getUniformScale(), 100.0) ||
           off(share->getHorizontalScale(), 100.0) || off(share->getVerticalScale(), 100.0) ||
           off(share->getLetteringValue(), 0.0) || share->getLetteringCount() != 0 || off(stitch.densityFactor, 1.0) ||
           stitch.split != 0;
}

}  // namespace UICEby
