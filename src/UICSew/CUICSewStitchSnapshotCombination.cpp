/*
 * Keeps the picture of a stitch combination as an ordered list of retained pattern snapshots and
 * follows the sewing controller and the parameters with it. New stitch data is loaded into
 * matching patterns or appended, the patterns are chained end to start, and observers are then
 * told. A selection made here is sent out as a parameter, while one that arrives as a parameter is
 * only taken over. Drawing and touch share one mapping, used forwards to place stitches and
 * backwards to find the pattern under a finger. The nested models and actions hold a pointer to
 * the combination and forward to it.
 */
#include "UICSew/CUICSewStitchSnapshotCombination.h"

#include "UICSew/CUICSewStitchView.h"
#include "UICSew/SewParamIds.h"

#include "MSGI/CMsgRef.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIF/CUIFWidget.h"

#include "OSSI/Assert.h"

#include "kit/L32Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace UICSew {

namespace {

constexpr const char* kCUICSewStitchSnapshotCombinationSource = "CUICSewStitchSnapshotCombination";

constexpr std::int32_t kPatternIndex = 69;
constexpr std::int32_t kSegmentIndex = 70;
constexpr std::int32_t kPointerIndexUICSewStitchSnapshotCombination = 575;
constexpr std::int32_t kFootWidthRange = 359;
constexpr std::int32_t kMachineRangeX = 196;
constexpr std::int32_t kSegmentRepetition = 250;
constexpr std::int32_t kMultiPatternMove = 385;
constexpr std::int32_t kNeedleBarRange = param::VXK_ALLOWED_NEEDLE_BAR_RANGE;
// The ids that initialize subscribes to. Each has a case in onMsgPARParameterChanged; an id added
// here without a case there ends in the default branch and changes nothing.
constexpr std::int32_t kListened[] = {kPatternIndex,     kSegmentIndex,  kPointerIndexUICSewStitchSnapshotCombination,
                                      kFootWidthRange,   kMachineRangeX, kSegmentRepetition,
                                      kMultiPatternMove, kNeedleBarRange};
// The type whose long repeated preview is drawn once.
constexpr std::int32_t kWideRepeatType = 29;
// Micrometres of sideways travel in one pass of the combination, compared in drawContent with the
// x of the last stitch.
constexpr std::int32_t kRepeatPreviewLimit = 3000;
// The top byte is the alpha, 120 of 255, so the band is blended over the background instead of
// covering it.
constexpr PegColor kBand = (120u << 24) | pegRgb(50, 50, 255);

// Cuts towards zero, so 2.7 gives 2 and -0.5 gives 0. Values beyond two thousand million are
// limited first, because casting a float that does not fit the integer is undefined.
std::int32_t truncated(float value)
{
    // Only NaN differs from itself. It would pass through the clamp unchanged and reach the cast,
    // so it becomes 0 here.
    if (!(value == value)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp(value, -2.0e9f, 2.0e9f));
}

// Saturates instead of wrapping, for sums and differences that were formed in 64 bits.
std::int32_t clamp32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Tells which pixel axis the feed direction runs along: vertical in a tall widget, horizontal
// otherwise. A square widget counts as not tall.
bool isTall(const UIF::CUIFWidget& widget)
{
    const PegRect& r = widget.getRect();
    return r.width() < r.height();
}

// Takes the pointer by reference so that it can be cleared; a second call on the same member then
// does nothing.
template <typename T> void releaseHeld(T*& held)
{
    if (held != nullptr) {
        held->release();
        held = nullptr;
    }
}

}  // namespace

// The scroll position of the keep-in-view drawing: model row scrollModelY is shown at pixel row
// scrollPixelY. Being static, it outlasts a single draw and is shared by all combinations and
// widgets that use that style.
std::int32_t CUICSewStitchSnapshotCombination::scrollModelY = 0;
std::int32_t CUICSewStitchSnapshotCombination::scrollPixelY = 0;
bool CUICSewStitchSnapshotCombination::scrollPixelYSet = false;

// ---- nested models ------------------------------------------------------------

CUICSewStitchSnapshotCombination::CModelAllPatternsSelected::CModelAllPatternsSelected()
{
    setListening(param::SEW_MODE_IS_COMBINATION, true);
}

// Observers hear only of a real change, so the combination can set 0 on each new selection without
// causing needless redraws.
void CUICSewStitchSnapshotCombination::CModelAllPatternsSelected::setValue(float value)
{
    const bool selected = value > 0.0f;
    if (selected != m_selected) {
        m_selected = selected;
        notifyObservers();
    }
}

void CUICSewStitchSnapshotCombination::CModelAllPatternsSelected::onMsgPARParameterChanged(
    const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull() || parameter->getId() != param::SEW_MODE_IS_COMBINATION) {
        return;
    }
    // The value is fetched only when one is set at the temporary layer. An unset or non-scalar
    // value leaves the selection as it is; only a readable false clears it.
    const PARI::CVariant* const found =
        PARI::isParameterValueSet(parameter, PARI::kLayerTemp, true) ? parameter->getValue() : nullptr;
    if (found != nullptr && found->isScalar() && !found->getBool()) {
        m_selected = false;
        notifyObservers();
    }
}

CUICSewStitchSnapshotCombination::CModelPatternPosition::CModelPatternPosition(
    CUICSewStitchSnapshotCombination* combination)
    : m_combination(combination)
{
    VXK_CHECK(combination != nullptr, kCUICSewStitchSnapshotCombinationSource, 2);
}

float CUICSewStitchSnapshotCombination::CModelPatternPosition::value()
{
    const float selection = m_combination->value();
    // The whole combination is stored as pattern 0 plus a flag and shows up here as position -1.
    // The flag counts only together with pattern 0, because setValue puts the selection there.
    if (selection == 0.0f && m_combination->m_wholeCombinationSelected) {
        return -1.0f;
    }
    return selection;
}

float CUICSewStitchSnapshotCombination::CModelPatternPosition::maximum()
{
    return m_combination->maximum();
}

float CUICSewStitchSnapshotCombination::CModelPatternPosition::minimum()
{
    // Position -1 is offered only when there is a pattern to select. Otherwise the minimum 0 lies
    // above the negative maximum and the range is empty.
    return m_combination->maximum() >= 0.0f ? -1.0f : 0.0f;
}

