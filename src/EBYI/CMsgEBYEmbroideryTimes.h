// The estimated layer times of a design, normal and draft.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <vector>

namespace EBYI {

class CMsgEBYEmbroideryTimes : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgEBYEmbroideryTimes() = default;

    // "DesignLayerTimes", "DraftLayerTimes".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    const std::vector<double>& getDesignLayerTimes() const { return m_designLayerTimes; }
    void setDesignLayerTimes(const std::vector<double>& value) { m_designLayerTimes = value; }
    const std::vector<double>& getDraftLayerTimes() const { return m_draftLayerTimes; }
    void setDraftLayerTimes(const std::vector<double>& value) { m_draftLayerTimes = value; }

private:
    std::vector<double> m_designLayerTimes;
    std::vector<double> m_draftLayerTimes;
};

}  // namespace EBYI
