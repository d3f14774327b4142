/*
 * Walks one shared history of stitches in three ways: regular sewing records each new command,
 * back-stepping goes towards older entries with the feeds reversed, and restoring returns to the
 * newest. The front of entries is the newest stitch; iterator and index mark the place reached and
 * are moved together by the step methods. Because the strategies share that place, one continues
 * where another stopped. Back-stepping asks the callback for restoring when older stitches run
 * out, and restoring asks it for regular sewing once the newest is reached.
 */
#include "USP/SwcSupplyStrategies.h"

#include "USP/CCommand.h"
#include "USP/CProcessor.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <iterator>

namespace USP {

namespace {

void traceWarning(const char* text)
{
    TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kMaster, text);
}

// The feeds of `source` negated onto `target`.
void negateFeeds(CCommand& target, const CCommand& source)
{
    target.setMyFFY(-source.getMyFFY());
    target.setMyFFX(-source.getMyFFX());
}

}  // namespace

// ---- CSwcCommandSupplierCB ----

void CSwcCommandSupplierCB::startBackSteppingRestoring()
{
    // A hand-over that ends here is lost, hence the error line and the assertion; an owner has to
    // override the method.
    TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kMaster,
                "CSwcCommandSupplierCB::startBackSteppingRestoring()  base class does nothing");
    VXK_CHECK(false, "CSwcCommandSupplierCB", 36);
}

void CSwcCommandSupplierCB::startRegularSewing()
{
    TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kMaster,
                "CSwcCommandSupplierCB::startRegularSewing()  base class does nothing");
    VXK_CHECK(false, "CSwcCommandSupplierCB", 43);
}

// ---- ISwcCmdSupplierStrategy ----

ISwcCmdSupplierStrategy::ISwcCmdSupplierStrategy(CSwcCommandSupplierCB* callback, SSwcSupplyHistory* history)
    : myCallback(callback), myHistory(history)
{
    VXK_CHECK(myCallback != nullptr, "ISwcCmdSupplierStrategy", 44);
    VXK_CHECK(myHistory != nullptr, "ISwcCmdSupplierStrategy", 45);
    // The history has to be constructed before its strategies, because each of them sets the
    // shared iterator.
    myHistory->iterator = myHistory->entries.begin();
}

CCommandList::iterator ISwcCmdSupplierStrategy::insertEntry(CCommandList::const_iterator position,
                                                            const RcCommandPtr& command)
{
    SSwcSupplyHistory& history = *myHistory;
    if (history.spare.isEmpty()) {
        return history.entries.insert(position, command);
    }
    // Reuses a node dropped earlier: splice moves it over without an allocation, and place stays
    // valid as an entry of the history.
    const auto place = history.spare.begin();
    *place = command;
    history.entries.splice(position, history.spare, place);
    return place;
}

void ISwcCmdSupplierStrategy::dropEntry(CCommandList::iterator position)
{
    SSwcSupplyHistory& history = *myHistory;
    // Left on this node, the iterator would follow it into the spare list and no longer belong to
    // entries. Adjusting the index is up to the caller.
    if (history.iterator == position) {
        history.iterator = history.entries.end();
    }
    if (*position && (*position)->getType() == CCommand::eMoveDualLayered) {
        --history.moveCount;
    }
    position->reset();
    history.spare.splice(history.spare.begin(), history.entries, position);
}

void ISwcCmdSupplierStrategy::addToHistory(const RcCommandPtr& command)
{
    // Room is made first: with capacity 3 and three entries, the oldest goes before the new one
    // comes in.
    while (!isHistoryEmpty() && myHistory->entries.size() >= myHistory->capacity) {
        removeOldest();
    }
    RcCommandPtr clone = command.clone();
    if (!clone) {
        return;
    }
    // Only the clone is changed, not the command about to be sewn. Back-stepping and restoring
    // deliver from these entries later, so a fading mark or a break of the original must not come
    // up again.
    clone->setMyAngle(0.0);
    const PARI::CParameterRef tension = PARI::getParameter(Param::VXK_THREAD_TENSION);
    if (PARI::isParameterValueSet(tension)) {
        clone->setMyThreadTension(tension->getValue()->getFloat());
    }
    clone->setMyIsFading(false);
    clone->setMyBreakAtEnd(0);
    addNewest(clone);
    resetIterator();
}

RcCommandPtr ISwcCmdSupplierStrategy::getNextCommand(const RcCommandPtr& /*current*/)
{
    return getNextCommand();
}

RcCommandPtr ISwcCmdSupplierStrategy::getNextCommand()
{
    return {};
}

