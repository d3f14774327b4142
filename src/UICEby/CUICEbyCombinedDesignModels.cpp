/*
 * Supplies the values, texts, colours and enable states that widgets show for a combined design,
 * and passes user input back to it. The models keep a pointer to the owning CUICEbyCombinedDesign
 * that they do not retain, read the current selection through it on demand, and fall back to
 * neutral results once it is null. Text models format into a member buffer that a retained text
 * provider was built on, so a refresh has to run before the new text can show. Writing a value
 * goes the other way, through the owner's select and mode setters. Swatches and text providers are
 * reference counted and swapped through UIF::replaceHeld.
 */
#include "UICEby/CUICEbyCombinedDesignModels.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUndoRedoControl.h"

#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICEby/CWidgetBitmapPool.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesign.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFFontProvider.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace UICEby {

namespace {

constexpr std::int32_t kAssertNoOwner = 20;
constexpr float kTenthsPerMillimetre = 10.0f;
constexpr float kMillimetresPerInch = 25.4f;
// Largest distance from 100, in percentage points, at which a scale still counts as unscaled.
constexpr float kPercentTolerance = 0.001f;

// Float to int without undefined behaviour for values no index can have.
std::int32_t truncated(float value)
{
    // The negated test also catches NaN, for which both comparisons are false. 3.7 gives 3, while
    // 3.0e9 and NaN give -1, the value the models here use for no selection.
    if (!(value > -2.0e9f && value < 2.0e9f)) {
        return -1;
    }
    return static_cast<std::int32_t>(value);
}

// Copies at most limit characters, cut further to what the buffer holds, and terminates the
// result. With limit 4, "abcdef" becomes "abcd". A null text gives an empty string. The size must
// be at least 1, because size - 1 is unsigned and would wrap at 0.
void copyText(char* buffer, std::size_t size, const char* text, std::size_t limit)
{
    const std::size_t length = text == nullptr ? 0 : std::min({std::strlen(text), limit, size - 1});
    if (length > 0) {
        std::memcpy(buffer, text, length);
    }
    buffer[length] = '\0';
}

UEPI::CDesignExtent selectedBox(CUICEbyCombinedDesign& owner)
{
    return owner.getBoundingBox(owner.getSelectedDesign());
}

// Reports a missing owner and returns whether there is one. Most constructors ignore the result,
// since their methods test m_owner again before using it.
bool checkOwner(const CUICEbyCombinedDesign* owner)
{
    return VXK_CHECK(owner != nullptr, CUICEbyCombinedDesign::kSource, kAssertNoOwner);
}

}  // namespace

// ---- texts

CUICEbyCombinedDesign::CTextModel::CTextModel(CUICEbyCombinedDesign* owner)
    : m_owner(owner), m_provider(new UIF::CUIFSimpleTextProvider(m_text, false))
{
    // The provider is built on m_text and kept for the model's whole life; this reference is the
    // one the destructor releases.
    m_provider->retain();
    checkOwner(owner);
}

CUICEbyCombinedDesign::CTextModel::~CTextModel()
{
    m_provider->release();
}

// Changes the buffer only. Neither the provider nor the observers are told, so a caller that wants
// a redraw has to notify separately.
void CUICEbyCombinedDesign::CTextModel::setText(const char* text, std::size_t limit)
{
    copyText(m_text, sizeof m_text, text, limit);
}

void CUICEbyCombinedDesign::CModelDesignWidth::refresh()
{
    if (m_owner == nullptr) {
        return;
    }
    char text[kTextSize];
    // Box sizes are in tenths of a millimetre and the integer division drops the remainder: 1239
    // shows as "123 mm".
    std::snprintf(text, sizeof text, "%d mm", selectedBox(*m_owner).getWidth() / 10);
    setText(text);
}

void CUICEbyCombinedDesign::CModelDesignHeight::refresh()
{
    if (m_owner == nullptr) {
        return;
    }
    char text[kTextSize];
    std::snprintf(text, sizeof text, "%d mm", selectedBox(*m_owner).getHeight() / 10);
    setText(text);
}