void CUICSewStitchSnapshotCombination::CModelPatternPosition::setValue(float value)
{
    // The selection first: setting it clears the whole-combination flag.
    if (value < 0.0f) {
        m_combination->setValue(0.0f);
        m_combination->setWholeCombinationSelected(true);
    } else {
        m_combination->setValue(value);
        // Needed although setValue clears the flag too: with the whole combination selected,
        // pattern 0 is already current, so setValue(0) returns early and only this call ends the
        // whole selection.
        m_combination->setWholeCombinationSelected(false);
    }
}

CUICSewStitchSnapshotCombination::CModelSelectedPatternSimpleText::~CModelSelectedPatternSimpleText()
{
    releaseHeld(m_last);
}

const char* CUICSewStitchSnapshotCombination::CModelSelectedPatternSimpleText::text()
{
    // Both numbers count from one: value 2 with maximum 4 gives "3/5". Without a selected pattern
    // the owner answers -1 for both, which gives "0/0". The returned buffer is a member and is
    // overwritten by the next call.
    std::snprintf(m_text, sizeof(m_text), "%d/%d", truncated(m_owner->value()) + 1, truncated(m_owner->maximum()) + 1);
    return m_text;
}

CUICSewStitchSnapshotCombination::CModelSelectedPattern::CModelSelectedPattern(
    CUICSewStitchSnapshotCombination* combination)
    : m_combination(combination), m_text(new CModelSelectedPatternSimpleText(this))
{
    VXK_CHECK(combination != nullptr, kCUICSewStitchSnapshotCombinationSource, 3);
    m_text->retain();
}

CUICSewStitchSnapshotCombination::CModelSelectedPattern::~CModelSelectedPattern()
{
    m_text->release();
}

// This model keeps no pattern pointer. Its methods look the selected pattern up again on each
// call, since new stitch data may have released the earlier one. Without a pattern the providers
// are null and the range runs from 0 to -1, that is, empty.
UIF::IUIFBitmapProvider* CUICSewStitchSnapshotCombination::CModelSelectedPattern::bitmapProvider()
{
    CUICSewStitchSnapshotPattern* const pattern = m_combination->findPattern(-1);
    return pattern != nullptr ? pattern->drawer() : nullptr;
}

UIF::IUIFTextProvider* CUICSewStitchSnapshotCombination::CModelSelectedPattern::textProvider()
{
    CUICSewStitchSnapshotPattern* const pattern = m_combination->findPattern(-1);
    return pattern != nullptr ? pattern->getExtentText() : nullptr;
}

float CUICSewStitchSnapshotCombination::CModelSelectedPattern::maximum()
{
    CUICSewStitchSnapshotPattern* const pattern = m_combination->findPattern(-1);
    return pattern != nullptr ? pattern->maximum() : -1.0f;
}

float CUICSewStitchSnapshotCombination::CModelSelectedPattern::minimum()
{
    CUICSewStitchSnapshotPattern* const pattern = m_combination->findPattern(-1);
    return pattern != nullptr ? pattern->minimum() : 0.0f;
}

UIF::CUIFPresentationModel* CUICSewStitchSnapshotCombination::CModelSelectedPattern::itemModel(float index)
{
    CUICSewStitchSnapshotPattern* const pattern = m_combination->findPattern(-1);
    return pattern != nullptr ? pattern->itemModel(index) : nullptr;
}

float CUICSewStitchSnapshotCombination::CModelSelectedPattern::value()
{
    CUICSewStitchSnapshotPattern* const pattern = m_combination->findPattern(-1);
    return pattern != nullptr ? pattern->value() : -1.0f;
}

void CUICSewStitchSnapshotCombination::CModelSelectedPattern::setValue(float value)
{
    // With no pattern selected the value is dropped.
    if (CUICSewStitchSnapshotPattern* const pattern = m_combination->findPattern(-1)) {
        pattern->setValue(value);
    }
}

CUICSewStitchSnapshotCombination::CUICSewStitchSnapshotSimpleText::CUICSewStitchSnapshotSimpleText(
    CUICSewStitchSnapshotCombination* combination)
    : m_combination(combination)
{
    VXK_CHECK(combination != nullptr, kCUICSewStitchSnapshotCombinationSource, 4);
}

CUICSewStitchSnapshotCombination::CUICSewStitchSnapshotSimpleText::~CUICSewStitchSnapshotSimpleText()
{
    releaseHeld(m_last);
}

// Makes a fresh provider per call and holds one reference to the newest only. A caller that keeps
// the result beyond the next call needs a reference of its own.
UIF::IUIFTextProvider* CUICSewStitchSnapshotCombination::CUICSewStitchSnapshotSimpleText::textProvider()
{
    // The position is shown from one, the count as it is: pattern 0 of 3 reads "1/3", and no
    // selection in an empty combination "0/0".
    std::snprintf(m_text, sizeof(m_text), "%d/%d", m_combination->getCurrentPattern() + 1,
                  m_combination->getPatternCount());
    releaseHeld(m_last);
    m_last = new UIF::CUIFSimpleTextProvider(m_text, true);
    m_last->retain();
    return m_last;
}

CUICSewStitchSnapshotCombination::CActionKeepRecentBalancedSegments::CActionKeepRecentBalancedSegments(
    CUICSewStitchSnapshotCombination* combination, bool keep)
    : m_keep(keep), m_combination(combination)
{
    VXK_CHECK(combination != nullptr, kCUICSewStitchSnapshotCombinationSource, 5);
}

void CUICSewStitchSnapshotCombination::CActionKeepRecentBalancedSegments::run(float /*context*/)
{
    if (m_combination != nullptr) {
        m_combination->setKeepRecentBalancedSegments(m_keep);
    }
}

CUICSewStitchSnapshotCombination::CActionSelectPattern::CActionSelectPattern(
    CUICSewStitchSnapshotCombination* combination)
    : m_combination(combination)
{
    VXK_CHECK(combination != nullptr, kCUICSewStitchSnapshotCombinationSource, 6);
    // The reference keeps the combination alive for as long as the action exists; the destructor
    // gives it back.
    if (m_combination != nullptr) {
        m_combination->retain();
    }
}

CUICSewStitchSnapshotCombination::CActionSelectPattern::~CActionSelectPattern()
{
    releaseHeld(m_combination);
}