void ISwcCmdSupplierStrategy::removeOldest()
{
    if (!isHistoryEmpty()) {
        dropEntry(std::prev(myHistory->entries.end()));
    }
}

void ISwcCmdSupplierStrategy::removeNewest()
{
    if (!isHistoryEmpty()) {
        // Noted before the removal, which sends an iterator on the newest entry to the end. An
        // iterator further back keeps its entry, now one place nearer the front: index 2 becomes
        // 1.
        const bool wasOnNewest = isIteratorAtNewest();
        dropEntry(myHistory->entries.begin());
        if (!wasOnNewest && myHistory->index > 0) {
            --myHistory->index;
        }
    }
}

void ISwcCmdSupplierStrategy::addOldest(const RcCommandPtr& command)
{
    insertEntry(myHistory->entries.end(), command);
    if (command && command->getType() == CCommand::eMoveDualLayered) {
        ++myHistory->moveCount;
    }
}

void ISwcCmdSupplierStrategy::addNewest(const RcCommandPtr& command)
{
    // Noted before the insertion. An iterator on an entry stays on it while the entry moves one
    // place back, so index 0 becomes 1; past the end there is no entry to follow.
    const bool pastEnd = isIteratorAtHistoryEnd();
    insertEntry(myHistory->entries.begin(), command);
    if (!pastEnd) {
        ++myHistory->index;
    }
    if (command && command->getType() == CCommand::eMoveDualLayered) {
        ++myHistory->moveCount;
    }
}

void ISwcCmdSupplierStrategy::resetIterator()
{
    if (!isHistoryEmpty()) {
        myHistory->iterator = myHistory->entries.begin();
        myHistory->index = 0;
    }
}

bool ISwcCmdSupplierStrategy::isIteratorAtNewest() const
{
    return !isHistoryEmpty() && myHistory->iterator == myHistory->entries.begin();
}

// Older lies towards the end of the list. On the oldest of three entries, index 2, wrapping leads
// to index 0, and without it the iterator stays at 2. The answer is false only for an empty
// history, so it does not tell whether the iterator moved.
bool ISwcCmdSupplierStrategy::stepOlder(bool wrap)
{
    SSwcSupplyHistory& history = *myHistory;
    if (isHistoryEmpty()) {
        return false;
    }
    if (isIteratorAtHistoryEnd()) {
        resetIterator();
        return true;
    }
    ++history.iterator;
    ++history.index;
    if (history.iterator == history.entries.end()) {
        if (wrap) {
            resetIterator();
        } else {
            --history.iterator;
            --history.index;
        }
    }
    return true;
}

// Unlike stepOlder, this answers false on the newest entry without wrap, which ends the look-ahead
// loop of restoring. With wrap, the newest of three entries leads to the oldest, index 2.
bool ISwcCmdSupplierStrategy::stepNewer(bool wrap)
{
    SSwcSupplyHistory& history = *myHistory;
    if (isHistoryEmpty()) {
        return false;
    }
    if (isIteratorAtNewest()) {
        if (!wrap) {
            return false;
        }
        history.iterator = std::prev(history.entries.end());
        history.index = static_cast<std::int32_t>(history.entries.size()) - 1;
        return true;
    }
    if (isIteratorAtHistoryEnd()) {
        // Past the end the walk comes back onto the oldest entry.
        history.iterator = std::prev(history.entries.end());
        history.index = static_cast<std::int32_t>(history.entries.size()) - 1;
        return true;
    }
    --history.iterator;
    --history.index;
    return true;
}

// True means that the iterator is on no entry, and index is then the number of entries. On an
// entry the answer is false and index is its distance from the newest, counted afresh instead of
// read from the history.
bool ISwcCmdSupplierStrategy::iteratorIndex(std::int32_t& index) const
{
    index = 0;
    for (auto entry = myHistory->entries.begin(); entry != myHistory->entries.end(); ++entry, ++index) {
        if (entry == myHistory->iterator) {
            return false;
        }
    }
    return true;
}

RcCommandPtr ISwcCmdSupplierStrategy::entryAtIterator() const
{
    // The answer shares its command with the history, so a strategy that wants to change it has to
    // clone it first.
    return isIteratorAtHistoryEnd() ? RcCommandPtr() : *myHistory->iterator;
}

// ---- Regular sewing ----

CSwcCmdSupplierRegularSewing::CSwcCmdSupplierRegularSewing(CSwcCommandSupplierCB* callback, SSwcSupplyHistory* history,
                                                           IProcessor& processor)
    : ISwcCmdSupplierStrategy(callback, history), myProcessor(processor)
{
}

