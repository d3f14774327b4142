#include "PFE/CPlatformEmulator.h"

#include "IOPI/IIOPointMGR.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/PFEEvents.h"
#include "PLAI/SimulatedHardware.h"
#include "BTI/CMutex.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMOSFactory.h"

namespace PFE {

namespace {

void tracePlatformEmulator(TCSI::TraceLevel level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::PFE, level, TCSI::kDefault, text);
}

}  // namespace

void CPlatformEmulator::CTicker::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    sendMsgPFETick();
    m_emulator.afterTick();
}

void CPlatformEmulator::CMsgReceiver::onMsgPFEItemInitialized(
    const PFEI::CMsgPFEItemInitialized::CItemFields& /*fields*/)
{
    // Announcements queued before the detach still arrive: only the first counts.
    detach();
    if (m_told) {
        return;
    }
    m_told = true;
    if (VXK_CHECK(m_emulator != nullptr, "CPlatformEmulator", 1)) {
        m_emulator->requestInitialize();
    }
}

CPlatformEmulator::CPlatformEmulator(OMThread* thread, IOPI::IIicDevice* device)
    : OMReactive(thread),
      m_eventFlag(OMOSFactory::instance()->createOMOSEventFlag()),
      m_device(device),
      m_running(getRootState()),
      m_idle(m_running, m_initialized),
      m_initialized(m_running)
{
    getRootState().setDefault(m_running);
    m_running.setDefault(m_idle);
    addEmulatorKinds();
}

CPlatformEmulator::~CPlatformEmulator()
{
    // The emulator goes from the main thread at the end, while its own
    // thread may still be delivering a tick to the ticker or the network's
    // expressions, a timer to an output point or an announcement to the
    // receiver: every delivery ends before anything goes.
    if (m_namespace != nullptr) {
        BTI::CMutexGuard guard(m_namespace->getNetworkLock());
        m_namespace->setTickDemandHandler(nullptr);
    }
    if (m_ticker != nullptr) {
        m_ticker->stopDelivery();
        m_ticker->stopTimer();
    }
    if (m_receiver != nullptr) {
        m_receiver->stopDelivery();
    }
    if (m_namespace != nullptr) {
        m_namespace->stopDeliveries();
    }
    m_ticker.reset();
    m_receiver.reset();
    m_namespace.reset();
    delete m_eventFlag;
}

bool CPlatformEmulator::networkFile(const std::string& importName, std::string& folder, std::string& fileName)
{
    const std::string::size_type split = importName.rfind('\\');
    if (split == std::string::npos) {
        return false;
    }
    folder = "V:\\" + importName.substr(0, split);
    fileName = importName.substr(split + 1) + "1.xml";
    return true;
}

bool CPlatformEmulator::startup(int limitMs)
{
    if (!VXK_CHECK(m_eventFlag != nullptr && !m_started, "CPlatformEmulator", 2)) {
        return false;
    }
    m_started = true;
    m_eventFlag->reset();
    if (!VXK_CHECK(gen(new evPFEStartup()), "CPlatformEmulator", 3)) {
        return false;
    }
    if (!m_eventFlag->wait(limitMs)) {
        tracePlatformEmulator(TCSI::kFatalError, "CPlatformEmulator: the expression network did not come up within " +
                                                     std::to_string(limitMs) + " ms");
        return false;
    }
    if (!m_networkUp) {
        tracePlatformEmulator(TCSI::kFatalError, "CPlatformEmulator: " + m_failure);
    }
    return m_networkUp;
}

void CPlatformEmulator::doStartup()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CMsgReceiver>(*this);
    }
    if (VXK_CHECK(m_namespace == nullptr, "CPlatformEmulator", 4)) {
        m_namespace = std::make_unique<CExpressionNamespace>();
        m_namespace->setTickDemandHandler([this] { onTickDemand(); });
        m_networkUp = loadNetwork();
    }
    if (VXK_CHECK(m_ownDevice == nullptr, "CPlatformEmulator", 5)) {
        if (m_device == nullptr) {
            m_ownDevice = PLAI::createSimulatedIicDevice();
            m_device = m_ownDevice.get();
        }
        if (IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance()) {
            points->registerIOPoint(kIicPointName, m_device);
        }
    }
    m_eventFlag->signal();
}

bool CPlatformEmulator::loadNetwork()
{
    std::string importName;
    if (!PLAI::findCatalogImportName(kCatalogClassName, importName)) {
        // A data directory without a catalog (a first start): no emulated points.
        tracePlatformEmulator(TCSI::kWarning, std::string("CPlatformEmulator: the class catalog has no class '") +
                                                  kCatalogClassName + "'; the machine runs without emulated points");
        return true;
    }
    std::string folder;
    std::string fileName;
    if (!networkFile(importName, folder, fileName)) {
        m_failure = "the ImportFileName '" + importName + "' of class '" + kCatalogClassName + "' names no folder";
        return false;
    }
    if (!m_namespace->load(fileName, folder)) {
        m_failure = "the expression network '" + folder + "\\" + fileName + "' could not be loaded";
        return false;
    }
    if (!m_namespace->link()) {
        m_failure = "the expression network '" + folder + "\\" + fileName + "' was refused";
        return false;
    }
    return true;
}

void CPlatformEmulator::initialize(SYMI::CTokenRef token)
{
    if (m_namespace != nullptr) {
        m_namespace->announceItems(std::move(token));
    }
}

void CPlatformEmulator::requestInitialize()
{
    VXK_CHECK(gen(new evPFEDoInitialize()), "CPlatformEmulator", 6);
}

void CPlatformEmulator::startTicker()
{
    m_ticker = std::make_unique<CTicker>(*this);
    m_tickerResting.store(false);
    m_ticker->startTimerPeriodic(1);
}

void CPlatformEmulator::afterTick()
{
    if (m_namespace == nullptr || m_ticker == nullptr) {
        return;
    }
    // Resting first, then the question: a demand made after the answer
    // finds the flag set and posts the resume.
    m_tickerResting.store(true);
    bool needed = false;
    {
        BTI::CMutexGuard guard(m_namespace->getNetworkLock());
        needed = m_namespace->needsTicks();
    }
    if (needed) {
        m_tickerResting.store(false);
        return;
    }
    m_ticker->stopTimer();
}

void CPlatformEmulator::onTickDemand()
{
    if (m_tickerResting.exchange(false)) {
        VXK_CHECK(gen(new evPFEResumeTicks()), "CPlatformEmulator", 7);
    }
}

void CPlatformEmulator::resumeTicker()
{
    if (m_ticker != nullptr && !m_ticker->isTimerRunning()) {
        m_ticker->startTimerPeriodic(1);
    }
}

void CPlatformEmulator::stopTicker()
{
    m_ticker.reset();
}

}  // namespace PFE
