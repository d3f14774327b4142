/*
 * Keeps the list of condition items waiting for the user and sends the user's answer back as
 * messages. Violations and two thread exceptions add entries, a fulfilled state takes them out,
 * and observers are told so that they read the list again. The two actions only forward to
 * confirmConditions and cancelConditions, which work on the same list. isReady has to run before
 * the actions and the confirmation model exist, and terminateThings lets them go again. m_count is
 * kept beside the list and must change together with it.
 */
#include "UICUtil/CUIModelViolatedConditions.h"

#include "CCVI/ConditionItems.h"
#include "OSSI/Assert.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIF/IUIFTextProvider.h"

#include <algorithm>
#include <cstring>

namespace UICUtil {

CUIModelViolatedConditions::CCondition::CCondition(std::int32_t itemId) : m_itemId(itemId)
{
    // An id outside the valid items gets an empty name instead of a name lookup. Names longer than
    // 99 characters are cut, because strncpy writes no terminator when it fills its limit; the
    // last byte is set for that case.
    const char* name = CCVI::isValidConditionItem(itemId) ? CCVI::getConditionItemName(itemId) : "";
    std::strncpy(m_name.data(), name, kNameSize - 1);
    m_name[kNameSize - 1] = '\0';
}

CUIModelViolatedConditions::CCondition::~CCondition()
{
    if (m_text != nullptr) {
        m_text->release();
        m_text = nullptr;
    }
}

UIF::IUIFTextProvider* CUIModelViolatedConditions::CCondition::textProvider()
{
    if (m_text == nullptr) {
        UIF::replaceHeld<UIF::IUIFTextProvider>(m_text, new UIF::CUIFSimpleTextProvider(m_name.data(), false));
    }
    return m_text;
}

CUIModelViolatedConditions::CModelNeedsUserConfirmation::CModelNeedsUserConfirmation(CUIModelViolatedConditions* model)
    : m_model(model)
{
    VXK_CHECK(model != nullptr, kSource, kLineNullNeedsConfirmation);
}

// Computed from the pending list on each call and not stored, so observers learn of a change only
// if notifyBoth follows the change of the list.
float CUIModelViolatedConditions::CModelNeedsUserConfirmation::value()
{
    return m_model != nullptr && m_model->anyNeedsConfirmation() ? 1.0f : 0.0f;
}

CUIModelViolatedConditions::CActionConfirmOK::CActionConfirmOK(CUIModelViolatedConditions* model) : m_model(model)
{
    VXK_CHECK(model != nullptr, kSource, kLineNullOK);
}

void CUIModelViolatedConditions::CActionConfirmOK::run(float /*context*/)
{
    if (m_model != nullptr) {
        m_model->confirmConditions();
    }
}

CUIModelViolatedConditions::CActionConfirmCancel::CActionConfirmCancel(CUIModelViolatedConditions* model)
    : m_model(model)
{
    VXK_CHECK(model != nullptr, kSource, kLineNullCancel);
}

void CUIModelViolatedConditions::CActionConfirmCancel::run(float /*context*/)
{
    if (m_model != nullptr) {
        m_model->cancelConditions();
    }
}

CUIModelViolatedConditions::CUIModelViolatedConditions(OMThread* thread) : IUIReactiveAndMsgHandler(thread, kSource)
{
}

// Dispatching stops and the bus is left before anything is released, so no handler meets a
// half-emptied list. Unlike clearConditions, this tells no observers.
CUIModelViolatedConditions::~CUIModelViolatedConditions()
{
    stopDispatching();
    leaveBus();
    for (UIF::IUIFReferenceCounted* held :
         std::initializer_list<UIF::IUIFReferenceCounted*>{m_ok, m_cancel, m_needsConfirmation}) {
        if (held != nullptr) {
            held->release();
        }
    }
    for (CCondition* entry : m_pending) {
        entry->release();
    }
    m_pending.clear();
}

bool CUIModelViolatedConditions::isReady()
{
    // m_ok stands for all three objects: while it is set, a repeated call builds nothing and takes
    // no second reference.
    if (m_ok == nullptr) {
        m_reference.take(*this);
        UIF::replaceHeld<CActionConfirmOK>(m_ok, new CActionConfirmOK(this));
        UIF::replaceHeld<CActionConfirmCancel>(m_cancel, new CActionConfirmCancel(this));
        UIF::replaceHeld<CModelNeedsUserConfirmation>(m_needsConfirmation, new CModelNeedsUserConfirmation(this));
    }
    return true;
}

// Nothing here has to be waited for, so the token is released in the same call, after the bus ids
// are accepted.
void CUIModelViolatedConditions::initializeStep(UICI::CUIConfirmationToken* token)
{
    setAcceptedId(kBusIdFirst, true);
    setAcceptedId(kBusIdSecond, true);
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUIModelViolatedConditions::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

// Undoes isReady. The reference taken there is given back only after the list is emptied and its
// observers are told, so the model is still held during that work.
void CUIModelViolatedConditions::terminateThings()
{
    UIF::replaceHeld<CActionConfirmOK>(m_ok, nullptr);
    UIF::replaceHeld<CActionConfirmCancel>(m_cancel, nullptr);
    UIF::replaceHeld<CModelNeedsUserConfirmation>(m_needsConfirmation, nullptr);
    clearConditions();
    m_reference.give(*this);
    IUIReactiveAndMsgHandler::terminateThings();
}

UIF::CUIFPresentationModel* CUIModelViolatedConditions::itemModel(float index)
{
    // Written as a negated comparison so that NaN is refused too. With 3 pending items, 0.5 and
    // 3.5 give null.
    if (!(index >= 1.0f) || index > static_cast<float>(m_count)) {
        return nullptr;
    }
    // The fraction is cut off and the index becomes zero-based: 2.7 gives position 1, the second
    // oldest entry.
    auto position = static_cast<std::uint32_t>(index) - 1;
    for (CCondition* entry : m_pending) {
        if (position == 0) {
            return entry;
        }
        --position;
    }
    return nullptr;
}

bool CUIModelViolatedConditions::anyNeedsConfirmation() const
{
    return std::any_of(m_pending.begin(), m_pending.end(), [](const CCondition* entry) {
        return CCVI::CMsgCCVConditionItemStateChanged::needsUserConfirmation(entry->itemId());
    });
}

bool CUIModelViolatedConditions::isPending(std::int32_t itemId) const
{
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [itemId](const CCondition* entry) { return entry->itemId() == itemId; });
}

// The list owns one reference to each entry, given back by removeFirst, clearConditions or the
// destructor. Duplicates are not checked here, so callers ask isPending first.
void CUIModelViolatedConditions::append(std::int32_t itemId)
{
    auto* entry = new CCondition(itemId);
    entry->retain();
    m_pending.push_back(entry);
    ++m_count;
}

bool CUIModelViolatedConditions::removeFirst(std::int32_t itemId)
{
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [itemId](const CCondition* entry) { return entry->itemId() == itemId; });
    if (found == m_pending.end()) {
        return false;
    }
    // The pointer is saved because erase invalidates the iterator, and the release comes last
    // because it may delete the entry.
    CCondition* const entry = *found;
    m_pending.erase(found);
    --m_count;
    entry->release();
    return true;
}

