// The presser feet the current pattern may be sewn with, as a list of the feet's pictures ("presser_foot_" + identifier), and the help page of the chosen foot.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIThing.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"

namespace UICUtil {
class CUIModelVectorParam;
}

namespace UICSew {

// The help page of the foot at the list's last chosen index (an empty
// text when the list has no foot there). Holds the foot list's feet while
// it lives.
class CUICSewModelFootHelp : public UIF::CUIFValueModel {
public:
    CUICSewModelFootHelp(UICUtil::CUIModelVectorParam* feet, float index);
    ~CUICSewModelFootHelp() override;
    const char* helpPage() override;
    float value() override { return m_index; }
    void setIndex(float index) { m_index = index; }

private:
    UICUtil::CUIModelVectorParam* m_feet;
    float m_index;
};

// Window thread only. A thing of the sewing application's container: its
// build makes the list over `VXK_PRESSER_FOOT_ALTERNATIVES` (choosing a foot
// asks for `VXK_FEATURE_STRING_VALUE`) and the help model; its end lets both
// go. Value, limits and items are the list's; a change of the list tells the
// help model's observers first, then the foot list's.
class CUICSewModelFootList : public UIF::CUIFValueModel, public UICI::IUIThing, public UIF::CUIFModelCB {
public:
    static constexpr std::int32_t kAlternativesId = 218;
    static constexpr std::int32_t kChosenFootId = 234;
    static constexpr const char* kPicturePrefix = "presser_foot_";

    CUICSewModelFootList() = default;
    ~CUICSewModelFootList() override;

    bool isReady() override;
    void terminate() override;
    void modelChanged() override;

    float maximum() override;
    float minimum() override;
    float value() override;
    UIF::CUIFPresentationModel* itemModel(float index) override;
    // The help model keeps `index`; the list asks for the foot there.
    void setValue(float index) override;

    // Null before the build and after the end.
    CUICSewModelFootHelp* helpModel() const { return m_help; }
    UICUtil::CUIModelVectorParam* list() const { return m_list; }

private:
    void dropModels();

    UICUtil::CUIModelVectorParam* m_list{nullptr};
    CUICSewModelFootHelp* m_help{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSew
