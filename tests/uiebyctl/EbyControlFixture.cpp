#include "EbyControlFixture.h"

#include "EBYI/CMsgEBYDetectHoop.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"
#include "EBYI/CMsgEBYRunningIsAllowed.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "UICI/CMsgUICMessageBoxShow.h"

#include <algorithm>

namespace ebyctltest {

std::int32_t CFakeDesign::findStitchInHoop(std::int32_t start, bool forwards)
{
    if (forwards) {
        const auto found = std::lower_bound(inHoop.begin(), inHoop.end(), start);
        return found != inHoop.end() ? *found : kNoStitch;
    }
    const auto after = std::upper_bound(inHoop.begin(), inHoop.end(), start);
    return after != inHoop.begin() ? *(after - 1) : kNoStitch;
}

void CFakeDesign::setCurrentStitch(std::int32_t index)
{
    CUICEbyCombinedDesign::setCurrentStitch(index);
    note("current " + std::to_string(index));
}

bool CFakeDesign::sendStitchData(std::int32_t start)
{
    note("send " + std::to_string(start));
    return sendResult;
}

UEPI::IUepStopWorkCB* CFakeDesign::recalculateStitches(UEPI::IUepProgressCB* callback, bool record)
{
    note(std::string("recalculate ") + (record ? "1" : "0"));
    progress = callback;
    return &stopHandle;
}

void CFakeDesign::CStopHandle::stopWork()
{
    m_design.note("stopWork");
    if (UEPI::IUepProgressCB* const callback = std::exchange(m_design.progress, nullptr)) {
        callback->finished(false);
    }
}

std::int32_t CFakeDesign::restoreSnapshot()
{
    note("restore");
    return restoreResult;
}

void CTestControl::onDesignChangedEvent()
{
    ++designChangedEvents;
    CUICEbyControl::onDesignChangedEvent();
    if (changeDuringDispatch) {
        changeDuringDispatch = false;
        onDesignChanged(false, kReasonOrdinary);
    }
}

void CTap::receive(const MSGI::IMessage& message)
{
    std::string line;
    if (const auto* move = dynamic_cast<const EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex*>(&message)) {
        line = "move " + std::to_string(move->getPositionX()) + " " + std::to_string(move->getPositionY()) + " " +
               std::to_string(move->getStitchIndex());
    } else if (const auto* defined = dynamic_cast<const EBYI::CMsgEBYMoveHoopToDefinedPosition*>(&message)) {
        line = "defined " + std::to_string(defined->getPositionId());
    } else if (const auto* box = dynamic_cast<const UICI::CMsgUICMessageBoxShow*>(&message)) {
        line = "box " + std::to_string(box->getBoxType()) + " " + box->getText();
    } else if (dynamic_cast<const EBYI::CMsgEBYDetectHoop*>(&message) != nullptr) {
        line = "detect";
    } else if (const auto* running = dynamic_cast<const EBYI::CMsgEBYRunningIsAllowed*>(&message)) {
        line = std::string("running ") + (running->getIsAllowed() ? "1" : "0");
    } else if (const auto* lock = dynamic_cast<const MACI::CMsgMACLockSystemMode*>(&message)) {
        line = std::string("lock ") + (lock->getLock() ? "1" : "0");
    } else {
        return;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_lines.push_back(line);
}

std::int32_t CBoxFactory::showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& /*value*/,
                                         UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowedCharacters*/)
{
    shown.push_back(std::to_string(boxType) + " " + (text != nullptr ? text : ""));
    return answer;
}

void EbyControlFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    m_ui = makeOwnerThread("UI");
    m_module = makeOwnerThread("Module");
    m_design = new CFakeDesign;
    m_design->retain();
    // Its receivers deliver on the thread that makes it.
    runOn(m_ui, [this] {
        m_hoop = new CFakeHoop;
        m_hoop->retain();
    });
    m_endless = std::make_unique<UICEby::CUICEbyEndlessEby>(m_design, m_hoop);
    for (MSGI::IMsgChannel* channel :
         {&EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex::getClassChannel(),
          &EBYI::CMsgEBYMoveHoopToDefinedPosition::getClassChannel(), &UICI::CMsgUICMessageBoxShow::getClassChannel(),
          &MACI::CMsgMACLockSystemMode::getClassChannel(), &EBYI::CMsgEBYDetectHoop::getClassChannel(),
          &EBYI::CMsgEBYRunningIsAllowed::getClassChannel()}) {
        m_taps.push_back(makeOn<CTap>(m_module, *channel, m_sentLock, m_sent));
    }
}

void EbyControlFixture::TearDown()
{
    endControl();
    m_taps.clear();
    m_endless.reset();
    runOn(m_ui, [this] { m_hoop->release(); });
    m_design->release();
    MessageThreadsFixture::TearDown();
}

CTestControl& EbyControlFixture::makeControl(bool started)
{
    runOn(m_ui, [this, started] {
        m_control = std::make_unique<CTestControl>(m_design, m_hoop, m_endless.get(), nullptr);
        m_control->isReady();
        m_control->attachThread(m_ui);
        m_control->initialize(nullptr);
        if (started) {
            m_control->start();
        }
    });
    m_states.watch(*m_control);
    takeDroppedEvents();
    return *m_control;
}

void EbyControlFixture::onControl(const std::function<void(CTestControl&)>& work)
{
    runOn(m_ui, [&] { work(*m_control); });
}

void EbyControlFixture::endControl()
{
    if (m_control == nullptr) {
        return;
    }
    runOn(m_ui, [this] { m_control->terminate(); });
    runOn(m_ui, [this] { m_control.reset(); });
}

Lines EbyControlFixture::takeDroppedEvents()
{
    settle();
    Lines dropped;
    for (const std::string& line : m_states.take()) {
        if (line.rfind("Drop ", 0) == 0) {
            dropped.push_back(line.substr(5, line.find('#') - 5));
        }
    }
    return dropped;
}

Lines EbyControlFixture::takeSent()
{
    settle();
    std::lock_guard<std::mutex> guard(m_sentLock);
    return std::exchange(m_sent, {});
}

}  // namespace ebyctltest
