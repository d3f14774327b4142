// The command supply's view for the facade.
#pragma once

#include "USPI/IUspDualLayeredCommand.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace USP {

// The facade reaches the command supply through this purely abstract type, so a concrete supply
// has to define every operation. Commands are handed over as reference-counted pointers: a const
// reference is input, while a non-const one lets the call exchange the caller's pointer.
class IUspCommandSupplier {
public:
    virtual ~IUspCommandSupplier() = default;
    virtual bool finishEditingAtCurrentPosition() = 0;
    // Both arguments are non-const references, so a caller that still needs their former values
    // has to copy them before the call.
    virtual bool finishTieUpStitches(double& first, double& second) = 0;
    virtual void refreshCommandList() = 0;
    // The next command after `lastCommand`; null when the supply has none.
    virtual USPI::RcUspDualLayeredCommandPtr getNextUspDualLayeredCommand(
        const USPI::RcUspDualLayeredCommandPtr& lastCommand) = 0;
    // The call can reseat previous and last, but takes lastCommand as const. Passing one pointer
    // object as both last and lastCommand would let the input change while the call is still using
    // it.
    virtual bool getUpdatedDualLayeredCommands(USPI::RcUspDualLayeredCommandPtr& previous,
                                               USPI::RcUspDualLayeredCommandPtr& last, std::int32_t position,
                                               const USPI::RcUspDualLayeredCommandPtr& lastCommand, std::int32_t a,
                                               std::int32_t b) = 0;
    virtual void setBackStepping(std::int32_t paramId) = 0;
    virtual void selectTieUpStitches(const PARI::CParameterRef& parameter) = 0;
    virtual bool isCommandListAtEnd() = 0;
    virtual bool hasBackSteppingSteps() = 0;
    virtual void restartCommandList(std::int32_t patternIndex, bool prepare) = 0;
    virtual bool prepareCommandListAtCurrentPosition() = 0;
    virtual bool handleSecuringRequest(const USPI::RcUspDualLayeredCommandPtr& lastCommand,
                                       const USPI::RcUspDualLayeredCommandPtr& startCommand,
                                       const PARI::CParameterRef& parameter) = 0;
    virtual void noOperation(std::int32_t a, std::int32_t b, std::int32_t c) = 0;
    virtual void insertSecuringStitchesOnTc(const USPI::RcUspDualLayeredCommandPtr& lastCommand) = 0;
    virtual bool startTieUpStitches(std::int32_t ignored, const USPI::RcUspDualLayeredCommandPtr& lastCommand) = 0;
    virtual void setBackSteppingHistorySize(std::int32_t size) = 0;
    virtual bool setStartCommand(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
    // The length is a float, so a double passed in is narrowed to about seven significant digits.
    virtual void addAccumulatedLength(float length, std::int32_t pattern, std::int32_t segment) = 0;
    virtual bool restoreRememberedGenerator() = 0;
    virtual void selectRegularGenerator(bool remember) = 0;
    virtual void selectAddOnGenerator() = 0;
    // Unlike the regular and add-on selections above, this one needs the last command and returns
    // a result.
    virtual bool selectTieUpGenerator(const USPI::RcUspDualLayeredCommandPtr& lastCommand) = 0;
};

}  // namespace USP
