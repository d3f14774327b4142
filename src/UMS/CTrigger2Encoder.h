// A single-position trigger on the main shaft ("UMS_Trigger2Encoder": Trigger): told once per pass.
#pragma once

#include "UMS/CManager2Encoder.h"

namespace UMS {

class CTrigger2Encoder : public CManager2Encoder {
public:
    static constexpr const char* kClassName = "UMS_Trigger2Encoder";

    CTrigger2Encoder() = default;

    const char* getClassName() const override { return kClassName; }
    // "Trigger", taken as Start and Stop.
    void describe(SERI::ISerContext& context) override;
    void init(CWindowEncoderManager* manager, const std::string& name) override;
    std::uint32_t getTrigger() const { return m_start; }
};

}  // namespace UMS
