/*
 * Runs the hoop model against stored hoop texts and turns the traffic around it into text lines
 * that tests can compare. SetUp fills the store, makes the "UI" and "Module" threads and puts a
 * tap on each request channel; makeModel then builds the manager and the model. Work on the model
 * runs on "UI", while statuses and parameter changes are sent from "Module". The two take methods
 * let the threads settle before they hand out and empty a record.
 */
#include "HoopModelFixture.h"

#include "support/CObjectTextPersistence.h"
#include "support/FileBytes.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "EBYI/CMsgEBYDetectHoop.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "EBYI/CMsgEBYMoveHoopToPosition.h"
#include "EBYI/CMsgEBYSelectedVirtualHoop.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <utility>

namespace ebyhooptest {

// Tells the messages apart by their dynamic type and drops any other kind. For a chosen hoop the
// line holds the hardware id, then the object id, as in "virtual 13 13".
void CTap::receive(const MSGI::IMessage& message)
{
    std::string line;
    if (const auto* selected = dynamic_cast<const EBYI::CMsgEBYSelectedVirtualHoop*>(&message)) {
        line = "virtual " + std::to_string(selected->getHardwareId()) + " " + std::to_string(selected->getObjectId());
    } else if (const auto* move = dynamic_cast<const EBYI::CMsgEBYMoveHoopToPosition*>(&message)) {
        line = "move " + std::to_string(move->getPositionX()) + " " + std::to_string(move->getPositionY());
    } else if (const auto* defined = dynamic_cast<const EBYI::CMsgEBYMoveHoopToDefinedPosition*>(&message)) {
        line = "defined " + std::to_string(defined->getPositionId());
    } else if (dynamic_cast<const EBYI::CMsgEBYDetectHoop*>(&message) != nullptr) {
        line = "detect";
    } else if (const auto* violated = dynamic_cast<const CCVI::CMsgCCVConditionItemViolated*>(&message)) {
        line = "violated " + std::to_string(violated->getItemId());
    } else {
        return;
    }
    // The taps are made on "Module" while takeSent reads the lines on the test's thread, so both
    // sides take this lock.
    std::lock_guard<std::mutex> guard(m_lock);
    m_lines.push_back(line);
}

void HoopModelFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    // The condition states are shared by the process; a violated one left by an earlier test would
    // change what the model may do.
    CCVI::CMsgCCVConditionItemStateChanged::resetTables();
    store(shippedHoops());
    m_ui = makeOwnerThread("UI");
    m_module = makeOwnerThread("Module");
    for (MSGI::IMsgChannel* channel :
         {&EBYI::CMsgEBYSelectedVirtualHoop::getClassChannel(), &EBYI::CMsgEBYMoveHoopToPosition::getClassChannel(),
          &EBYI::CMsgEBYMoveHoopToDefinedPosition::getClassChannel(), &EBYI::CMsgEBYDetectHoop::getClassChannel(),
          &CCVI::CMsgCCVConditionItemViolated::getClassChannel()}) {
        // All taps write to one list, which keeps the order between different kinds of request.
        m_taps.push_back(makeOn<CTap>(m_module, *channel, m_sentLock, m_sent));
    }
    // The stand-in's first installation finds no system manager to register with.
    clearAssertions();
}

void HoopModelFixture::TearDown()
{
    // A test that terminates the model itself sets m_hoop to null, which skips this block.
    if (m_hoop != nullptr) {
        runOn(m_ui, [this] {
            m_hoop->removeHoopCB(&m_observer);
            // The last reference: the model goes.
            m_hoop->terminate();
        });
        m_hoop = nullptr;
    }
    m_taps.clear();
    // The model was given a bare pointer to this manager, so the manager goes after it.
    m_manager.reset();
    PARI::CCurrentValueTable::getInstance().releaseAll();
    CCVI::CMsgCCVConditionItemStateChanged::resetTables();
    testsupport::CObjectTextPersistence::instance().clear();
    MessageThreadsFixture::TearDown();
}

std::string HoopModelFixture::shippedText(const std::string& file)
{
    return testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/hoops.zip/" + file);
}

HoopModelFixture::Stored HoopModelFixture::shippedHoops()
{
    Stored hoops;
    for (const std::uint16_t id : {2, 5, 13, 15}) {
        hoops[{"HoopData", id}] = shippedText("HoopData" + std::to_string(id) + ".xml");
    }
    hoops[{"GrandorHoopData", 9}] = shippedText("GrandorHoopData9.xml");
    return hoops;
}

void HoopModelFixture::store(const Stored& hoops)
{
    auto& stored = testsupport::CObjectTextPersistence::instance();
    // Without this, hoops of an earlier call whose keys are not in the new set would stay in the
    // store.
    stored.clear();
    for (const auto& [key, text] : hoops) {
        stored.set(key.first, key.second, text);
    }
}

UICEby::CUICEbyModelHoop& HoopModelFixture::makeModel()
{
    // The manager is made from what is stored now, so a test calls store() before makeModel(). Any
    // earlier model must be gone, as this frees the manager it points to.
    m_manager = std::make_unique<HGD::CHoopMgr>();
    runOn(m_ui, [this] {
        m_hoop = new UICEby::CUICEbyModelHoop;
        m_hoop->setHoopManager(m_manager.get());
        m_hoop->isReady();
        // Added after the build, so notifications given while building are not recorded.
        m_hoop->addHoopCB(&m_observer);
    });
    return *m_hoop;
}

void HoopModelFixture::onModel(const std::function<void(UICEby::CUICEbyModelHoop&)>& work)
{
    runOn(m_ui, [&] { work(*m_hoop); });
}

void HoopModelFixture::reportHoop(std::uint16_t hoopType, std::int32_t movingStatus, std::int32_t x, std::int32_t y)
{
    runOn(m_module, [&] {
        EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender().sendMsgEBYHoopStatus(hoopType, movingStatus, x, y);
    });
}

void HoopModelFixture::changePresserFoot(const std::string& name)
{
    auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(UICEby::CUICEbyModelHoop::kParamPresserFootName),
                                           name.empty() ? nullptr : new PARI::CVariant(name));
    const PARI::CParameterRef reference(parameter);
    // The table is filled before the broadcast, so a receiver that looks there finds the new name.
    PARI::CCurrentValueTable::getInstance().store(reference);
    runOn(m_module, [&] {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(reference);
    });
}

Lines HoopModelFixture::takeCalls()
{
    settle();
    Lines calls;
    // The observer's list is swapped on "UI", the thread that fills it, and so needs no lock.
    runOn(m_ui, [&] { calls = std::exchange(m_observer.calls, {}); });
    return calls;
}

Lines HoopModelFixture::takeSent()
{
    // Settling comes before the lock: a tap waiting for the lock could never finish its message.
    settle();
    std::lock_guard<std::mutex> guard(m_sentLock);
    return std::exchange(m_sent, {});
}

}  // namespace ebyhooptest
