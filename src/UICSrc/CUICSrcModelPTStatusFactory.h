// The production-test status of each test (a sub-mode id), as one value model per test that has reported.
#pragma once

#include "SRCI/CMsgSRCProductionTestStatus.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace UICSrc {

// Made on the window thread, where its receiver runs. The models live until
// the factory is de-initialised. Messages are made by name too (scripts, a
// host), so the number of tests kept is bounded: a status for a new test
// beyond `kMaxTests` is refused with an Error line.
class CUICSrcModelPTStatusFactory : public UICI::IUIThing,
                                    public SRCI::CMsgSRCProductionTestStatus::CMsgSRCProductionTestStatusReceiver {
public:
    // There are 207 sub modes; every test id fits.
    static constexpr std::size_t kMaxTests = 256;

    // Status 0 not yet done, 1 passed, 2 failed.
    class CUICSrcModelPTStatus : public UIF::CUIFValueModel {
    public:
        CUICSrcModelPTStatus(std::int32_t test, bool isEnabled, std::int32_t status)
            : m_test(test), m_isEnabled(isEnabled), m_status(status)
        {
        }
        // Stores both and notifies, unless both are unchanged.
        void update(bool isEnabled, std::int32_t status);

        float value() override { return static_cast<float>(m_status); }
        bool isPressed() override { return m_status == 2; }
        bool isSelected() override { return m_status == 1; }
        bool isVisible() override { return m_isEnabled; }
        bool isEnabled() override { return true; }
        std::int32_t test() const { return m_test; }

    private:
        std::int32_t m_test;
        bool m_isEnabled;
        std::int32_t m_status;
    };

    CUICSrcModelPTStatusFactory() = default;
    ~CUICSrcModelPTStatusFactory() override;

    void onMsgSRCProductionTestStatus(const SRCI::CMsgSRCProductionTestStatus& message) override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    void terminate() override;

    // Null when the test has not reported.
    CUICSrcModelPTStatus* statusModel(std::int32_t test) const;
    std::size_t modelCount() const { return m_models.size(); }

private:
    void releaseAll();

    std::map<std::int32_t, CUICSrcModelPTStatus*> m_models;
};

}  // namespace UICSrc
