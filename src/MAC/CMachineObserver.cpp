/*
 * Counts stitches and operating minutes by kind of work, keeps them in the EEPROM's counter record
 * and sends them out as parameters. readConfiguration loads the record, initialize starts the
 * state machine, and setRunMode picks the kind that countStitch and minuteTick add to. Motor
 * changes, power-down and the end of work arrive as events; the state objects pass them to
 * handleIn, which chooses the next state, while enterState does the periodic store and starts the
 * timers. Wear is measured in weighted stitches: the distance to a stored reference tells how much
 * was sewn since the last lubrication or maintenance.
 */
#include "MAC/CMachineObserver.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAI/IEepromDevice.h"
#include "MAC/MACEvents.h"
#include "OSSI/Assert.h"
#include "PDOI/IPowerDownObserver.h"
#include "PDOI/IPowerDownObserverMGR.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace MAC {

namespace {

constexpr const char* kCMachineObserverSource = "CMachineObserver";

// The ids 252, 254, 490 and 491 are defined again in CMaintenanceWatchDog.cpp, which reads the two
// "since" values published here; both places must keep the same numbers.
enum EParameter : std::int32_t {
    kOverMaintenance = 252,
    kOverLubrication = 254,
    kPowerOn = 468,
    kStandby = 469,
    kWorkingMachineObserver = 470,
    kSewingTime = 471,
    kEmbroideryTime = 472,
    kZrgTime = 473,
    kStitchesTotal = 474,
    kSewingStitches = 475,
    kEmbroideryStitches = 476,
    kZrgStitches = 477,
    kSinceLubrication = 490,
    kSinceMaintenance = 491,
    kFlashFree = 513,
};

// The counter record holds values below 2^28; three kinds at most that
// much still add up within 32 bits.
constexpr std::int32_t kCounterLimit = 1 << 28;

// A record value with the top bit set would turn negative as a signed number, so it becomes 0:
// 0xFFFFFFFF converts to -1 and is raised to 0.
std::int32_t notNegative(std::uint32_t value)
{
    return std::max<std::int32_t>(0, static_cast<std::int32_t>(value));
}

// Tells which ids a request may set to a number of its own and which therefore need the range
// check. The two reminders and the derived values are left out, since their requested value is
// never stored.
bool isCounter(std::int32_t id)
{
    switch (id) {
    case kPowerOn:
    case kSewingTime:
    case kEmbroideryTime:
    case kZrgTime:
    case kSewingStitches:
    case kEmbroideryStitches:
    case kZrgStitches:
        return true;
    default:
        return false;
    }
}

}  // namespace

// The states hold no logic of their own: enter, exit and handle go to the owner, which switches on
// m_id.
CMachineObserverState::CMachineObserverState(CMachineObserver& owner, OMState& parent, const char* name, EId id,
                                             OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

void CMachineObserverState::enter()
{
    m_owner.enterState(*this);
}

void CMachineObserverState::exit()
{
    m_owner.exitState(*this);
}

bool CMachineObserverState::handle(const OMEvent& event)
{
    return m_owner.handleIn(*this, event);
}

// The four inner states take m_working as their parent, so m_working must stay declared before
// them in the class: members are built in the order of declaration.
CMachineObserver::CMachineObserver(OMThread* thread)
    : TCSI::CObservableReactive(thread),
      m_working(*this, getRootState(), "Working", CMachineObserverState::kWorking, OMStateKind::Or),
      m_stopped(*this, m_working, "stopped", CMachineObserverState::kStopped),
      m_running(*this, m_working, "running", CMachineObserverState::kRunning),
      m_storeCounters(*this, m_working, "storeCounters", CMachineObserverState::kStoreCounters),
      m_powerdown(*this, m_working, "powerdown", CMachineObserverState::kPowerdown),
      m_deinitialized(*this, getRootState(), "Deinitialized", CMachineObserverState::kDeinitialized)
{
    VXK_CHECK(thread != nullptr, kCMachineObserverSource, 1);
    getRootState().setDefault(m_working);
    m_working.setDefault(m_stopped);
    // Nine of these ids have a case of their own in onMsgPARChangeParameter. kStandby has none and
    // falls to the default there, which answers with the values that stay.
    for (std::int32_t id : {kOverMaintenance, kOverLubrication, kPowerOn, kStandby, kSewingTime, kEmbroideryTime,
                            kZrgTime, kSewingStitches, kEmbroideryStitches, kZrgStitches}) {
        setServing(id, true);
    }
}

// Runs in this destructor's body, while the state members still exist; they are destroyed after
// it.
CMachineObserver::~CMachineObserver()
{
    withdrawObservable();
}

void CMachineObserver::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("StoreCountersAtPowerdown", m_storeCountersAtPowerdown));
}