void CUIModelViolatedConditions::notifyBoth()
{
    if (m_needsConfirmation != nullptr) {
        m_needsConfirmation->notifyObservers();
    }
    notifyObservers();
}

// An item is listed at most once, so a repeated violation adds nothing. Both faces are notified
// even when the list did not change, for example when the item to remove was not pending.
void CUIModelViolatedConditions::updateCondition(std::int32_t itemId, bool remove)
{
    if (remove) {
        removeFirst(itemId);
    } else if (!isPending(itemId) && itemId != kValidEbyStitchPos && itemId != kEmbroideryModuleCalibrated) {
        append(itemId);
    }
    notifyBoth();
}

void CUIModelViolatedConditions::clearConditions()
{
    for (CCondition* entry : m_pending) {
        entry->release();
    }
    m_pending.clear();
    m_count = 0;
    notifyObservers();
}

// Only sends messages; an entry leaves the list later, when a fulfilled state for its item arrives
// in onMsgCCVConditionItemStateChanged.
void CUIModelViolatedConditions::confirmConditions()
{
    for (const CCondition* entry : m_pending) {
        if (CCVI::CMsgCCVConditionItemStateChanged::needsUserConfirmation(entry->itemId())) {
            sendMsgCCVConditionItemUserConfirmed(entry->itemId());
        }
    }
    // Runs whether or not the upper thread item is pending: if it is not fulfilled, OK reports it
    // as fulfilled.
    if (!CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(kUpperThreadInserted)) {
        sendMsgCCVConditionItemStateChanged(kUpperThreadInserted, true, false);
    }
}

