/*
 * Streams the regulator's settings to or from a serialisation context and passes the retry count
 * on to the commands that use it. A load describes a separate scratch object, then copies only the
 * value blocks across, so the live object keeps its object id, its user and its command pointers.
 * Those who depend on the values are told last, once all the new values are in place.
 */
#include "ASL/CAslConfigurations.h"

#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

void CAslConfigurations::describe(SERI::ISerContext& context)
{
    SValues& v = m_values;
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::uint16_t>("ZRG_RESOLUTION_RETRY_MAX", v.resolutionRetryMax));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::uint16_t>("ON_STREAM_ERROR_RETRY_COUNTER_MAX", v.onStreamErrorRetryCounterMax));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("ZRG_Stitch_Length_Min", v.stitchLengthMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("ZRG_Stitch_Length_Max", v.stitchLengthMax));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("ZRG_FOOT_STITCH_WITH", v.footStitchWidth));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("MsgCheckZrgFoot", v.msgCheckZrgFoot));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::string>("MsgZrgFootUpdateFailed", v.msgZrgFootUpdateFailed));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("MsgRemoveFoot", v.msgRemoveFoot));
    context.streamComplexAttribute(SERI::CComplexAttribute("ZRGCalculationConfiguration", m_sensorData));
    context.streamComplexAttribute(SERI::CComplexAttribute("SEW_WITH_ZRG", m_sewWithZrg));
    context.streamComplexAttribute(SERI::CComplexAttribute("ZRGSensorTest", m_sensorTest));
    copyRetryMax();
}

// Only stores the pointers and sends no count, so call it before load; otherwise the commands wait
// for the next describe. The commands are not owned and must stay alive while they are set here.
void CAslConfigurations::setResolutionCommands(IRetryCountTarget* x, IRetryCountTarget* y)
{
    m_resolutionX = x;
    m_resolutionY = y;
}

void CAslConfigurations::copyRetryMax()
{
    if (m_resolutionX != nullptr) {
        m_resolutionX->setRetryMax(m_values.resolutionRetryMax);
    }
    if (m_resolutionY != nullptr) {
        m_resolutionY->setRetryMax(m_values.resolutionRetryMax);
    }
}

bool CAslConfigurations::load(PLAI::IPersistenceMGR* persistence)
{
    CAslConfigurations scratch;
    scratch.setObjectId(m_objectId);
    if (persistence == nullptr || !persistence->loadObject(&scratch)) {
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
                    std::string("Configuration ") + kClassName + " not loaded, the defaults stay");
        // After a failed read both commands still get the count in force, which is 0 if it was
        // never set.
        copyRetryMax();
        return false;
    }
    // Example: with a stored count of 3, the scratch object's describe reached no command because
    // its pointers are null. This copy puts 3 into m_values, and copyRetryMax below delivers it.
    m_values = scratch.m_values;
    m_sensorData.m_values = scratch.m_sensorData.m_values;
    m_sewWithZrg.m_values = scratch.m_sewWithZrg.m_values;
    m_sensorTest.m_values = scratch.m_sensorTest.m_values;
    // The scratch copy had no user: the regulation hears of the read here.
    m_sensorData.notifyUser();
    copyRetryMax();
    return true;
}

}  // namespace ASL
