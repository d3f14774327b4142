// The command generators the command supply switches between: the regular one with its history (regular sewing, back-stepping, restoring) and the add-on and tie-up ones that play a prepared list.
#pragma once

#include "USP/CCommandList.h"
#include "USP/RcCommandPtr.h"
#include "USP/SwcSupplyStrategies.h"

#include <cstdint>

namespace PARI {
class IParameterSet;
}

namespace USP {

class IProcessor;

// What the generators tell their owner (the command supply).
class CSwcCoordDistributorCB {
public:
    virtual std::int32_t onCommandListFinished() = 0;
    virtual void onBackSteppingStarted() = 0;
    virtual std::int32_t onRegularSewingStarted() = 0;
    virtual void resetParameter(std::int32_t parameterId, double value) = 0;
    virtual void publishParameters(const PARI::IParameterSet& parameters) = 0;

protected:
    ~CSwcCoordDistributorCB() = default;
};

// A source of sewing commands. The owner sets itself as the callback right
// after construction; without it the notifications do nothing.
class ISwcCommandGenerator {
public:
    enum EKind : std::int32_t { eAddOnKind = 0, eRegularKind = 1, eTieUpKind = 2 };

    ISwcCommandGenerator() = default;
    virtual ~ISwcCommandGenerator() = default;
    ISwcCommandGenerator(const ISwcCommandGenerator&) = delete;
    ISwcCommandGenerator& operator=(const ISwcCommandGenerator&) = delete;

    // The command after `current`, the command executed last; the base
    // drops it and delivers `getNextCommand()`.
    virtual RcCommandPtr getNextCommand(const RcCommandPtr& current);
    virtual RcCommandPtr getNextCommand() = 0;
    virtual std::int32_t getGeneratorKind() const { return eAddOnKind; }
    // The commands after the current one rebuilt for a changed parameter,
    // into `list`; whether it did.
    virtual bool getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& command,
                                    std::int32_t parameterId, std::int32_t argument) = 0;
    virtual bool hasCommandList() const { return false; }
    virtual bool hasMovesInHistory() const { return false; }
    virtual bool hasReturnCommand() const { return false; }
    virtual void notifyBackSteppingStarted();
    virtual std::int32_t notifyRegularSewingStarted();
    virtual void rewind() {}
    // The owner leaves the generator.
    virtual void deactivate() = 0;
    virtual void resetParameter(std::int32_t parameterId, double value);
    virtual void publishParameters(const PARI::IParameterSet& parameters);
    // The base ignores it.
    virtual void setReturnCommand(const RcCommandPtr& /*command*/) {}
    virtual void noOperation() {}
    virtual void addToSegmentLength(double /*length*/, std::int32_t /*patternIndex*/, std::int32_t /*segmentIndex*/) {}

    void setCoordDistributorCB(CSwcCoordDistributorCB* callback) { myCallback = callback; }

protected:
    CSwcCoordDistributorCB* myCallback{nullptr};
};

// The regular generator: the pattern's commands through one of three
// strategies over a history of the stitches sewn last. Regular sewing is
// current after construction. Each switch publishes
// `SEW_BACK_STEPPING_MODE` (0 regular, 1 back-stepping, 2 restoring).
class CSwcCommandSupplier : public CSwcCommandSupplierCB, public ISwcCommandGenerator {
public:
    enum EMode : std::int32_t { eRegularSewingMode = 0, eBackSteppingActiveMode = 1, eBackSteppingRestoringMode = 2 };

    explicit CSwcCommandSupplier(IProcessor& processor);
    ~CSwcCommandSupplier() override;

    // ---- CSwcCommandSupplierCB ----
    // Back-stepping that delivered a step hands over to restoring; without a
    // step delivered, at the newest entry or from regular sewing it goes
    // back to regular sewing; a request while restoring changes nothing.
    void startBackSteppingRestoring() override;
    void startRegularSewing() override;

    virtual void clearHistory();
    // Regular sewing, and the history prepared for the pattern's start.
    virtual void restartAt(std::int32_t patternIndex);
    virtual void startBackSteppingActive();

