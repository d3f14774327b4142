// The message receivers and broadcast sender of a published parameter set.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARClearParameterLayer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARResetParameterToFactory.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CPublicParamSetPacker.h"

namespace PARI {

// Bound to the thread that constructs the published set; hands everything it
// receives to the published set on that thread.
class CPublicParamSetPacker::CParamSetMsgHandler
    : public CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
      public CMsgPARParameterChanged::CMsgPARParameterChangedSender,
      public CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactoryReceiver,
      public CMsgPARClearParameterLayer::CMsgPARClearParameterLayerReceiver,
      public CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    // A null published set asserts.
    explicit CParamSetMsgHandler(CPublicParamSetPacker* published);

    // Trace lines name the handler by its class.
    const char* getClassName() const override { return "CParamSetMsgHandler"; }

    void onMsgPARChangeParameter(const CMsgPARChangeParameter& message) override;
    void onMsgPARResetParameterToFactory(const CMsgPARResetParameterToFactory& message) override;
    void onMsgPARClearParameterLayer(const CMsgPARClearParameterLayer& message) override;
    void onMsgPARSaveParameterSettings(const CMsgPARSaveParameterSettings& message) override;

private:
    CPublicParamSetPacker* m_published{nullptr};
};

}  // namespace PARI
