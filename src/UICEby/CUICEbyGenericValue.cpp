/*
 * Presents an advisor entry as a picture or, failing that, as its label, and carries out its
 * choice by loading a design and then requesting parameter changes. The providers, the bread crumb
 * and the parameter adapters are made on first demand, held by the entry and released in its
 * destructor. Applying relies on the context from `setContext`: without a loader nothing is loaded
 * or requested, while a missing control or combined design only skips the check that needs it.
 */
#include "UICEby/CUICEbyGenericValue.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDesignLoader.h"
#include "UICEby/CUICEbyStitchAdvisorBreadCrumb.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/COutsideParameterValue.h"
#include "PARI/CVariant.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFTextProvider.h"

namespace UICEby {

CUICEbyGenericValue::~CUICEbyGenericValue()
{
    for (UICI::CUIParamAdapter* adapter : m_adapters) {
        adapter->release();
    }
    m_adapters.clear();
    UIF::replaceHeld(m_breadCrumb, static_cast<CUICEbyStitchAdvisorBreadCrumb*>(nullptr));
    UIF::replaceHeld(m_textProvider, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
    UIF::replaceHeld(m_bitmapProvider, static_cast<UIF::IUIFBitmapProvider*>(nullptr));
}

UIF::IUIFBitmapProvider* CUICEbyGenericValue::bitmapProvider()
{
    if (m_image.empty()) {
        return nullptr;
    }
    // A miss is not remembered: while the factory is absent or lacks the name, null goes out and
    // the next call looks again.
    if (m_bitmapProvider == nullptr) {
        UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
        if (factory != nullptr && factory->exists(m_image.c_str())) {
            UIF::replaceHeld(m_bitmapProvider, static_cast<UIF::IUIFBitmapProvider*>(UIF::getBitmapProvider(m_image)));
        }
    }
    return m_bitmapProvider;
}

UIF::IUIFTextProvider* CUICEbyGenericValue::textProvider()
{
    // The picture wins even over a text provider made earlier, so a caller gets one of the two,
    // not both.
    if (bitmapProvider() != nullptr) {
        return nullptr;
    }
    if (m_textProvider == nullptr) {
        UIF::replaceHeld(m_textProvider, new UIF::CUIFSimpleTextProvider(m_label.c_str(), true));
    }
    return m_textProvider;
}

const char* CUICEbyGenericValue::helpPage()
{
    return m_help.empty() ? nullptr : m_help.c_str();
}

void CUICEbyGenericValue::apply()
{
    applyParameters(m_parameters);
}

UICI::CUIParamAdapter* CUICEbyGenericValue::getParamAdapter(std::int32_t id)
{
    for (UICI::CUIParamAdapter* adapter : m_adapters) {
        if (adapter->parameterId() == id) {
            return adapter;
        }
    }
    auto* made = new UICI::CUIParamAdapter(id);
    made->retain();
    m_adapters.push_back(made);
    // `initialParameter` is virtual, so a derived entry may start the adapter from elsewhere than
    // its own set; a null parameter leaves the adapter as constructed.
    const PARI::CParameterRef parameter = initialParameter(id);
    if (!parameter.isNull()) {
        made->parameterChanged(parameter);
    }
    return made;
}

PARI::CParameterRef CUICEbyGenericValue::getParameter(std::int32_t id)
{
    return PARI::CParameterRef(m_parameters.find(id));
}

void CUICEbyGenericValue::setContext(CUICEbyCombinedDesign* design, CUICEbyControl* control,
                                     CUICEbyDesignLoader* loader)
{
    m_design = design;
    m_control = control;
    m_loader = loader;
}

void CUICEbyGenericValue::applyParameters(const PARI::IParameterSet& set)
{
    const PARI::CParameterRef designName(set.find(kParamDesignName));
    // Tested before the design name, so during a stitch-out the box appears even for a set that
    // would load nothing.
    if (m_control != nullptr && m_control->isActive(CUICEbyControl::ERegion::stitchOut)) {
        UICUtil::IUIWinMsgBox::show(kStitchOutBoxKind, kStitchOutHelpPage, PARI::CParameterRef(), nullptr, nullptr);
        return;
    }
    if (m_loader == nullptr || !PARI::isParameterValueSet(designName)) {
        return;
    }
    const PARI::CVariant* const name = designName->getValue();
    if (!name->isString()) {
        // The advisor's configuration comes from a file: a name of another type loads nothing.
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kError, TCSI::kDefault,
                    "CUICEbyGenericValue: the design name of '" + m_label + "' is no text");
        return;
    }
    // Asked before this call has changed anything, so a refusal leaves both the loaded designs and
    // the settings alone.
    if (m_design != nullptr && m_design->getDesignCount() > 0 &&
        UICUtil::IUIWinMsgBox::show(kReplaceBoxKind, kReplaceHelpPage, PARI::CParameterRef(), nullptr, nullptr) !=
            UICUtil::IUIWinMsgBox::kConfirmed) {
        return;
    }
    // What the load answers changes nothing: the settings suit the choice either way.
    m_loader->loadDesign(name->getString());
    const float tension = defaultThreadTension();
    // Becomes true only once a tension from the set was admitted: if the set holds 131 but the
    // door refuses it, the default is still sent after the loop.
    bool tensionSet = false;
    auto it = set.begin();
    while (set.isValid(it)) {
        // Fetching also advances `it`, so a `continue` below moves on to the next parameter.
        PARI::CParameter* const parameter = set.nextParameter(it);
        const PARI::CParameterRef held(parameter);
        if (parameter->getId() == kParamDesignName || !PARI::isParameterValueSet(held)) {
            continue;
        }
        // The file's values pass the door of outside values: a value of
        // another type or beyond the parameter's range is refused (one line).
        static TCSI::COutsideDoor door(TCSI::Channel::UICEby, "Advisor setting");
        const PARI::CParameterRef admitted = PARI::COutsideParameterValue::admitParameter(door, *parameter);
        if (admitted.isNull()) {
            continue;
        }
        sendMsgPARChangeParameter(admitted);
        tensionSet = tensionSet || parameter->getId() == kParamThreadTension;
    }
    if (!tensionSet) {
        sendMsgPARChangeParameter(kParamThreadTension, tension);
    }
}

CUICEbyStitchAdvisorBreadCrumb* CUICEbyGenericValue::ownBreadCrumb()
{
    // The index is taken once, on the first call; a label changed later does not reach the crumb,
    // so the label has to be set before.
    if (m_breadCrumb == nullptr) {
        UIF::replaceHeld(m_breadCrumb, new CUICEbyStitchAdvisorBreadCrumb(static_cast<float>(getIndex())));
    }
    return m_breadCrumb;
}

float CUICEbyGenericValue::defaultThreadTension()
{
    const PARI::CParameterRef current = PARI::getParameter(kParamThreadTension);
    if (current.isNull()) {
        return kDefaultThreadTension;
    }
    // Reads the default layer instead of the value in force, so an adjusted tension does not
    // become the fallback; a missing or non-numeric default gives 0.275.
    const PARI::CVariant* const value = current->getValue(PARI::kLayerDefault, false);
    if (value == nullptr || !value->isNumeric()) {
        return kDefaultThreadTension;
    }
    return value->getFloat();
}

}  // namespace UICEby