void CUICSewStitchSnapshotCombination::CActionSelectPattern::run(UIF::CUIFWidget* widget, std::uint16_t x,
                                                                 std::uint16_t y)
{
    if (m_combination == nullptr || widget == nullptr) {
        return;
    }
    // Stored before the hit test, so also for a touch that hits nothing, because movePattern
    // measures its first step from this point. The cast restores the sign of coordinates left of
    // or above the origin: 0xFFFF becomes -1.
    m_combination->m_lastTouchX = static_cast<std::int16_t>(x);
    m_combination->m_lastTouchY = static_cast<std::int16_t>(y);
    const std::int32_t hit =
        m_combination->hitTestPattern(widget, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    // A miss leaves the current selection alone and only records that this touch selected nothing.
    if (hit < 0) {
        m_combination->m_touchSelected = false;
        return;
    }
    m_combination->setValue(static_cast<float>(hit));
    m_combination->m_touchSelected = true;
}

CUICSewStitchSnapshotCombination::CActionMovePattern::CActionMovePattern(CUICSewStitchSnapshotCombination* combination)
    : m_combination(combination)
{
    VXK_CHECK(combination != nullptr, kCUICSewStitchSnapshotCombinationSource, 7);
    if (m_combination != nullptr) {
        m_combination->retain();
    }
}

CUICSewStitchSnapshotCombination::CActionMovePattern::~CActionMovePattern()
{
    releaseHeld(m_combination);
}

void CUICSewStitchSnapshotCombination::CActionMovePattern::execute(UIF::CUIFWidget* widget,
                                                                   const UIF::SUIFPointerRecord& record)
{
    // Records without contact are ignored, so lifting the finger does not move the pattern once
    // more.
    if (m_combination == nullptr || widget == nullptr || record.pressed == 0) {
        return;
    }
    m_combination->movePattern(widget, static_cast<std::int16_t>(record.x), static_cast<std::int16_t>(record.y));
}

// ---- the combination --------------------------------------------------------------

CUICSewStitchSnapshotCombination::CUICSewStitchSnapshotCombination()
{
    updateDisplayWidth();
}

CUICSewStitchSnapshotCombination::~CUICSewStitchSnapshotCombination()
{
    releasePatterns();
    releaseHeld(m_positionModel);
    releaseHeld(m_selectedModel);
    releaseHeld(m_counterText);
    // The model may live on through references held elsewhere, so the combination takes itself off
    // its observer list before letting go; otherwise a later change would call a destroyed object.
    if (m_allSelectedModel != nullptr) {
        m_allSelectedModel->removeObserver(this);
        releaseHeld(m_allSelectedModel);
    }
}

bool CUICSewStitchSnapshotCombination::isReady()
{
    // From here on the combination holds a reference to itself, which terminate gives back.
    m_reference.take(*this);
    // The position model stands for all three models made here: they are created together, so one
    // test is enough on repeated calls.
    if (m_positionModel == nullptr) {
        m_positionModel = new CModelPatternPosition(this);
        m_positionModel->retain();
        m_selectedModel = new CModelSelectedPattern(this);
        m_selectedModel->retain();
        m_counterText = new CUICSewStitchSnapshotSimpleText(this);
        m_counterText->retain();
    }
    return true;
}

void CUICSewStitchSnapshotCombination::initialize(UICI::CUIConfirmationToken* token)
{
    // Subscribing comes before the look at the last message, so that a picture sent in between is
    // not lost.
    for (const std::int32_t id : kListened) {
        setListening(id, true);
    }
    updateDisplayWidth();
    // The sewing controller may have sent its picture before this one
    // listened: start from the last one sent.
    const MSGI::CMsgRef last = SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotReceiver::getLastMessage();
    // Only an empty combination takes the old message; patterns already loaded are not replaced by
    // it.
    if (last && m_patterns.empty()) {
        onMsgSWCStitchSnapShot(static_cast<const SWCI::CMsgSWCStitchSnapShot&>(*last));
    }
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUICSewStitchSnapshotCombination::deinitialize(UICI::CUIConfirmationToken* token)
{
    // Clearing also notifies the observers, so the widgets drop the old picture before the
    // combination stops listening.
    clearPatterns();
    setListeningAll(false);
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUICSewStitchSnapshotCombination::terminate()
{
    // May be the last reference.
    m_reference.give(*this);
}

// Only gives up the references and empties the list. The selection stays and nobody is told; a
// caller that lives on has to see to both, as clearPatterns does.
void CUICSewStitchSnapshotCombination::releasePatterns()
{
    for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
        pattern->release();
    }
    m_patterns.clear();
}

// With `rebuild` the old pictures are dropped first and all patterns are made anew; without it the
// data is merged into the list by pattern index. Both ways end with chaining the start positions
// and telling the observers. Null data changes nothing.
void CUICSewStitchSnapshotCombination::setStitchData(const SWCI::CSewCombinationStitchesRef& combination, bool rebuild)
{
    VXK_CHECK(!combination.isNull(), kCUICSewStitchSnapshotCombinationSource, 1);
    if (combination.isNull()) {
        return;
    }
    m_stitchData = combination;
    if (rebuild) {
        releasePatterns();
        // Runs over a copy, because an observer may register or remove itself during the call and
        // so invalidate the iteration. At this moment the pattern list is empty and not yet
        // refilled.
        for (ISewStitchSnapshotCB* observer : std::vector<ISewStitchSnapshotCB*>(observers())) {
            observer->onStitchDataReplaced(this);
        }
    }
    combination->getStartPosition(m_originX, m_originY);
    // Without a rebuild the data may carry only some patterns (the sewing
    // controller's snapshot of the pattern that changed): those it carries
    // are taken, the pictures of the others stay; a new one is appended.
    SWCI::CSewCombinationStitches::CPatternIterator it{};
    combination->getPatternIterator(it);
    SWCI::CSewPatternStitchesRef pattern;
    while (combination->getNextPattern(it, pattern)) {
        // Only the low 16 bits count as the index, so 0x10002 is matched as pattern 2.
        const std::int32_t index = pattern->getPatternIndex() & 0xFFFF;
        const auto same =
            std::find_if(m_patterns.begin(), m_patterns.end(),
                         [&](const CUICSewStitchSnapshotPattern* p) { return p->patternIndex() == index; });
        if (same != m_patterns.end()) {
            (*same)->load(pattern);
        } else {
            auto* const snapshot = new CUICSewStitchSnapshotPattern(this, pattern);
            snapshot->retain();
            // A new picture has to be given the layer here: setUseDefaultLayer on the combination
            // reached only the patterns that were in the list at that time.
            snapshot->setUseDefaultLayer(parameterLayer() == PARI::kLayerDefault);
            m_patterns.push_back(snapshot);
        }
    }
    // Without patterns there can be no selection. Otherwise the current index is kept, so a merge
    // does not move it.
    if (m_patterns.empty()) {
        m_currentPattern = -1;
        m_wholeCombinationSelected = false;
    }
    // Must come before the notification: a reloaded pattern may have a new length, and the ones
    // behind it would be drawn at their old places.
    layoutPatterns();
    notifyChanged();
}

// Places the patterns one behind the other; x and y carry the end of one pattern over as the start
// of the next. With an origin of 0 and a first pattern ending at y 12000, the second one starts at
// 12000.
void CUICSewStitchSnapshotCombination::layoutPatterns()
{
    std::int32_t x = m_originX;
    std::int32_t y = m_originY;
    for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
        pattern->setStartPosition(x, y);
        pattern->endPosition(x, y);
    }
}

void CUICSewStitchSnapshotCombination::onMsgSWCStitchSnapShot(const SWCI::CMsgSWCStitchSnapShot& message)
{
    const SWCI::CSewCombinationStitchesRef data = message.getCombination();
    if (!data.isNull()) {
        // A message flagged as having no position replaces the whole list; any other is merged
        // into it.
        setStitchData(data, message.getNoPosition() != 0);
    }
}

// Looks up by pattern index, where -1 stands for the current pattern. Callers whose own -1 must
// not mean the selection pass -2 instead, which finds nothing. The result is not retained for the
// caller.
CUICSewStitchSnapshotPattern* CUICSewStitchSnapshotCombination::findPattern(std::int32_t index)
{
    const std::int32_t wanted = index == -1 ? m_currentPattern : index;
    for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
        if (pattern->patternIndex() == wanted) {
            return pattern;
        }
    }
    return nullptr;
}

