// The client of a stitch catalog: hears once how the load of a design file ended.
#pragma once

#include "PCC/CatalogRefs.h"
#include "SDDI/CDeviceCatalogReader.h"

#include <cstdint>

namespace EBYI {

// Failure codes of `onDesignLoadFailed`.
enum EStitchCatalogFailure : std::int32_t {
    // No storage device has the path's device name.
    kNoSuchDevice = 0,
    // The device reported an error (opening its catalog or the reader).
    kDeviceError = 1,
    // A folder of the path is missing or no folder, or the device gave no catalog.
    kNoSuchFolder = 2,
    // The folder holds no entry with the file name.
    kNoSuchEntry = 3,
};

class IEBYStitchCatalog {
public:
    // A load that publishes nothing hands its entry and reader here first,
    // on the storage-device thread, right before `onDesignLoaded`.
    virtual void onDesignReader(const SDDI::CDeviceCatalogReaderRef& /*reader*/, const PCC::CCatalogEntryRef& /*entry*/)
    {
    }
    virtual void onDesignLoaded() = 0;
    virtual void onDesignLoadFailed(std::int32_t code) = 0;

protected:
    // Clients are not deleted through this interface; virtual so that theirs is.
    virtual ~IEBYStitchCatalog() = default;
};

}  // namespace EBYI
