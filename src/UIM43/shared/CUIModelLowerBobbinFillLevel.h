// The lower bobbin's fill level as a gauge (0 full to 3 nearly empty), a percentage text and a warning.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>
#include <string>
#include <utility>

namespace UIM43 {

// One instance, made on the window thread by its first user and kept to the
// end of the program. The text is refreshed before the observers hear of a
// change of the fill level.
class CUIModelLowerBobbinFillLevel : public UIF::CUIFValueModel,
                                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::int32_t kFillLevelId = 337;
    static constexpr std::int32_t kThreadMonitorId = 89;
    static constexpr std::int32_t kThreadlessStitchingId = 440;
    static constexpr std::size_t kMaxText = 31;

    static CUIModelLowerBobbinFillLevel* getInstance();
    // Shut-down and tests: releases the instance's reference.
    static void destroyInstance();

    // The fill level in percent, 100 when it is not known.
    static float level();

    float value() override;
    float maximum() override { return 3.0f; }
    float minimum() override { return 0.0f; }
    // The warning.
    bool isSelected() override;
    UIF::IUIFTextProvider* textProvider() override { return m_textProvider; }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIModelLowerBobbinFillLevel"; }

    const std::string& text() const { return m_textProvider->shown(); }

private:
    // Counted: a widget may hold it a little longer than the model.
    class CTextProvider : public UIF::IUIFTextProvider {
    public:
        const char* text() override { return m_text.c_str(); }
        const std::string& shown() const { return m_text; }
        void setText(std::string text) { m_text = std::move(text); }

    private:
        std::string m_text;
    };

    CUIModelLowerBobbinFillLevel();
    ~CUIModelLowerBobbinFillLevel() override;
    void refreshText();

    CTextProvider* m_textProvider;
};

}  // namespace UIM43
