/*
 * Keeps connecting patterns, those of type 44, in step with the offsets of the patterns they lead
 * to. The constructor swaps the supplier's combination into the tree editor and the destructor
 * puts the held one back. `changeParameter` writes an offset or balance, has
 * `ensureConnectingPatterns` insert missing connections around the current pattern, then updates
 * or removes them. `prepareRemoval` passes the offsets of a pattern about to go on to its
 * successor. The stepping treats patterns as a ring closed by type 35 or the end, so the first
 * pattern's connection lies at the ring's end.
 */
#include "USP/CSwcEditorConnectingStitches.h"

#include "USP/CSwcCombinationSupplier.h"
#include "USP/CSwcEditorHelper.h"
#include "USP/IElementTreeEditor.h"
#include "USP/IStitchManager.h"
#include "USPModel/AElement.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CVariant.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace USP {

namespace {

constexpr std::int32_t kConnectingType = 44;
// Patterns the stepping passes over; 35 also marks where it turns back.
constexpr std::int32_t kSkippedTypes[] = {31, 32, 35};
constexpr std::int32_t kTurnType = 35;
// How far a pattern that is home looks ahead for the next pattern with both offsets.
constexpr std::int32_t kHomeLookAhead = 5;

std::int32_t patternCount(const CElementRef& combination)
{
    return combination ? combination->getChildCount() : 0;
}

// Null for an index outside the combination, so callers may ask for `idx + 1`, `q - 1` or -1
// without testing the range first.
AElement* patternAt(const CElementRef& combination, std::int32_t index)
{
    return index >= 0 && index < patternCount(combination) ? combination->getChild(index) : nullptr;
}

// An offset pushed by `delta`, held to the range of the stored offset.
std::int32_t movedOffset(std::int32_t offset, std::int64_t delta)
{
    // Added in 64 bits and then clamped: 2147483000 moved by 1000 gives 2147484000, which is
    // stored as 2147483647 instead of wrapping to a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(offset + delta, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The element's own property of `id` as an integer, when it has a value.
bool ownLong(const AElement* element, std::int32_t id, std::int32_t& value)
{
    const PARI::CParameterRef parameter = element != nullptr ? element->findOwnParameter(id) : PARI::CParameterRef();
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    value = parameter->getValue()->getLong();
    return true;
}

std::int32_t ownLongOrZero(const AElement* element, std::int32_t id)
{
    std::int32_t value = 0;
    return ownLong(element, id, value) ? value : 0;
}

bool hasType(const AElement* pattern, std::int32_t type)
{
    std::int32_t value = 0;
    return ownLong(pattern, Param::SEW_PATTERN_TYPE, value) && value == type;
}

bool isConnecting(const AElement* pattern)
{
    return hasType(pattern, kConnectingType);
}

bool isSkipped(const AElement* pattern)
{
    for (const std::int32_t type : kSkippedTypes) {
        if (hasType(pattern, type)) {
            return true;
        }
    }
    return false;
}

// TEMP of the element's own property := `value`, set on the element again;
// nothing where the property has no value.
void setOwnLong(AElement* element, std::int32_t id, std::int32_t value)
{
    std::int32_t current = 0;
    // An offset is changed only where one exists; a pattern without it does not gain one. A null
    // element ends here too, so results of `patternAt` can be passed unchecked.
    if (!ownLong(element, id, current)) {
        return;
    }
    const PARI::CParameterRef copy = element->copyOwnParameter(id);
    copy->setLong(value);
    element->addOwnParameter(copy);
}

void zeroOffsets(AElement* pattern)
{
    setOwnLong(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_X, 0);
    setOwnLong(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_Y, 0);
}

// TEMP := `withBalance`, DEFAULT := `without`, set on the element again;
// nothing where the property has no value.
void setSeamValue(AElement* element, std::int32_t id, double withBalance, double without)
{
    const PARI::CParameterRef own = element != nullptr ? element->findOwnParameter(id) : PARI::CParameterRef();
    if (!PARI::isParameterValueSet(own)) {
        return;
    }
    const PARI::CParameterRef copy = element->copyOwnParameter(id);
    copy->setFloat(static_cast<float>(withBalance));
    copy->setDefault(new PARI::CVariant(static_cast<float>(without)));
    element->addOwnParameter(copy);
}

}  // namespace

CSwcEditorConnectingStitches::CSwcEditorConnectingStitches(CSwcCombinationSupplier& supplier,
                                                           IStitchManager& stitchManager, IUspManager& root)
    : CSwcEditor(&supplier, &stitchManager, root)
{
    CSwcEditorHelper& helper = getHelper();
    // Held before the helper swaps in the supplier's combination; in the other order the
    // destructor would give back the wrong one.
    if (IElementTreeEditor* treeEditor = helper.getTreeEditor(); treeEditor != nullptr) {
        helper.holdCombination(treeEditor->getCombination());
    }
    helper.setEditorCombination(supplier.getCombinationCopy());
}

CSwcEditorConnectingStitches::~CSwcEditorConnectingStitches()
{
    // Also when it had none: the tree editor is left exactly as it was.
    CSwcEditorHelper& helper = getHelper();
    if (IElementTreeEditor* treeEditor = helper.getTreeEditor(); treeEditor != nullptr) {
        treeEditor->setCombination(helper.getHeldCombination());
    }
}

CElementRef CSwcEditorConnectingStitches::getCombination()
{
    IElementTreeEditor* treeEditor = getHelper().getTreeEditor();
    return treeEditor != nullptr ? treeEditor->getCombination() : CElementRef();
}

// ---- Stepping through the patterns ----

bool CSwcEditorConnectingStitches::findPatternOfType35(std::int32_t& idx, const CElementRef& combination)
{
    // The search includes `idx` itself. When it finds nothing, `idx` ends one past the last
    // pattern, which `ensureConnectingPatterns` uses as the place to append: three patterns
    // without type 35 give 3 and false. An `idx` out of range stays as it is.
    const std::int32_t count = patternCount(combination);
    if (idx < 0 || idx >= count) {
        return false;
    }
    for (; idx < count; ++idx) {
        if (hasType(combination->getChild(idx), kTurnType)) {
            return true;
        }
    }
    return false;
}

// Steps forward and, at the ring's end, goes back to its start; connecting patterns are not passed
// over. Take five patterns with type 35 at index 2 and no other skipped type: 1 leads to 0 with
// false, while 4 goes back to 2, steps on to 3 and answers true. True means that the way back met
// a type-35 pattern.
bool CSwcEditorConnectingStitches::nextPatternIndex(std::int32_t& idx, const CElementRef& combination)
{
    const std::int32_t count = patternCount(combination);
    if (idx < 0 || idx >= count) {
        return false;
    }
    bool atEnd = false;
    bool turned = false;
    // The bound ends the loop where there is no way off a skipped pattern: a single pattern of
    // type 31 stays at index 0 for both rounds.
    for (std::int32_t round = 0; round <= count; ++round) {
        if (hasType(patternAt(combination, idx + 1), kTurnType)) {
            atEnd = true;
        }
        if (idx == count - 1 || atEnd) {
            turned = false;
            while (idx > 0) {
                if (hasType(combination->getChild(idx), kTurnType)) {
                    turned = true;
                    break;
                }
                --idx;
            }
        } else {
            ++idx;
        }
        if (!isSkipped(combination->getChild(idx))) {
            break;
        }
    }
    return turned;
}

// Unlike `nextPatternIndex` it passes over nothing. From index 0, or right behind a type-35
// pattern, it runs forward to the next type-35 pattern and answers true. With none ahead it ends
// on the last pattern: index 0 of three plain patterns gives 2 and false.
bool CSwcEditorConnectingStitches::previousPatternIndex(std::int32_t& idx, const CElementRef& combination)
{
    const std::int32_t count = patternCount(combination);
    if (idx < 0 || idx >= count) {
        return false;
    }
    if (idx > 0 && !hasType(combination->getChild(idx - 1), kTurnType)) {
        --idx;
        return false;
    }
    for (; idx < count; ++idx) {
        if (hasType(combination->getChild(idx), kTurnType)) {
            return true;
        }
    }
    idx = count - 1;
    return false;
}

// ---- Seams ----

void CSwcEditorConnectingStitches::updateConnection(std::int32_t offsetX, std::int32_t offsetY,
                                                    const CElementRef& connecting, std::int32_t /*index*/,
                                                    std::int32_t balanceX, std::int32_t balanceY)
{
    if (!connecting) {
        return;
    }
    const double dx = offsetX / 1000.0;
    const double dy = offsetY / 1000.0;
    const double bx = balanceX / 1000.0;
    const double by = balanceY / 1000.0;
    // An offset of (3000, 4000) with an equal balance gives (6, 8) and length 10 with the balance,
    // (3, 4) and length 5 without it. `setSeamValue` puts the first into TEMP and the second into
    // DEFAULT.
    const double lengthWithBalance = std::sqrt((dx + bx) * (dx + bx) + (dy + by) * (dy + by));
    const double lengthWithout = std::sqrt(dx * dx + dy * dy);
    double angleWithBalance = 0.0;
    double angleWithout = 0.0;
    CSwcEditorHelper::getVectorAngle(dx + bx, dy + by, angleWithBalance);
    CSwcEditorHelper::getVectorAngle(dx, dy, angleWithout);
    // The length belongs to the connecting pattern's first child, the angle to the pattern itself;
    // without a child only the angle is written.
    if (connecting->getChildCount() > 0) {
        setSeamValue(connecting->getChild(0), Param::SEW_MM_COUNTER_AMOUNT, lengthWithBalance, lengthWithout);
    }
    setSeamValue(connecting.get(), Param::SEW_PATTERN_ORIENTATION_ANGLE, angleWithBalance, angleWithout);
}

bool CSwcEditorConnectingStitches::updateAllConnections(const CElementRef& combination)
{
    const std::int32_t count = patternCount(combination);
    for (std::int32_t i = 0; i < count; ++i) {
        const AElement* pattern = combination->getChild(i);
        std::int32_t x = 0;
        std::int32_t y = 0;
        const bool hasX = ownLong(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_X, x);
        const bool hasY = ownLong(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_Y, y);
        if ((!hasX && !hasY) || (x == 0 && y == 0)) {
            continue;
        }
        // Pattern 0 is reached from the last pattern of the combination. The balance is passed as
        // zero below, so TEMP and DEFAULT get the same values.
        const std::int32_t preceding = i == 0 ? count - 1 : i - 1;
        AElement* connecting = patternAt(combination, preceding);
        if (isConnecting(connecting)) {
            updateConnection(x, y, CElementRef(connecting), preceding, 0, 0);
        }
    }
    return true;
}

void CSwcEditorConnectingStitches::moveOffsets(const CElementRef& combination, std::int32_t pattern, std::int64_t dx,
                                               std::int64_t dy, std::int32_t& newX, std::int32_t& newY)
{
    // An offset the pattern does not have is not added and is reported as 0, so callers can pass
    // both results straight to `updateConnection`.
    AElement* element = patternAt(combination, pattern);
    newX = 0;
    newY = 0;
    std::int32_t value = 0;
    if (ownLong(element, Param::SEW_CHANGE_PATTERN_OFFSET_X, value)) {
        newX = movedOffset(value, dx);
        setOwnLong(element, Param::SEW_CHANGE_PATTERN_OFFSET_X, newX);
    }
    if (ownLong(element, Param::SEW_CHANGE_PATTERN_OFFSET_Y, value)) {
        newY = movedOffset(value, dy);
        setOwnLong(element, Param::SEW_CHANGE_PATTERN_OFFSET_Y, newY);
    }
}

// ---- Inserting and removing connecting patterns ----

void CSwcEditorConnectingStitches::insertConnectingPattern(std::int32_t position)
{
    // When no pattern is created nothing is inserted, which is why `ensureConnectingPatterns`
    // looks again before it reports an index.
    const CElementRef connecting = getStitchManager()->createConnectingPattern();
    if (connecting) {
        getCombinationSupplier()->insertElement(connecting, position);
    }
}

// `patternIdx` follows the pattern when a connection is put before it: for a pattern at 2 with no
// connections around it, they go in at 2 and 4, the pattern moves to 3, and `before` and `after`
// become 2 and 4. Both keep the caller's value where no connection is found, and also when the
// pattern is itself a connecting one. With `multiMove` only the side before is handled.
bool CSwcEditorConnectingStitches::ensureConnectingPatterns(const CElementRef& combination, std::int32_t& before,
                                                            std::int32_t& patternIdx, std::int32_t& after,
                                                            bool multiMove)
{
    if (!combination || patternIdx < 0 || patternAt(combination, patternIdx) == nullptr) {
        return false;
    }
    if (isConnecting(combination->getChild(patternIdx))) {
        return true;
    }
    getHelper().setEditorCombination(combination);
    if (patternIdx > 0) {
        const AElement* previous = patternAt(combination, patternIdx - 1);
        if (previous != nullptr && !isConnecting(previous)) {
            insertConnectingPattern(patternIdx);
            ++patternIdx;
        }
    } else {
        const AElement* last = patternAt(combination, patternCount(combination) - 1);
        if (last != nullptr && !isConnecting(last)) {
            // The first pattern's connection closes the ring, so it goes in front of the type-35
            // pattern or, without one, at the end: A, B becomes A, B, connection.
            std::int32_t position = 0;
            findPatternOfType35(position, combination);
            insertConnectingPattern(position);
        }
    }
    if (!multiMove && !isConnecting(patternAt(combination, patternIdx + 1))) {
        insertConnectingPattern(patternIdx + 1);
    }
    std::int32_t q = patternIdx;
    if (q == 0) {
        findPatternOfType35(q, combination);
    }
    if (isConnecting(patternAt(combination, q - 1))) {
        before = q - 1;
    }
    if (!multiMove && isConnecting(patternAt(combination, patternIdx + 1))) {
        after = patternIdx + 1;
    }
    return true;
}

// Both connection indices must come in negative, since only a connection that is found overwrites
// them and the steps below test for zero or more. Results leave through the references; the return
// value is false on every path. Unless the value is refused at the start, `changed` comes back
// holding the index of the current pattern.
bool CSwcEditorConnectingStitches::changeParameter(PARI::CParameterRef& changed, bool& patternCountChanged,
                                                   std::int32_t& connectionBefore, std::int32_t& connectionAfter)
{
    // Offsets and balances are numbers: anything else is refused before it is read as one.
    if (!PARI::isParameterValueSet(changed) || !changed->getValue()->isScalar()) {
        return false;
    }
    CSwcEditorHelper& helper = getHelper();
    const PARI::CParameterRef multiMoveParameter = helper.getProcessorParameterByOperand(Param::SEW_MULTI_PATTERN_MOVE);
    const bool multiMove = PARI::isParameterValueSet(multiMoveParameter) && multiMoveParameter->getValue()->getBool();
    std::int32_t p = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    helper.getCurrentPosition(p, segment, action);
    const CElementRef combination = getCombination();
    const std::int32_t countBefore = patternCount(combination);

    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    std::int32_t balanceX = 0;
    std::int32_t balanceY = 0;
    // Offsets come from outside: their differences are taken wide.
    std::int64_t dX = 0;
    std::int64_t dY = 0;
    if (AElement* pattern = patternAt(combination, p); pattern != nullptr) {
        offsetX = ownLongOrZero(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_X);
        offsetY = ownLongOrZero(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_Y);
        balanceX = ownLongOrZero(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X);
        balanceY = ownLongOrZero(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y);
        const std::int32_t id = changed->getId();
        const std::int32_t value = changed->getValue()->getLong();
        bool known = true;
        switch (id) {
        case Param::SEW_CHANGE_PATTERN_OFFSET_X:
            // The next pattern is later moved the other way by this difference: raising X from
            // 1000 to 3500 lowers a following 4000 to 1500, and the sum stays 5000.
            dX = std::int64_t{value} - offsetX;
            offsetX = value;
            break;
        case Param::SEW_CHANGE_PATTERN_OFFSET_Y:
            dY = std::int64_t{value} - offsetY;
            offsetY = value;
            break;
        case Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X:
            balanceX = value;
            break;
        case Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y:
            balanceY = value;
            break;
        default:
            known = false;
            break;
        }
        if (known) {
            setOwnLong(pattern, id, value);
        }
    }

    // May move `p` up by one. For a pattern that is home, connections inserted here are removed
    // again below, so the pattern count can come out unchanged.
    ensureConnectingPatterns(combination, connectionBefore, p, connectionAfter, multiMove);

    // Looks at the offsets only: a remaining balance does not keep the connections.
    const bool home = offsetX == 0 && offsetY == 0;
    if (home) {
        zeroOffsets(patternAt(combination, p));
        if (!multiMove) {
            std::int32_t q = p;
            for (std::int32_t i = 0; i < kHomeLookAhead; ++i) {
                // The next stop can be the connecting pattern, so the search goes on until a
                // pattern has both offsets. It runs before the removals, while the indices still
                // fit.
                nextPatternIndex(q, combination);
                const AElement* candidate = patternAt(combination, q);
                if (candidate != nullptr && candidate->hasOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_X) &&
                    candidate->hasOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_Y)) {
                    break;
                }
            }
            zeroOffsets(patternAt(combination, q));
        }
    }

    std::int32_t handedBack = p;
    if (connectionBefore >= 0) {
        if (home) {
            getCombinationSupplier()->removePattern(connectionBefore);
            // Removing a lower index shifts the rest down: with connections at 2 and 4 around
            // pattern 3, `connectionAfter` becomes 3 and the pattern 2. The first pattern's
            // connection lies behind it, so its removal shifts neither.
            if (connectionBefore < p) {
                if (connectionAfter > 0) {
                    --connectionAfter;
                }
                if (p > 0) {
                    handedBack = p - 1;
                }
            }
        } else {
            updateConnection(offsetX, offsetY, CElementRef(patternAt(combination, connectionBefore)), connectionBefore,
                             balanceX, balanceY);
        }
    }
    if (connectionAfter >= 0) {
        if (home) {
            getCombinationSupplier()->removePattern(connectionAfter);
            // The removal moved the following pattern into this index, so that pattern is set to
            // zero here, not the connection.
            zeroOffsets(patternAt(combination, connectionAfter));
        } else if (!multiMove && patternAt(combination, connectionAfter) != nullptr) {
            std::int32_t q = connectionAfter;
            nextPatternIndex(q, combination);
            std::int32_t nX = 0;
            std::int32_t nY = 0;
            moveOffsets(combination, q, -dX, -dY, nX, nY);
            updateConnection(nX, nY, CElementRef(patternAt(combination, connectionAfter)), connectionAfter, 0, 0);
        }
    }

    changed = PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_ELEMENT_PATTERN_INDEX),
                                                       new PARI::CVariant(handedBack)));
    patternCountChanged = patternCount(combination) != countBefore;
    return false;
}

