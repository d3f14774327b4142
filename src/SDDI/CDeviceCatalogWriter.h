// The writer a device hands out for one entry: stores a serialisable object as the entry's content.
#pragma once

#include "PARI/CCountedRef.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace SDDI {

// Shared by reference count across threads (OS-service 16-bit operations);
// the last `release` deletes it.
class CDeviceCatalogWriter : public SERI::IComplexType {
public:
    CDeviceCatalogWriter() = default;
    CDeviceCatalogWriter(const CDeviceCatalogWriter&) = delete;
    CDeviceCatalogWriter& operator=(const CDeviceCatalogWriter&) = delete;

    using SERI::IComplexType::write;
    // Stores `object` into the entry; true once it is stored.
    virtual bool write(SERI::IComplexType& object) = 0;

    const char* getClassName() const override { return "CDeviceCatalogWriter"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    void addRef();
    void release();

private:
    std::uint16_t m_refCount{0};
};

using CDeviceCatalogWriterRef = PARI::CCountedRef<CDeviceCatalogWriter>;

}  // namespace SDDI
