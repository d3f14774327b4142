// A request to recalculate the stitch data of one or more designs.
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>
#include <vector>

namespace MSBI {

class CEbyStitchData;

class CMsgEbyRecalculateStitchData : public CMsg {
public:
    static constexpr std::int32_t kId = 3;

    // One design to recalculate. The two float pairs are transformation
    // parameters whose meaning the embroidery subsystem fixes.
    struct SItem {
        std::int32_t requestValue{0};
        CEbyStitchData* stitches{nullptr};
        float first[2]{0.0F, 1.0F};
        float second[2]{1.0F, 1.0F};
    };

    CMsgEbyRecalculateStitchData() = default;
    // Releases the stitch data of its items.
    ~CMsgEbyRecalculateStitchData() override;

    // Appends an item; the message holds a reference to its stitch data.
    void addItem(const SItem& item);

    const char* getName() const override { return "MsgEbyRecalculateStitchData"; }
    std::int32_t getId() const override { return kId; }
    void dispatchTo(IMsgHandler& handler) const override;

    const std::vector<SItem>& getItems() const { return m_items; }

private:
    std::vector<SItem> m_items;
};

}  // namespace MSBI