RcCommandPtr CSwcCmdSupplierRegularSewing::getNextCommand()
{
    myHistory->restoredToNewest = false;
    // Regular sewing delivers nothing from an empty history, so one has to be prepared before the
    // first request.
    if (isHistoryEmpty() || !myProcessor.canDeliverCommands()) {
        return {};
    }
    RcCommandPtr command = myProcessor.getNextCommand(0);
    if (!command) {
        traceWarning("CSwcCmdSupplierRegularSewing::getNextCommand()   pCmd.isNull()");
        return {};
    }
    addToHistory(command);
    return command;
}

bool CSwcCmdSupplierRegularSewing::getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& command,
                                                      std::int32_t /*parameterId*/, std::int32_t /*argument*/)
{
    myProcessor.getDualLayeredCommandUpdate(list, useFirst, command);
    if (list.isEmpty()) {
        return true;
    }
    auto entry = list.begin();
    const RcCommandPtr first = *entry;
    if (!first) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kMaster,
                    "CSwcCmdSupplierRegularSewing::getUpdatedCommands()   pCmd.isNull() !!!");
        VXK_CHECK(false, "CSwcCmdSupplierRegularSewing", 98);
        return true;
    }
    RcCommandPtr clone = first.clone();
    if (!clone) {
        return true;
    }
    // The recorded stitch joins both commands: the first, with the feeds of the second when there
    // is one.
    if (++entry != list.end() && *entry) {
        clone->setMyFFX((*entry)->getMyFFX());
        clone->setMyFFY((*entry)->getMyFFY());
    }
    // Noted first, because removeNewest sends an iterator on the newest entry to the end and
    // addNewest does not bring it back. An iterator at index 2 goes to 1 and back to 2 by itself.
    const bool onNewest = isIteratorAtNewest();
    removeNewest();
    addNewest(clone);
    if (onNewest) {
        resetIterator();
    }
    return true;
}

void CSwcCmdSupplierRegularSewing::addToSegmentLength(double length, std::int32_t patternIndex,
                                                      std::int32_t segmentIndex)
{
    const PARI::CParameterRef accumulated =
        myProcessor.getParameterAt(Param::SEW_SEGMENT_ACCUMULATED_LENGTH, patternIndex, segmentIndex, -1);
    // A segment without a stored length is left alone. Otherwise, 12.5 stored and 2.5 added write
    // 15.0 back to the same pattern and segment.
    if (!PARI::isParameterValueSet(accumulated)) {
        return;
    }
    const PARI::CParameterRef sum(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_SEGMENT_ACCUMULATED_LENGTH),
                             new PARI::CVariant(static_cast<float>(accumulated->getValue()->getDouble() + length))));
    myProcessor.setControlLinkValueAt(sum, patternIndex, segmentIndex, -1, true, true, false, 2);
}

// ---- Back-stepping active ----

CSwcCmdSupplierBackSteppingActive::CSwcCmdSupplierBackSteppingActive(CSwcCommandSupplierCB* callback,
                                                                     SSwcSupplyHistory* history, IProcessor& processor)
    : ISwcCmdSupplierStrategy(callback, history), myProcessor(processor)
{
}

RcCommandPtr CSwcCmdSupplierBackSteppingActive::getNextCommand(const RcCommandPtr& current)
{
    RcCommandPtr command = current;
    if (!getBackSteppingActiveCommand(command)) {
        traceWarning(
            "USP::CSwcCmdSupplierBackSteppingActive::getNextCommand()   ! "
            "getBackSteppingActiveCommand(apCurrentCmd)  HistoryEnde erreicht --> weiter mit "
            "BackSteppingRestoring");
        // The history has no older stitch: the supplier hands over to
        // restoring, which delivers in place of this request.
        myCallback->startBackSteppingRestoring();
        return {};
    }
    // Decides later whether startBackSteppingRestoring restores or goes straight to regular
    // sewing.
    myHistory->backStepDelivered = true;
    return command;
}

bool CSwcCmdSupplierBackSteppingActive::getBackSteppingActiveCommand(RcCommandPtr& current)
{
    bool answer = true;
    if (isIteratorAtHistoryEnd()) {
        traceWarning(
            "USP::CSwcCmdSupplierBackSteppingActive::getBackSteppingActiveCommand()  --->  "
            "ISwcCmdSupplierStrategy::isIteratorAtHistoryEnd()");
        answer = false;
    } else if (myHistory->firstBackStep) {
        answer = firstBackStep(current);
    } else {
        answer = laterBackStep(current);
    }
    // Cleared only now, because firstBackStep still reads it.
    myHistory->restoredToNewest = false;
    return answer;
}

