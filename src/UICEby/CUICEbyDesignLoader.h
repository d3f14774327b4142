// Loads one design by name through the embroidery stitch catalog and waits until the catalog reports the end of the load.
#pragma once

#include "EBYI/CEBYStitchCatalog.h"
#include "EBYI/IEBYStitchCatalog.h"

#include "oxf/OMOSFactory.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace UICEby {

// The embroidery advisor loads the design of a chosen fabric with it. The
// catalog reads on the storage-device thread and publishes the design to the
// screens; the loader blocks the calling thread until one of the two
// callbacks came, at most `kWaitLimitMs` on the framework's clock. A
// callback on the waiting thread itself (a catalog answering at once) is
// taken, and asserted: such a catalog would hang a wait without limit.
class CUICEbyDesignLoader : public EBYI::IEBYStitchCatalog {
public:
    static constexpr const char* kSource = "CUICEbyDesignLoader";
    static constexpr std::int32_t kAssertAnsweredOnWaitingThread = 1;
    static constexpr int kWaitLimitMs = 10000;

    CUICEbyDesignLoader();
    // A load still under way is cancelled: its catalog never calls back.
    ~CUICEbyDesignLoader() override;
    CUICEbyDesignLoader(const CUICEbyDesignLoader&) = delete;
    CUICEbyDesignLoader& operator=(const CUICEbyDesignLoader&) = delete;

    // `name` is the catalog's: a storage-device name, "/" and the design's
    // path on that device. True when the catalog reported the design loaded
    // within the limit; false at once when it refused the request, false
    // after the limit when it did not answer. Virtual for the advisor's tests.
    virtual bool loadDesign(const std::string& name);

    void onDesignLoaded() override;
    void onDesignLoadFailed(std::int32_t code) override;

    bool getResult() const { return m_result.load(); }

private:
    // Stores the outcome and signals the flag.
    void finish(bool loaded);

    std::unique_ptr<OMOSEventFlag> m_eventFlag;
    std::atomic<bool> m_result{false};
    std::shared_ptr<EBYI::CEBYStitchCatalog> m_catalog;
    // The thread blocked in `loadDesign` (0 while none is).
    std::atomic<OMOSThreadId> m_waitingThread{0};
};

}  // namespace UICEby
