#include "UICEby/CUICEbyDesignLoader.h"

#include "EBYI/CEBYStitchCatalog.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMOSFactory.h"

namespace UICEby {

CUICEbyDesignLoader::CUICEbyDesignLoader()
    : m_flag(OMOSFactory::instance()->createOMOSEventFlag()), m_catalog(EBYI::CEBYStitchCatalog::make())
{
}

CUICEbyDesignLoader::~CUICEbyDesignLoader()
{
    if (m_catalog != nullptr) {
        m_catalog->cancel();
    }
}

bool CUICEbyDesignLoader::loadDesign(const std::string& name)
{
    m_result = false;
    if (m_catalog == nullptr || m_flag == nullptr) {
        return false;
    }
    m_flag->reset();
    if (!m_catalog->loadDesign(name, this)) {
        return false;
    }
    if (!m_flag->wait(kWaitLimitMs)) {
        // No answer is taken from now on, so none can reach a later wait.
        m_catalog->cancel();
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kError, TCSI::kDefault,
                    "CUICEbyDesignLoader: loading " + name + " timed out");
        m_result = false;
    }
    return m_result;
}

void CUICEbyDesignLoader::onDesignLoaded()
{
    m_result = true;
    m_flag->signal();
}

void CUICEbyDesignLoader::onDesignLoadFailed(std::int32_t /*code*/)
{
    m_result = false;
    m_flag->signal();
}

}  // namespace UICEby
