// A single-position trigger on the main shaft ("UMS_Trigger2Encoder": Trigger): told once per pass.
#pragma once

#include "UMS/CManager2Encoder.h"

namespace UMS {

class CEncoder2Window;

class CTrigger2Encoder : public CManager2Encoder {
public:
    static constexpr const char* kClassName = "UMS_Trigger2Encoder";

    CTrigger2Encoder() = default;

    const char* getClassName() const override { return kClassName; }
    // "Trigger", taken as Start and Stop.
    void describe(SERI::ISerContext& context) override;
    void init(CWindowEncoderManager* manager, const std::string& name) override;
    std::uint32_t getTrigger() const { return m_start; }
    void addReceiver(CWindowCB* receiver, bool notifyNow) override;
    bool removeReceiver(CWindowCB* receiver) override;
    // In-window true on every pass.
    void onEdge(std::uint32_t position, bool positive) override;

private:
    CEncoder2Window* m_edge{nullptr};
};

}  // namespace UMS
