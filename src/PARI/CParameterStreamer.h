// The serialised form of a parameter ("Parameter"): its id and its limits and layers.
#pragma once

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace SERI {
class IStreamer;
class ISerContext;
}  // namespace SERI

namespace PARI {

// Bound to a parameter slot. The form depends on the sink's dialect:
// - file-dialect writer (2): "ID", then "Min", "Max", "Def", "Usr", "Tmp",
//   each only when it holds a value, as the attribute of its type;
// - file-dialect reader of a "root" document (1): the same, each layer read
//   when its element is there, as the id's type;
// - everywhere else (0): "PARAM_ID", then "MIN_VALUE", "VALUE" (DEFAULT) and
//   "MAX_VALUE", each an embedded "VARIANT"; USER and TEMP are not carried.
//
// An empty slot writes an empty object. Reading puts a new parameter into the slot. Input is checked, never
// asserted: an id that is not in the key table, or a value whose type does
// not fit the id, is a format error with an Error line on "PARI", and the
// slot is left empty; so it is after any failed read. A number of another
// numeric type (bool, long, float) is converted to the id's type.
class CParameter::CStreamer : public SERI::IComplexType {
public:
    explicit CStreamer(CParameterRef& slot);

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    const char* getClassName() const override { return "Parameter"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

private:
    void describeForWrite(SERI::ISerContext& context);
    void describeForRead(SERI::ISerContext& context);
    // False (with the error reported) when the id read is not a parameter id.
    bool acceptReadId();
    // False (with the error reported) when the value read cannot be one of
    // the id's type; numbers are converted to it.
    bool fitReadValue(CVariantRef& value, const char* name);
    void reportReadError(const std::string& text);

    CParameterRef* m_slot{nullptr};
    SERI::IStreamer* m_streamer{nullptr};
    bool m_reading{false};
    std::uint16_t m_objectId{0};
    std::uint16_t m_readId{kNoId};
    CVariantRef m_readMin;
    CVariantRef m_readMax;
    CVariantRef m_readDefault;
    CVariantRef m_readUser;
    CVariantRef m_readTemp;
};

}  // namespace PARI