bool CSwcCmdSupplierBackSteppingActive::firstBackStep(RcCommandPtr& current)
{
    SSwcSupplyHistory& history = *myHistory;
    history.firstBackStep = false;
    // On the newest entry, that stitch itself is taken back. When restoring was broken off, the
    // iterator stands on a stitch not yet delivered again, so the one to take back is one older.
    if (!isIteratorAtNewest() || history.restoredToNewest) {
        stepOlder(true);
    }
    const RcCommandPtr last = entryAtIterator();
    const double feedY = last ? last->getMyFFY() : 0.0;
    const double feedX = last ? last->getMyFFX() : 0.0;
    const float balanceX = last ? last->getMyBalanceX() : 0.0F;
    const float balanceY = last ? last->getMyBalanceY() : 0.0F;
    RcCommandPtr model;
    if (isIteratorAtNewest()) {
        // The needle stays where it is: the processor's command of this
        // position, recorded at the current needle.
        model = myProcessor.getNextCommand(1);
        if (model) {
            if (current) {
                model->setMyAbsoluteX(current->getMyAbsoluteX());
            }
            // Recording puts the iterator on the new entry, so model becomes the clone held by the
            // history.
            addToHistory(model);
            model = entryAtIterator();
        }
    } else {
        stepNewer(true);
        model = entryAtIterator();
    }
    // Given a model and room for two entries, this returns to the entry whose feeds were read, and
    // laterBackStep goes on from there.
    stepOlder(true);
    // Without a model or its clone, current stays as it was passed in and the answer is still
    // true. Otherwise a last feed of 2.5 becomes a step of -2.5.
    if (model) {
        RcCommandPtr step = model.clone();
        if (!VXK_CHECK(step, "CSwcCmdSupplierBackSteppingActive", 126)) {
            return true;
        }
        step->setMyFFY(-feedY);
        step->setMyFFX(-feedX);
        step->setMyBalanceX(balanceX);
        step->setMyBalanceY(balanceY);
        current = step;
    }
    return true;
}

bool CSwcCmdSupplierBackSteppingActive::laterBackStep(RcCommandPtr& current)
{
    SSwcSupplyHistory& history = *myHistory;
    RcCommandPtr entry = entryAtIterator();
    if (!entry) {
        return true;
    }
    // Back-stepping ends at the oldest recorded stitch: there is no feed
    // before it to take back.
    if (std::next(history.iterator) == history.entries.end()) {
        return false;
    }
    // The step keeps the needle position of the entry being left; stroke, feeds, balance and flags
    // come from the next older one. With A, B, C from newest to oldest and the iterator on A, the
    // steps are A with the feeds of B reversed, B with those of C reversed, then the answer false.
    RcCommandPtr step = entry.clone();
    if (!VXK_CHECK(step, "CSwcCmdSupplierBackSteppingActive", 159)) {
        return true;
    }
    stepOlder(false);
    entry = entryAtIterator();
    std::int32_t kind = entry->getType();
    // The type comes from one entry further back still, or from entry itself when that is the
    // oldest.
    const auto older = std::next(history.iterator);
    if (older != history.entries.end() && *older) {
        kind = (*older)->getType();
    }
    step->setType(kind);
    step->setMyAbsoluteXStroke(entry->getMyAbsoluteXStroke());
    negateFeeds(*step, *entry);
    step->setMyBalanceX(entry->getMyBalanceX());
    step->setMyBalanceY(entry->getMyBalanceY());
    step->setMyIsStitchInStitch(entry->getMyIsStitchInStitch());
    step->setMyIsNullStitch(entry->getMyIsNullStitch());
    current = step;
    return true;
}