// For a change of selection only: unlike notifyChanged it leaves out the pattern snapshots, whose
// stitches are the same as before.
void CUICSewStitchSnapshotCombination::notifySelection()
{
    notifyObservers();
    if (m_positionModel != nullptr) {
        m_positionModel->notifyObservers();
    }
    if (m_selectedModel != nullptr) {
        m_selectedModel->notifyObservers();
    }
    if (m_counterText != nullptr) {
        m_counterText->notifyObservers();
    }
}

// A negative index removes everything. An index above the upper limit changes and sends nothing
// and returns that limit; otherwise the result of the send is returned.
std::int32_t CUICSewStitchSnapshotCombination::removePattern(std::int32_t index)
{
    if (index < 0) {
        clearPatterns();
    } else {
        const std::int32_t upper = upperLimit();
        if (index > upper) {
            return upper;
        }
        if (upper == 0) {
            clearPatterns();
        } else {
            // Keeps the selection inside the shorter list. With 2 current, removing 0 gives 1;
            // with the last pattern 3 current, removing 3 gives 2. With 1 current and more behind
            // it, removing 1 leaves 1, the place the follower moves into.
            if (m_currentPattern >= 0 &&
                (index < m_currentPattern || (index >= m_currentPattern && m_currentPattern == upper))) {
                --m_currentPattern;
            }
            m_patterns[static_cast<std::size_t>(index)]->release();
            m_patterns.erase(m_patterns.begin() + index);
            notifySelection();
        }
    }
    return static_cast<std::int32_t>(sendMsgSWCRemovePatternFromCombination(index));
}

void CUICSewStitchSnapshotCombination::clearPatterns()
{
    if (m_currentPattern > 0) {
        m_wholeCombinationSelected = false;
    }
    m_currentPattern = -1;
    releasePatterns();
    notifyChanged();
}

void CUICSewStitchSnapshotCombination::notifyChanged()
{
    notifyObservers();
    // Runs over a copy, since an observer that reacts may append to the list and invalidate its
    // iterators.
    for (CUICSewStitchSnapshotPattern* pattern : std::vector<CUICSewStitchSnapshotPattern*>(m_patterns)) {
        pattern->notifyChanged();
    }
    if (m_positionModel != nullptr) {
        m_positionModel->notifyObservers();
    }
    if (m_selectedModel != nullptr) {
        m_selectedModel->notifyObservers();
    }
    if (m_counterText != nullptr) {
        m_counterText->notifyObservers();
    }
}

// Derives the class-wide display width from the narrower of the machine range and the foot range,
// rounded up to a step of 5.5 or 9 mm, or set to 11 mm beyond that. Machine 9 mm and foot -3.5 to
// 3.5 give 7 mm, so 9 mm is chosen and 9000 micrometres are stored. A range that cannot be read
// counts as 5.5 mm.
void CUICSewStitchSnapshotCombination::updateDisplayWidth()
{
    double machineWidth = 5.5;
    const PARI::CParameterRef machine = PARI::getParameter(kMachineRangeX);
    if (!machine.isNull() && !machine->isMinNull() && !machine->isMaxNull() && machine->getMin()->isScalar() &&
        machine->getMax()->isScalar()) {
        machineWidth = machine->getMax()->getDouble() - machine->getMin()->getDouble();
    }
    double footWidth = 5.5;
    std::vector<double> foot;
    if (readDoubles(kFootWidthRange, foot) && !foot.empty()) {
        // Last minus first, so the values have to be in ascending order. A single value gives 0
        // and ends at the smallest step.
        footWidth = foot.back() - foot.front();
    }
    // Written as a negation so that NaN takes the fallback as well as ranges of 1 mm or less.
    if (!(machineWidth > 1.0)) {
        machineWidth = 5.5;
    }
    double width = std::min(machineWidth, footWidth);
    if (!(width > 5.5)) {
        width = 5.5;
    } else if (width <= 9.0) {
        width = 9.0;
    } else {
        width = 11.0;
    }
    // The setter answers false for an unchanged width, which spares the redraw when a parameter
    // message brings the same range again.
    if (setDisplayWidth(static_cast<std::int32_t>(std::trunc(width * 1000.0)))) {
        notifyChanged();
    }
}

void CUICSewStitchSnapshotCombination::setKeepRecentBalancedSegments(bool keep)
{
    // Reaches the patterns that are in the list at the moment of the call.
    for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
        pattern->setKeepBalancedSegments(keep);
    }
}

