#include "UICEby/CUICEbyModelDesignStackAdd.h"

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyModelDesignStack.h"

#include "OSSI/Assert.h"
#include "UEPI/CIteratorAccess.h"
#include "UEPI/IDesign.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IStopLayerIterator.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <string>

namespace UICEby {

namespace {

CUICEbyModelDesignStackAdd* s_instance = nullptr;
// The add action the add entry runs; held while the process's stack does not change it.
UICI::IUIAction* s_pendingAdd = nullptr;

// -2 for what no index is.
std::int32_t indexOf(float value)
{
    return value > -2.0e9F && value < 2.0e9F ? static_cast<std::int32_t>(value) : -2;
}

// The lowest entry: -1 (all designs) from two designs on.
std::int32_t lowestEntry(CUICEbyCombinedDesign& design)
{
    return design.getDesignCount() >= 2 ? -1 : 0;
}

}  // namespace

// ---- an entry's thumbnail

CUICEbyModelDesignStackAdd::CModelDesign::CDesignDrawer::CDesignDrawer(CUICEbyCombinedDesign* design,
                                                                       std::int32_t index)
    : m_design(design), m_index(index)
{
    VXK_CHECK(design != nullptr, kSource, kAssertDrawerNoDesign);
}

const PegBitmap* CUICEbyModelDesignStackAdd::CModelDesign::CDesignDrawer::bitmap()
{
    return m_thumbnail != nullptr ? &m_thumbnail->bitmap() : nullptr;
}

void CUICEbyModelDesignStackAdd::CModelDesign::CDesignDrawer::drawWithoutBitmap(PegThing* widget)
{
    if (!VXK_CHECK(m_thumbnail == nullptr, kSource, kAssertThumbnailDrawn)) {
        return;
    }
    UEPI::CDesignExtent box;
    if (m_design == nullptr || widget == nullptr || !CUICEbyModelDesignStack::thumbnailBox(*m_design, m_index, box)) {
        return;
    }
    const PegRect& rect = widget->getRect();
    const std::int32_t width = rect.right - rect.left + 1;
    const std::int32_t height = rect.bottom - rect.top + 1;
    if (width <= 0 || height <= 0) {
        return;
    }
    // Drawn in the panel's own pixels, into the thumbnail.
    const CCoordinateMapping mapping = thumbnailMapping(box, width, height);
    UIF::CUIFPanel panel(0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), std::uint16_t{0},
                         std::uint16_t{0});
    auto thumbnail = std::make_unique<PegOwnedBitmap>(width, height, true);
    UEPI::IDesign* const design = m_design->getDesign(m_index);
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
    if (!layers.isNull()) {
        for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
            m_design->drawStopLayer(&panel, mapping, layer, true, thumbnail.get());
        }
    }
    m_thumbnail = std::move(thumbnail);
    const PegRect client = widget->getClientRect();
    if (L32Screen* const screen = PegThing::screen(); screen != nullptr) {
        screen->bitmap(PegPoint{client.left, client.top}, m_thumbnail->bitmap());
    }
}

// ---- an entry

CUICEbyModelDesignStackAdd::CModelDesign::CModelDesign(CUICEbyCombinedDesign* design, std::int32_t index)
    : m_index(index), m_design(design)
{
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
    }
}

CUICEbyModelDesignStackAdd::CModelDesign::~CModelDesign()
{
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
    }
    if (m_text != nullptr) {
        m_text->release();
    }
    if (m_drawer != nullptr) {
        m_drawer->release();
    }
}

UIF::IUIFTextProvider* CUICEbyModelDesignStackAdd::CModelDesign::textProvider()
{
    if (m_text == nullptr && m_index >= 0 && m_design != nullptr && m_design->getDesignCount() > 1) {
        m_text = new UIF::CUIFSimpleTextProvider(std::to_string(m_index + 1).c_str(), true);
        m_text->retain();
    }
    return m_text;
}

UIF::IUIFBitmapProvider* CUICEbyModelDesignStackAdd::CModelDesign::bitmapProvider()
{
    if (m_drawer == nullptr) {
        m_drawer = new CDesignDrawer(m_design, m_index);
        m_drawer->retain();
    }
    return m_drawer;
}

bool CUICEbyModelDesignStackAdd::CModelDesign::isPressed()
{
    return m_design != nullptr && m_index == m_design->getDesignCount();
}