void CUICEbyCombinedDesign::CModelDesignExtent::refresh()
{
    if (m_owner == nullptr) {
        return;
    }
    const UEPI::CDesignExtent box = selectedBox(*m_owner);
    char text[kTextSize];
    std::snprintf(text, sizeof text, "%dx%d mm", box.getWidth() / 10, box.getHeight() / 10);
    setText(text);
}

void CUICEbyCombinedDesign::CModelDesignExtentInch::refresh()
{
    if (m_owner == nullptr) {
        return;
    }
    const UEPI::CDesignExtent box = selectedBox(*m_owner);
    // Converts tenths of a millimetre to millimetres and then to inches. Unlike the millimetre
    // texts this one rounds, to one decimal: 1234 is 123.4 mm, or 4.858 inch, and shows as 4.9.
    const double width = static_cast<double>(static_cast<float>(box.getWidth()) / kTenthsPerMillimetre) /
                         static_cast<double>(kMillimetresPerInch);
    const double height = static_cast<double>(static_cast<float>(box.getHeight()) / kTenthsPerMillimetre) /
                          static_cast<double>(kMillimetresPerInch);
    char text[kTextSize];
    std::snprintf(text, sizeof text, "%.1fx%.1f inch", width, height);
    setText(text);
}

void CUICEbyCombinedDesign::CModelStitchingTime::refresh()
{
    if (m_owner == nullptr) {
        return;
    }
    const std::int32_t selected = m_owner->getSelectedDesignIndex();
    // With no design selected the owner is asked with a null design rather than being skipped, so
    // a time is shown in that case too.
    const std::int32_t minutes = m_owner->getStitchingMinutes(selected >= 0 ? m_owner->getDesign(selected) : nullptr);
    char text[kTextSize];
    // Zero or fewer minutes cannot be shown as a sensible number, so they share the text for less
    // than a minute.
    if (minutes <= 0) {
        std::snprintf(text, sizeof text, "< 1 min.");
    } else {
        std::snprintf(text, sizeof text, "%d min.", minutes);
    }
    setText(text);
}

// A missing owner, layer or thread clears the text, so the code of an earlier selection does not
// linger. A null string from getText2 ends up empty as well, through copyText.
void CUICEbyCombinedDesign::CModelCurrentStopLayerThreadCode::refresh()
{
    UEPI::IStopLayer* const layer = m_owner != nullptr ? m_owner->getSelectedStopLayer() : nullptr;
    UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr;
    setText(thread != nullptr ? thread->getText2() : "", kLimit);
}

void CUICEbyCombinedDesign::CModelCurrentStopLayerThreadBrand::refresh()
{
    UEPI::IStopLayer* const layer = m_owner != nullptr ? m_owner->getSelectedStopLayer() : nullptr;
    UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr;
    setText(thread != nullptr ? thread->getText1() : "", kLimit);
}

// Refreshes the brand, then brings the cutting tool parameter in line with the selected stop
// layer. When the brand text is empty the parameter keeps its value, but observers are notified
// either way.
void CUICEbyCombinedDesign::CModelCurrentStopLayerThreadBrand::refreshThreadBrand()
{
    refresh();
    if (text()[0] != '\0') {
        // A non-empty text proves that refresh just found an owner, a layer and a thread, so
        // m_owner is used without another test.
        UEPI::IStopLayer* const layer = m_owner->getSelectedStopLayer();
        const std::int32_t type = getStopLayerType(layer);
        // Layer types 1 to 4 double as the tool number; any other type maps to 0 and takes the
        // reset path. Type 3 publishes 3, type 5 resets.
        const std::int32_t tool = type >= 1 && type <= 4 ? type : 0;
        if (tool != 0) {
            publishCuttingTool(tool);
        } else {
            resetCuttingTool();
        }
    }
    notifyObservers();
}

