/*
 * Keeps which hoop is chosen and which is mounted, and turns a change of either into marks on the
 * list items, machine messages and observer calls. `isReady` builds the list and sub-models once;
 * an item's list position, its index and the model's value are one number. Choices enter through
 * `setValue` and `selectHoop`, machine reports through `onMsgEBYHoopStatus`, presser foot changes
 * through `refreshHoopForPresserFoot`. They share `m_userChoice`, which decides whether the chosen
 * or the mounted hoop leads. While `m_currentHoop` is null, size, centre and containment come from
 * the selected list entry. On the way out, `dispose` frees the sub-models before the model's own
 * reference.
 */
#include "UICEby/CUICEbyModelHoop.h"

#include "UICEby/CModelHoopDisplayItem.h"
#include "UICEby/CModelSensorDetected.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUISelectedPresentationModel.h"
#include "UIF/IUIFTextProvider.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace UICEby {

namespace {

// The model constructed last, not owned; null again once that one is destroyed.
CUICEbyModelHoop* g_instance = nullptr;

// Positions come from the module (and from hosts through it): a point that
// does not fit the hoop geometry's 16-bit coordinates is outside every hoop.
bool fitsHoopCoordinates(std::int32_t x, std::int32_t y)
{
    // A plain cast would wrap: 65541 becomes 5 as a 16-bit value and could pass for a point inside
    // the hoop.
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    return x >= low && x <= high && y >= low && y <= high;
}

// Takes the pointer by reference and nulls it, so a second call on the same member does nothing.
// `releaseParts` relies on this, as both `dispose` and the destructor run it.
template <typename T> void releaseInto(T*& held)
{
    if (held != nullptr) {
        held->release();
        held = nullptr;
    }
}

}  // namespace

float CUICEbyModelHoop::CModelAttachedHoopIsValid::value()
{
    return m_hoop != nullptr && m_hoop->hasAttachedHoop() ? 1.0f : 0.0f;
}

CUICEbyModelHoop::CUICEbyModelHoop(OMThread* thread)
    : IUIReactiveAndMsgHandler(thread, kName), m_hoopMgr(&HGD::CHoopMgr::getInstance())
{
    VXK_CHECK(g_instance == nullptr, kName, kAssertSecondInstance);
    g_instance = this;
}

