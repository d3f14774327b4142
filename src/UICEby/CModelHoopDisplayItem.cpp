/*
 * Turns one hoop into the content of a button. The constructor copies the name, help page and size
 * out of the hoop and opens its picture; textProvider later builds the text from those copies. The
 * text is kept until dropText lets it go, which a new display mode, a change of the scale unit
 * parameter and the destructor do. The hoops per presser foot sit in a map that registerVariants
 * fills and getHoopForPresserFoot extends on demand.
 */
#include "UICEby/CModelHoopDisplayItem.h"

#include "UICUtil/CUIBitmapStreamFactory.h"

#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/IFileContainer.h"

#include <cstdio>
#include <memory>

namespace UICEby {

namespace {

// Tenths of a millimetre per inch, as the text divides them.
constexpr float kTenthsPerHundred = 100.0f;
constexpr float kCentimetresPerInch = 2.54f;
constexpr int kTenthsPerMillimetre = 10;
constexpr std::size_t kTextSize = 128;

}  // namespace

CModelHoopDisplayItem::CModelHoopDisplayItem(std::int32_t index, HGD::CHoop* hoop, HGD::CHoopMgr* manager)
    : m_index(index), m_manager(manager)
{
    // Comes before the null check, so the destructor's matching call is right for an item without
    // a hoop too.
    setListening(kParamScaleUnit, true);
    if (hoop == nullptr) {
        return;
    }
    m_name = hoop->getHoopName();
    m_help = hoop->getHelpText();
    m_width = hoop->getSize().getX();
    m_height = hoop->getSize().getY();
    // Needs m_name set above, because registerVariants takes only a hoop that answers to that
    // name.
    registerVariants(hoop);
    // The path names an archive member ("archive|member"); without one, or
    // when the member is missing, the item shows its text only.
    MMU::CRcPtr<FSAI::IReader> reader = SERI::IFileContainer::CFactory::instance().openFile(hoop->getPathButton());
    if (reader) {
        m_picture = new UIF::CUIFStreamedBitmapProvider(hoop->getPathButton());
        // This reference is the item's own and is given back in the destructor.
        m_picture->retain();
        m_picture->setTransparentColorIndex(255);
        m_picture->initFromReader(std::make_unique<UICUtil::CUIBitmapStreamFactory::CStreamReader>(reader, 0, "png"));
    }
}

CModelHoopDisplayItem::~CModelHoopDisplayItem()
{
    setListening(kParamScaleUnit, false);
    dropText();
    if (m_picture != nullptr) {
        m_picture->release();
        m_picture = nullptr;
    }
}

bool CModelHoopDisplayItem::registerVariants(HGD::CHoop* hoop)
{
    if (hoop == nullptr || !hoop->isNamed(m_name)) {
        return false;
    }
    for (const std::string& presserFoot : hoop->getPresserFootNames()) {
        // emplace leaves an existing entry alone, so the first hoop registered for a presser foot
        // stays.
        m_variants.emplace(presserFoot, hoop);
    }
    return true;
}

HGD::CHoop* CModelHoopDisplayItem::getHoopForPresserFoot(const std::string& presserFootName)
{
    const auto found = m_variants.find(presserFootName);
    if (found != m_variants.end()) {
        return found->second;
    }
    if (m_manager == nullptr) {
        return nullptr;
    }
    // Only a hit is stored below; after a miss the next call asks the manager again.
    HGD::CHoop* const hoop = m_manager->getHoopByName(m_name, presserFootName);
    if (hoop != nullptr) {
        m_variants.emplace(presserFootName, hoop);
    }
    return hoop;
}

void CModelHoopDisplayItem::setDisplayMode(std::int32_t mode)
{
    m_displayMode = mode;
    dropText();
}

UIF::IUIFBitmapProvider* CModelHoopDisplayItem::bitmapProvider()
{
    return m_picture;
}

bool CModelHoopDisplayItem::showsInches()
{
    const PARI::CParameterRef parameter = PARI::getParameter(kParamScaleUnit);
    // An unset parameter means millimetres.
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* const value = parameter->getValue();
    // The type is checked first, so getBool is asked only of a boolean or numeric value.
    return (value->isBool() || value->isNumeric()) && value->getBool();
}

UIF::IUIFTextProvider* CModelHoopDisplayItem::textProvider()
{
    if (m_text != nullptr) {
        return m_text;
    }
    char text[kTextSize] = {};
    if (m_displayMode == kDisplayName) {
        // snprintf cuts at 127 bytes and still ends the text; below, where the size follows the
        // name, a long name costs the size first.
        std::snprintf(text, sizeof text, "%s", m_name.c_str());
    } else if (m_displayMode == kDisplayNameAndSize) {
        if (showsInches()) {
            // A width of 2540 gives 25.4 centimetres and shows as 10.0 inches.
            const float width = static_cast<float>(m_width) / kTenthsPerHundred / kCentimetresPerInch;
            const float height = static_cast<float>(m_height) / kTenthsPerHundred / kCentimetresPerInch;
            std::snprintf(text, sizeof text, "%s\n%.1fx%.1f", m_name.c_str(), static_cast<double>(width),
                          static_cast<double>(height));
        } else {
            // Whole millimetres, the remainder dropped: 1459 shows as 145.
            std::snprintf(text, sizeof text, "%s\n%dx%d", m_name.c_str(), m_width / kTenthsPerMillimetre,
                          m_height / kTenthsPerMillimetre);
        }
    } else {
        // Any other mode has no text, and nothing is kept.
        return nullptr;
    }
    m_text = new UIF::CUIFSimpleTextProvider(text, true);
    m_text->retain();
    return m_text;
}

void CModelHoopDisplayItem::setPressed(bool pressed)
{
    if ((m_pressed != 0) != pressed) {
        m_pressed = pressed ? 1 : 0;
        notifyObservers();
    }
}

void CModelHoopDisplayItem::setSelected(bool selected)
{
    if ((m_selected != 0) != selected) {
        m_selected = selected ? 1 : 0;
        notifyObservers();
    }
}

void CModelHoopDisplayItem::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!parameter.isNull() && parameter->getId() == kParamScaleUnit) {
        dropText();
    }
}

void CModelHoopDisplayItem::dropText()
{
    if (m_text != nullptr) {
        m_text->release();
        // Null makes the next textProvider call rebuild the text and a second drop harmless.
        m_text = nullptr;
    }
}

}  // namespace UICEby
