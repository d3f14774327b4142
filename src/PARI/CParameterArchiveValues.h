// The "Values" collection of the EEPROM archive: id, type code and value of every archived parameter.
#pragma once

#include "PARI/CVariant.h"
#include "SERI/ICollectionAttribute.h"

#include <cstdint>

namespace PARI {

class CRwParamSet;

// Each element: "Id" (16 bits), "VARIANT_TYPE" (16 bits) and, unless the
// type is 0, "VARIANT_VALUE". Written in ascending id order with the
// effective value of each parameter. Reading adds one parameter per element
// with the value as TEMP. Input is checked: an id that is no parameter id
// stops reading ("No valid ParamId: <id>. Stop!", a format error), the
// elements read before stay; an unknown type code is a format error too; a
// value of the wrong type is dropped with an Error line.
class CParameterArchiveValues : public SERI::ICollectionAttribute {
public:
    static constexpr const char* kName = "Values";

    // `name` names the collection in the descriptions (the sewing history keeps
    // two such collections per item under names of their own).
    explicit CParameterArchiveValues(CRwParamSet& set, const char* name = kName);

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;

private:
    // False when reading has to stop.
    bool readElement(SERI::IInputStreamer& in);

    CRwParamSet* m_set{nullptr};
};

}  // namespace PARI