CUICEbyModelHoop::~CUICEbyModelHoop()
{
    // Dispatching and the bus end first, so that no message handler runs while the parts it uses
    // are being released.
    stopDispatching();
    leaveBus();
    releaseParts();
    dropText();
    m_callbacks.clear();
    // A later model may have taken over as the instance; the older one must not clear that entry
    // when it goes.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

void* CUICEbyModelHoop::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CUICEbyModelHoop::operator delete(CUICEbyModelHoop* object, std::destroying_delete_t)
{
    // With a destroying delete the language does not run the destructor beforehand, so ending the
    // object is left entirely to this call.
    OMReactive::destroy(object);
}

void CUICEbyModelHoop::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

CUICEbyModelHoop* CUICEbyModelHoop::instance()
{
    return g_instance;
}

bool CUICEbyModelHoop::isReady()
{
    if (m_built) {
        return true;
    }
    // Set before the building starts and not reset afterwards: the list is built once, and a call
    // after `dispose` answers true without building it again.
    m_built = true;
    // The self reference comes before the sub-models that are handed this model; `dispose` gives
    // it back last.
    m_reference.take(*this);
    m_xSensor = new CModelXSensorDetected;
    m_xSensor->retain();
    m_xSensorValue = new CValueModelXSensorDetected;
    m_xSensorValue->retain();
    m_ySensorValue = new CValueModelYSensorDetected;
    m_ySensorValue->retain();
    m_ySensor = new CModelYSensorDetected;
    m_ySensor->retain();
    m_selectedModel = new UICUtil::CUISelectedPresentationModel(this);
    m_selectedModel->retain();
    m_attachedIsValid = new CModelAttachedHoopIsValid(this);
    m_attachedIsValid->retain();
    std::vector<std::uint32_t> hardwareIds;
    if (m_hoopMgr != nullptr) {
        std::int32_t index = 0;
        // The index counts up in the order of the map, so an item's index equals its position in
        // `m_items`. `getDisplayItem`, `markSelected` and `markPressed` depend on that match.
        for (const auto& [name, hoop] : m_hoopMgr->getHoopSet(std::string()).getHoopsByName()) {
            auto* item = new CModelHoopDisplayItem(index, hoop, m_hoopMgr);
            item->retain();
            if (std::find(hardwareIds.begin(), hardwareIds.end(), hoop->getHardwareId()) == hardwareIds.end()) {
                hardwareIds.push_back(hoop->getHardwareId());
            }
            m_items.push_back(item);
            // Borrowed pointers for the lookup by name; `m_items` carries the reference that is
            // released later. If two items had the same name, the first would stay in the map and
            // both in the list.
            m_itemsByName.emplace(item->getName(), item);
            ++index;
        }
    }
    m_detectedHoop = new CUICEbyModelDetectedEbyHoop;
    m_detectedHoop->retain();
    m_detectedHoop->setMinimum(0.0f);
    // Hoops that share a hardware id count once: ids 5, 5 and 7 make two entries and a maximum of
    // 3.
    m_detectedHoop->setMaximum(static_cast<float>(hardwareIds.size() + 1));
    return true;
}

void CUICEbyModelHoop::initializeStep(UICI::CUIConfirmationToken* token)
{
    // The parameter whose changes `onMsgPARParameterChanged` answers by looking up the hoop
    // geometry again. The token is released only after listening is on, and in `deinitializeStep`
    // only after it is off.
    setListening(kParamPresserFootName, true);
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUICEbyModelHoop::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    setListening(kParamPresserFootName, false);
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

bool CUICEbyModelHoop::activate()
{
    return container().activate();
}

void CUICEbyModelHoop::terminate()
{
    dispose();
}

void CUICEbyModelHoop::dispose()
{
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    // One of the sub-models holds this model, so they must go before the own reference; otherwise
    // the two would keep each other alive.
    releaseParts();
    IUIReactiveAndMsgHandler::terminate();
    // May be the last reference: nothing of this object is touched after it.
    m_reference.give(*this);
}

void CUICEbyModelHoop::releaseParts()
{
    releaseInto(m_xSensor);
    releaseInto(m_ySensor);
    releaseInto(m_xSensorValue);
    releaseInto(m_ySensorValue);
    releaseInto(m_detectedHoop);
    releaseInto(m_selectedModel);
    if (m_attachedIsValid != nullptr) {
        // Somebody else may still hold a reference to this value model. Detached, it answers 0
        // instead of reaching into a hoop model that is gone.
        m_attachedIsValid->detach();
        releaseInto(m_attachedIsValid);
    }
    m_itemsByName.clear();
    // The exchange empties the list first, so code that runs during a release finds no items
    // rather than pointers already released. The name map, which only borrows them, is cleared
    // before that.
    for (CModelHoopDisplayItem* item : std::exchange(m_items, {})) {
        item->release();
    }
}

void CUICEbyModelHoop::destroySelf()
{
    // The behaviour ends (after the event in dispatch, when there is one)
    // and the framework deletes the object then.
    endBehavior(true);
}

bool CUICEbyModelHoop::isBasicHoop() const
{
    return m_currentHoop != nullptr && m_currentHoop->isBasic();
}

CModelHoopDisplayItem* CUICEbyModelHoop::getDisplayItem(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_items.size()) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(index)];
}

CUICEbyModelHoop::SSize CUICEbyModelHoop::getHoopSize(std::int32_t index) const
{
    // An index without an item, -1 included, or an item without a hoop gives a size whose `ok` is
    // false and whose sides are 0.
    CModelHoopDisplayItem* const item = getDisplayItem(index);
    HGD::CHoop* const hoop = item != nullptr ? item->getHoopForPresserFoot(std::string()) : nullptr;
    if (hoop == nullptr) {
        return {};
    }
    return {true, hoop->getSize().getX(), hoop->getSize().getY()};
}

CUICEbyModelHoop::SSize CUICEbyModelHoop::getCurrentHoopSize() const
{
    if (m_currentHoop != nullptr) {
        return {true, m_currentHoop->getSize().getX(), m_currentHoop->getSize().getY()};
    }
    return getHoopSize(m_selectedIndex);
}