// Removes nothing itself: it adjusts the neighbours and names the connection to take out along
// with the pattern. `connectionToRemove` is left untouched when no connection follows the pattern.
// The answer is true on every path.
bool CSwcEditorConnectingStitches::prepareRemoval(std::int32_t patternIdx, std::int32_t& connectionToRemove)
{
    const CElementRef combination = getCombination();
    const AElement* pattern = patternAt(combination, patternIdx);
    if (pattern == nullptr) {
        return true;
    }
    // When the connection itself goes, the pattern it leads to loses its offsets, as nothing
    // bridges them any more.
    if (isConnecting(pattern)) {
        std::int32_t q = patternIdx;
        nextPatternIndex(q, combination);
        zeroOffsets(patternAt(combination, q));
        return true;
    }
    std::int32_t before = -1;
    std::int32_t q = patternIdx;
    previousPatternIndex(q, combination);
    if (isConnecting(patternAt(combination, q))) {
        before = q;
    }
    const std::int32_t x = ownLongOrZero(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_X);
    const std::int32_t y = ownLongOrZero(pattern, Param::SEW_CHANGE_PATTERN_OFFSET_Y);
    q = patternIdx;
    nextPatternIndex(q, combination);
    if (isConnecting(patternAt(combination, q))) {
        // With connections on both sides the one before is given up, and the one after stays as
        // the link to the next pattern. Had there been none before, -1 is handed out.
        connectionToRemove = before;
        before = q;
        nextPatternIndex(q, combination);
    }
    if (patternAt(combination, q) != nullptr) {
        std::int32_t nX = 0;
        std::int32_t nY = 0;
        // The removed pattern's offset is added to the next one's: (1000, 0) and (500, 2000) make
        // (1500, 2000), and the remaining connection gets length 2.5.
        moveOffsets(combination, q, x, y, nX, nY);
        if (AElement* connecting = patternAt(combination, before); connecting != nullptr) {
            updateConnection(nX, nY, CElementRef(connecting), before, 0, 0);
        }
    }
    return true;
}

}  // namespace USP
