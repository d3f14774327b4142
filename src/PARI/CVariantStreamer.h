// The serialised form of a variant ("VARIANT"): its type code, then its value.
#pragma once

#include "PARI/CVariant.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace SERI {
class IStreamer;
class ISerContext;
}  // namespace SERI

namespace PARI {

// Bound to a variant slot. Writing gives "VARIANT_TYPE" (0 for an empty
// slot) in one attribute scope and, when there is a variant, "VARIANT_VALUE"
// in a second one. Reading needs an empty slot and puts a new variant of
// the type read into it. A type code above 8 in the input is a format error
// with an Error line on "PARI".
class CVariant::CStreamer : public SERI::IComplexType {
public:
    explicit CStreamer(CVariantRef& slot);

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    const char* getClassName() const override { return "VARIANT"; }
    // Both attributes in one scope; `read` and `write` use two.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The value of `variant` as the attribute `name`: a simple attribute for
    // bool, long, float, string and byte array, a simple collection for the
    // vectors, nothing for null. Writing or reading, by the streamer behind
    // `context`.
    static void streamValue(SERI::ISerContext& context, const char* name, CVariant& variant);

private:
    void streamType(SERI::ISerContext& context);
    // Reading: makes the variant of the type read (false when there is none
    // to read into). Writing: whether there is a variant.
    bool prepareValue();
    void streamValue(SERI::ISerContext& context);

    CVariantRef* m_slot{nullptr};
    SERI::IStreamer* m_streamer{nullptr};
    std::uint16_t m_type{kVarNull};
    std::uint16_t m_objectId{0};
    bool m_reading{false};
};

}  // namespace PARI