CUICEbyModelHoop::SPoint CUICEbyModelHoop::getHoopCentre() const
{
    if (m_currentHoop != nullptr) {
        return {m_currentHoop->getHoopCentre().getX(), m_currentHoop->getHoopCentre().getY()};
    }
    // Half the listed size, rounded down: 101 by 60 gives (50, 30). Without a selected hoop the
    // size is zero and the centre is (0, 0).
    const SSize size = getHoopSize(m_selectedIndex);
    return {size.width / 2, size.height / 2};
}

bool CUICEbyModelHoop::isInHoop(std::int32_t x, std::int32_t y) const
{
    if (m_currentHoop != nullptr) {
        // The range check has to stand before the casts; `&&` keeps `isInside` from seeing a
        // wrapped coordinate.
        return fitsHoopCoordinates(x, y) &&
               m_currentHoop->isInside(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    }
    // Without current geometry the hoop counts as a rectangle from (0, 0) to its listed size,
    // edges included. With no size nothing is inside.
    const SSize size = getHoopSize(m_selectedIndex);
    return size.ok && x >= 0 && x <= size.width && y >= 0 && y <= size.height;
}

std::string CUICEbyModelHoop::getPresserFootName()
{
    const PARI::CParameterRef parameter = PARI::getParameter(kParamPresserFootName);
    // The value is read only once it is known to be set. An unset parameter and one that holds no
    // string both give an empty name.
    if (!PARI::isParameterValueSet(parameter)) {
        return {};
    }
    const PARI::CVariant* const value = parameter->getValue();
    return value->isString() ? value->getString() : std::string();
}

bool CUICEbyModelHoop::selectHoop(std::int32_t index)
{
    // "No Hoop" and an index outside the list (a widget's value) are refused.
    CModelHoopDisplayItem* const item = getDisplayItem(index);
    if (item == nullptr) {
        return false;
    }
    // The cached text belongs to the old selection; `textProvider` makes a new one from the
    // selected index when next asked.
    dropText();
    m_userChoice = true;
    HGD::CHoop* const previous = m_currentHoop;
    HGD::CHoop* const hoop = item->getHoopForPresserFoot(getPresserFootName());
    if (hoop == nullptr) {
        // The selection stays where it was, so the screen and the geometry agree.
        return false;
    }
    m_selectedIndex = index;
    m_currentHoop = hoop;
    // Sent and marked even when the same hoop is chosen again; only the observer calls and the
    // parking below depend on a change of geometry.
    sendMsgEBYSelectedVirtualHoop(hoop->getHardwareId(), hoop->getObjectId());
    markSelected(index);
    if (m_currentHoop == previous) {
        return true;
    }
    notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onSelectedHoopChanged(); });
    // A hoop other than the chosen one is mounted, so it is parked.
    if (hasAttachedHoop() && m_attachedIndex != m_selectedIndex) {
        sendMsgEBYMoveHoopToDefinedPosition(kParkPosition);
    }
    notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onHoopDataChanged(); });
    notifyObservers();
    return true;
}

void CUICEbyModelHoop::refreshHoopForPresserFoot()
{
    // With hoop 2 chosen by the user and hoop 0 mounted, index 2 is refreshed; without a user
    // choice it is 0. If the leading index is -1, nothing changes.
    const std::int32_t index = m_userChoice ? m_selectedIndex : m_attachedIndex;
    if (index < 0) {
        return;
    }
    HGD::CHoop* const previous = m_currentHoop;
    if (CModelHoopDisplayItem* const item = getDisplayItem(index)) {
        // Unlike in `selectHoop`, a null answer is stored here: the selection stays, and the
        // geometry queries fall back to the listed size.
        m_currentHoop = item->getHoopForPresserFoot(getPresserFootName());
        markSelected(index);
    }
    if (m_currentHoop == previous) {
        return;
    }
    if (hasAttachedHoop()) {
        sendMsgEBYMoveHoopToDefinedPosition(kParkPosition);
    } else if (hasSelectedHoop()) {
        notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onSelectedHoopChanged(); });
    }
    notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onHoopDataChanged(); });
    notifyObservers();
}

