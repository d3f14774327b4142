// The sewing controller's door to the messages of the screens and scripts (load, insert, replace, remove, save, rewind, stitch settings, factory reset) and the clock of its notifications.
#pragma once

#include "SWC/ASwcObject.h"

#include "SWCI/CMsgSWCLoadAndInsertCombination.h"
#include "SWCI/CMsgSWCLoadCombinationAndReplacePattern.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCRemovePatternFromCombination.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "SWCI/CMsgSWCRewindToStart.h"
#include "SWCI/CMsgSWCSaveCombination.h"
#include "SWCI/CMsgSWCSaveStitchSettings.h"
#include "PARI/CMsgPARResetParameterToFactory.h"

#include <cstdint>
#include <memory>

class OMReactive;
class OMThread;

namespace SWC {

class CStitchManager;
class CSwcOperations;
class ISewingController;

// One instance, made by the controller; everything runs on the controller's
// thread. The machine ("SwcMsgBusClient"): ROOT > Listening (history) >
// SnapshotEnabled (default) | SnapshotDisabled. While the machine stands the
// snapshot is refreshed on a period of `timeOutSnapShotEnabled` ms, but only
// while the snapshot has work: a period with nothing to send arms no time-out,
// and the snapshot's notice of new work (`stitchSnapshotPending`) arms one for
// the rest of the period that runs on unseen, so a change goes out when the
// period would have sent it and the standing machine sleeps; while it runs
// parameters are published every `timeOutSnapShotDisabled` ms and the
// snapshot once per stitch when the configuration allows it (the "hot"
// snapshot). Requests that change the combination are refused while the
// machine runs, with a Warning on "SWC".
class CSwcMsgBusClient
    : public ASwcObject,
      public PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactoryReceiver,
      public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationReceiver,
      public SWCI::CMsgSWCLoadAndInsertCombination::CMsgSWCLoadAndInsertCombinationReceiver,
      public SWCI::CMsgSWCLoadCombinationAndReplacePattern::CMsgSWCLoadCombinationAndReplacePatternReceiver,
      public SWCI::CMsgSWCRemovePatternFromCombination::CMsgSWCRemovePatternFromCombinationReceiver,
      public SWCI::CMsgSWCSaveCombination::CMsgSWCSaveCombinationReceiver,
      public SWCI::CMsgSWCRewindToStart::CMsgSWCRewindToStartReceiver,
      public SWCI::CMsgSWCSaveStitchSettings::CMsgSWCSaveStitchSettingsReceiver,
      public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsReceiver {
public:
    static constexpr std::uint16_t kDefaultTimeOutSnapShotEnabled = 333;
    static constexpr std::uint16_t kDefaultTimeOutSnapShotDisabled = 100;

    CSwcMsgBusClient(ISewingController* controller, OMThread* thread);
    // Asserts while still connected.
    ~CSwcMsgBusClient() override;

    // Switches notification on and starts the machine.
    virtual bool startBehavior();
    virtual void setRelations(CSwcOperations* operations, CStitchManager* stitchManager, ISewingController* controller);
    // Notification off (on): the controller's parameter publishing stops (restarts) with it.
    virtual void disableNotification();
    virtual void enableNotification();
    // Only while notification is on: a notification now, synchronously
    // (with the snapshot refreshed while the machine stands); false otherwise.
    bool forceNotification();
    // The controller's form; `value` is not used.
    virtual void forceNotification(std::int32_t value);
    // Takes the configuration's periods and hot flag and switches the
    // operations' observation of parameters on.
    virtual void connect(std::uint16_t timeOutEnabled, std::uint16_t timeOutDisabled, bool hotNotification);
    virtual void disconnect();
    virtual bool isConnected();
    // Once per stitch while the machine runs.
    virtual void enterAbsoluteCoordsActive();
    // Or-s the flags in; one recalculation event at a time is pending.
    virtual void requestMaxDifferenceCoordsRecalculation(std::int32_t flags);
    virtual void disableSnapshot();
    virtual void enableSnapshot();
    // The stitch snapshot got work to send.
    virtual void stitchSnapshotPending();

    void onMsgPARResetParameterToFactory(const PARI::CMsgPARResetParameterToFactory& message) override;
    void onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& message) override;
    void onMsgSewLoadAndInsertCombination(const SWCI::CMsgSWCLoadAndInsertCombination& message) override;
    void onMsgSewLoadCombinationAndReplacePattern(
        const SWCI::CMsgSWCLoadCombinationAndReplacePattern& message) override;
    void onMsgSewRemovePatternFromCombination(const SWCI::CMsgSWCRemovePatternFromCombination& message) override;
    void onMsgSWCSaveCombination(const SWCI::CMsgSWCSaveCombination& message) override;
    void onMsgSWCRewindToStart(const SWCI::CMsgSWCRewindToStart& message) override;
    void onMsgSWCSaveStitchSettings(const SWCI::CMsgSWCSaveStitchSettings& message) override;
    void onMsgSWCResetStitchSettings(const SWCI::CMsgSWCResetStitchSettings& message) override;

    bool isNotificationEnabled() const { return m_notificationEnabled; }
    std::uint16_t getTimeOutSnapShotEnabled() const { return m_timeOutSnapShotEnabled; }
    std::uint16_t getTimeOutSnapShotDisabled() const { return m_timeOutSnapShotDisabled; }
    bool isHotSnapShotNotification() const { return m_hotSnapShotNotification; }
    std::uint8_t getMaxDifferenceCoordsFlags() const { return m_maxDifferenceCoordsFlags; }
    OMReactive& getMachine();

    // Actions of the states.
    void notify(bool refreshSnapshot);
    // Whether a refresh of the snapshot has anything to do; true when there
    // is no snapshot to ask (then the period runs as a plain poll).
    bool hasSnapshotWork();
    bool isHotSnapShotAllowed();
    void recalculateMaxDifferenceCoords();

protected:
    ISewingController* m_controller;
    OMThread* m_thread;

private:
    class CMachine;

    bool isRunning(const char* request);
    void invalidateSnapshot();

    CStitchManager* m_stitchManager{nullptr};
    CSwcOperations* m_operations{nullptr};
    bool m_notificationEnabled{false};
    std::uint16_t m_timeOutSnapShotDisabled{kDefaultTimeOutSnapShotDisabled};
    std::uint16_t m_timeOutSnapShotEnabled{kDefaultTimeOutSnapShotEnabled};
    bool m_hotSnapShotNotification{false};
    bool m_connected{false};
    std::uint8_t m_maxDifferenceCoordsFlags{0};
    std::unique_ptr<CMachine> m_machine;
};

}  // namespace SWC
