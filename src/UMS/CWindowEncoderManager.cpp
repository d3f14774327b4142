/*
 * Owns the position windows and the edges between neighbouring encoder positions, and carries the
 * shaft's movement from the machine position point to the windows. onPosition turns a reported
 * position into an edge and keeps the crossing if that edge is armed; m_crossings hands it over
 * later on the drive's thread. The configuration has to be read before initialize, since the
 * number of edges and the windows hooked to them come from it. m_watches counts the armed edges
 * that need a position, so the point watches it just as long as one does.
 */
#include "UMS/CWindowEncoderManager.h"

#include "UMS/CActualPosition.h"
#include "UMS/CEncoder2Window.h"
#include "UMS/CEncoderCrossings.h"
#include "UMS/CPropagatePosParam.h"
#include "UMS/CSyncLostObserver.h"
#include "UMS/CSyncObserver.h"
#include "UMS/CTrigger2Encoder.h"
#include "UMS/CWindow2Msg.h"
#include "UMS/CWindowData.h"
#include "UMS/CWindow2Encoder.h"
#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/IOPointCasts.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexMap.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cstring>

namespace UMS {

namespace {

void traceErrorWindowEncoderManager(const std::string& text)
{
    TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault, text);
}

// Stands for a window of an unknown class while the map is read, so that the
// entries after it are read too; `takeConfiguration` removes it.
class CUnknownWindow final : public CManager2Encoder {
public:
    // takeConfiguration finds the placeholders by this exact text. If one of the two strings
    // changed alone, they would stay in the map as windows.
    const char* getClassName() const override { return "UnknownWindow"; }
    void describe(SERI::ISerContext& /*context*/) override {}
};

}  // namespace

CWindowEncoderManager::CWindowEncoderManager() = default;

CWindowEncoderManager::~CWindowEncoderManager()
{
    // The callbacks are withdrawn first, so that the point does not call into objects destroyed
    // below.
    if (m_machinePosition != nullptr) {
        m_machinePosition->setPositionCB(nullptr);
        m_machinePosition->setSyncLostCallback(nullptr);
    }
    m_actualPosition.reset();
    m_propagatePosParam.reset();
    // Its destructor walks the windows to unregister, so it has to go before they are cleared.
    m_window2Msg.reset();
    m_syncLostObserver.reset();
    m_syncObserver.reset();
    // The queries go before the windows they read.
    m_windowData.reset();
    // No crossing is handed over any more; the windows leave their edges
    // before the edges go.
    m_crossings.reset();
    m_windows.clear();
    m_edges.clear();
}

bool CWindowEncoderManager::initialize(OMThread* thread)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points != nullptr) {
        // A name is tested before it is fetched. What is missing stays null, and the reading
        // methods below answer 0 or false for it.
        if (points->existsIOPoint("IO_MachinePosition")) {
            m_machinePosition = IOPI::toMachinePosition(points->getIOPoint("IO_MachinePosition"));
        }
        if (points->existsIOPoint("diUmsAbDirection")) {
            m_directionInput = IOPI::toDigitalInput(points->getIOPoint("diUmsAbDirection"));
        }
        if (points->existsIOPoint("diSpeed2")) {
            m_speedInput = IOPI::toDigitalInput(points->getIOPoint("diSpeed2"));
        }
    }
    for (IOPI::IDigitalInput* input : {m_directionInput, m_speedInput}) {
        if (input != nullptr) {
            input->open();
        }
    }
    if (points != nullptr && points->existsIOPoint(kProbeOutputName)) {
        IOPI::IDigitalOutput* probe = IOPI::toDigitalOutput(points->getIOPoint(kProbeOutputName));
        // The probe is optional: m_probe is set only once the output is open, and its absence does
        // not make the result incomplete.
        if (probe != nullptr && probe->isAvailable() && probe->open()) {
            m_probe = probe;
            m_probe->write(0);
        }
    }
    // The edges exist before the first report can come.
    createEdges(thread);
    if (m_machinePosition != nullptr) {
        m_machinePosition->open();
        m_machinePosition->setCallbackThread(thread);
        m_machinePosition->setPositionCB(this);
    }
    // Has to exist before reportPosition below receives it, as that report can come at once.
    m_syncObserver = std::make_unique<CSyncObserver>(*this, thread);
    if (m_machinePosition != nullptr) {
        // The sync event: the point tells the current position at once.
        m_machinePosition->reportPosition(m_syncObserver.get());
        m_syncLostObserver = std::make_unique<CSyncLostObserver>(*this, thread);
    }
    // An incomplete set changes the trace and the result, nothing more; the message front end and
    // the position query are made regardless.
    const bool complete = m_machinePosition != nullptr && m_directionInput != nullptr && m_speedInput != nullptr;
    if (!complete) {
        traceErrorWindowEncoderManager(
            std::string(kClassName) +
            ": \"IO_MachinePosition\", \"diUmsAbDirection\" or \"diSpeed2\" is missing: no window is told");
    }
    m_window2Msg = std::make_unique<CWindow2Msg>(*this);
    m_propagatePosParam = std::make_unique<CPropagatePosParam>(*this);
    m_actualPosition = std::make_unique<CActualPosition>(m_machinePosition, m_encoderSize);
    return complete;
}

