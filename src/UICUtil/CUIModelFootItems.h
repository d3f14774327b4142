// The parts of the presser-foot list model: the suitability switch, one listed foot, the attached and the recommended foot, and the action that selects the recommended foot.
#pragma once

#include "UICUtil/CUIModelFoot.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"

#include <string>

namespace UICUtil {

// 0 or 1, selected at 1; any value above 0 switches it on.
class CUIModelFoot::CModelSmileyFilter : public UIF::CUIFValueModel {
public:
    float value() override { return m_on ? 1.0f : 0.0f; }
    float maximum() override { return 1.0f; }
    float minimum() override { return 0.0f; }
    bool isSelected() override { return m_on; }
    void setValue(float value) override;

private:
    bool m_on{false};
};

// One listed foot: 0 unsuitable, 1 suitable, 2 suitable and attached;
// selected while attached. Its picture is "presser_foot_" + name; the name
// shows as text only without a picture.
class CUIModelFoot::CFootItemModel : public UIF::CUIFValueModel {
public:
    explicit CFootItemModel(const std::string& name);
    ~CFootItemModel() override;
    CFootItemModel(const CFootItemModel&) = delete;
    CFootItemModel& operator=(const CFootItemModel&) = delete;

    float value() override;
    float maximum() override { return 2.0f; }
    float minimum() override { return 0.0f; }
    bool isSelected() override;
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    const char* helpPage() override { return m_helpPage.c_str(); }

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    PARI::CParameterRef m_parameter;
    std::string m_helpPage;
    bool m_pictureAsked{false};
    UIF::CUIFLoadableBitmapProvider* m_picture{nullptr};
    UIF::IUIFTextProvider* m_text{nullptr};
};

// The attached foot: its big picture (the default foot's when it has none,
// with an Error line) and its name without a trailing "N".
class CUIModelFoot::CModelRealFoot : public UIF::CUIFPresentationModel,
                                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CModelRealFoot();
    ~CModelRealFoot() override;
    CModelRealFoot(const CModelRealFoot&) = delete;
    CModelRealFoot& operator=(const CModelRealFoot&) = delete;

    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    bool isSelected() override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIModelFoot::CModelRealFoot"; }

    // The picture name the model asked for last (without the fallback).
    const std::string& shownName() const { return m_shownName; }

private:
    void releaseProviders();

    std::string m_shownName;
    bool m_pictureAsked{false};
    UIF::CUIFLoadableBitmapProvider* m_picture{nullptr};
    UIF::IUIFTextProvider* m_text{nullptr};
};

// The recommended foot (217 resolved against the list): picture, text
// without a trailing "N", help page; selected while it is attached.
class CUIModelFoot::CModelRecommendedFoot : public UIF::CUIFPresentationModel,
                                            public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CModelRecommendedFoot();
    ~CModelRecommendedFoot() override;
    CModelRecommendedFoot(const CModelRecommendedFoot&) = delete;
    CModelRecommendedFoot& operator=(const CModelRecommendedFoot&) = delete;

    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    const char* helpPage() override;
    bool isSelected() override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIModelFoot::CModelRecommendedFoot"; }

private:
    void releaseProviders();

    std::string m_helpPage;
    bool m_pictureAsked{false};
    UIF::CUIFLoadableBitmapProvider* m_picture{nullptr};
    UIF::IUIFTextProvider* m_text{nullptr};
};

// Asks for the recommended foot, or confirms it when it is attached already;
// nothing without a recommendation.
class CUIModelFoot::CActionSelectRecommendedFoot : public UICI::IUIAction,
                                                   public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    void run(float context) override;
};

}  // namespace UICUtil
