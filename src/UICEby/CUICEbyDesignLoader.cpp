#include "UICEby/CUICEbyDesignLoader.h"

#include "OSSI/Assert.h"

namespace UICEby {

CUICEbyDesignLoader::CUICEbyDesignLoader()
    : m_eventFlag(OMOSFactory::instance()->createOMOSEventFlag()), m_catalog(EBYI::CEBYStitchCatalog::make())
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
    m_result.store(false);
    if (m_catalog == nullptr || m_eventFlag == nullptr) {
        return false;
    }
    m_eventFlag->reset();
    m_waitingThread.store(OMOSFactory::instance()->getCurrentThreadId());
    if (!m_catalog->loadDesign(name, this)) {
        m_waitingThread.store(0);
        return false;
    }
    const bool answered = m_eventFlag->wait(kWaitLimitMs);
    m_waitingThread.store(0);
    if (!answered) {
        // The load that did not answer may not bring its design later: it
        // ends quietly, and the next load has a catalog of its own.
        m_catalog->cancel();
        m_catalog = EBYI::CEBYStitchCatalog::make();
        m_result.store(false);
        return false;
    }
    return m_result.load();
}

void CUICEbyDesignLoader::onDesignLoaded()
{
    finish(true);
}

void CUICEbyDesignLoader::onDesignLoadFailed(std::int32_t /*code*/)
{
    finish(false);
}

void CUICEbyDesignLoader::finish(bool loaded)
{
    VXK_CHECK(m_waitingThread.load() != OMOSFactory::instance()->getCurrentThreadId(), kSource,
              kAssertAnsweredOnWaitingThread);
    m_result.store(loaded);
    m_eventFlag->signal();
}

}  // namespace UICEby
