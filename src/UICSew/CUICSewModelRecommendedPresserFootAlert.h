// Whether the attached presser foot is the one the pattern recommends, one of its alternatives, or neither, with the attached foot's name.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>
#include <string>

namespace UICSew {

// One for the process, bound to the thread that first asks for it (the
// window thread). Pressed: alert; selected: an alternative foot.
class CUICSewModelRecommendedPresserFootAlert : public UIF::CUIFPresentationModel,
                                                public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    enum EState : std::int32_t { kNoAlert = 0, kAlternative = 1, kAlert = 2 };
    // The foot a name beginning with "FAMILY" stands for: the machine's standard foot.
    static constexpr const char* kStandardFoot = "1C";

    static CUICSewModelRecommendedPresserFootAlert* getInstance();
    // The instance when there is one; makes none.
    static CUICSewModelRecommendedPresserFootAlert* existingInstance();
    static void destroyInstance();

    std::int32_t state() const { return m_state; }
    const char* footText() const { return m_text; }
    bool isPressed() override { return m_state == kAlert; }
    bool isSelected() override { return m_state == kAlternative; }
    UIF::IUIFTextProvider* textProvider() override { return m_provider; }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void evaluate();

    // The name with a trailing "C" dropped, or with "C" appended; empty stays empty.
    static std::string toggled(const std::string& name);

private:
    CUICSewModelRecommendedPresserFootAlert();
    ~CUICSewModelRecommendedPresserFootAlert() override;

    std::int32_t m_state{kAlert};
    char m_text[52]{};
    UIF::CUIFSimpleTextProvider* m_provider;
};

}  // namespace UICSew