void CWindowEncoderManager::createEdges(OMThread* thread)
{
    // The crossings refer to edges by index, so they go before the edges are rebuilt.
    m_crossings.reset();
    m_edges.clear();
    m_watches.assign(m_encoderSize, 0);
    m_edges.reserve(m_encoderSize);
    for (std::uint32_t index = 0; index < m_encoderSize; ++index) {
        m_edges.push_back(std::make_unique<CEncoder2Window>(index, *this));
    }
    m_crossings = std::make_unique<CEncoderCrossings>(*this, thread);
    for (auto& entry : m_windows) {
        // takeConfiguration has called init before, but on the first run there were no edges yet
        // and getEdge answered null. This second call gives the windows their real edges; without
        // it none would be hooked to the shaft.
        entry.second->init(this, entry.first);
        entry.second->setProbe(entry.first == kProbeWindowName ? m_probe : nullptr);
    }
}

CEncoder2Window* CWindowEncoderManager::getEdge(std::uint32_t index) const
{
    // Null for an index out of range and also while no edges have been made.
    return index < m_edges.size() ? m_edges[index].get() : nullptr;
}

void CWindowEncoderManager::enableEdgeInterrupt(std::uint32_t index)
{
    // Crossing an edge shows up as its own position going forward and as the one below going
    // backward, so both are watched. With 10 positions, edge 0 needs 0 and 9.
    const std::uint32_t below = index == 0 ? m_encoderSize - 1 : index - 1;
    for (const std::uint32_t position : {index, below}) {
        // Only the step from 0 to 1 reaches the point. Edges 3 and 4 both need position 3: its
        // count becomes 2, with a single watch.
        if (position < m_watches.size() && m_watches[position]++ == 0 && m_machinePosition != nullptr) {
            m_machinePosition->watchPosition(static_cast<std::int32_t>(position));
        }
    }
}

void CWindowEncoderManager::disableEdgeInterrupt(std::uint32_t index)
{
    const std::uint32_t below = index == 0 ? m_encoderSize - 1 : index - 1;
    for (const std::uint32_t position : {index, below}) {
        // The test against 0 keeps the unsigned count from wrapping. With edges 3 and 4 armed,
        // releasing 4 leaves position 3 watched for edge 3.
        if (position < m_watches.size() && m_watches[position] != 0 && --m_watches[position] == 0 &&
            m_machinePosition != nullptr) {
            m_machinePosition->unwatchPosition(static_cast<std::int32_t>(position));
        }
    }
}

std::int32_t CWindowEncoderManager::getDirection() const
{
    std::int32_t speed = 0;
    // A standing shaft and an unreadable speed input both give 0, whatever the direction input
    // says.
    if (m_speedInput == nullptr || !m_speedInput->read(speed) || speed == 0) {
        return 0;
    }
    // A direction input that is missing or cannot be read counts as backward here.
    return isDirectionInputSet() ? 1 : -1;
}

bool CWindowEncoderManager::isDirectionInputSet() const
{
    std::int32_t forward = 0;
    return m_directionInput != nullptr && m_directionInput->read(forward) && forward != 0;
}

bool CWindowEncoderManager::readPosition(std::uint32_t& position) const
{
    std::int32_t value = 0;
    // Accepts 0 to m_encoderSize - 1, the indexes valid for edges and watches. The sign is tested
    // before the cast, and on failure the caller's variable is left as it was.
    if (m_machinePosition == nullptr || !m_machinePosition->read(value) || value < 0 ||
        static_cast<std::uint32_t>(value) >= m_encoderSize) {
        return false;
    }
    position = static_cast<std::uint32_t>(value);
    return true;
}

void CWindowEncoderManager::synchronize(std::uint32_t position, bool positive)
{
    // Windows without receivers are skipped: they take their state from the position when someone
    // registers.
    for (auto& entry : m_windows) {
        if (entry.second->getReceiverCount() != 0) {
            entry.second->onEdge(position, positive);
        }
    }
    if (m_machinePosition != nullptr && m_syncLostObserver != nullptr) {
        // The simulated encoder never loses its mark: it refuses the callback.
        m_machinePosition->setSyncLostCallback(m_syncLostObserver.get());
    }
    m_synchronized = true;
}

void CWindowEncoderManager::raiseSyncError()
{
    // Without an exception manager the condition item and the trace still go out.
    if (EXMI::IExmMGR* exceptions = EXMI::IExmMGR::getInstance()) {
        exceptions->throwException(new EXMI::CVXK_MainDriveBlocked("Sync Error"));
    }
    sendMsgCCVConditionItemStateChanged(kSyncConditionItem, false, false);
    traceErrorWindowEncoderManager("Main Motor Blocked: Sync Error");
}

