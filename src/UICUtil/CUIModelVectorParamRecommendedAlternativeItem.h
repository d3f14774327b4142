// One offered value of the marked choice: a value model whose value is its marking (1 recommended, 2 alternative, 0 other; 3 more while it is the choice).
#pragma once

#include "UICUtil/CUIModelVectorParamRecommendedAlternative.h"
#include "UICUtil/CVectorEntryLook.h"

#include "UIF/CUIFValueModel.h"

#include <string>

namespace UICUtil {

// Holds its owner without a reference (the owner holds the entry); an
// owner that goes detaches its entries, which then mark nothing.
class CUIModelVectorParamRecommendedAlternative::CVectorItemModel : public UIF::CUIFValueModel {
public:
    static constexpr float kMarkingMaximum = 5.0f;

    CVectorItemModel(CUIModelVectorParamRecommendedAlternative* owner, const PARI::CParameterRef& parameter,
                     const std::string& bitmapPrefix, const std::string& helpPrefix);

    float value() override;
    float maximum() override { return kMarkingMaximum; }
    // Exactly when it is the owner's current entry.
    bool isSelected() override;
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // The value text of its construction; none for an empty one or while
    // the picture is shown.
    UIF::IUIFTextProvider* textProvider() override;
    const char* helpPage() override;

    // The owner goes: no marking, never selected.
    void detach() { m_owner = nullptr; }

    const std::string& valueText() const { return m_text; }
    const PARI::CParameterRef& parameter() const { return m_look.parameter(); }

private:
    CUIModelVectorParamRecommendedAlternative* m_owner;
    CVectorEntryLook m_look;
    std::string m_text;
};

}  // namespace UICUtil
