// The stand-in for a client's raw content on its way through the storage handler: the bytes, the object id, or only their count.
#pragma once

#include "SDDI/IRawContent.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace PLA {

// A reader or writer of an archive-based entry hands the storage handler
// this object instead of the client's, so that the entry's object id goes
// with the bytes (a client's raw object keeps no id). Measuring, a load
// answers only the count of the stored bytes (`getMeasuredSize`).
class CRawObject final : public SERI::IComplexType, public SDDI::IRawContent {
public:
    CRawObject(std::string& bytes, std::uint16_t objectId) : m_bytes(&bytes), m_objectId(objectId) {}
    explicit CRawObject(std::uint16_t objectId) : m_objectId(objectId), m_measuring(true) {}

    const char* getClassName() const override { return "CRawObject"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::string& rawBytes() override { return m_bytes != nullptr ? *m_bytes : m_unused; }

    bool isMeasuring() const { return m_measuring; }
    std::uint32_t getMeasuredSize() const { return m_size; }
    void setMeasuredSize(std::uint32_t size) { m_size = size; }

private:
    std::string* m_bytes{nullptr};
    std::string m_unused;
    std::uint16_t m_objectId{0};
    bool m_measuring{false};
    std::uint32_t m_size{0};
};

}  // namespace PLA
