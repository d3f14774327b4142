// The values of one layer of a parameter set as a collection ("Temp", "User"): what a stored set keeps of its changes.
#pragma once

#include "PARI/CVariant.h"
#include "PARI/EParamLayer.h"
#include "SERI/ICollectionAttribute.h"

#include <cstdint>

namespace PARI {

class CRwParamSet;

// Each element: "Id" (16 bits) and "Value" (an embedded "VARIANT").
//
// Writing visits the set in ascending id order; of the parameters that hold
// a variant in the layer, those marked persistent (attribute 1) or EEPROM
// resident (64) are written. The count was fixed beforehand, so every
// parameter left out is made up for by a filler element (id -1, null
// variant) at the end. The USER stream also hands the EEPROM-resident values
// to the EEPROM archive, removes from it the clearable ones (attributes 2
// and 64) that hold no USER value, and writes the archive back when it
// changed.
//
// Reading sets the layer of the set's parameter of each id (USER unclamped,
// TEMP through `setValue`, clamped); ids the set does not hold are skipped,
// values of the wrong type dropped with an Error line. A stream of layer
// DEFAULT instead adds a new parameter per element. After a USER stream the
// EEPROM archive's value of every EEPROM-resident parameter it holds becomes
// that parameter's USER value: the EEPROM wins over the stored file.
class CParameterSetValueStreamer : public SERI::ICollectionAttribute {
public:
    static constexpr const char* kTempName = "Temp";
    static constexpr const char* kUserName = "User";
    static constexpr const char* kDefaultName = "Default";

    CParameterSetValueStreamer(EParamLayer layer, CRwParamSet& set);

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;

private:
    static const char* nameOf(EParamLayer layer);
    static bool isWritten(std::uint32_t attributes);

    void writeElement(SERI::IOutputStreamer& out);
    // False when the element could not be read.
    bool readElement(SERI::IInputStreamer& in);
    void applyElement();
    // The USER stream's part of the EEPROM archive after writing / reading.
    void finishUserWrite(bool stored);
    void takeArchivedUserValues();

    EParamLayer m_layer{kLayerTemp};
    CRwParamSet* m_set{nullptr};
    std::int16_t m_id{-1};
    CVariantRef m_value;
};

}  // namespace PARI
