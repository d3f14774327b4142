// The presser feet the user may attach, as a list model with a number filter and a suitability switch, plus the attached and the recommended foot and the action that selects the recommended one.
#pragma once

#include "UICUtil/CUIModelText.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "UICI/IUIAction.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace UIF {
class CUIFLoadableBitmapProvider;
}

namespace UICUtil {

// One instance, made on the window thread by its first user and kept to the
// end of the program. Its value is the position of the attached foot (350)
// among the feet offered by 368, sorted by their leading numbers. Setting a
// position asks for that foot, or, for the attached one, confirms it (369 :=
// false). Pressed while the attached foot does not suit the recommendation.
class CUIModelFoot : public UIF::CUIFValueModel,
                     public UIF::CUIFModelCB,
                     public CUIModelText::ITextCB,
                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                     public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
                     public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr std::int32_t kNameId = 350;
    static constexpr std::int32_t kPossibleNamesId = 368;
    static constexpr std::int32_t kRecommendationId = 217;
    static constexpr std::int32_t kAlternativesId = 218;
    static constexpr std::int32_t kRecognizedId = 369;
    static constexpr std::int32_t kRunModeEmbroidery = 1;
    static constexpr const char* kFamilyPrefix = "FAMILY";
    static constexpr const char* kPicturePrefix = "presser_foot_";
    static constexpr const char* kBigPicturePrefix = "presser_foot_big_";
    // Shown when no foot is known.
    static constexpr const char* kDefaultFoot = "1C";
    // Offered in embroidery only.
    static constexpr const char* kEmbroideryOnlyFoot = "26";

    class CModelSmileyFilter;
    class CFootItemModel;
    class CModelRealFoot;
    class CModelRecommendedFoot;
    class CActionSelectRecommendedFoot;

    static CUIModelFoot* getInstance();
    // Shut-down and tests: releases the instance's reference.
    static void destroyInstance();

    // Made and kept on the first call.
    CModelRealFoot* getModelRealFoot();
    CModelRecommendedFoot* getModelRecommendedFoot();
    UIF::CUIFValueModel* filterSwitch() const;
    CUIModelText* textModel() const { return m_text; }
    const std::string& filterText() const { return m_filterText; }

    float maximum() override { return static_cast<float>(m_feet.size()) - 1.0f; }
    float minimum() override { return 0.0f; }
    float value() override;
    void setValue(float position) override;
    UIF::CUIFPresentationModel* itemModel(float position) override;
    bool isPressed() override { return m_unsuitable; }
    bool isSelected() override;
    const char* getClassName() const override { return "CUIModelFoot"; }

    // The names listed, in order.
    std::vector<std::string> footNames() const;
    // `name`, else `name` + "N" when only that is listed, else `name`.
    std::string resolveFootName(const std::string& name) const;
    // The attached foot's name as the screens show it.
    std::string realFootName() const;
    // Empty without a recommendation.
    std::string recommendedFootName() const;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;
    // The filter switch changed.
    void modelChanged() override;
    void onTextNotification4(float value) override;
    void onTextCleared() override;

private:
    CUIModelFoot();
    ~CUIModelFoot() override;

    void rebuildFootList();
    void releaseFeet();
    void notifyAll();

    std::vector<CFootItemModel*> m_feet;
    std::string m_filterText;
    CModelSmileyFilter* m_filter{nullptr};
    CUIModelText* m_text{nullptr};
    bool m_unsuitable{false};
    CModelRealFoot* m_real{nullptr};
    CModelRecommendedFoot* m_recommended{nullptr};
};

// Names read from the parameters: the effective value as text, none when it holds no value.
std::optional<std::string> footParameterText(std::int32_t id);
// `name` without one trailing "N".
std::string withoutTrailingN(const std::string& name);
// By the number the names begin with (0 for none), then by plain comparison.
bool compareFootNames(const std::string& a, const std::string& b);
// True when `foot` holds no name or 217 none; else its name (a trailing "N"
// ignored) is the recommendation or one of the alternatives of 218.
bool isSuitableFoot(const PARI::CParameterRef& foot);
// The picture `name` (or `name` with its trailing "N" dropped, or with "N"
// added) from the resources, retained for the caller, white transparent;
// null when none is there.
UIF::CUIFLoadableBitmapProvider* createFootBitmapProvider(const std::string& name);

}  // namespace UICUtil