// Unlike confirming, this answers every entry, including those that need no confirmation.
void CUIModelViolatedConditions::cancelConditions()
{
    bool feedDog = false;
    for (const CCondition* entry : m_pending) {
        sendMsgCCVConditionItemUserCancelled(entry->itemId());
        feedDog = feedDog || entry->itemId() == kFeedDogRaised;
    }
    // The flag remembers that the monitor was switched off from here, so that
    // onMsgSWCLoadNewCombination switches it on again. It is acted on after the loop, so the
    // parameter is sent once.
    if (feedDog) {
        m_feedDogMonitorOff = true;
        sendMsgPARChangeParameter(kFeedDogMonitorId, false);
    }
    clearConditions();
}

void CUIModelViolatedConditions::onMsgCCVConditionItemViolated(const CCVI::CMsgCCVConditionItemViolated& message)
{
    const std::int32_t itemId = message.getItemId();
    // An item that is already fulfilled is dropped, otherwise the user would be asked to fix
    // something that is in order.
    if (!CCVI::isValidConditionItem(itemId) || CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(itemId)) {
        return;
    }
    updateCondition(itemId, false);
}

void CUIModelViolatedConditions::onMsgCCVConditionItemStateChanged(
    const CCVI::CMsgCCVConditionItemStateChanged& message)
{
    // An unfulfilled state alone lists nothing; entries come from violation messages and
    // exceptions.
    if (!message.isFulFilled()) {
        return;
    }
    updateCondition(message.getItemId(), true);
}

void CUIModelViolatedConditions::onMsgEXMThrowException(const EXMI::CMsgEXMThrowException& message)
{
    // These are exception ids, a different numbering from the item ids: 20 is kThreadRunOut here
    // but kFeedDogRaised among the items. Exception 19 lists item 34, and exception 20 lists item
    // 36.
    switch (message.getId()) {
    case kThreadBreak:
        if (!isPending(kUpperThreadInserted)) {
            append(kUpperThreadInserted);
        }
        notifyBoth();
        // The break also marks the item as unfulfilled for the other receivers; the run-out case
        // below sends no state.
        sendMsgCCVConditionItemStateChanged(kUpperThreadInserted, false, false);
        break;
    case kThreadRunOut:
        if (!isPending(kLowerThreadInserted)) {
            append(kLowerThreadInserted);
        }
        notifyBoth();
        break;
    default:
        break;
    }
}

void CUIModelViolatedConditions::onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& /*message*/)
{
    // The flag is cleared on the first new combination, so later ones leave the parameter alone
    // until another cancel switches the monitor off.
    if (m_feedDogMonitorOff) {
        m_feedDogMonitorOff = false;
        sendMsgPARChangeParameter(kFeedDogMonitorId, true);
    }
}

}  // namespace UICUtil
