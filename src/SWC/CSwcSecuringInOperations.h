// The in-operations that insert securing and tie-up stitches and start or cancel the securing and back-kick function chains.
#pragma once

#include "SWC/CInOperation.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <optional>

namespace SWC {

class CSwcFunctionChainFootControllerBackKick;
class CSwcFunctionChainSecuring;

// A request of `SEW_INSERT_SECURING_STITCHES`: while the machine stands
// where the position allows it, the securing stitches are inserted on the
// spot; otherwise the securing chain runs. The outcome is published as the
// id's value with the next batch. The chain is the controller's and must
// not be null.
class CInOpInsertSecuringStitchesInSingleMode : public CInOperation {
public:
    CInOpInsertSecuringStitchesInSingleMode(ISewingController* controller, CSwcFunctionChainSecuring* chain);
    bool notifyChange(const PARI::CParameterRef& parameter) override;

private:
    bool isSecuringOnTheSpot();

    CSwcFunctionChainSecuring* m_chain;
};

// The securing key in sewing mode: cancels a running chain, else primes the
// securing chain and starts it unless the pattern or the combination still
// repeats. Its change requests are written into the combination.
class CInOpFunctionChainSecuring : public CInOperation,
                                   public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender {
public:
    CInOpFunctionChainSecuring(ISewingController* controller, CSwcFunctionChainSecuring* chain);
    void execute() override;

private:
    bool isRepeatPending();

    CSwcFunctionChainSecuring* m_chain;
};

// The temporary break at the pattern's end: the securing chain with the
// securing settings of the parameter store.
class CInOpFunctionChainPatternTemporaryBreakAtEnd
    : public CInOperation,
      public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender {
public:
    CInOpFunctionChainPatternTemporaryBreakAtEnd(ISewingController* controller, CSwcFunctionChainSecuring* chain);
    void execute() override;

private:
    CSwcFunctionChainSecuring* m_chain;
};

// Kicking the foot controller backwards: `FOOT_CONTROLLER_BACKWARD_MODE` 1
// (also when unset) releases the needle toggle, 2 runs the back-kick chain
// at the current pattern, other modes do nothing.
class CInOpFunctionChainFootControllerBackKick : public CInOperation,
                                                 public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender {
public:
    CInOpFunctionChainFootControllerBackKick(ISewingController* controller,
                                             CSwcFunctionChainFootControllerBackKick* chain);
    void execute() override;

private:
    CSwcFunctionChainFootControllerBackKick* m_chain;
};

// The key that inserts securing stitches at once, with the on-demand mode.
class CInOpActionTemporaryImmediatelyInsertSecuringStitches : public CInOperation {
public:
    explicit CInOpActionTemporaryImmediatelyInsertSecuringStitches(ISewingController* controller);
    void execute() override;
};

// `VXK_INSERT_SECURING_STITCHES_ON_TC` true has the controller secure
// before the thread cutter; every request is written into the combination.
class CInOpInsertSecuringStitchesOnThreadCutterStarted : public CInOperation {
public:
    explicit CInOpInsertSecuringStitchesOnThreadCutterStarted(ISewingController* controller);
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// Broadcasts of `SEW_TIE_UP_STITCHES` and `VXK_TIE_UP_STITCHES`. A positive
// `SEW_TIE_UP_STITCHES` inserts tie-up stitches and is broadcast again; that
// echo comes back here while the id is observed and is taken once without
// inserting a second time. `VXK_TIE_UP_STITCHES` inserts only while
// `VXK_TIE_UP_STITCHES_ENABLED` is true. Both are written into the combination.
class CInOpInsertTieUpStitches : public CInOperation,
                                 public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    explicit CInOpInsertTieUpStitches(ISewingController* controller);
    bool notifyChange(const PARI::CParameterRef& parameter) override;

private:
    bool isOwnEcho(std::int32_t value);

    // The value of the broadcast sent and not heard back yet.
    std::optional<std::int32_t> m_pendingEcho;
};

// `VXK_TIE_UP_STITCHES_ENABLED`: off resets the sewing worker, on applies
// the tie-up setting when tie-up stitches are requested.
class CInOpTieUpStitchesEnabled : public CInOperation {
public:
    explicit CInOpTieUpStitchesEnabled(ISewingController* controller);
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