    // ---- ISwcCommandGenerator ----
    RcCommandPtr getNextCommand(const RcCommandPtr& current) override;
    RcCommandPtr getNextCommand() override;
    std::int32_t getGeneratorKind() const override { return eRegularKind; }
    bool getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& command, std::int32_t parameterId,
                            std::int32_t argument) override;
    bool hasMovesInHistory() const override { return myCurrent->hasMovesInHistory(); }
    void rewind() override { startRegularSewing(); }
    void deactivate() override {}
    void addToSegmentLength(double length, std::int32_t patternIndex, std::int32_t segmentIndex) override;

    // The history filled with the commands sewn just before the position
    // (-1 for the current index): the processor's history list, else
    // capacity stand-in stitches that feed 2.5 mm forward in the centre.
    void prepareCommandList(std::int32_t patternIndex, std::int32_t segmentIndex, std::int32_t actionIndex);
    void prepareCommandListIfEmpty();
    void prepareCommandListAtCurrentPosition();

    // The owner's upper limit of the history (at least 1).
    void setHistoryCapacity(std::uint32_t capacity);
    std::uint32_t getHistoryCapacity() const { return myHistory.capacity; }
    EMode getMode() const;
    const SSwcSupplyHistory& getHistory() const { return myHistory; }
    ISwcCmdSupplierStrategy& getCurrentStrategy() const { return *myCurrent; }

private:
    void publishMode(EMode mode);

    SSwcSupplyHistory myHistory;
    CSwcCmdSupplierRegularSewing myRegularSewing;
    CSwcCmdSupplierBackSteppingActive myBackSteppingActive;
    CSwcCmdSupplierBackSteppingRestoring myBackSteppingRestoring;
    IProcessor& myProcessor;
    ISwcCmdSupplierStrategy* myCurrent{nullptr};
};

// What the two list generators share: a private copy of a prepared list,
// played from its first entry, each stitch placed at the needle position
// of the one played before plus its stroke.
class CSwcListCommandGenerator : public ISwcCommandGenerator {
public:
    using ISwcCommandGenerator::getNextCommand;

    explicit CSwcListCommandGenerator(IProcessor& processor);

    // A clone of every command, then `deactivate`.
    void setCommandList(const CCommandList& list);
    RcCommandPtr getNextCommand() override;
    bool getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& command, std::int32_t parameterId,
                            std::int32_t argument) override;
    bool hasCommandList() const override { return !myCommands.isEmpty(); }
    bool hasReturnCommand() const override { return !myReturnCommand.isNull(); }
    void rewind() override;

    // Set and read by the owner.
    void setStarted(bool started) { myStarted = started; }
    bool isStarted() const { return myStarted; }
    const CCommandList& getCommandList() const { return myCommands; }
    const RcCommandPtr& getReturnCommand() const { return myReturnCommand; }
    double getLastNeedlePosition() const { return myLastNeedlePosition; }

protected:
    // The end of the list reached: the answer, after the report.
    virtual RcCommandPtr finishList() = 0;
    // The stitch at the trailing position rebuilt after an update.
    virtual RcCommandPtr makeUpdatedStitch(const CCommand& stitch) = 0;
    RcCommandPtr makeStitch(double needlePosition, double stroke, const CCommand& source);

    CCommandList myCommands;
    CCommandList::iterator myReadPosition;
    CCommandList::iterator myTrailingPosition;
    bool myStarted{false};
    double myLastNeedlePosition{0.0};
    RcCommandPtr myReturnCommand;
    IProcessor& myProcessor;
};

// The securing stitches added on demand. Kind 0; starts from needle 0 after
// every `deactivate`.
class CSwcCommandSupplierAddOnStitches : public CSwcListCommandGenerator {
public:
    using CSwcListCommandGenerator::CSwcListCommandGenerator;

    // Keeps the command itself.
    void setReturnCommand(const RcCommandPtr& command) override { myReturnCommand = command; }
    void deactivate() override;
    void setPendingCommand(const RcCommandPtr& command) { myPendingCommand = command; }
    const RcCommandPtr& getPendingCommand() const { return myPendingCommand; }

private:
    RcCommandPtr finishList() override;
    RcCommandPtr makeUpdatedStitch(const CCommand& stitch) override;

    RcCommandPtr myPendingCommand;
};

// The tie-up stitches. Kind 2; deactivated at construction, so it starts
// from needle 0 and afterwards from where its last stitch stood.
class CSwcCommandSupplierTieUpStitches : public CSwcListCommandGenerator {
public:
    explicit CSwcCommandSupplierTieUpStitches(IProcessor& processor);

    std::int32_t getGeneratorKind() const override { return eTieUpKind; }
    // Keeps a clone.
    void setReturnCommand(const RcCommandPtr& command) override;
    void deactivate() override;

private:
    RcCommandPtr finishList() override;
    RcCommandPtr makeUpdatedStitch(const CCommand& stitch) override;
};

}  // namespace USP