// Embroidery and stitch regulator stitches count half. Each half is rounded down on its own: 1000
// sewing, 501 embroidery and 301 regulator stitches give 1000 + 250 + 150 = 1400.
std::int32_t CMachineObserver::getWeightedStitches() const
{
    return m_sewingStitches + m_embroideryStitches / 2 + m_zrgStitches / 2;
}

// Without an EEPROM, or when the read fails, the counters keep the values they had, which is 0 on
// a new object, and the values are published all the same.
bool CMachineObserver::readConfiguration()
{
    if (PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance()) {
        persistence->loadObject(this);
    }
    if (FSAI::IEepromDevice::isAvailable()) {
        FSAI::IEepromDevice::CAcquire lock;
        FSAI::IEepromDevice* device = FSAI::IEepromDevice::getInstance(lock);
        FSAI::IEepromDevice::CounterRecord record{};
        if (device != nullptr && device->readCounters(record)) {
            // The indexes 0 to 8 must match the order in which makeRecord writes the values.
            m_powerOnMinutes = notNegative(record[0]);
            m_sewingMinutes = notNegative(record[1]);
            m_embroideryMinutes = notNegative(record[2]);
            m_zrgMinutes = notNegative(record[3]);
            m_sewingStitches = notNegative(record[4]);
            m_embroideryStitches = notNegative(record[5]);
            m_zrgStitches = notNegative(record[6]);
            m_maintenanceReference = notNegative(record[7]);
            m_lubricationReference = notNegative(record[8]);
            m_totalStitches = m_sewingStitches + m_embroideryStitches + m_zrgStitches;
            if (m_totalStitches < 0) {
                m_totalStitches = m_sewingStitches = m_embroideryStitches = m_zrgStitches = 0;
            }
            // The working minutes are not in the record; they follow from the three kinds, here
            // and after a parameter change.
            m_workingMinutes = m_sewingMinutes + m_embroideryMinutes + m_zrgMinutes;
        }
    }
    // Taken before the references are corrected below, so that a corrected reference differs from
    // the stored record and is written at the end of work at the latest.
    m_storedRecord = makeRecord();
    const std::int32_t weighted = getWeightedStitches();
    // A reference above the present count would make the published distance negative. With 1000
    // weighted stitches, a reference of 1200 is cut to 1000 and the distance is 0.
    m_lubricationReference = std::min(m_lubricationReference, weighted);
    m_maintenanceReference = std::min(m_maintenanceReference, weighted);
    // A maintenance includes a lubrication, so the lubrication reference never lies before the
    // maintenance one: 300 against 700 becomes 700.
    m_lubricationReference = std::max(m_lubricationReference, m_maintenanceReference);
    publish();
    return true;
}

// The state machine has to run first, since the power-down callback posts events to it. If it does
// not start, the token is failed and neither the stitch window nor the callback is registered.
void CMachineObserver::initialize(SYMI::CTokenRef token)
{
    if (!startBehavior()) {
        token.fail();
        return;
    }
    registerWindow(kStitchWindowName, 0);
    if (PDOI::IPowerDownObserverMGR* manager = PDOI::IPowerDownObserverMGR::getInstance(); manager != nullptr) {
        PDOI::IPowerDownObserver* observer = manager->getPowerDownObserver();
        VXK_CHECK(observer != nullptr, kCMachineObserverSource, 6);
        if (observer != nullptr) {
            observer->registerPowerDownCB(this);
        }
    }
}

void CMachineObserver::unregisterPowerDown()
{
    if (PDOI::IPowerDownObserverMGR* manager = PDOI::IPowerDownObserverMGR::getInstance(); manager != nullptr) {
        PDOI::IPowerDownObserver* observer = manager->getPowerDownObserver();
        VXK_CHECK(observer != nullptr, kCMachineObserverSource, 7);
        if (observer != nullptr) {
            observer->unregisterPowerDownCB(this);
        }
    }
}

// Only posts: the last store and the unregistering happen later, when the Working state handles
// the event. The token travels inside the event.
void CMachineObserver::deinitialize(SYMI::CTokenRef token)
{
    post(new evMACDeInit(std::move(token)), 2);
}

// Picks the kind that stitches and minutes are credited to from now on. In a mode not listed
// nothing is counted, not even the power-on minutes.
void CMachineObserver::setRunMode(std::int32_t runMode)
{
    switch (runMode) {
    case 0:
        m_kind = kSewing;
        break;
    case 1:
    case 3:
    case 8:
        m_kind = kEmbroidery;
        break;
    case 6:
        m_kind = kStitchRegulator;
        break;
    default:
        m_kind = kNone;
        break;
    }
}

