// A design file's bytes, read once from a storage device's reader and handed out again for each load.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IRawContent.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace UICEby {

// The object the storage devices' readers fill with a design file's bytes
// (the class name "CDesign" asks them for the raw content).
class CDesignFileBytes : public SERI::IComplexType, public SDDI::IRawContent {
public:
    // A reader that hands out the bytes of `bytes` (which must outlive it),
    // so that a design file can be loaded a second time.
    class CReader : public SDDI::CDeviceCatalogReader {
    public:
        explicit CReader(const CDesignFileBytes& bytes) : m_bytes(bytes) {}
        using SDDI::CDeviceCatalogReader::read;
        bool read(SERI::IComplexType& object) override
        {
            auto* const raw = dynamic_cast<SDDI::IRawContent*>(&object);
            if (raw == nullptr) {
                return false;
            }
            raw->rawBytes() = m_bytes.m_bytes;
            return true;
        }

    private:
        const CDesignFileBytes& m_bytes;
    };

    const char* getClassName() const override { return "CDesign"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    std::string& rawBytes() override { return m_bytes; }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace UICEby
