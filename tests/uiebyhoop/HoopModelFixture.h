// The hoop model on a window thread "UI" over hoop descriptions of the test's choosing (the shipped ones by default),
// with the hoop notifications it gives and the requests it sends recorded as text lines.
#pragma once

#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/IUIEbyHoopCB.h"

#include "HGD/CHoopMgr.h"
#include "MSGI/IMsgReceiver.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ebyhooptest {

using Lines = std::vector<std::string>;

// Notes every hoop notification by its operation's name.
class CRecordingHoopCB : public UICEby::IUIEbyHoopCB {
public:
    void onHoopAttached() override { calls.push_back("attached"); }
    void onAttachedHoopChanged() override { calls.push_back("attachedChanged"); }
    void onHoopDataChanged() override { calls.push_back("dataChanged"); }
    void onHoopPositionReport() override { calls.push_back("positionReport"); }
    void onHoopMovingNotAllowed() override { calls.push_back("movingNotAllowed"); }
    void onNoHoopAttached() override { calls.push_back("noHoop"); }
    void onHoopPosChanged() override { calls.push_back("posChanged"); }
    void onHoopReport() override { calls.push_back("report"); }
    void onSelectedHoopChanged() override { calls.push_back("selectedChanged"); }
    Lines calls;
};

// Counts the notifications of a model.
class CNotificationCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

// Notes the hoop model's requests as text lines.
class CTap : public MSGI::IMsgReceiver {
public:
    CTap(MSGI::IMsgChannel& channel, std::mutex& lock, Lines& lines)
        : IMsgReceiver(&channel), m_lock(lock), m_lines(lines)
    {
    }
    void receive(const MSGI::IMessage& message) override;

private:
    std::mutex& m_lock;
    Lines& m_lines;
};

class HoopModelFixture : public testsupport::MessageThreadsFixture {
protected:
    // The shipped hoops in the list's (name) order.
    static constexpr std::int32_t kGrandor = 0;
    static constexpr std::int32_t kMedium = 1;
    static constexpr std::int32_t kMedor = 2;
    static constexpr std::int32_t kOval = 3;
    static constexpr std::int32_t kSmall = 4;

    void SetUp() override;
    void TearDown() override;

    // Replaces the stored hoop descriptions: class name and id to XML text.
    using Stored = std::map<std::pair<std::string, std::uint16_t>, std::string>;
    static Stored shippedHoops();
    static std::string shippedText(const std::string& file);
    void store(const Stored& hoops);

    // Made on "UI" over a manager of the stored hoops, built, with the recording observer added.
    UICEby::CUICEbyModelHoop& makeModel();
    // Runs `work` with the model on its thread and waits until all is idle.
    void onModel(const std::function<void(UICEby::CUICEbyModelHoop&)>& work);
    // A hoop status from the module's thread.
    void reportHoop(std::uint16_t hoopType, std::int32_t movingStatus, std::int32_t x, std::int32_t y);
    // The presser foot's name as the current parameter 350 (empty: none), broadcast from the module's thread.
    void changePresserFoot(const std::string& name);

    Lines takeCalls();
    Lines takeSent();

    CStateRecorder m_states;
    OMThread* m_ui{nullptr};
    OMThread* m_module{nullptr};
    std::unique_ptr<HGD::CHoopMgr> m_manager;
    UICEby::CUICEbyModelHoop* m_hoop{nullptr};
    CRecordingHoopCB m_observer;
    std::mutex m_sentLock;
    Lines m_sent;
    std::vector<std::unique_ptr<CTap>> m_taps;
};

}  // namespace ebyhooptest