void CWindowEncoderManager::recordDeviation(std::uint32_t entered)
{
    std::uint32_t now = 0;
    if (!readPosition(now)) {
        return;
    }
    m_largestDeviation =
        std::max(m_largestDeviation, static_cast<std::int32_t>(now) - static_cast<std::int32_t>(entered));
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kInfo, TCSI::kDefault,
                    "Maximale Fensterabweichung: " + std::to_string(m_largestDeviation));
        // Starts again only after it was traced; while the Info level is off, the maximum gathers
        // over many crossings.
        m_largestDeviation = 0;
    }
}

void CWindowEncoderManager::onPosition(std::int32_t position, bool forward)
{
    // Drops reports outside the range, and with it reports that come while there are no edges.
    if (position < 0 || static_cast<std::uint32_t>(position) >= m_edges.size()) {
        return;
    }
    // Picks the edge just crossed. With 10 positions, reaching 4 forward crosses edge 4, reaching
    // 4 backward comes from 5 and crosses edge 5, and reaching 9 backward crosses edge 0.
    const std::uint32_t index =
        forward ? static_cast<std::uint32_t>(position) : (static_cast<std::uint32_t>(position) + 1) % m_encoderSize;
    // Crossings of unarmed edges are not stored, as no window waits for them.
    if (m_edges[index]->isArmed() && m_crossings != nullptr) {
        m_crossings->keep(index, forward);
    }
}

void CWindowEncoderManager::catchUpCrossings()
{
    if (m_crossings != nullptr) {
        m_crossings->handOver();
    }
}

void CWindowEncoderManager::forgetWindowStates()
{
    // The next edge then sets a window's state anew, without the Error line for an unchanged one.
    for (auto& entry : m_windows) {
        entry.second->forgetState();
    }
}

void CWindowEncoderManager::onInterrupt()
{
    std::uint32_t position = 0;
    // Reads position and direction itself and goes on as for a reported position; an unreadable
    // position drops the call. The direction comes from its input alone, so the speed input plays
    // no part.
    if (readPosition(position)) {
        onPosition(static_cast<std::int32_t>(position), isDirectionInputSet());
    }
}

void CWindowEncoderManager::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EncoderSize", m_encoderSize, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ReactionTimeUs", m_reactionTimeUs, false));
    context.streamCollection(SERI::CComplexMap("Windows", m_windows, this));
}

SERI::IComplexType* CWindowEncoderManager::create(const char* className)
{
    // A null or unknown name falls through to the placeholder, so the caller gets an object in
    // each case.
    if (className != nullptr && std::strcmp(className, CWindow2Encoder::kClassName) == 0) {
        return new CWindow2Encoder();
    }
    if (className != nullptr && std::strcmp(className, CTrigger2Encoder::kClassName) == 0) {
        return new CTrigger2Encoder();
    }
    return new CUnknownWindow();
}

bool CWindowEncoderManager::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    const bool loaded = persistence != nullptr && persistence->loadObject(this);
    if (!loaded) {
        traceErrorWindowEncoderManager(std::string("Configuration \"") + kClassName +
                                       "\" could not be read: no windows");
    }
    // Runs after a failed load too, because the modulo and index arithmetic needs an encoder size
    // other than 0.
    takeConfiguration();
    // The old query object goes before the new one is made; the assignment alone would have both
    // alive for a moment.
    m_windowData.reset();
    m_windowData = std::make_unique<CWindowData>(this);
    return loaded;
}

void CWindowEncoderManager::takeConfiguration()
{
    if (m_encoderSize == 0) {
        traceErrorWindowEncoderManager(std::string(kClassName) + ": EncoderSize 0 refused, 10 is kept");
        m_encoderSize = 10;
    }
    for (auto entry = m_windows.begin(); entry != m_windows.end();) {
        if (entry->second == nullptr || std::strcmp(entry->second->getClassName(), "UnknownWindow") == 0) {
            traceErrorWindowEncoderManager("Unknown Window: " + entry->first);
            // erase answers the following entry, so the loop goes on without the increment.
            entry = m_windows.erase(entry);
            continue;
        }
        // Comes after the size check above, since the windows work out their edges with the
        // encoder size.
        entry->second->init(this, entry->first);
        ++entry;
    }
}

CManager2Encoder* CWindowEncoderManager::findWindow(const std::string& name)
{
    const auto found = m_windows.find(name);
    if (found == m_windows.end()) {
        traceErrorWindowEncoderManager("Unknown Window: " + name);
        return nullptr;
    }
    // The map keeps ownership; the pointer is good only as long as the entry stays in it.
    return found->second.get();
}

}  // namespace UMS
