// The eight angle sectors of directional sewing (`CSwcTTA_0_AngleSector` to `CSwcTTA_7_AngleSector`): sector k stands for the direction k × 45° and holds a stored two-key table of stitch width and length.
#pragma once

#include "PARI/CParameter.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PDU {
class CValueCorrection;
}

namespace SWC {

class ISwcTTAAngleSector {
public:
    ISwcTTAAngleSector() = default;
    virtual ~ISwcTTAAngleSector() = default;
    ISwcTTAAngleSector(const ISwcTTAAngleSector&) = delete;
    ISwcTTAAngleSector& operator=(const ISwcTTAAngleSector&) = delete;

    // The base has no table to look in: asserts.
    virtual bool getCorrespondingThreadTensionValue(double aKey, double& aValue);
    // Null until the sector is initialised.
    virtual const PDU::CValueCorrection* getTable() const = 0;
};

// The sectors differ only in their index, which names their stored table
// "SWC_TTA_<index>_AngleSector".
class CSwcTTAAngleSector : public SERI::IComplexType, public ISwcTTAAngleSector {
public:
    static constexpr std::int32_t kSectorCount = 8;

    ~CSwcTTAAngleSector() override;

    const char* getClassName() const override { return myClassName.c_str(); }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return myObjectId; }
    void setObjectId(std::uint16_t objectId) override { myObjectId = objectId; }

    // Makes the table and loads the stored one of the class name.
    virtual bool initialize();
    // Sets the thread-tension axis's emphasis to the table at the
    // parameter's value; false for a parameter without value. Nothing calls it.
    virtual bool setEmphasisFromParameter(const PARI::CParameterRef& aParameter);

    // The table at the key.
    bool getCorrespondingThreadTensionValue(double aKey, double& aValue) override;
    const PDU::CValueCorrection* getTable() const override { return myTable.get(); }
    std::int32_t getIndex() const { return myIndex; }

protected:
    explicit CSwcTTAAngleSector(std::int32_t index);

private:
    std::int32_t myIndex;
    std::string myClassName;
    std::uint16_t myObjectId{1};
    std::unique_ptr<PDU::CValueCorrection> myTable;
};

template <std::int32_t Index> class CSwcTTAAngleSectorAt final : public CSwcTTAAngleSector {
    static_assert(Index >= 0 && Index < kSectorCount, "eight sectors of 45 degrees");

public:
    CSwcTTAAngleSectorAt() : CSwcTTAAngleSector(Index) {}
};

using CSwcTTA_0_AngleSector = CSwcTTAAngleSectorAt<0>;
using CSwcTTA_1_AngleSector = CSwcTTAAngleSectorAt<1>;
using CSwcTTA_2_AngleSector = CSwcTTAAngleSectorAt<2>;
using CSwcTTA_3_AngleSector = CSwcTTAAngleSectorAt<3>;
using CSwcTTA_4_AngleSector = CSwcTTAAngleSectorAt<4>;
using CSwcTTA_5_AngleSector = CSwcTTAAngleSectorAt<5>;
using CSwcTTA_6_AngleSector = CSwcTTAAngleSectorAt<6>;
using CSwcTTA_7_AngleSector = CSwcTTAAngleSectorAt<7>;

}  // namespace SWC