bool CUICEbyModelDesignStackAdd::CModelDesign::isSelected()
{
    return m_design != nullptr && m_index == m_design->getSelectedDesignIndex();
}

void CUICEbyModelDesignStackAdd::CModelDesign::onDesignChanged(bool full, std::int32_t reason)
{
    const bool redraw = full ? reason != kReasonDesignMoved
                             : reason == kReasonStopLayerColour || (reason == kReasonArtisticViewOn && m_index == -1);
    if (redraw) {
        refresh();
    }
}

void CUICEbyModelDesignStackAdd::CModelDesign::refresh()
{
    if (m_drawer != nullptr) {
        CDesignDrawer* const drawer = m_drawer;
        m_drawer = nullptr;
        drawer->release();
    }
    notifyObservers();
}

// ---- the step keys' model and action, the add action

CUICEbyModelDesignStackAdd::CModelCanSelectDesign::CModelCanSelectDesign(CUICEbyCombinedDesign* design,
                                                                         std::int32_t code)
    : m_code(code), m_design(design)
{
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
    }
}

CUICEbyModelDesignStackAdd::CModelCanSelectDesign::~CModelCanSelectDesign()
{
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
    }
}

bool CUICEbyModelDesignStackAdd::CModelCanSelectDesign::isEnabled()
{
    return m_design != nullptr && canStep(*m_design, m_code);
}

void CUICEbyModelDesignStackAdd::CModelCanSelectDesign::onDesignChanged(bool /*full*/, std::int32_t reason)
{
    if (reason != kReasonDesignMoved) {
        notifyObservers();
    }
}

CUICEbyModelDesignStackAdd::CActionAddDesign::CActionAddDesign(CUICEbyModelDesignStackAdd* stack,
                                                               UICI::IUIAction* action)
    : m_stack(stack), m_action(action)
{
    if (m_stack != nullptr) {
        m_stack->retain();
    }
    if (m_action != nullptr) {
        m_action->retain();
    }
}

CUICEbyModelDesignStackAdd::CActionAddDesign::~CActionAddDesign()
{
    if (m_action != nullptr) {
        m_action->release();
    }
    if (m_stack != nullptr) {
        m_stack->release();
    }
}

void CUICEbyModelDesignStackAdd::CActionAddDesign::execute(UIF::CUIFWidget* /*widget*/)
{
    if (m_stack != nullptr) {
        m_stack->setPendingAddAction(m_action);
    }
}

CUICEbyModelDesignStackAdd::CActionSelectDesign::CActionSelectDesign(CUICEbyModelDesignStackAdd* stack,
                                                                     std::int32_t code)
    : m_stack(stack), m_code(code)
{
    if (m_stack != nullptr) {
        m_stack->retain();
    }
}

CUICEbyModelDesignStackAdd::CActionSelectDesign::~CActionSelectDesign()
{
    if (m_stack != nullptr) {
        m_stack->release();
    }
}

void CUICEbyModelDesignStackAdd::CActionSelectDesign::execute(UIF::CUIFWidget* /*widget*/)
{
    if (m_stack == nullptr || m_stack->combinedDesign() == nullptr) {
        return;
    }
    CUICEbyCombinedDesign& design = *m_stack->combinedDesign();
    const std::int32_t value = design.getSelectedDesignIndex();
    const std::int32_t count = design.getDesignCount();
    if (m_code == kNext && value < count - 1) {
        m_stack->setValue(static_cast<float>(value + 1));
    } else if (m_code == kPrevious && value > lowestEntry(design)) {
        m_stack->setValue(static_cast<float>(value - 1));
    }
}

// ---- the stack

CUICEbyModelDesignStackAdd::CUICEbyModelDesignStackAdd(CUICEbyCombinedDesign* design, CUICEbyControl* control)
    : m_design(design)
{
    VXK_CHECK(design != nullptr, kSource, kAssertNoDesign);
    VXK_CHECK(control != nullptr, kSource, kAssertNoControl);
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
    }
}

CUICEbyModelDesignStackAdd::~CUICEbyModelDesignStackAdd()
{
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
    }
    setPendingAddAction(nullptr);
    releaseItems();
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

CUICEbyModelDesignStackAdd* CUICEbyModelDesignStackAdd::instance(CUICEbyCombinedDesign* design, CUICEbyControl* control)
{
    if (s_instance == nullptr) {
        s_instance = new CUICEbyModelDesignStackAdd(design, control);
    }
    return s_instance;
}

