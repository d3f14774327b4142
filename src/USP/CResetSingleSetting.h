// The update that takes one setting out of every stored property stream.
#pragma once

#include "USPModel/CPropertyStream.h"
#include "PLAI/IInstanceUpdateOperator.h"

#include <cstdint>

namespace USP {

// Applied by the stitch manager to every stored "PropertyStream": each one
// is loaded into the operator's own stream, loses the setting of the key
// and is stored back.
class CResetSingleSetting : public PLAI::IInstanceUpdateOperator {
public:
    explicit CResetSingleSetting(std::int32_t settingKey) : mySettingKey(settingKey) {}

    SERI::IComplexType* getLoadTarget() override { return &myStream; }
    SERI::IComplexType* getStoreSource() override { return &myStream; }
    // False when the stream cannot be read; it is then left as it was.
    bool update() override { return myStream.removeSetting(mySettingKey); }

    std::int32_t getSettingKey() const { return mySettingKey; }
    CPropertyStream& getStream() { return myStream; }

private:
    std::int32_t mySettingKey;
    CPropertyStream myStream;
};

}  // namespace USP
