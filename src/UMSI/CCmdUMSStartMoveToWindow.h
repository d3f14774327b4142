// Script command: starts a move of the main shaft through the session's move context and succeeds as soon as the drive reports the start (or the end).
#pragma once

#include "UMSI/CUMSCmdContext.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace UMSI {

// With "WindowName" "VXK_SSU_SLIDER_POS" the shaft runs without a target at
// (Speed - 100) * p / 100 + 100, p being parameter 156 (signed arithmetic);
// without a value of 156 the command fails with an Error line.
class CCmdUMSStartMoveToWindow : public CMDI::ICmd, public IUMSCmdContextCB {
public:
    static constexpr const char* kClassName = "CCmdUMSStartMoveToWindow";
    static constexpr const char* kSliderName = "VXK_SSU_SLIDER_POS";
    static constexpr std::int32_t kSliderParamId = 156;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onMoveResult(std::int32_t state, std::int32_t reason) override;

    // The speed sent for `speed` at slider value `slider`.
    static std::int32_t sliderSpeed(std::uint32_t speed, std::int32_t slider);

protected:
    void onCancel() override { release(); }

private:
    void release();

    CUMSCmdContext* m_context{nullptr};
    std::string m_windowName;
    bool m_softStop{false};
    std::int32_t m_direction{0};
    std::uint32_t m_rotations{0};
    std::uint32_t m_speed{0};
    std::int32_t m_timeoutMs{0};
};

}  // namespace UMSI
