// The command generators the command supply switches between, as far as they are built: the regular one hands out the processor's fitted commands, the add-on and tie-up ones a list.
#pragma once

#include "USP/CCommandList.h"
#include "USP/RcCommandPtr.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace USP {

class CProcessor;

// What the generators tell their user (the command supply).
class CSwcCoordDistributorCB {
public:
    virtual ~CSwcCoordDistributorCB() = default;
    virtual std::int32_t onCommandListFinished() = 0;
    virtual std::int32_t onCommandSourceChanged() = 0;
    virtual std::int32_t onGeneratorNotification() = 0;
    virtual std::int32_t requestParameterChange(std::int32_t paramId, double value) = 0;
    virtual void publishParameter(const PARI::CParameterRef& parameter) = 0;
};

class ISwcCommandGenerator {
public:
    virtual ~ISwcCommandGenerator() = default;
    // The command after `previous` into `next`; empty when there is none.
    virtual void getNextCommand(RcCommandPtr& next, const RcCommandPtr& previous) = 0;
    // The commands around `position` recomputed, appended to `commands`.
    virtual bool getUpdatedCommands(CCommandList& commands, std::int32_t position, const RcCommandPtr& command,
                                    std::int32_t a, std::int32_t b) = 0;
    virtual void reset() {}
    // The base ignores it.
    virtual void setStartCommand(const RcCommandPtr& /*command*/) {}
    virtual void addAccumulatedLength(float /*length*/, std::int32_t /*pattern*/, std::int32_t /*segment*/) {}
    void setCoordDistributorCB(CSwcCoordDistributorCB* callback) { myCallback = callback; }

protected:
    CSwcCoordDistributorCB* myCallback{nullptr};
};

// The regular supply: the processor's next fitted command at each stitch.
// Back stepping has no steps of its own yet.
class CSwcCommandSupplier : public ISwcCommandGenerator {
public:
    enum EStrategy : std::int32_t { eRegularSewing = 0, eBackStepping = 1, eBackSteppingRestoring = 2 };

    explicit CSwcCommandSupplier(CProcessor& processor) : myProcessor(processor) {}

    void getNextCommand(RcCommandPtr& next, const RcCommandPtr& previous) override;
    bool getUpdatedCommands(CCommandList& commands, std::int32_t position, const RcCommandPtr& command, std::int32_t a,
                            std::int32_t b) override;

    void startBackStepping() { myStrategy = eBackStepping; }
    void startBackSteppingRestoring() { myStrategy = eBackSteppingRestoring; }
    void startRegularSewing() { myStrategy = eRegularSewing; }
    EStrategy getStrategy() const { return myStrategy; }
    void resetStrategy() {}
    void refreshCommandList() {}
    // The walk back to the start of the pattern (all patterns for -1), when
    // the processor holds a processed combination.
    void prepareCommandList(std::int32_t patternIndex);
    void prepareCommandListAtCurrentPosition() {}
    // Whether the last request found no command.
    bool isAtListEnd() const { return myAtEnd; }
    bool isCommandListAtEnd() const { return myAtEnd; }
    bool hasBackSteppingSteps() const { return false; }
    void setBackSteppingHistorySize(std::int32_t size) { myHistorySize = size; }
    std::int32_t getBackSteppingHistorySize() const { return myHistorySize; }

private:
    CProcessor& myProcessor;
    EStrategy myStrategy{eRegularSewing};
    std::int32_t myHistorySize{0};
    bool myAtEnd{false};
};

// Hands out the commands of a list once, then none.
class CSwcListCommandGenerator : public ISwcCommandGenerator {
public:
    explicit CSwcListCommandGenerator(CProcessor& processor) : myProcessor(processor) {}

    void getNextCommand(RcCommandPtr& next, const RcCommandPtr& previous) override;
    bool getUpdatedCommands(CCommandList& commands, std::int32_t position, const RcCommandPtr& command, std::int32_t a,
                            std::int32_t b) override;

    // Takes the entries of `commands`, from the first.
    void setCommandList(CCommandList& commands);
    const CCommandList& getCommandList() const { return myCommands; }
    void rewind() { myNext = 0; }
    void prepare() { rewind(); }
    void setActive(bool active) { myActive = active; }
    bool isActive() const { return myActive; }
    bool hasCommands() const { return !myCommands.isEmpty(); }
    RcCommandPtr getStartCommand() const { return myStartCommand; }

protected:
    CProcessor& myProcessor;
    CCommandList myCommands;
    std::size_t myNext{0};
    bool myActive{false};
    RcCommandPtr myStartCommand;
};

// The securing stitches inserted on request; keeps the start command given.
class CSwcCommandSupplierAddOnStitches : public CSwcListCommandGenerator {
public:
    using CSwcListCommandGenerator::CSwcListCommandGenerator;
    void setStartCommand(const RcCommandPtr& command) override { myStartCommand = command; }
};

// The tie-up stitches; keeps a copy of the start command given.
class CSwcCommandSupplierTieUpStitches : public CSwcListCommandGenerator {
public:
    using CSwcListCommandGenerator::CSwcListCommandGenerator;
    void setStartCommand(const RcCommandPtr& command) override;
    float getFirstValue() const { return myFirstValue; }
    float getSecondValue() const { return mySecondValue; }

private:
    float myFirstValue{0.0F};
    float mySecondValue{0.0F};
};

}  // namespace USP
