// One parameter layer of a pattern's properties as an opaque byte string, stored as "PropertyStream".
#pragma once

#include "USPModel/AElement.h"
#include "PARI/EParamLayer.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace USP {

// Stored as a 32-bit length and the bytes. The bytes are the binary form of
// the collection "Properties" of a property layer streamer. Read from
// outside: length 0 is an empty stream; 4294967295, or a length the input
// does not hold, is a format error that leaves the content empty.
class CPropertyStream : public SERI::IComplexType {
public:
    static constexpr std::int32_t kReadBlock = 512;

    const char* getClassName() const override { return "PropertyStream"; }
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The layer of every non-action element of the tree, into the content.
    void fillFrom(const CElementRef& root, PARI::EParamLayer layer);
    // The content's layer into the elements of the tree, in order.
    void applyTo(const CElementRef& root, PARI::EParamLayer layer) const;
    // Rewrites the content without the parameter; false (content unchanged)
    // when the content cannot be read.
    bool removeSetting(std::int32_t parameterId);

    const std::string& getContent() const { return m_data; }
    void setContent(std::string data) { m_data = std::move(data); }
    std::uint32_t getLength() const { return m_length; }

private:
    std::uint16_t m_objectId{0};
    std::uint32_t m_length{0};
    std::string m_data;
};

}  // namespace USP