// Raises the total together with exactly one kind, so that the total stays the sum of the three.
void CMachineObserver::countStitch()
{
    if (m_kind == kNone) {
        return;
    }
    ++m_totalStitches;
    if (m_kind == kSewing) {
        ++m_sewingStitches;
    } else if (m_kind == kEmbroidery) {
        ++m_embroideryStitches;
    } else {
        ++m_zrgStitches;
    }
}

void CMachineObserver::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    // Leaving the window is reported too; counting the entry alone gives one stitch for each pass.
    if (message.getInWindow()) {
        countStitch();
    }
}

void CMachineObserver::onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message)
{
    // Scripts and hosts can send the drive's state as often as they like:
    // the events' pools keep their reserve for the drive's own.
    static TCSI::COutsideDoor door(TCSI::Channel::MAC, "Drive state");
    switch (message.getState()) {
    case 1:
        door.tryPost(*this, door.tryCreate<evMACMotorStart>());
        break;
    case 0:
        door.tryPost(*this, door.tryCreate<evMACMotorStop>());
        break;
    default:
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                    "CMachineObserver: drive state " + std::to_string(message.getState()) + " ignored");
        break;
    }
}

// The number tells a failed check's origin: 2 to 5 stand for the four callers, while 1, 6 and 7
// are used by the checks made directly. The event is generated inside the check's argument, so
// VXK_CHECK must evaluate it in any build, or nothing would be posted.
void CMachineObserver::post(OMEvent* event, std::int32_t line)
{
    VXK_CHECK(gen(event), kCMachineObserverSource, line);
}

void CMachineObserver::onMotorStart()
{
    post(new evMACMotorStart(), 3);
}

void CMachineObserver::onMotorStop()
{
    post(new evMACMotorStop(), 4);
}

void CMachineObserver::onPowerDown()
{
    post(new evMACPowerDown(), 5);
}

// Takes a new counter value or the reset of a reminder. An accepted change is stored at once and
// then published; a refused one is answered with the unchanged values. A missing or non-numeric
// parameter gets no answer.
void CMachineObserver::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!parameter || !parameter->hasNumericValue()) {
        return;
    }
    const std::int32_t value = parameter->getValue()->getLong();
    // Requests come from scripts and the host: a counter the record cannot
    // hold (negative, or a total that would wrap) is refused, not stored.
    if (isCounter(parameter->getId()) && (value < 0 || value >= kCounterLimit)) {
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                    std::string("Change of ") + PARI::CParamInfo::getName(parameter->getId()) + " to " +
                        std::to_string(value) + " refused: outside 0 .. " + std::to_string(kCounterLimit - 1));
        // Whoever asked hears the value that stays.
        publish();
        return;
    }
    switch (parameter->getId()) {
    case kOverLubrication:
        if (value != 0) {
            publish();
            return;
        }
        // Moving the reference to the present count makes the distance since the last lubrication
        // 0; the stitch counters themselves stay as they are.
        m_lubricationReference = getWeightedStitches();
        break;
    case kOverMaintenance:
        if (value != 0) {
            publish();
            return;
        }
        // Both references move, because a maintenance also settles the lubrication.
        m_lubricationReference = m_maintenanceReference = getWeightedStitches();
        break;
    case kPowerOn:
        m_powerOnMinutes = value;
        break;
    case kSewingTime:
        m_sewingMinutes = value;
        break;
    case kEmbroideryTime:
        m_embroideryMinutes = value;
        break;
    case kZrgTime:
        m_zrgMinutes = value;
        break;
    case kSewingStitches:
        m_sewingStitches = value;
        break;
    case kEmbroideryStitches:
        m_embroideryStitches = value;
        break;
    case kZrgStitches:
        m_zrgStitches = value;
        break;
    default:
        // A counter that follows from the others (the standby time) or a
        // reminder set to anything but 0 is not taken: whoever asked hears
        // the value that stays.
        publish();
        return;
    }
    // The sums are rebuilt after any accepted change. Setting the sewing minutes from 50 to 20
    // with 10 embroidery minutes and no others brings the working minutes from 60 to 30, and the
    // standby time that publish derives grows by 30.
    m_workingMinutes = m_sewingMinutes + m_embroideryMinutes + m_zrgMinutes;
    m_totalStitches = m_sewingStitches + m_embroideryStitches + m_zrgStitches;
    store(false);
    publish();
    // A reset reminder counter is answered, so that whoever asked (the
    // maintenance reminder) sees it done.
    if (parameter->getId() == kOverMaintenance) {
        // publish sends the distances but not the reminder ids, so the reminders are cleared here,
        // and both of them since both references moved.
        sendLong(kOverMaintenance, 0);
        sendLong(kOverLubrication, 0);
    } else if (parameter->getId() == kOverLubrication) {
        sendLong(kOverLubrication, 0);
    }
}

