// The in-operations that follow the machine's settings: thread tension, presser foot, upper feed, the tools in use and threadless stitching.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// A thread-tension request is written here and then again by the generic
// in-operation bound after it; the worker's tension changes once.
class CInOpThreadTension : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// A correction is added to the DEFAULT of the combination's thread tension
// and written as the tension, within the tension's own limits (0 to 1
// without them); the correction itself is not written.
class CInOpThreadTensionCorrection : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// A new tension offset: the worker recomputes the thread tension.
class CInOpThreadTensionOffsetChanged : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// Another presser foot restarts sewing at the actual position; the name is not written.
class CInOpPresserFootChangeObserver : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// The presser foot's logical position 5 restarts sewing at the actual
// position and marks the combination as newly loaded.
class CInOpPresserFootPositionObserver : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// A pressure request also sets the combination's dedicated pressure; while
// that has a USER value the request itself is not written.
class CInOpPresserFootPressure : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// Switching the upper feed recomputes the presser-foot recommendation.
class CInOpUpperFeedIsActivatedObserver : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// The machine's upper-feed factor or offset: the worker recomputes the upper-feed motion.
class CInOpMachineUpperFeedYFactorChanged : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// The needle or the stitch plate in use: the presser-foot recommendation follows.
class CInOpSewingToolNeedleName : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

class CInOpSewingToolStitchPlateName : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// Threadless stitching sets the main drive's start conditions for it, or revokes them.
class CInOpThreadlessStitching : public CInOperation {
public:
    using CInOperation::CInOperation;
    bool notifyChange(const PARI::CParameterRef& parameter) override;
};

// Made by the registry and bound to no id; the speed limit reaches the
// machine through the out-operation of `SEW_MAX_SPEED`.
class CInOpMaxSpeed : public CInOperation {
public:
    using CInOperation::CInOperation;
};

}  // namespace SWC