CUICSewStitchSnapshotCombination::CActionKeepRecentBalancedSegments*
CUICSewStitchSnapshotCombination::createActionKeepRecentBalancedSegments(bool keep)
{
    return new CActionKeepRecentBalancedSegments(this, keep);
}

CUICSewStitchSnapshotCombination::CModelAllPatternsSelected*
CUICSewStitchSnapshotCombination::getAllPatternsSelectedModel()
{
    // Made on first request. The combination observes the model, so a change comes back through
    // modelChanged and is passed on to the combination's own observers. Until then
    // areAllPatternsSelected answers false.
    if (m_allSelectedModel == nullptr) {
        m_allSelectedModel = new CModelAllPatternsSelected;
        m_allSelectedModel->retain();
        m_allSelectedModel->addObserver(this);
    }
    return m_allSelectedModel;
}

bool CUICSewStitchSnapshotCombination::areAllPatternsSelected() const
{
    return m_allSelectedModel != nullptr && m_allSelectedModel->value() > 0.0f;
}

void CUICSewStitchSnapshotCombination::modelChanged()
{
    notifyObservers();
}

void CUICSewStitchSnapshotCombination::setWholeCombinationSelected(bool whole)
{
    if (whole != m_wholeCombinationSelected) {
        m_wholeCombinationSelected = whole;
        notifyChanged();
    }
}

UIF::CUIFPresentationModel* CUICSewStitchSnapshotCombination::itemModel(float index)
{
    // An index of -1 is turned into -2, because findPattern would take -1 for the current pattern
    // and return that instead of null.
    return findPattern(truncated(index) == -1 ? -2 : truncated(index));
}

void CUICSewStitchSnapshotCombination::setValue(float value)
{
    const std::int32_t v = truncated(value);
    // Besides saving redraws, this ends the early path for a value that is already current: no
    // flag is touched and no parameter is sent.
    if (v == m_currentPattern) {
        return;
    }
    m_wholeCombinationSelected = false;
    // Limited at the top only: 7 with an upper limit of 4 selects 4, while a negative value passes
    // through as no selection.
    m_currentPattern = std::min(v, upperLimit());
    notifySelection();
    // Choosing one pattern ends the state in which all are selected.
    if (m_allSelectedModel != nullptr) {
        m_allSelectedModel->setValue(0.0f);
    }
    // Sent after the selection is stored, so when the parameter comes back as a change message the
    // value is equal and the exchange ends there.
    sendMsgPARChangeParameter(kPatternIndex, m_currentPattern);
}

void CUICSewStitchSnapshotCombination::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull()) {
        return;
    }
    const auto layer = static_cast<PARI::EParamLayer>(parameterLayer());
    // Null when the parameter is not set at the snapshot's layer or one it falls through to; the
    // cases below decide what that means for them.
    const PARI::CVariant* const found =
        PARI::isParameterValueSet(parameter, layer, true) ? parameter->getValue(layer, true) : nullptr;
    // Leaves `out` as it was when there is no scalar value, so callers have to look at the result.
    const auto longOf = [&](std::int32_t& out) {
        if (found == nullptr || !found->isScalar()) {
            return false;
        }
        out = found->getLong();
        return true;
    };
    std::int32_t v = 0;
    switch (parameter->getId()) {
    case kNeedleBarRange:
    case kMultiPatternMove:
        // No value is stored for these ids; they only affect how the combination and the selected
        // pattern are drawn.
        notifyObservers();
        if (m_selectedModel != nullptr) {
            m_selectedModel->notifyObservers();
        }
        break;
    case kPointerIndexUICSewStitchSnapshotCombination:
        // The views that follow the needle move before anything redraws.
        CUICSewStitchView::pointerIndexChanged();
        // The vector holds pattern, segment and repetition. Only the repetition is remembered, so
        // a message that changes just the first two elements causes no notification here.
        if (found != nullptr && found->isLongVector() && found->getLongVector().size() >= 3 &&
            found->getLongVector()[2] != m_pointerRepetition) {
            m_pointerRepetition = found->getLongVector()[2];
            notifyObservers();
            if (m_selectedModel != nullptr) {
                m_selectedModel->notifyObservers();
            }
        }
        break;
    case kFootWidthRange:
    case kMachineRangeX:
        if (found != nullptr) {
            updateDisplayWidth();
        }
        break;
    case kPatternIndex:
        // An unset index means that nothing is selected.
        if (!longOf(v)) {
            v = -1;
        }
        // Takes the value over without sending it again, unlike setValue, so two parties cannot
        // keep answering each other.
        if (v != m_currentPattern) {
            m_currentPattern = v;
            notifySelection();
        }
        break;
    case kSegmentIndex:
    case kSegmentRepetition: {
        // Both ids are handled alike, so the reference picks the member that is compared and
        // written.
        std::int32_t& field = parameter->getId() == kSegmentIndex ? m_currentSegment : m_segmentRepetition;
        if (longOf(v) && v != field) {
            field = v;
            notifyObservers();
            if (m_selectedModel != nullptr) {
                m_selectedModel->notifyObservers();
            }
        }
        break;
    }
    default:
        break;
    }
}

// ---- snapshot operations ----------------------------------------------------------

void CUICSewStitchSnapshotCombination::getExtents(std::int32_t& minX, std::int32_t& maxX, std::int32_t& minY,
                                                  std::int32_t& maxY, bool flagA, bool flagB)
{
    // Starting from the origin keeps it inside the result. An empty combination gives a box of no
    // size at the origin.
    minX = maxX = m_originX;
    minY = maxY = m_originY;
    for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        std::int32_t c = 0;
        std::int32_t d = 0;
        pattern->getExtents(a, b, c, d, flagA, flagB);
        minX = std::min(minX, a);
        maxX = std::max(maxX, b);
        minY = std::min(minY, c);
        maxY = std::max(maxY, d);
    }
}

void CUICSewStitchSnapshotCombination::getStitchPosition(std::int32_t pattern, std::int32_t segment,
                                                         std::int32_t repetition, std::int32_t& x, std::int32_t& y)
{
    // These zeros are the answer when no pattern has the index.
    x = 0;
    y = 0;
    for (CUICSewStitchSnapshotPattern* snapshot : m_patterns) {
        if (snapshot->patternIndex() == pattern) {
            snapshot->getStitchPosition(segment, repetition, 0, x, y);
            return;
        }
    }
}

