/*
 * Builds, loads and takes down the advisor's configuration and control. `isReady` makes both
 * afresh, `prepare` loads the configuration, and `initialize` shows its techniques. Loading has to
 * come before `initialize`, because the technique list takes the entries present at that moment.
 * The control points at the configuration without owning it, so it is dropped first wherever both
 * go.
 */
#include "UICEby/CUICEbyStitchAdvisorThing.h"

#include "UICEby/CUICEbyDesignLoader.h"
#include "UICEby/CUICEbyStitchAdvisorConfiguration.h"
#include "UICEby/CUICEbyStitchAdvisorControl.h"
#include "UICI/CUIConfirmationToken.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace UICEby {

CUICEbyStitchAdvisorThing::CUICEbyStitchAdvisorThing(CUICEbyCombinedDesign* design, CUICEbyControl* control)
    : m_design(design), m_control(control)
{
}

CUICEbyStitchAdvisorThing::~CUICEbyStitchAdvisorThing()
{
    // The entries hold the loader: they go first.
    dropControl();
    m_configuration.reset();
    m_loader.reset();
}

bool CUICEbyStitchAdvisorThing::isReady()
{
    // The loader is made once and outlives `terminate`; later rounds reuse it for their new
    // configuration.
    if (m_loader == nullptr) {
        m_loader = makeDesignLoader();
    }
    // The old control goes before the next line destroys the configuration it points at.
    dropControl();
    m_configuration = std::make_unique<CUICEbyStitchAdvisorConfiguration>(m_loader.get(), m_design, m_control);
    m_advisorControl = new CUICEbyStitchAdvisorControl(m_configuration.get());
    // This reference is the one `dropControl` gives back.
    m_advisorControl->retain();
    return IUIThing::isReady();
}

void CUICEbyStitchAdvisorThing::deinitialize(UICI::CUIConfirmationToken* token)
{
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUICEbyStitchAdvisorThing::initialize(UICI::CUIConfirmationToken* token)
{
    // There is no control before `isReady` or after `terminate`; the token is released in either
    // case.
    if (m_advisorControl != nullptr) {
        m_advisorControl->fillTechniques();
    }
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

bool CUICEbyStitchAdvisorThing::prepare()
{
    if (m_configuration == nullptr) {
        return true;
    }
    // Without its configuration the advisor shows no techniques; the screens go on.
    if (m_configuration->load()) {
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kInfo, TCSI::kDefault,
                    "CUICEbyStitchAdvisorThing: " + std::to_string(m_configuration->technics().size()) + " techniques");
    } else {
        TCSI::trace(
            TCSI::Channel::UICEby, TCSI::kWarning, TCSI::kDefault,
            std::string("CUICEbyStitchAdvisorThing: no ") + CUICEbyStitchAdvisorConfiguration::kTypeName + " loaded");
    }
    return true;
}

void CUICEbyStitchAdvisorThing::terminate()
{
    // Leaves both pointers null, so the destructor may follow without releasing anything twice.
    dropControl();
    m_configuration.reset();
}

std::unique_ptr<CUICEbyDesignLoader> CUICEbyStitchAdvisorThing::makeDesignLoader()
{
    return std::make_unique<CUICEbyDesignLoader>();
}

void CUICEbyStitchAdvisorThing::dropControl()
{
    // Clearing the pointer makes repeated calls harmless. The control itself lives on if someone
    // else still holds a reference.
    if (m_advisorControl != nullptr) {
        m_advisorControl->release();
        m_advisorControl = nullptr;
    }
}

}  // namespace UICEby
