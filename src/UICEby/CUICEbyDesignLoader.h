// Loads one design by its catalog name through the embroidery stitch catalog and waits until the load has ended.
#pragma once

#include "EBYI/IEBYStitchCatalog.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class OMOSEventFlag;

namespace EBYI {
class CEBYStitchCatalog;
}

namespace UICEby {

// The embroidery advisor's loader, owned by the advisor holder. `loadDesign`
// blocks its caller (the window thread) until the catalog, on its storage
// device's thread, reports the end of the load. The catalog publishes the
// found design to the screens, whose controller loads it.
class CUICEbyDesignLoader : public EBYI::IEBYStitchCatalog {
public:
    // A catalog that never answers is given up after this long.
    static constexpr int kWaitLimitMs = 10000;

    CUICEbyDesignLoader();
    ~CUICEbyDesignLoader() override;
    CUICEbyDesignLoader(const CUICEbyDesignLoader&) = delete;
    CUICEbyDesignLoader& operator=(const CUICEbyDesignLoader&) = delete;

    // `name` is the catalog's: a storage-device name, "/" and the design's
    // path on that device. False at once when the catalog refuses the load;
    // virtual so that the advisor can be tried without storage devices.
    virtual bool loadDesign(const std::string& name);

    void onDesignLoaded() override;
    void onDesignLoadFailed(std::int32_t code) override;

private:
    std::unique_ptr<OMOSEventFlag> m_flag;
    // Written on the storage device's thread.
    std::atomic<bool> m_result{false};
    std::shared_ptr<EBYI::CEBYStitchCatalog> m_catalog;
};

}  // namespace UICEby
