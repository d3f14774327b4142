// The sewing window's storage stick over the controller's window-only catalog opened on a scripted "SEW_PC_CARD": the modes its screen actions set, the write refused with the no-space box while the stick reports no free space, and the kept follow-up action run once.
#include "SewControlFixture.h"

#include "UICSew/CUICSewWin.h"

#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFValueModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace sewctltest {
namespace {

using Stick = UICSew::CUICSewUSBStickDevice;
using Boxes = std::vector<std::pair<std::int32_t, std::string>>;

class CBoxes : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver {
public:
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_boxes.emplace_back(message.getBoxType(), message.getText());
    }
    Boxes take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(m_boxes, {});
    }

private:
    std::mutex m_lock;
    Boxes m_boxes;
};

class SewStick : public SewControlFixture {
protected:
    void TearDown() override
    {
        if (m_stickDevice != nullptr) {
            m_manager->remove(m_stickDevice.get());
        }
        SewControlFixture::TearDown();
    }
    // The stick's device "SEW_PC_CARD" reporting `free` user space.
    void plugStick(double free)
    {
        m_stickDevice = std::make_unique<browsertest::CScriptedDevice>(m_states, "SEW_PC_CARD",
                                                                       std::vector<devicetest::SPlannedNode>{});
        m_stickDevice->freeUserSpace = free;
        m_manager->add(m_stickDevice.get());
    }
    // Runs `code` on a stick over the window-only catalog, which is opened
    // on the stick's device first.
    void runOnStick(Stick& stick, std::int32_t code, UIF::IUIFActionCB* action = nullptr)
    {
        onControl([&](CRecordingSewControl&) {
            Stick::CAction* const made = Stick::createAction(&stick, code, action);
            made->retain();
            made->execute(nullptr);
            made->release();
        });
        settle();
    }

    std::unique_ptr<browsertest::CScriptedDevice> m_stickDevice;
};

TEST_F(SewStick, write_onAStickWithoutFreeSpace_asksForTheNoSpaceBox_withSpaceNoBox)
{
    struct SCase {
        const char* what;
        bool plugged;
        double free;
        Boxes boxes;
    };
    const Boxes noSpace{{1, "Not enough free Storage-Space! Design cannot be saved!"}};
    const SCase cases[] = {
        {"space left", true, 500.0, {}},
        {"full stick", true, 0.0, noSpace},
        {"no stick", false, 0.0, noSpace},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.plugged) {
            plugStick(c.free);
        }
        makeControl();
        std::unique_ptr<CBoxes> boxes = makeOn<CBoxes>(m_ui);
        UICUtil::CUIStorageDeviceCatalog* const catalog = m_control->getWindowCatalog();
        ASSERT_NE(catalog, nullptr);
        onControl([catalog](CRecordingSewControl&) { catalog->acquireDevice("SEW_PC_CARD", {}, false); });
        settle();
        Stick stick(catalog, m_control->getCombinationView(), nullptr);
        EXPECT_EQ(stick.getCatalog(), catalog);
        runOnStick(stick, Stick::kSave);
        EXPECT_EQ(stick.mode(), Stick::EMode::kSaving);
        runOnStick(stick, Stick::kWrite);
        EXPECT_EQ(boxes->take(), c.boxes);
        destroyOn(m_ui, boxes);
        endControl();
        m_control.reset();
        if (m_stickDevice != nullptr) {
            m_manager->remove(m_stickDevice.get());
            m_stickDevice.reset();
        }
    }
}

TEST_F(SewStick, modesAndFollowUp_codesSetTheMode_theKeptActionRunsOnce)
{
    Stick stick(nullptr, nullptr, nullptr);
    const std::pair<std::int32_t, Stick::EMode> modes[] = {{Stick::kLoad, Stick::EMode::kLoading},
                                                           {Stick::kDelete, Stick::EMode::kDeleting},
                                                           {Stick::kSave, Stick::EMode::kSaving},
                                                           {7, Stick::EMode::kSaving}};
    for (const auto& [code, mode] : modes) {
        stick.run(code, nullptr);
        EXPECT_EQ(stick.mode(), mode) << code;
    }
    auto* first = new UIF::CUIFDefaultValueModel;
    first->retain();
    auto* second = new UIF::CUIFDefaultValueModel;
    second->retain();
    // The second follow-up replaces the first.
    stick.run(Stick::kWhenDone, new UIF::CUIFActionSelectValue(first, 1.0f));
    stick.run(Stick::kWhenDone, new UIF::CUIFActionSelectValue(second, 1.0f));
    stick.runFollowUp();
    stick.runFollowUp();
    EXPECT_EQ(first->value(), 0.0f);
    EXPECT_EQ(second->value(), 1.0f);
    EXPECT_EQ(stick.followUp(), nullptr);
    first->release();
    second->release();
}

}  // namespace
}  // namespace sewctltest
