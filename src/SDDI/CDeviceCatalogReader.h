// The reader a device hands out for one entry: fills a serialisable object from the entry's content.
#pragma once

#include "PARI/CCountedRef.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace SDDI {

// Shared by reference count across threads (OS-service 16-bit operations);
// the last `release` deletes it.
class CDeviceCatalogReader : public SERI::IComplexType {
public:
    CDeviceCatalogReader() = default;
    CDeviceCatalogReader(const CDeviceCatalogReader&) = delete;
    CDeviceCatalogReader& operator=(const CDeviceCatalogReader&) = delete;

    using SERI::IComplexType::read;
    // Fills `object` from the entry; true on success.
    virtual bool read(SERI::IComplexType& object) = 0;

    const char* getClassName() const override { return "CDeviceCatalogReader"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    void addRef();
    void release();

private:
    std::uint16_t m_refCount{0};
};

using CDeviceCatalogReaderRef = PARI::CCountedRef<CDeviceCatalogReader>;

}  // namespace SDDI
