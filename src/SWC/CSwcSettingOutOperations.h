// The out-operations that pass the combination's presser-foot pressure, thread tension, tension strategies, upper feed and feed-dog need to the machine, and publish the tool lists.
#pragma once

#include "SWC/COutOpChangeHandlers.h"

#include "PARI/CMsgPARChangeParameter.h"

#include <cstdint>

namespace SWC {

class CSwcLMSSensorCB;

// `SEW_PRESSER_FOOT_PRESSURE`: the worker takes the pressure that decides
// (the dedicated one with a USER value, else this one, else the default)
// and the parameter it came from is published.
class COutOpPresserFootPressure : public COutOpControlLinkChange {
public:
    using COutOpControlLinkChange::COutOpControlLinkChange;
    void onCLEnterScope(std::int32_t paramId) override;

protected:
    void onCLChange(std::int32_t paramId) override;

private:
    void applyPressure(std::int32_t paramId, bool entering);
};

// `SEW_DEDICATED_PRESSER_FOOT_PRESSURE`: keeps the published pressure in
// step with a dedicated pressure the user set; entering a scope seeds the
// dedicated pressure from the pressure.
class COutOpDedicatedPresserFootPressure : public COutOpControlLinkChange {
public:
    using COutOpControlLinkChange::COutOpControlLinkChange;
    void onCLEnterScope(std::int32_t paramId) override;

protected:
    void onCLChange(std::int32_t paramId) override;

private:
    void synchronizePressure();
    void seedDedicatedPressure();
};

// `SEW_THREAD_TENSION`: the worker recomputes the tension, which the controller publishes.
class COutOpThreadTension : public COutOpControlLinkChange {
public:
    using COutOpControlLinkChange::COutOpControlLinkChange;
    void onCLEnterScope(std::int32_t paramId) override { onCLChange(paramId); }
    void onCLExitScope(std::int32_t paramId) override;

protected:
    void onCLChange(std::int32_t paramId) override;
};

// The tension strategies of the pattern go to the worker (0 without one)
// before the state output is published; the directional one only on a
// machine with a fabric feed in X.
class COutOpThreadTensionStrategy : public COutOpStateOutputChange {
public:
    using COutOpStateOutputChange::COutOpStateOutputChange;
    void onSOExitScope(std::int32_t paramId) override;

protected:
    void onSOChange(std::int32_t paramId) override;
    virtual void applyStrategy(std::int32_t paramId);
    std::int32_t readStrategy(std::int32_t paramId);
};

class COutOpThreadTensionStrategyDirectionalSewing : public COutOpThreadTensionStrategy {
public:
    using COutOpThreadTensionStrategy::COutOpThreadTensionStrategy;

protected:
    void applyStrategy(std::int32_t paramId) override;
};

// The upper-feed factor and offset of the pattern: published, then the
// current stitch and the snapshot follow.
class COutOpUpperFeedY : public COutOpControlLinkChange {
public:
    using COutOpControlLinkChange::COutOpControlLinkChange;
    void onCLEnterScope(std::int32_t paramId) override;

protected:
    void onCLChange(std::int32_t paramId) override;
};

// A pattern that needs the feed dog down requests `VXK_FEED_DOG_IS_UP`
// false; leaving its scope requests true.
class COutOpPatternNeedsFeedDogInactive : public COutOpStateOutputChange {
public:
    using COutOpStateOutputChange::COutOpStateOutputChange;
    void onSOExitScope(std::int32_t paramId) override;

protected:
    void onSOChange(std::int32_t paramId) override;

private:
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender m_changeRequests;
};

// The recommended, alternative and accessory presser feet, needles and
// stitch plates. Changes of the presser-foot ids recompute the
// recommendation and tell the length measurement when its foot may be
// used; the lists are published limited to the presser feet available.
// The controller and its length-measurement sensor must not be null.
class COutOpSewingToolNotification : public COutOperation {
public:
    explicit COutOpSewingToolNotification(ISewingController* controller);

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;
    void onSOChangeRange(std::int32_t paramId) override;
    void onSOChangeScope(std::int32_t paramId) override;
    void onSOChangeValue(std::int32_t paramId) override;
    void onSOEnterScope(std::int32_t paramId) override;
    void onSOExitScope(std::int32_t paramId) override;

private:
    void handleTool(std::int32_t paramId);
    void publishList(std::int32_t paramId);

    CSwcLMSSensorCB* m_lmsSensor;
};

}  // namespace SWC
