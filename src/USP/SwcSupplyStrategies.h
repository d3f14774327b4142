// The history of the stitches sewn last and the three ways the regular command generator delivers from it: regular sewing, back-stepping and restoring.
#pragma once

#include "USP/CCommandList.h"
#include "USP/RcCommandPtr.h"

#include <cstddef>
#include <cstdint>

namespace USP {

class IProcessor;

// What a strategy asks of the supplier that owns it: a change of strategy.
// The base bodies are never meant to run (an Error line and the assertion).
class CSwcCommandSupplierCB {
public:
    virtual ~CSwcCommandSupplierCB() = default;
    virtual void startBackSteppingRestoring();
    virtual void startRegularSewing();
};

// The recorded stitches, newest first, with the walk through them. One per
// supplier: its three strategies share it, no other supplier sees it. The
// entries removed are kept as spare places, so that once the history is
// full a new record takes the place of the oldest without the heap.
struct SSwcSupplyHistory {
    static constexpr std::uint32_t kDefaultCapacity = 20;

    CCommandList entries;
    CCommandList spare;
    std::uint32_t capacity{kDefaultCapacity};
    // The current entry; `entries.end()` stands past the last one.
    CCommandList::iterator iterator;
    // The distance of the iterator from the newest entry (0 = newest).
    std::int32_t index{0};
    // The number of `eMoveDualLayered` entries.
    std::int32_t moveCount{0};
    // Restoring has just reached the newest entry.
    bool restoredToNewest{false};
    // Back-stepping delivered a command since it started.
    bool backStepDelivered{false};
    // Back-stepping started and has not stepped yet.
    bool firstBackStep{false};
};

// A way of delivering commands. The base keeps the history's bookkeeping:
// every add and remove counts the moves, and the iterator never stays on an
// entry that left the history.
class ISwcCmdSupplierStrategy {
public:
    ISwcCmdSupplierStrategy(CSwcCommandSupplierCB* callback, SSwcSupplyHistory* history);
    virtual ~ISwcCmdSupplierStrategy() = default;
    ISwcCmdSupplierStrategy(const ISwcCmdSupplierStrategy&) = delete;
    ISwcCmdSupplierStrategy& operator=(const ISwcCmdSupplierStrategy&) = delete;

    // Records a clone of `command` as the newest entry (the oldest leaves a
    // full history first): angles 0, the stored `VXK_THREAD_TENSION` as its
    // tension, no fading, no break; the iterator goes to it.
    virtual void addToHistory(const RcCommandPtr& command);
    // The base drops `current` and delivers `getNextCommand()`.
    virtual RcCommandPtr getNextCommand(const RcCommandPtr& current);
    // The base delivers none.
    virtual RcCommandPtr getNextCommand();
    virtual bool getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& command,
                                    std::int32_t parameterId, std::int32_t argument) = 0;
    virtual bool hasMovesInHistory() const { return false; }
    virtual void noOperation() {}
    virtual void removeOldest();
    virtual void removeNewest();
    virtual void addOldest(const RcCommandPtr& command);
    virtual void addNewest(const RcCommandPtr& command);
    // On a history with entries: the iterator to the newest, index 0.
    virtual void resetIterator();
    virtual void addToSegmentLength(double /*length*/, std::int32_t /*patternIndex*/, std::int32_t /*segmentIndex*/) {}

    bool isHistoryEmpty() const { return myHistory->entries.isEmpty(); }
    // Past the last entry: only while nothing was recorded since the
    // iterator was set.
    bool isIteratorAtHistoryEnd() const { return myHistory->iterator == myHistory->entries.end(); }
    bool isIteratorAtNewest() const;
    // False on an empty history. Past the end goes to the newest; off the
    // oldest goes to the newest with `wrap`, else stays on the oldest.
    bool stepOlder(bool wrap);
    // False on an empty history, and on the newest without `wrap` (with it:
    // to the oldest).
    bool stepNewer(bool wrap);
    // Counts from the newest to the iterator; true when the iterator is not
    // on an entry.
    bool iteratorIndex(std::int32_t& index) const;
    // The entry at the iterator; empty past the end.
    RcCommandPtr entryAtIterator() const;

    SSwcSupplyHistory& history() { return *myHistory; }
    const SSwcSupplyHistory& history() const { return *myHistory; }

protected:
    // Takes a spare place (or a new one) for `command` before `position`.
    CCommandList::iterator insertEntry(CCommandList::const_iterator position, const RcCommandPtr& command);
    // Keeps the place of the entry at `position` as a spare one.
    void dropEntry(CCommandList::iterator position);

    CSwcCommandSupplierCB* myCallback;
    SSwcSupplyHistory* myHistory;
};

// The pattern's next command from the processor, recorded as it goes.
class CSwcCmdSupplierRegularSewing : public ISwcCmdSupplierStrategy {
public:
    using ISwcCmdSupplierStrategy::getNextCommand;

    CSwcCmdSupplierRegularSewing(CSwcCommandSupplierCB* callback, SSwcSupplyHistory* history, IProcessor& processor);

    RcCommandPtr getNextCommand() override;
    bool getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& command, std::int32_t parameterId,
                            std::int32_t argument) override;
    void addToSegmentLength(double length, std::int32_t patternIndex, std::int32_t segmentIndex) override;

private:
    IProcessor& myProcessor;
};

// Walks back through the history, each step moving the fabric back by a
// recorded feed.
class CSwcCmdSupplierBackSteppingActive : public ISwcCmdSupplierStrategy {
public:
    using ISwcCmdSupplierStrategy::getNextCommand;

    CSwcCmdSupplierBackSteppingActive(CSwcCommandSupplierCB* callback, SSwcSupplyHistory* history,
                                      IProcessor& processor);

    RcCommandPtr getNextCommand(const RcCommandPtr& current) override;
    bool getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& command, std::int32_t parameterId,
                            std::int32_t argument) override;
    bool hasMovesInHistory() const override { return myHistory->moveCount > 0; }

    // The back-step after `current` into `current`; false when the history
    // has no older entry left.
    bool getBackSteppingActiveCommand(RcCommandPtr& current);

private:
    bool firstBackStep(RcCommandPtr& current);
    bool laterBackStep(RcCommandPtr& current);

    IProcessor& myProcessor;
};

// Walks forward through the history again up to where back-stepping began.
class CSwcCmdSupplierBackSteppingRestoring : public ISwcCmdSupplierStrategy {
public:
    using ISwcCmdSupplierStrategy::getNextCommand;

    CSwcCmdSupplierBackSteppingRestoring(CSwcCommandSupplierCB* callback, SSwcSupplyHistory* history);

    RcCommandPtr getNextCommand() override;
    bool getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& command, std::int32_t parameterId,
                            std::int32_t argument) override;
    bool hasMovesInHistory() const override { return myHistory->moveCount > 0; }

    // The entry at the iterator (shared) into `out`; false on the newest.
    bool getRestoringCommand(RcCommandPtr& out);
};

}  // namespace USP