void CMachineObserver::sendLong(std::int32_t id, std::int32_t value)
{
    sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
}

// Sends the whole set whatever changed, so derived values go out together with their sources.
// Standby is worked out here: 100 power-on and 30 working minutes give 70.
void CMachineObserver::publish()
{
    const std::int32_t weighted = getWeightedStitches();
    sendLong(kPowerOn, m_powerOnMinutes);
    sendLong(kWorkingMachineObserver, m_workingMinutes);
    sendLong(kStandby, m_powerOnMinutes - m_workingMinutes);
    sendLong(kSewingTime, m_sewingMinutes);
    sendLong(kEmbroideryTime, m_embroideryMinutes);
    sendLong(kZrgTime, m_zrgMinutes);
    sendLong(kStitchesTotal, m_totalStitches);
    sendLong(kSewingStitches, m_sewingStitches);
    sendLong(kEmbroideryStitches, m_embroideryStitches);
    sendLong(kZrgStitches, m_zrgStitches);
    sendLong(kSinceLubrication, weighted - m_lubricationReference);
    sendLong(kSinceMaintenance, weighted - m_maintenanceReference);
}

// Writes the present counters and notes whether that worked. Without an EEPROM it returns early
// and leaves the unsaved mark alone, so no retry is started for a device that is not there.
void CMachineObserver::store(bool atPowerDown)
{
    if (!FSAI::IEepromDevice::isAvailable()) {
        return;
    }
    // The lock must be taken before the device is fetched, and it is held until the function
    // returns, thus across the write.
    FSAI::IEepromDevice::CAcquire lock;
    FSAI::IEepromDevice* device = FSAI::IEepromDevice::getInstance(lock);
    if (device == nullptr) {
        return;
    }
    const FSAI::IEepromDevice::CounterRecord record = makeRecord();
    // A record that did not reach the EEPROM (a full disk under the
    // simulated chip) stays marked unsaved and is stored again at the next
    // minute, so that a change is not lost at the next start.
    const bool stored = device->writeCounters(record, !atPowerDown);
    // Traced at the first failure in a row only; the retries at the following minutes stay silent
    // until a store has succeeded again.
    if (!stored && !m_countersUnsaved) {
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                    "CMachineObserver: the counters could not be stored; they are stored again at the next minute");
    }
    m_countersUnsaved = !stored;
    if (stored) {
        // Updated on success alone: after a failed store the comparison at the end of work still
        // sees a difference and tries once more.
        m_storedRecord = record;
    }
}

// The order must match the indexes in readConfiguration. The total stitches and the working
// minutes are missing on purpose, as they are derived from the others.
FSAI::IEepromDevice::CounterRecord CMachineObserver::makeRecord() const
{
    return {static_cast<std::uint32_t>(m_powerOnMinutes),      static_cast<std::uint32_t>(m_sewingMinutes),
            static_cast<std::uint32_t>(m_embroideryMinutes),   static_cast<std::uint32_t>(m_zrgMinutes),
            static_cast<std::uint32_t>(m_sewingStitches),      static_cast<std::uint32_t>(m_embroideryStitches),
            static_cast<std::uint32_t>(m_zrgStitches),         static_cast<std::uint32_t>(m_maintenanceReference),
            static_cast<std::uint32_t>(m_lubricationReference)};
}

// Called when a full minute has passed in stopped or running. Power-on time grows in any counted
// mode, working time and the kind's own time only while the motor runs, so the working minutes
// stay the sum of the three kinds.
void CMachineObserver::minuteTick()
{
    if (m_kind != kNone) {
        ++m_powerOnMinutes;
        if (m_motorRunning) {
            ++m_workingMinutes;
            if (m_kind == kSewing) {
                ++m_sewingMinutes;
            } else if (m_kind == kEmbroidery) {
                ++m_embroideryMinutes;
            } else {
                ++m_zrgMinutes;
            }
        }
    }
    std::uint64_t free = 0;
    // Without a file factory the free space is reported as 0. The value is divided by 1024 before
    // it is sent.
    if (FSAI::IAbstractFactory* files = FSAI::IAbstractFactory::getInstance()) {
        free = files->getFreeSpace("");
    }
    sendLong(kFlashFree, static_cast<std::int32_t>(free / 1024));
}