bool CUICEbyModelHoop::setPosInHoop(std::int32_t x, std::int32_t y)
{
    const SPoint point{x, y};
    // An unchanged point counts as not taken. Observers are not called for it, and `moveHoopTo`
    // and `confirmPosInHoop` send no move.
    if (point == m_pos || !isInHoop(x, y)) {
        return false;
    }
    m_pos = point;
    notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onHoopPosChanged(); });
    return true;
}

bool CUICEbyModelHoop::moveHoopTo(std::int32_t x, std::int32_t y)
{
    if (!setPosInHoop(x, y)) {
        return false;
    }
    // The new position is already stored and reported to the observers here. False only says that
    // no move was sent, because the hoop on screen is not the mounted one.
    if (!hasAttachedHoop() || m_attachedIndex != m_selectedIndex) {
        return false;
    }
    sendMsgEBYMoveHoopToPosition(x, y);
    return true;
}

bool CUICEbyModelHoop::confirmPosInHoop(bool apply)
{
    // Going back concerns the view only; the machine gets no move message.
    if (!apply) {
        return setPosInHoop(m_storedPos.x, m_storedPos.y);
    }
    if (!CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(kItemValidStitchPos)) {
        sendMsgCCVConditionItemViolated(kItemValidStitchPos);
        return false;
    }
    const bool taken = setPosInHoop(m_storedPos.x, m_storedPos.y);
    if (taken && hasAttachedHoop() && m_attachedIndex == m_selectedIndex) {
        sendMsgEBYMoveHoopToPosition(m_storedPos.x, m_storedPos.y);
    }
    return taken;
}

void CUICEbyModelHoop::detectHoop()
{
    // The reply arrives in `onMsgEBYHoopStatus`, which lets the mounted hoop replace the selected
    // one only while no user choice stands.
    m_userChoice = false;
    sendMsgEBYDetectHoop();
}

void CUICEbyModelHoop::moveHoopToPosition3()
{
    sendMsgEBYMoveHoopToDefinedPosition(kParkPosition);
}

void CUICEbyModelHoop::addHoopCB(IUIEbyHoopCB* callback)
{
    if (callback != nullptr && !hasHoopCB(callback)) {
        m_callbacks.push_back(callback);
    }
}

void CUICEbyModelHoop::removeHoopCB(IUIEbyHoopCB* callback)
{
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback), m_callbacks.end());
}

bool CUICEbyModelHoop::hasHoopCB(const IUIEbyHoopCB* callback) const
{
    return std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end();
}

template <typename Call> void CUICEbyModelHoop::notifyHoopCBs(Call call)
{
    // An observer may remove itself (or another) while it is called.
    const std::vector<IUIEbyHoopCB*> callbacks = m_callbacks;
    for (IUIEbyHoopCB* callback : callbacks) {
        if (hasHoopCB(callback)) {
            call(*callback);
        }
    }
}

UIF::IUIFTextProvider* CUICEbyModelHoop::textProvider()
{
    if (m_text != nullptr) {
        return m_text;
    }
    if (m_selectedIndex < 0) {
        m_text = new UIF::CUIFSimpleTextProvider(kNoHoopText, false);
    } else if (CModelHoopDisplayItem* const item = getDisplayItem(m_selectedIndex)) {
        m_text = new UIF::CUIFSimpleTextProvider(item->getName().c_str(), true);
    } else {
        return nullptr;
    }
    m_text->retain();
    return m_text;
}

UIF::CUIFPresentationModel* CUICEbyModelHoop::itemModel(float index)
{
    // Written as a negated comparison so that a NaN, for which every comparison is false, is
    // refused as well.
    if (!(index >= 0.0f) || index >= static_cast<float>(m_items.size())) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(index)];
}

void CUICEbyModelHoop::setValue(float value)
{
    // Converting a float outside the integer's range is undefined, hence the test before the cast.
    // 2.9 selects hoop 2; -1 passes here and is refused by `selectHoop`.
    if (!std::isfinite(value) || std::fabs(value) >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return;
    }
    selectHoop(static_cast<std::int32_t>(value));
}