CUICEbyModelDesignStackAdd* CUICEbyModelDesignStackAdd::existing()
{
    return s_instance;
}

UICI::IUIAction* CUICEbyModelDesignStackAdd::pendingAddAction()
{
    return s_pendingAdd;
}

void CUICEbyModelDesignStackAdd::setPendingAddAction(UICI::IUIAction* action)
{
    UIF::replaceHeld(s_pendingAdd, action);
}

float CUICEbyModelDesignStackAdd::value()
{
    return m_design != nullptr ? static_cast<float>(m_design->getSelectedDesignIndex()) : -1.0F;
}

void CUICEbyModelDesignStackAdd::setValue(float value)
{
    const std::int32_t index = indexOf(value);
    if (m_design == nullptr || index < -1) {
        return;
    }
    if (index == m_design->getDesignCount()) {
        // The add entry: the add action chosen last, when there is one.
        if (UICI::IUIAction* const add = s_pendingAdd; add != nullptr) {
            add->retain();
            add->run(0.0F);
            add->release();
        }
        return;
    }
    m_design->selectDesign(index);
}

float CUICEbyModelDesignStackAdd::maximum()
{
    return m_design != nullptr ? static_cast<float>(m_design->getDesignCount()) : 0.0F;
}

float CUICEbyModelDesignStackAdd::minimum()
{
    return m_design != nullptr ? static_cast<float>(lowestEntry(*m_design)) : 0.0F;
}

UIF::CUIFPresentationModel* CUICEbyModelDesignStackAdd::itemModel(float value)
{
    const std::int32_t index = indexOf(value);
    if (m_design == nullptr || index < -1 || index > m_design->getDesignCount()) {
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(index + 1);
    if (m_items.size() <= slot) {
        m_items.resize(slot + 1, nullptr);
    }
    if (m_items[slot] == nullptr) {
        m_items[slot] = new CModelDesign(m_design, index);
        m_items[slot]->retain();
    }
    return m_items[slot];
}

void CUICEbyModelDesignStackAdd::onDesignChanged(bool full, std::int32_t reason)
{
    if (reason == kReasonDesignMoved) {
        return;
    }
    if (full) {
        releaseItems();
    }
    notifyObservers();
}

void CUICEbyModelDesignStackAdd::releaseItems()
{
    std::vector<CModelDesign*> items;
    items.swap(m_items);
    for (CModelDesign* item : items) {
        if (item != nullptr) {
            item->release();
        }
    }
}

CUICEbyModelDesignStackAdd::CActionAddDesign* CUICEbyModelDesignStackAdd::createActionAddDesign(UICI::IUIAction* action)
{
    return new CActionAddDesign(this, action);
}

CUICEbyModelDesignStackAdd::CActionSelectDesign* CUICEbyModelDesignStackAdd::createActionSelectDesign(std::int32_t code)
{
    return new CActionSelectDesign(this, code);
}

CUICEbyModelDesignStackAdd::CModelCanSelectDesign* CUICEbyModelDesignStackAdd::createModelCanSelectDesign(
    std::int32_t code)
{
    return new CModelCanSelectDesign(m_design, code);
}

bool CUICEbyModelDesignStackAdd::canStep(CUICEbyCombinedDesign& design, std::int32_t code)
{
    const std::int32_t count = design.getDesignCount();
    const std::int32_t selected = design.getSelectedDesignIndex();
    const std::int32_t lowest = lowestEntry(design);
    switch (code) {
    case kNext:
        return lowest <= selected && selected < count - 1;
    case kPrevious:
        return selected > lowest;
    default:
        return true;
    }
}

CCoordinateMapping CUICEbyModelDesignStackAdd::thumbnailMapping(const UEPI::CDesignExtent& box, std::int32_t width,
                                                                std::int32_t height)
{
    CCoordinateMapping mapping;
    mapping.setUpPerspective(CCoordinateMapping::SRect{box.getLeft(), box.getTop(), box.getRight(), box.getBottom()},
                             CCoordinateMapping::SRect{kThumbnailSide, kThumbnailInset, width - 1 - kThumbnailSide,
                                                       height - 1 - kThumbnailInset});
    return mapping;
}

}  // namespace UICEby