void CMachineObserver::enterState(CMachineObserverState& state)
{
    switch (state.getId()) {
    case CMachineObserverState::kStopped:
    case CMachineObserverState::kRunning:
        // Each entry starts a fresh minute, also when a state is entered again from itself; this
        // is how the minutes repeat. A change between stopped and running before the timeout
        // begins the minute anew.
        m_timeout = state.startTimeout(kMinuteMs);
        break;
    case CMachineObserverState::kStoreCounters:
        store(false);
        // Reset even if the store failed: the retry depends on m_countersUnsaved, not on this
        // count.
        m_minuteCount = 0;
        m_timeout = state.startTimeout(kStoreMs);
        break;
    case CMachineObserverState::kPowerdown:
        if (m_storeCountersAtPowerdown) {
            store(true);
        }
        break;
    default:
        break;
    }
}

// These three states start a timer on entry and share one handle, which works because they are
// siblings and only one is active at a time. The timer must be cancelled before the next state
// overwrites the handle.
void CMachineObserver::exitState(CMachineObserverState& state)
{
    const auto id = state.getId();
    if (id == CMachineObserverState::kStopped || id == CMachineObserverState::kRunning ||
        id == CMachineObserverState::kStoreCounters) {
        state.stopTimeout(m_timeout);
    }
}

// The active inner state is asked first. Returning false hands the event on to Working, which is
// how the end of work is handled in one place for all four inner states.
bool CMachineObserver::handleIn(CMachineObserverState& state, const OMEvent& event)
{
    const OMEventId id = event.getId();
    const bool timedOut = CMachineObserverState::isTimeoutOf(event, m_timeout);
    switch (state.getId()) {
    case CMachineObserverState::kWorking:
        if (id == MACI::evMACDeInitId) {
            // The orderly end keeps what was counted since the last store
            // (after a power-down the record is stored already).
            if (!m_powerdown.isActive() && makeRecord() != m_storedRecord) {
                store(false);
            }
            // Done before leaving Working, so that the stitch window and the power-down callback
            // are given up once counting has ended.
            unregisterWindow(kStitchWindowName);
            unregisterPowerDown();
            return state.goTo(m_deinitialized);
        }
        return false;
    case CMachineObserverState::kStopped:
        if (timedOut) {
            const std::int32_t before = m_minuteCount;
            minuteTick();
            ++m_minuteCount;
            publish();
            // The count before this minute decides: 0 to 5 stay in stopped, 6 leads to the store,
            // which sets the count back to 0. An unsaved record goes there at any minute. Going to
            // m_stopped again restarts the timer.
            return state.goTo(before <= 5 && !m_countersUnsaved ? m_stopped : m_storeCounters);
        }
        if (id == MACI::evMACMotorStartId) {
            m_motorRunning = true;
            return state.goTo(m_running);
        }
        if (id == MACI::evMACPowerDownId) {
            return state.goTo(m_powerdown);
        }
        return false;
    case CMachineObserverState::kRunning:
        if (timedOut) {
            // The counters are not published while the motor runs; that is made up for when it
            // stops.
            minuteTick();
            ++m_minuteCount;
            return state.goTo(m_countersUnsaved ? m_storeCounters : m_running);
        }
        if (id == MACI::evMACMotorStopId) {
            m_motorRunning = false;
            publish();
            // The count also holds idle minutes from before the start: three idle minutes and a
            // short seam lead to a store. With a count of 0 the new stitches wait for a later
            // store or the end of work.
            return state.goTo(m_minuteCount > 0 || m_countersUnsaved ? m_storeCounters : m_stopped);
        }
        if (id == MACI::evMACPowerDownId) {
            return state.goTo(m_powerdown);
        }
        return false;
    case CMachineObserverState::kStoreCounters:
        if (timedOut) {
            // The short wait is over: m_motorRunning, kept up to date during it, chooses the state
            // to return to.
            return state.goTo(m_motorRunning ? m_running : m_stopped);
        }
        // The motor's start and stop during the store are kept, so that the
        // state after it follows the motor and a stop still publishes what
        // was counted; everything else waits for nothing: it is dropped.
        if (id == MACI::evMACMotorStartId) {
            m_motorRunning = true;
        } else if (id == MACI::evMACMotorStopId && m_motorRunning) {
            m_motorRunning = false;
            publish();
        }
        // All events but the end of work are consumed here; that one is left to Working.
        return id != MACI::evMACDeInitId;
    case CMachineObserverState::kPowerdown:
        // No timer runs in this state and no event but the end of work leads out of it.
        return id != MACI::evMACDeInitId;
    default:
        return false;
    }
}

}  // namespace MAC
