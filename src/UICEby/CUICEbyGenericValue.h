// The common base of the embroidery advisor's entries: what an entry shows (picture or label, help page) and what choosing it does (load its design and set its parameters).
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "UIF/CUIFPresentationModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UIF {
class IUIFBitmapProvider;
class CUIFSimpleTextProvider;
}  // namespace UIF
namespace UICI {
class CUIParamAdapter;
}

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyControl;
class CUICEbyDesignLoader;
class CUICEbyGenericValue;
class CUICEbyStitchAdvisorBreadCrumb;

using GenericValues = std::vector<CUICEbyGenericValue*>;

// Counted like every model. The context (combined design, controller, design
// loader) is not owned and set by whoever makes the entry; any of them may be
// missing. Window thread only.
class CUICEbyGenericValue : public UIF::CUIFDefaultPresentationModel,
                            public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr std::int32_t kParamDesignName = 807;     // "CC_EBY_DESIGN_NAME"
    static constexpr std::int32_t kParamThreadTension = 131;  // "EBY_THREAD_TENSION"
    static constexpr float kDefaultThreadTension = 0.275f;
    // The boxes of applying: a stitch-out runs (information), designs would be replaced (question).
    static constexpr std::int32_t kStitchOutBoxKind = 0;
    static constexpr const char* kStitchOutHelpPage = "htm://m33.htm";
    static constexpr std::int32_t kReplaceBoxKind = 2;
    static constexpr const char* kReplaceHelpPage = "htm://m30.htm";

    CUICEbyGenericValue() = default;
    ~CUICEbyGenericValue() override;

    // Null without an image name; the picture of that name once the bitmap
    // factory knows it (asked again on every call until it does).
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // Only without a picture: the label (made once; empty label, no text).
    UIF::IUIFTextProvider* textProvider() override;
    // The help key; null when it is empty.
    const char* helpPage() override;

    // Loads the entry's design and sets its parameters (`applyParameters` on its own set).
    virtual void apply();
    // Not retained for the caller.
    virtual CUICEbyStitchAdvisorBreadCrumb* getBreadCrumb() = 0;
    // The value model of the parameter `id`, made on the first request and
    // kept; not retained for the caller.
    virtual UICI::CUIParamAdapter* getParamAdapter(std::int32_t id);
    // The parameter `id` of the entry's set; empty when the set has none.
    virtual PARI::CParameterRef getParameter(std::int32_t id);
    virtual const char* getTypeName() const = 0;
    // The label's place in the entry kind's name table; 0 when it is not there.
    virtual std::int32_t getIndex() = 0;
    virtual GenericValues getChildren() { return {}; }

    void setContext(CUICEbyCombinedDesign* design, CUICEbyControl* control, CUICEbyDesignLoader* loader);
    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    CUICEbyControl* control() const { return m_control; }
    CUICEbyDesignLoader* designLoader() const { return m_loader; }

    const std::string& label() const { return m_label; }
    const std::string& image() const { return m_image; }
    const std::string& help() const { return m_help; }
    void setLabel(const std::string& label) { m_label = label; }
    void setImage(const std::string& image) { m_image = image; }
    void setHelp(const std::string& help) { m_help = help; }
    PARI::CReadParamSet& parameters() { return m_parameters; }

protected:
    // During a stitch-out only the box "htm://m33.htm". Otherwise, with a
    // design loader and a design named in `set` (807): with designs in the
    // combined design the question "htm://m30.htm" first (anything but 0
    // stops); the design is loaded (waiting for the end); every other
    // parameter of the set with a value is requested, and the thread tension
    // (131) with its DEFAULT value (0.275 without one) unless the set has it.
    void applyParameters(const PARI::IParameterSet& set);
    // The parameter a new adapter of `id` starts with.
    virtual PARI::CParameterRef initialParameter(std::int32_t id) { return getParameter(id); }
    const std::vector<UICI::CUIParamAdapter*>& adapters() const { return m_adapters; }
    // The entry's own bread crumb, made with `getIndex` on the first call.
    CUICEbyStitchAdvisorBreadCrumb* ownBreadCrumb();

    std::string m_help;
    std::string m_image;
    std::string m_label;
    // The serialised object's id.
    std::int32_t m_identifier{1};
    PARI::CReadParamSet m_parameters;

private:
    static float defaultThreadTension();

    CUICEbyCombinedDesign* m_design{nullptr};
    CUICEbyControl* m_control{nullptr};
    CUICEbyDesignLoader* m_loader{nullptr};
    UIF::IUIFBitmapProvider* m_bitmapProvider{nullptr};
    UIF::CUIFSimpleTextProvider* m_textProvider{nullptr};
    CUICEbyStitchAdvisorBreadCrumb* m_breadCrumb{nullptr};
    std::vector<UICI::CUIParamAdapter*> m_adapters;
};

}  // namespace UICEby