// Publishes 0 only if the stored value cannot be read or is above 0, which avoids sending a change
// message when the parameter is already 0.
void CUICEbyCombinedDesign::CModelCurrentStopLayerThreadBrand::resetCuttingTool()
{
    std::int32_t value = 0;
    if (!PARI::getLongParameterValue(kParamUseCuttingTool, value) || value > 0) {
        publishCuttingTool(0);
    }
}

// Wraps the tool number in a new parameter and sends it as a change message. The CParameterRef
// holds the parameter for the duration of the call.
void CUICEbyCombinedDesign::CModelCurrentStopLayerThreadBrand::publishCuttingTool(std::int32_t tool)
{
    const PARI::CParameterRef parameter(
        new PARI::CParameter(static_cast<std::uint16_t>(kParamUseCuttingTool), new PARI::CVariant(tool)));
    sendMsgPARParameterChanged(parameter);
}

// ---- swatch

CUICEbyCombinedDesign::CModelCurrentStopLayerThreadColor::CModelCurrentStopLayerThreadColor(
    CUICEbyCombinedDesign* owner)
    : m_owner(owner)
{
    checkOwner(owner);
}

CUICEbyCombinedDesign::CModelCurrentStopLayerThreadColor::~CModelCurrentStopLayerThreadColor()
{
    UIF::replaceHeld(m_swatch, static_cast<UIF::CUIFColorBitmapProvider*>(nullptr));
}

// Brings the swatch up to date on each request, so no separate refresh call is needed after the
// selection changes. The result is not null even without a layer.
UIF::IUIFBitmapProvider* CUICEbyCombinedDesign::CModelCurrentStopLayerThreadColor::bitmapProvider()
{
    rebuild();
    return m_swatch;
}

void CUICEbyCombinedDesign::CModelCurrentStopLayerThreadColor::rebuild()
{
    // One provider is created on first use and then recoloured in place, so repeated requests
    // return the same object.
    if (m_swatch == nullptr) {
        UIF::replaceHeld(m_swatch, new UIF::CUIFColorBitmapProvider);
    }
    UEPI::IStopLayer* const layer = m_owner != nullptr ? m_owner->getSelectedStopLayer() : nullptr;
    // With no layer selected the provider keeps the colours and size it already has.
    if (layer == nullptr) {
        return;
    }
    m_swatch->setFillColor(getStopLayerColour(layer));
    m_swatch->setFrameColor(UIF::CUIFColor(0, 0, 0, 0));
    m_swatch->setSize(kSwatchSize, kSwatchSize);
}

// ---- selectors

bool CUICEbyCombinedDesign::CModelDesignSelector::CModelIsLetteringDesign::isVisible()
{
    UEPI::IDesign* const design = m_owner != nullptr ? m_owner->getSelectedDesign() : nullptr;
    return design != nullptr && design->getLetteringData() != nullptr;
}

CUICEbyCombinedDesign::CModelDesignSelector::CModelDesignSelector(CUICEbyCombinedDesign* owner)
    : m_owner(owner), m_lettering(new CModelIsLetteringDesign(owner))
{
    // The lettering sub-model gets its own copy of the owner pointer and is held by this reference
    // until the destructor releases it.
    m_lettering->retain();
    checkOwner(owner);
}