bool CUICSewStitchSnapshotCombination::isNeedleRangeHidden()
{
    // One pattern that hides the range hides it for the whole combination.
    return std::any_of(m_patterns.begin(), m_patterns.end(),
                       [](CUICSewStitchSnapshotPattern* p) { return p->isNeedleRangeHidden(); });
}

void CUICSewStitchSnapshotCombination::setUseDefaultLayer(bool useDefault)
{
    CUICSewStitchSnapshot::setUseDefaultLayer(useDefault);
    for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
        pattern->setUseDefaultLayer(useDefault);
    }
}

// Finds the y of the stitch being sewn, in micrometres. Pattern, segment and repetition come from
// the pointer parameter where it gives them, otherwise from the remembered values; the matching
// record is then searched among the pattern's stitches. Without a match the first stitch is used,
// and 0 if there are no stitches or no such pattern.
std::int32_t CUICSewStitchSnapshotCombination::sewingPositionY()
{
    std::int32_t pattern = m_currentPattern;
    std::int32_t segment = m_currentSegment;
    std::int32_t repetition = m_pointerRepetition;
    const PARI::CParameterRef pointer = PARI::getParameter(kPointerIndexUICSewStitchSnapshotCombination);
    if (PARI::isParameterValueSet(pointer) && pointer->getValue()->isLongVector() &&
        pointer->getValue()->getLongVector().size() >= 3) {
        const auto& v = pointer->getValue()->getLongVector();
        // Negative elements mean not given. A pointer of 1, -1, 4 with current segment 2 gives
        // pattern 1, segment 2, repetition 4.
        pattern = v[0] >= 0 ? v[0] : pattern;
        segment = v[1] >= 0 ? v[1] : segment;
        repetition = v[2] >= 0 ? v[2] : repetition;
    }
    // The remembered pattern may be -1 as well; -2 keeps findPattern from reading that as the
    // current pattern.
    CUICSewStitchSnapshotPattern* const p = findPattern(pattern < 0 ? -2 : pattern);
    if (p == nullptr) {
        return 0;
    }
    // The remembered repetition may belong to another segment, so it is limited to what this
    // segment has.
    const std::int32_t r = std::min(m_segmentRepetition, p->segmentRepetitions(segment));
    const std::vector<CUICSewStitchSnapshotPattern::SStitchRecord> records = p->collectStitches(false, true);
    const std::int32_t position = p->segmentPosition(segment);
    std::int32_t y = 0;
    bool found = false;
    std::int32_t seen = 0;
    for (const auto& record : records) {
        if (record.segment != position || record.element != r) {
            continue;
        }
        // `seen` counts the matching records passed so far: repetition 2 takes the third match, -1
        // the first.
        if (repetition == -1 || seen == repetition) {
            y = record.y;
            found = true;
            break;
        }
        ++seen;
    }
    if (!found || y <= 0) {
        y = records.empty() ? 0 : records.front().y;
    }
    return y;
}

// The base class fits the picture; for compact widgets this then replaces the origin along the
// feed direction. A user value of 0 or more pins the sewing position, a tall widget starts at the
// top or scrolls to the selected pattern, and any other one starts at the left edge.
void CUICSewStitchSnapshotCombination::computeMapping(UIF::CUIFWidget* widget, CSnapshotMapping& mapping)
{
    CUICSewStitchSnapshot::computeMapping(widget, mapping);
    const std::uint16_t style = widget->getStyle();
    if ((style & kStyleCompact) == 0) {
        return;
    }
    const PegRect client = widget->getClientRect();
    const float user = widget->userValue();
    const bool tall = isTall(*widget);
    // The user value is a distance in pixels from the client edge at which the sewing position is
    // held. With a top of 100 and a value of 40 the current stitch stays on pixel row 140 and the
    // picture moves past it.
    if (user >= 0.0f) {
        const std::int32_t y = sewingPositionY();
        if (tall) {
            mapping.setModelOriginY(y);
            mapping.setPixelOriginY(client.top + truncated(user));
        } else {
            // In a widget that is not tall the picture lies on its side, so the stitch y goes into
            // the x origin.
            mapping.setModelOriginX(y);
            mapping.setPixelOriginX(client.left + truncated(user));
        }
        return;
    }
    if (tall) {
        if ((style & kStyleKeepInView) == 0) {
            mapping.setModelOriginY(0);
            mapping.setPixelOriginY(client.top);
            return;
        }
        // Done once, when the first client rectangle is known. The 8 pixels are the gap kept to
        // the edge.
        if (!scrollPixelYSet) {
            scrollPixelYSet = true;
            scrollPixelY = client.top + 8;
        }
        mapping.setModelOriginY(scrollModelY);
        mapping.setPixelOriginY(scrollPixelY);
        CUICSewStitchSnapshotPattern* const selected = findPattern(-1);
        if (selected == nullptr) {
            return;
        }
        std::int32_t zx = 0;
        std::int32_t zy = 0;
        mapping.toPixel(zx, zy);
        // If the start of the combination would lie above the gap, scrolling begins again from the
        // start. The checks below then move on from there if the selected pattern is still
        // outside.
        if (zy < client.top + 8) {
            scrollModelY = 0;
            scrollPixelY = client.top + 8;
            mapping.setModelOriginY(scrollModelY);
            mapping.setPixelOriginY(scrollPixelY);
        }
        std::int32_t minX = 0;
        std::int32_t maxX = 0;
        std::int32_t minY = 0;
        std::int32_t maxY = 0;
        selected->getExtents(minX, maxX, minY, maxY, false, true);
        std::int32_t tx = minX;
        std::int32_t top = minY;
        std::int32_t bx = maxX;
        std::int32_t bottom = maxY;
        mapping.toPixel(tx, top);
        mapping.toPixel(bx, bottom);
        // Scrolls only as far as needed. With a client area from 100 to 300 and a pattern ending
        // at pixel 340, its end is put at 292. The top is checked first, so a pattern leaving both
        // edges is shown from its start.
        if (top < client.top) {
            scrollModelY = minY;
            scrollPixelY = client.top + 8;
        } else if (bottom > client.bottom) {
            scrollModelY = maxY;
            scrollPixelY = client.bottom - 8;
        } else {
            // The selected pattern is fully visible, so the picture keeps its place and does not
            // jump on each selection.
            return;
        }
        mapping.setModelOriginY(scrollModelY);
        mapping.setPixelOriginY(scrollPixelY);
        return;
    }
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
    getExtents(minX, maxX, minY, maxY, false, true);
    // The lowest y of the whole combination goes to the left edge, so stitches before the origin,
    // as with backward feed, are shown too.
    mapping.setModelOriginX(minY);
    mapping.setPixelOriginX(client.left);
}