bool CSwcCmdSupplierBackSteppingActive::getUpdatedCommands(CCommandList& list, bool useFirst,
                                                           const RcCommandPtr& /*command*/, std::int32_t parameterId,
                                                           std::int32_t /*argument*/)
{
    if (parameterId != Param::SEW_BACK_STEPPING || isIteratorAtHistoryEnd() || isHistoryEmpty()) {
        return false;
    }
    SSwcSupplyHistory& history = *myHistory;
    if (!(isIteratorAtNewest() && !history.restoredToNewest)) {
        stepOlder(true);
    }
    // The entry at the iterator and up to three older ones.
    RcCommandPtr entries[4];
    entries[0] = entryAtIterator();
    std::int32_t stepped = 0;
    // A separate iterator looks ahead, so the shared place is kept until the commands are built.
    auto at = history.iterator;
    for (std::int32_t index = 1; index < 4 && std::next(at) != history.entries.end(); ++index) {
        ++at;
        entries[index] = *at;
        ++stepped;
    }
    // Needs all four entries; with fewer, nothing is added and the answer is still true. From
    // index 0, entries 0 and 1 are delivered, or 2 and 3 with useFirst.
    if (stepped == 3 && entries[0] && entries[1] && entries[2] && entries[3]) {
        const std::int32_t from = useFirst ? 2 : 0;
        for (std::int32_t index = from; index < from + 2; ++index) {
            RcCommandPtr clone = entries[index].clone();
            if (clone) {
                negateFeeds(*clone, *entries[index]);
                list.pushBack(clone);
            }
        }
        if (useFirst) {
            stepOlder(true);
            stepOlder(true);
        }
    }
    // With four entries, the iterator ends on the entry of the second command added: from index 0
    // that is 1, or 3 with useFirst.
    stepOlder(true);
    // The update takes the place of the first step, so the next request goes to laterBackStep.
    history.firstBackStep = false;
    return true;
}

// ---- Back-stepping restoring ----

CSwcCmdSupplierBackSteppingRestoring::CSwcCmdSupplierBackSteppingRestoring(CSwcCommandSupplierCB* callback,
                                                                           SSwcSupplyHistory* history)
    : ISwcCmdSupplierStrategy(callback, history)
{
}

bool CSwcCmdSupplierBackSteppingRestoring::getRestoringCommand(RcCommandPtr& out)
{
    myHistory->restoredToNewest = false;
    if (isIteratorAtHistoryEnd()) {
        stepNewer(true);
    }
    // Read before the move, so the newest entry comes out together with the answer false. From
    // index 2, the calls give entries 2 and 1 with true, then 0 with false.
    out = entryAtIterator();
    if (isIteratorAtNewest() || isHistoryEmpty()) {
        return false;
    }
    stepNewer(true);
    // The iterator has reached the newest entry, but that entry has not been delivered yet; the
    // flag tells firstBackStep the difference.
    if (isIteratorAtNewest()) {
        myHistory->restoredToNewest = true;
    }
    return true;
}

RcCommandPtr CSwcCmdSupplierBackSteppingRestoring::getNextCommand()
{
    RcCommandPtr out;
    if (!getRestoringCommand(out)) {
        myCallback->startRegularSewing();
    }
    return out;
}

bool CSwcCmdSupplierBackSteppingRestoring::getUpdatedCommands(CCommandList& list, bool useFirst,
                                                              const RcCommandPtr& /*command*/, std::int32_t parameterId,
                                                              std::int32_t /*argument*/)
{
    if (parameterId != Param::SEW_BACK_STEPPING || isHistoryEmpty()) {
        return false;
    }
    list.clear();
    RcCommandPtr entries[4];
    stepNewer(false);
    entries[0] = entryAtIterator();
    std::int32_t stepped = 0;
    for (std::int32_t index = 1; index < 4 && stepNewer(false); ++index) {
        entries[index] = entryAtIterator();
        ++stepped;
    }
    // Undoes the look-ahead, which may have stopped early at the newest entry, so the iterator is
    // back on entries[0].
    for (std::int32_t index = 0; index < stepped; ++index) {
        stepOlder(false);
    }
    if (stepped == 3 && entries[0] && entries[1] && entries[2] && entries[3]) {
        // Each stitch moves on by the feed of the one restored before it.
        const std::int32_t from = useFirst ? 2 : 0;
        // From index 5, the four entries are those at 4, 3, 2 and 1. The list gets 4 with its own
        // feeds and 3 with the feeds of 4; with useFirst it gets 2 with the feeds of 3 and 1 with
        // those of 2.
        RcCommandPtr first = entries[from].clone();
        RcCommandPtr second = entries[from + 1].clone();
        if (first && second) {
            if (useFirst) {
                first->setMyFFX(entries[1]->getMyFFX());
                first->setMyFFY(entries[1]->getMyFFY());
            }
            second->setMyFFX(entries[from]->getMyFFX());
            second->setMyFFY(entries[from]->getMyFFY());
            list.pushBack(first);
            list.pushBack(second);
        }
        if (useFirst) {
            stepNewer(false);
            stepNewer(false);
        }
    }
    // In that example the iterator ends at index 3, or 1 with useFirst: the entry of the second
    // command added.
    stepNewer(false);
    return true;
}

}  // namespace USP