CUICEbyCombinedDesign::CModelDesignSelector::~CModelDesignSelector()
{
    UIF::replaceHeld(m_provider, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
    m_lettering->release();
}

float CUICEbyCombinedDesign::CModelDesignSelector::value()
{
    return m_owner != nullptr ? static_cast<float>(m_owner->getSelectedDesignIndex()) : -1.0f;
}

// A value that truncated rejects reaches selectDesign as -1.
void CUICEbyCombinedDesign::CModelDesignSelector::setValue(float value)
{
    if (m_owner != nullptr) {
        m_owner->selectDesign(truncated(value));
    }
}

// Highest index, not the count: three designs give 2. An empty combination gives -1, the same as a
// missing owner.
float CUICEbyCombinedDesign::CModelDesignSelector::maximum()
{
    return m_owner != nullptr ? static_cast<float>(m_owner->getDesignCount() - 1) : -1.0f;
}

// True when no individual design is selected, so it stands for the state in which the combination
// as a whole is addressed. A missing owner counts as that state too.
bool CUICEbyCombinedDesign::CModelDesignSelector::isSelected()
{
    return m_owner == nullptr || m_owner->getSelectedDesignIndex() < 0;
}

// Choosing between designs only makes sense from two upwards, so a single design hides the
// selector.
bool CUICEbyCombinedDesign::CModelDesignSelector::isVisible()
{
    return m_owner != nullptr && m_owner->getDesignCount() > 1;
}

// Creates the provider on first use but does not format the text; refreshText has to be called to
// fill m_text.
UIF::IUIFTextProvider* CUICEbyCombinedDesign::CModelDesignSelector::textProvider()
{
    if (m_provider == nullptr) {
        UIF::replaceHeld(m_provider, new UIF::CUIFSimpleTextProvider(m_text, false));
    }
    return m_provider;
}

void CUICEbyCombinedDesign::CModelDesignSelector::refreshText()
{
    const std::int32_t selected = m_owner != nullptr ? m_owner->getSelectedDesignIndex() : -1;
    if (selected >= 0) {
        // Indexes start at 0 and the display at 1, so index 0 shows as "1".
        std::snprintf(m_text, sizeof m_text, "%d", selected + 1);
    } else {
        m_text[0] = '\0';
    }
}

CUICEbyCombinedDesign::CModelStopLayerSelector::CModelStopLayerSelector(CUICEbyCombinedDesign* owner) : m_owner(owner)
{
    checkOwner(owner);
}

CUICEbyCombinedDesign::CModelStopLayerSelector::~CModelStopLayerSelector()
{
    UIF::replaceHeld(m_provider, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
    UIF::replaceHeld(m_type, static_cast<CModelStopLayerType*>(nullptr));
    UIF::replaceHeld(m_bright, static_cast<CModelBrightColor*>(nullptr));
}

float CUICEbyCombinedDesign::CModelStopLayerSelector::value()
{
    return m_owner != nullptr ? static_cast<float>(m_owner->getSelectedStopLayerIndex()) : -1.0f;
}

void CUICEbyCombinedDesign::CModelStopLayerSelector::setValue(float value)
{
    if (m_owner != nullptr) {
        m_owner->selectStopLayer(truncated(value));
    }
}

float CUICEbyCombinedDesign::CModelStopLayerSelector::maximum()
{
    return m_owner != nullptr ? static_cast<float>(m_owner->getStopLayerCount() - 1) : -1.0f;
}

// Creates a new row model on each call and keeps no reference to it here. An index that truncated
// rejects becomes -1, for which the row offers neither a swatch nor a text.
UIF::CUIFPresentationModel* CUICEbyCombinedDesign::CModelStopLayerSelector::itemModel(float index)
{
    if (m_owner == nullptr) {
        return nullptr;
    }
    return new CModelColor(m_owner, truncated(index));
}

UIF::IUIFTextProvider* CUICEbyCombinedDesign::CModelStopLayerSelector::textProvider()
{
    // The buffer doubles as a cache: it is formatted only while empty, so a changed selection
    // appears only after its first character has been cleared.
    if (m_text[0] == '\0' && m_owner != nullptr) {
        // The selected index is shown counting from 1. Index 1 of 5 layers gives "2/5", or just
        // "2" in the extended view; no selection, index -1, gives number 0.
        const std::int32_t number = truncated(value()) + 1;
        if (isExtendedView()) {
            std::snprintf(m_text, sizeof m_text, "%d", number);
        } else {
            std::snprintf(m_text, sizeof m_text, "%d/%d", number, m_owner->getStopLayerCount());
        }
    }
    if (m_provider == nullptr) {
        UIF::replaceHeld(m_provider, new UIF::CUIFSimpleTextProvider(m_text, false));
    }
    return m_provider;
}

// Created on first request with the owner known at that moment. If forgetOwner has already run,
// the sub-model starts with a null owner and reports its neutral value.
CUICEbyCombinedDesign::CModelStopLayerType* CUICEbyCombinedDesign::CModelStopLayerSelector::getModelStopLayerType()
{
    if (m_type == nullptr) {
        UIF::replaceHeld(m_type, new CModelStopLayerType(m_owner));
    }
    return m_type;
}

CUICEbyCombinedDesign::CModelBrightColor* CUICEbyCombinedDesign::CModelStopLayerSelector::getModelBrightColor()
{
    if (m_bright == nullptr) {
        UIF::replaceHeld(m_bright, new CModelBrightColor(m_owner));
    }
    return m_bright;
}

// The sub-models hold their own copies of the owner pointer, so clearing only m_owner would leave
// them pointing at it. Those not yet created need nothing, as they will receive the null pointer.
void CUICEbyCombinedDesign::CModelStopLayerSelector::forgetOwner()
{
    m_owner = nullptr;
    if (m_type != nullptr) {
        m_type->forgetOwner();
    }
    if (m_bright != nullptr) {
        m_bright->forgetOwner();
    }
}

// Notifies the sub-models that exist before the selector itself, so observers of the type and
// brightness hear of the change first.
void CUICEbyCombinedDesign::CModelStopLayerSelector::notifyAll()
{
    if (m_type != nullptr) {
        m_type->notifyObservers();
    }
    if (m_bright != nullptr) {
        m_bright->notifyObservers();
    }
    notifyObservers();
}

float CUICEbyCombinedDesign::CModelStopLayerType::value()
{
    return m_owner != nullptr ? static_cast<float>(getStopLayerType(m_owner->getSelectedStopLayer())) : 0.0f;
}

float CUICEbyCombinedDesign::CModelBrightColor::value()
{
    UEPI::IStopLayer* const layer = m_owner != nullptr ? m_owner->getSelectedStopLayer() : nullptr;
    return layer != nullptr && getStopLayerColour(layer).isBright() ? 1.0f : 0.0f;
}

// ---- one row of the stop-layer list

CUICEbyCombinedDesign::CModelColor::CModelColor(CUICEbyCombinedDesign* owner, std::int32_t index)
    : m_owner(owner), m_index(index)
{
    // The index is stored unchecked and may be -1 or past the end; the methods look the layer up
    // again on each call instead of caching it.
    checkOwner(owner);
}

CUICEbyCombinedDesign::CModelColor::~CModelColor()
{
    UIF::replaceHeld(m_swatch, static_cast<UIF::CUIFColorBitmapProvider*>(nullptr));
    UIF::replaceHeld(m_numberProvider, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
    UIF::replaceHeld(m_textProvider, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
}

// Puts a new provider into the slot in place of the old one and returns it, so that the row's
// methods can build, store and hand out a provider in one step.
template <typename T> T* CUICEbyCombinedDesign::CModelColor::hold(T*& slot, T* next)
{
    UIF::replaceHeld(slot, next);
    return slot;
}

float CUICEbyCombinedDesign::CModelColor::value()
{
    return m_owner != nullptr ? static_cast<float>(getStopLayerType(m_owner->getStopLayer(m_index))) : 0.0f;
}

// Builds a new swatch on each call, so the colour follows the layer. The previous one leaves the
// slot, and a caller must not count on getting the same pointer twice.
UIF::IUIFBitmapProvider* CUICEbyCombinedDesign::CModelColor::bitmapProvider()
{
    UEPI::IStopLayer* const layer = m_owner != nullptr && m_index >= 0 ? m_owner->getStopLayer(m_index) : nullptr;
    if (layer == nullptr) {
        return nullptr;
    }
    auto* const swatch = new UIF::CUIFColorBitmapProvider;
    swatch->setFillColor(getStopLayerColour(layer));
    return hold(m_swatch, swatch);
}

// The row number gets its own provider only in the extended view, where textProvider uses its text
// for the thread and the time. In the compact view textProvider shows the number itself.
UIF::IUIFTextProvider* CUICEbyCombinedDesign::CModelColor::auxiliaryProvider()
{
    if (!isExtendedView()) {
        return nullptr;
    }
    std::snprintf(m_number, sizeof m_number, "%d", m_index + 1);
    return hold(m_numberProvider, new UIF::CUIFSimpleTextProvider(m_number, false));
}

UIF::IUIFTextProvider* CUICEbyCombinedDesign::CModelColor::textProvider()
{
    UEPI::IStopLayer* const layer = m_owner != nullptr && m_index >= 0 ? m_owner->getStopLayer(m_index) : nullptr;
    if (layer == nullptr) {
        return nullptr;
    }
    if (isExtendedView()) {
        UEPI::IThreadData* const thread = layer->getThreadData();
        const std::int32_t perMinute = stitchesPerMinute(kLayerTimePercent, 700);
        std::int32_t stitches = 0;
        {
            // The inner block ends the iterator access as soon as the count is read, before the
            // text is built. A layer without an iterator counts as 0 stitches.
            const UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = layer->getStitchIterator();
            stitches = walk.isNull() ? 0 : walk->getCount();
        }
        // Whole minutes, rounded down but at least 1. At a rate of 500 per minute, 1700 stitches
        // give 3 and 200 stitches give 1 instead of 0.
        const std::int32_t minutes = std::max(1, stitches / perMinute);
        // Null strings are replaced by empty ones because formatting a null pointer with %s is
        // undefined.
        const char* const first = thread != nullptr && thread->getText1() != nullptr ? thread->getText1() : "";
        const char* const second = thread != nullptr && thread->getText2() != nullptr ? thread->getText2() : "";
        std::snprintf(m_text, sizeof m_text, "%s\n%s / %d min.", first, second, minutes);
    } else {
        std::snprintf(m_text, sizeof m_text, "%d", m_index + 1);
    }
    return hold(m_textProvider, new UIF::CUIFSimpleTextProvider(m_text, false));
}

bool CUICEbyCombinedDesign::CModelColor::isSelected()
{
    return m_owner != nullptr && m_owner->getSelectedStopLayerIndex() == m_index;
}

// Sets the text colour of an extended row so that it stands out against the layer's colour. Rows
// in the compact view keep the colour they have.
void CUICEbyCombinedDesign::CModelColor::setAuxiliaryState(UIF::CUIFWidget* widget)
{
    UEPI::IStopLayer* const layer = m_owner != nullptr && m_index >= 0 ? m_owner->getStopLayer(m_index) : nullptr;
    if (widget == nullptr || layer == nullptr || !isExtendedView()) {
        return;
    }
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    getStopLayerColour(layer).getRgb(red, green, blue);
    // The bytes are promoted to int before the addition, so the sum can reach 765 without
    // wrapping. Sums below kBrightSum get white text, the others black.
    const bool dark = red + green + blue < kBrightSum;
    const UIF::CUIFColor colour = dark ? UIF::CUIFColor(255, 255, 255, 0) : UIF::CUIFColor(0, 0, 0, 0);
    // Only the aspects for states 0 and 2 are changed, and a state without an aspect or a primary
    // text is skipped.
    for (const std::int32_t state : {0, 2}) {
        UIF::CUIFVisualAspect* const aspect = widget->visualAspect(state);
        UIF::CUIFTextDescriptor* const text = aspect != nullptr ? aspect->findPrimaryText() : nullptr;
        if (text != nullptr) {
            // Provider, placement and font are passed back as they were, because set takes all
            // four together and only the colour is to change.
            text->set(text->textProvider(), text->placement(), colour, text->font());
        }
    }
}

// ---- modes

CUICEbyCombinedDesign::CModelStopLayerMode::CModelStopLayerMode(CUICEbyCombinedDesign* owner)
    : m_owner(owner), m_provider(new UIF::CUIFSimpleTextProvider(m_text, false))
{
    m_provider->retain();
    checkOwner(owner);
}

CUICEbyCombinedDesign::CModelStopLayerMode::~CModelStopLayerMode()
{
    m_provider->release();
}

float CUICEbyCombinedDesign::CModelStopLayerMode::value()
{
    return m_owner != nullptr && m_owner->isStopLayerMode() ? 1.0f : 0.0f;
}

// Any value above 0 switches the mode on; 0, negative values and NaN switch it off.
void CUICEbyCombinedDesign::CModelStopLayerMode::setValue(float value)
{
    if (m_owner != nullptr) {
        m_owner->setStopLayerMode(value > 0.0f);
    }
}

bool CUICEbyCombinedDesign::CModelStopLayerMode::isSelected()
{
    return m_owner != nullptr && m_owner->isStopLayerMode();
}

// Only rewrites the buffer behind the provider; observers are not notified here.
void CUICEbyCombinedDesign::CModelStopLayerMode::setCount(std::int32_t count)
{
    std::snprintf(m_text, sizeof m_text, "%d", count);
}

float CUICEbyCombinedDesign::CModelHoopPosMode::value()
{
    return m_owner != nullptr && m_owner->isHoopPositionMode() ? 1.0f : 0.0f;
}

void CUICEbyCombinedDesign::CModelHoopPosMode::setValue(float value)
{
    if (m_owner != nullptr) {
        m_owner->setHoopPositionMode(value > 0.0f);
    }
}

bool CUICEbyCombinedDesign::CModelHoopPosMode::isSelected()
{
    return m_owner != nullptr && m_owner->isHoopPositionMode();
}

// ---- counters

float CUICEbyCombinedDesign::CModelGroup::value()
{
    // The result has three states: -1 without an owner, 0 if grouping is not possible and 1 if it
    // is. The ungroup model follows the same scheme.
    if (m_owner == nullptr) {
        return -1.0f;
    }
    return m_owner->canGroupSelectedDesign() ? 1.0f : 0.0f;
}

float CUICEbyCombinedDesign::CModelUngroup::value()
{
    if (m_owner == nullptr) {
        return -1.0f;
    }
    return m_owner->canUngroupSelectedDesign() ? 1.0f : 0.0f;
}

// Unlike the pointers to the combined design, the control is retained, so it stays alive as long
// as the counter and no forgetOwner step is needed. A null control is accepted and makes value
// return -1, distinct from an empty history at 0.
CUICEbyCombinedDesign::CModelUndoCounter::CModelUndoCounter(CUndoRedoControl* control) : m_control(control)
{
    if (m_control != nullptr) {
        m_control->retain();
    }
}

CUICEbyCombinedDesign::CModelUndoCounter::~CModelUndoCounter()
{
    if (m_control != nullptr) {
        m_control->release();
    }
}

float CUICEbyCombinedDesign::CModelUndoCounter::value()
{
    return m_control != nullptr ? static_cast<float>(m_control->getUndoCount()) : -1.0f;
}

CUICEbyCombinedDesign::CModelRedoCounter::CModelRedoCounter(CUndoRedoControl* control) : m_control(control)
{
    if (m_control != nullptr) {
        m_control->retain();
    }
}

CUICEbyCombinedDesign::CModelRedoCounter::~CModelRedoCounter()
{
    if (m_control != nullptr) {
        m_control->release();
    }
}

float CUICEbyCombinedDesign::CModelRedoCounter::value()
{
    return m_control != nullptr ? static_cast<float>(m_control->getRedoCount()) : -1.0f;
}

// ---- enable states

bool CUICEbyCombinedDesign::CModelHasDesign::isVisible()
{
    return m_owner != nullptr && m_owner->getDesignCount() > 0;
}

bool CUICEbyCombinedDesign::CModelHasMultipleStopLayers::isEnabled()
{
    return m_owner != nullptr && m_owner->getStopLayerCount() > 1;
}

bool CUICEbyCombinedDesign::CModelCanCloneSelectedDesign::isEnabled()
{
    // Depends on the number of designs only, so it is enabled even when none is selected
    // individually.
    return m_owner != nullptr && m_owner->getDesignCount() > 0;
}

bool CUICEbyCombinedDesign::CModelCanDeleteSelectedDesign::isEnabled()
{
    return m_owner != nullptr && m_owner->canDeleteSelectedDesign();
}

// Registers for design changes and records the current state at once, so the first onDesignChanged
// compares against a real value and does not notify without a change.
CUICEbyCombinedDesign::CModelSelectedDesignChanged::CModelSelectedDesignChanged(CUICEbyCombinedDesign* owner)
    : m_owner(owner)
{
    if (checkOwner(owner)) {
        m_owner->addDesignObserver(this);
        m_transformed = computeTransformed();
    }
}

CUICEbyCombinedDesign::CModelSelectedDesignChanged::~CModelSelectedDesignChanged()
{
    forgetOwner();
}

// Unregisters before dropping the pointer, so it has to run while the owner still exists. Clearing
// m_owner makes a second call, such as the one from the destructor, do nothing.
void CUICEbyCombinedDesign::CModelSelectedDesignChanged::forgetOwner()
{
    if (m_owner != nullptr) {
        m_owner->removeDesignObserver(this);
        m_owner = nullptr;
    }
}

// Runs on every design change but passes it on only when the answer flips. Moving a design that
// has already been rotated changes nothing for observers.
void CUICEbyCombinedDesign::CModelSelectedDesignChanged::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    const bool transformed = computeTransformed();
    if (transformed != m_transformed) {
        m_transformed = transformed;
        notifyObservers();
    }
}

// Tells whether the selected design differs from its initial placement and stitch settings.
// Without an owner or a transformation share there is nothing to compare, and the answer is false.
bool CUICEbyCombinedDesign::CModelSelectedDesignChanged::computeTransformed()
{
    if (m_owner == nullptr) {
        return false;
    }
    const CDesignTransformationShare* const share = m_owner->getTransformationShare(m_owner->getSelectedDesign());
    if (share == nullptr) {
        return false;
    }
    // Scales are compared with a tolerance, so rounding left over from scaling does not count as a
    // change: 100.0005 passes as 100, 100.01 does not. Angle and density factor are compared
    // exactly.
    const auto hundred = [](float percent) { return std::fabs(percent - 100.0f) <= kPercentTolerance; };
    const UEPI::CRecalculationSettings& stitch = share->getStitchSettings();
    const bool initial = !share->hasPositioningChange() && !share->isMirroredHorizontally() &&
                         !share->isMirroredVertically() && share->getPosition() == share->getStartPosition() &&
                         share->getRotationAngle() == 0.0f && hundred(share->getHorizontalScale()) &&
                         hundred(share->getUniformScale()) && hundred(share->getVerticalScale()) &&
                         stitch.densityFactor == 1.0f && stitch.split == 0;
    return !initial;
}

// ---- actions

CUICEbyCombinedDesign::CAction::CAction(CUICEbyCombinedDesign* owner) : m_owner(owner)
{
    checkOwner(owner);
}

// Common entry for the actions: perform receives a reference, so derived actions need no null test
// of their own. Without an owner the action does nothing.
void CUICEbyCombinedDesign::CAction::run(float /*context*/)
{
    if (m_owner != nullptr) {
        perform(*m_owner);
    }
}

void CUICEbyCombinedDesign::CActionGroupSelectedDesign::perform(CUICEbyCombinedDesign& owner)
{
    // Grouping applies to the selected design if there is one, otherwise to the whole combined
    // design, and the second argument differs between the two cases.
    if (owner.getSelectedDesignIndex() >= 0) {
        owner.groupDesigns(owner.getSelectedDesign(), 2, true);
    } else {
        owner.groupDesigns(owner.getCombinedDesign(), 0, true);
    }
}

// ---- drawing

CUICEbyCombinedDesign::CCachedDrawing::~CCachedDrawing()
{
    // The bitmap belongs to the pool, so it is handed back for reuse instead of being deleted.
    // Code that needs the bitmap must not outlive this drawing.
    bitmapPool().giveBack(bitmap);
}

}  // namespace UICEby