// The last stitch of the last pattern, used as the distance from one repeat to the next. It is 0,
// 0 when there is no stitch, and the repeats then lie on top of each other.
void CUICSewStitchSnapshotCombination::endOfCombination(std::int32_t& x, std::int32_t& y)
{
    x = 0;
    y = 0;
    if (m_patterns.empty()) {
        return;
    }
    const auto records = m_patterns.back()->collectStitches(false, true);
    if (!records.empty()) {
        x = records.back().x;
        y = records.back().y;
    }
}

// Draws the band behind the selected pattern first, so that the stitches lie over it, and then the
// patterns in one of three ways: repeated, chained anew, or as laid out. If both style bits are
// set, the repeated drawing wins.
void CUICSewStitchSnapshotCombination::drawContent(const CSnapshotMapping& mapping, UIF::CUIFWidget* widget, bool tiled)
{
    if (widget == nullptr) {
        return;
    }
    L32Screen* const screen = PegThing::screen();
    const std::uint16_t style = widget->getStyle();
    bool single = false;
    if ((style & kStyleCompact) != 0) {
        std::int32_t lengthControl = 0;
        bool combination = false;
        // It is enough that the length control mode is set; its value does not matter. Then only
        // the current pattern is drawn, tiled. Otherwise the combination mode decides, and if
        // neither can be read all patterns are drawn.
        if (readLong(param::SEW_LENGTH_CONTROL_MODE, lengthControl)) {
            single = true;
            tiled = true;
        } else if (readBool(param::SEW_MODE_IS_COMBINATION, combination)) {
            single = !combination;
        }
        CUICSewStitchSnapshotPattern* const selected = findPattern(-1);
        if ((style & kStyleKeepInView) != 0 && isTall(*widget) && selected != nullptr && screen != nullptr) {
            std::int32_t minX = 0;
            std::int32_t maxX = 0;
            std::int32_t minY = 0;
            std::int32_t maxY = 0;
            selected->getExtents(minX, maxX, minY, maxY, false, true);
            const std::int32_t top = mapping.pixelY(minY);
            const std::int32_t bottom = mapping.pixelY(maxY);
            if (top != bottom) {
                const PegRect& r = widget->getRect();
                PegBrush brush;
                brush.fillColor = kBand;
                brush.lineColor = kBand;
                brush.flags = PegBrush::kFill | PegBrush::kBlendFill;
                brush.width = 0;
                // The mapping may put a larger y on a higher pixel row, so top and bottom are
                // sorted before the rectangle is made.
                screen->rectangle(PegRect(r.left, std::min(top, bottom), r.right, std::max(top, bottom)), brush);
            }
        }
    }
    if ((style & kStyleFirstRowAtTop) != 0) {
        std::int32_t ex = 0;
        std::int32_t ey = 0;
        endOfCombination(ex, ey);
        const bool wideType = std::any_of(m_patterns.begin(), m_patterns.end(),
                                          [](CUICSewStitchSnapshotPattern* p) { return p->type() == kWideRepeatType; });
        // A sideways travel of 3500 with the wide type present gives one pass; 2500, or other
        // types only, gives four.
        const int count = (std::abs(ex) > kRepeatPreviewLimit && wideType) ? 1 : 4;
        CSnapshotMapping copy = mapping;
        for (int i = 0; i < count; ++i) {
            for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
                pattern->drawContent(copy, widget, true);
            }
            // Lowering the model origin by the travel moves the next pass forward by it. With an
            // end at y 12000 the origin goes 0, -12000, -24000, -36000, so the passes join. The
            // 64-bit difference cannot overflow before it is limited.
            copy.setModelOriginX(clamp32(std::int64_t{copy.modelOriginX()} - ex));
            copy.setModelOriginY(clamp32(std::int64_t{copy.modelOriginY()} - ey));
        }
        return;
    }
    if ((style & kStyleExtentFlag) != 0) {
        std::int32_t x = m_originX;
        std::int32_t y = m_originY;
        for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
            std::int32_t sx = 0;
            std::int32_t sy = 0;
            pattern->getStartPosition(sx, sy);
            // The chaining here is temporary. This drawing may collect other stitches than the
            // normal layout, so each pattern starts where the stitches just collected for the one
            // before it ended.
            pattern->setStartPosition(x, y);
            pattern->drawContent(mapping, widget, tiled);
            // Has to happen while the temporary start still applies, as the end found here is the
            // next pattern's start. A pattern without stitches leaves the place unchanged.
            const auto records = pattern->collectStitches(true, tiled);
            if (!records.empty()) {
                x = records.back().x;
                y = records.back().y;
            }
            // The stored start is put back because extents and hit tests rely on the layout made
            // by layoutPatterns.
            pattern->setStartPosition(sx, sy);
        }
        return;
    }
    for (std::size_t i = 0; i < m_patterns.size(); ++i) {
        // With no current pattern nothing matches, and no stitches are drawn.
        if (single && static_cast<std::int32_t>(i) != m_currentPattern) {
            continue;
        }
        m_patterns[i]->drawContent(mapping, widget, tiled);
        if (single) {
            break;
        }
    }
}