CModelHoopDisplayItem* CUICEbyModelHoop::findReportedItem(HGD::CHoop* reported)
{
    // The exact name is tried first; after that the first listed name, in name order, that is part
    // of the reported one wins. An empty name is skipped because every string contains it.
    const auto found = m_itemsByName.find(reported->getHoopName());
    if (found != m_itemsByName.end()) {
        return found->second;
    }
    // A position of a multi-position hoop is listed under the hoop's name.
    for (const auto& [name, item] : m_itemsByName) {
        if (!name.empty() && reported->getHoopName().find(name) != std::string::npos) {
            return item;
        }
    }
    return nullptr;
}

void CUICEbyModelHoop::onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message)
{
    switch (message.getMovingStatus()) {
    // Carries only a position, so it returns before the mounted hoop is worked out. The other two
    // known states go on to the common part below.
    case kMovingPositionReport:
        notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onHoopPositionReport(); });
        setPosInHoop(message.getPosInHoopX(), message.getPosInHoopY());
        return;
    case kMovingHoopReport:
        notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onHoopReport(); });
        break;
    case kMovingNotAllowed:
        notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onHoopMovingNotAllowed(); });
        notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onHoopReport(); });
        break;
    default:
        return;
    }
    HGD::CHoop* const reported = m_hoopMgr != nullptr ? m_hoopMgr->findHoop(message.getHoopType()) : nullptr;
    CModelHoopDisplayItem* item = nullptr;
    if (reported != nullptr) {
        if (m_detectedHoop != nullptr) {
            m_detectedHoop->setDetectedHoop(reported->getHardwareId());
        }
        item = findReportedItem(reported);
    }
    // Stays at -1 for an unknown hoop type as well as for a known hoop that has no list item; both
    // are reported as no hoop attached.
    std::int32_t attached = kNoHoop;
    if (item != nullptr && item->getIndex() >= 0) {
        attached = item->getIndex();
        item->registerVariants(reported);
        notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onHoopAttached(); });
    } else {
        notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onNoHoopAttached(); });
    }
    if (attached != m_attachedIndex) {
        m_attachedIndex = attached;
        markPressed(attached);
        notifyObservers();
        // Reached only when the mounted index changed. The user's choice lapses if the hoop came
        // off or differs in hardware from the current one; mounting the very hoop that was chosen
        // keeps it.
        if (attached < 0 || (m_currentHoop != nullptr && reported != nullptr &&
                             m_currentHoop->getHardwareId() != reported->getHardwareId())) {
            m_userChoice = false;
            if (m_attachedIsValid != nullptr) {
                m_attachedIsValid->notifyObservers();
            }
            notifyHoopCBs([](IUIEbyHoopCB& callback) { callback.onAttachedHoopChanged(); });
        }
    }
    notifyObservers();
    if (!hasSelectedHoop()) {
        m_userChoice = false;
    }
    if (!m_userChoice && (message.getHoopType() != 0 || hasSelectedHoop()) && reported != nullptr &&
        m_currentHoop != nullptr && reported->getHardwareId() != m_currentHoop->getHardwareId()) {
        // Follows the mounted hoop. If the reported hoop is not in the list, the index is -1 and
        // the call is refused.
        selectHoop(m_attachedIndex);
    }
    if (attached < 0) {
        return;
    }
    // Comes after a possible new selection, so that the position is tested against the geometry of
    // the hoop now current.
    setPosInHoop(message.getPosInHoopX(), message.getPosInHoopY());
}

void CUICEbyModelHoop::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!parameter.isNull() && parameter->getId() == kParamPresserFootName) {
        refreshHoopForPresserFoot();
    }
}

void CUICEbyModelHoop::markSelected(std::int32_t index)
{
    // Item indexes start at 0, so -1 clears the mark on all items. `markPressed` does the same for
    // the mounted hoop.
    for (CModelHoopDisplayItem* item : m_items) {
        item->setSelected(item->getIndex() == index);
    }
}

void CUICEbyModelHoop::markPressed(std::int32_t index)
{
    for (CModelHoopDisplayItem* item : m_items) {
        item->setPressed(item->getIndex() == index);
    }
}

void CUICEbyModelHoop::dropText()
{
    releaseInto(m_text);
}

}  // namespace UICEby