// The counterpart of drawContent for a widget with a stitch view: band, repeats and chaining are
// taken from the view's settings instead of the style bits.
void CUICSewStitchSnapshotCombination::drawWithView(UIF::CUIFWidget* widget, CUICSewStitchView* view)
{
    if (widget == nullptr || view == nullptr) {
        return;
    }
    L32Screen* const screen = PegThing::screen();
    CUICSewStitchSnapshotPattern* const selected = findPattern(-1);
    if (view->highlightMode == CUICSewStitchView::EHighlightMode::kBand && isTall(*widget) && selected != nullptr &&
        screen != nullptr) {
        std::int32_t minX = 0;
        std::int32_t maxX = 0;
        std::int32_t minY = 0;
        std::int32_t maxY = 0;
        selected->getExtents(minX, maxX, minY, maxY, false, true);
        const std::int32_t top = view->mapping.pixelY(minY);
        const std::int32_t bottom = view->mapping.pixelY(maxY);
        if (top != bottom) {
            const PegRect& r = widget->getRect();
            std::uint8_t red = 0;
            std::uint8_t green = 0;
            std::uint8_t blue = 0;
            view->highlightColor.getRgb(red, green, blue);
            // The same layout as kBand: alpha in the top byte, colour below it.
            const PegColor band = (std::uint32_t{view->highlightColor.alpha()} << 24) | pegRgb(red, green, blue);
            PegBrush brush;
            brush.fillColor = band;
            brush.lineColor = band;
            brush.flags = PegBrush::kFill | PegBrush::kBlendFill;
            brush.width = 0;
            screen->rectangle(PegRect(r.left, std::min(top, bottom), r.right, std::max(top, bottom)), brush);
        }
    }
    // Below two repeats there is a single pass, and only this branch looks at relayoutPatterns;
    // repeated passes use the stored layout.
    if (view->repeatCount < 2) {
        if (view->relayoutPatterns) {
            std::int32_t x = m_originX;
            std::int32_t y = m_originY;
            for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
                std::int32_t sx = 0;
                std::int32_t sy = 0;
                pattern->getStartPosition(sx, sy);
                pattern->setStartPosition(x, y);
                pattern->drawWithView(widget, view);
                const auto records = pattern->collectStitches(true, true);
                if (!records.empty()) {
                    x = records.back().x;
                    y = records.back().y;
                }
                pattern->setStartPosition(sx, sy);
            }
        } else {
            for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
                pattern->drawWithView(widget, view);
            }
        }
        return;
    }
    std::int32_t ex = 0;
    std::int32_t ey = 0;
    endOfCombination(ex, ey);
    // The patterns draw through the view's own mapping, so the loop has to shift that one. It is
    // saved and put back afterwards because touchMapping reads it later, and touches would
    // otherwise be looked up several repeats too far on.
    const CSnapshotMapping saved = view->mapping;
    for (std::int32_t i = 0; i < view->repeatCount; ++i) {
        for (CUICSewStitchSnapshotPattern* pattern : m_patterns) {
            pattern->drawWithView(widget, view);
        }
        view->mapping.setModelOriginX(clamp32(std::int64_t{view->mapping.modelOriginX()} - ex));
        view->mapping.setModelOriginY(clamp32(std::int64_t{view->mapping.modelOriginY()} - ey));
    }
    view->mapping = saved;
}

// ---- touch ---------------------------------------------------------------------

CSnapshotMapping CUICSewStitchSnapshotCombination::touchMapping(UIF::CUIFWidget* widget)
{
    // A widget with a stitch view was drawn with the view's mapping, so touches have to use the
    // same one; otherwise it is computed again as for the default drawing.
    if (CUICSewStitchView* const view = findView(widget->name())) {
        return view->mapping;
    }
    CSnapshotMapping mapping;
    computeMapping(widget, mapping);
    return mapping;
}

// Turns the pixel into stitch coordinates and returns the list position of the first pattern whose
// box contains it, or -1. Where boxes overlap, the earlier pattern wins.
std::int32_t CUICSewStitchSnapshotCombination::hitTestPattern(UIF::CUIFWidget* widget, std::int32_t x, std::int32_t y)
{
    if (widget == nullptr) {
        return -1;
    }
    const CSnapshotMapping mapping = touchMapping(widget);
    std::int32_t mx = x;
    std::int32_t my = y;
    mapping.toModel(mx, my);
    const bool icons = (widget->getStyle() & kStyleKeepInView) != 0;
    for (std::size_t i = 0; i < m_patterns.size(); ++i) {
        CUICSewStitchSnapshotPattern* const pattern = m_patterns[i];
        // Patterns of an icon type can be hit only in widgets with the keep-in-view style.
        if (!icons && CUICSewStitchSnapshotPattern::isIconType(pattern->type())) {
            continue;
        }
        std::int32_t minX = 0;
        std::int32_t maxX = 0;
        std::int32_t minY = 0;
        std::int32_t maxY = 0;
        pattern->getExtents(minX, maxX, minY, maxY, false, true);
        std::int64_t lowX = minX;
        std::int64_t highX = maxX;
        // A straight line has no width and could hardly be touched, so a narrow box grows by
        // kHitMargin on both sides: with minX and maxX at 0 it reaches from -kHitMargin to
        // kHitMargin. The y range stays as it is.
        if (highX - lowX < kHitMargin) {
            lowX -= kHitMargin;
            highX += kHitMargin;
        }
        if (lowX <= mx && mx <= highX && minY <= my && my <= maxY) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Turns the finger's step since the last touch into a change of the pattern offsets. Both points
// go through the same mapping, so their difference is a distance in micrometres: 10 pixels at 50
// micrometres each add 500, and an offset of 1200 becomes 1700.
void CUICSewStitchSnapshotCombination::movePattern(UIF::CUIFWidget* widget, std::int32_t x, std::int32_t y)
{
    if (widget == nullptr) {
        return;
    }
    const CSnapshotMapping mapping = touchMapping(widget);
    std::int32_t nowX = x;
    std::int32_t nowY = y;
    mapping.toModel(nowX, nowY);
    std::int32_t lastX = m_lastTouchX;
    std::int32_t lastY = m_lastTouchY;
    mapping.toModel(lastX, lastY);
    const std::int64_t dx = std::int64_t{nowX} - lastX;
    const std::int64_t dy = std::int64_t{nowY} - lastY;
    const auto request = [this](std::int32_t id, std::int64_t delta) {
        // readLong writes nothing when the offset is not set, so the step is then counted from 0.
        std::int32_t current = 0;
        readLong(id, current);
        sendMsgPARChangeParameter(id, clamp32(std::int64_t{current} + delta));
    };
    // An axis without movement sends no message.
    if (dx != 0) {
        request(param::SEW_CHANGE_PATTERN_OFFSET_X, dx);
    }
    if (dy != 0) {
        request(param::SEW_CHANGE_PATTERN_OFFSET_Y, dy);
    }
    // The next step is measured from here. Without this the distance already sent would be added
    // again with each further record.
    m_lastTouchX = static_cast<std::int16_t>(x);
    m_lastTouchY = static_cast<std::int16_t>(y);
}

}  // namespace UICSew
