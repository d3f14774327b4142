/*
 * Passes the fields of three settings structs, under fixed attribute names, to a serialisation
 * context. The context is handed a reference to the member itself, so the same describe() serves
 * reading and writing. The sensor settings also report to their registered user once the last
 * field has gone through; the other two holders tell nobody.
 */
#include "ASL/CRegulatorConfigHolders.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace ASL {

namespace {

// T is deduced from the member, so the declared type of a field in SValues also decides which
// CSimpleAttribute is streamed; changing a field's type changes the streamed attribute with it.
template <typename T> void attribute(SERI::ISerContext& context, const char* name, T& member)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<T>(name, member));
}

}  // namespace

void CGetSensorDataConfig::describe(SERI::ISerContext& context)
{
    SValues& v = m_values;
    attribute(context, "cZRG_BOOST_START_OFFSET_BASE_MODE1", v.boostStartOffsetBaseMode1);
    attribute(context, "cZRG_BOOST_START_OFFSET_BASE_MODE2", v.boostStartOffsetBaseMode2);
    attribute(context, "cZRG_BOOST_START_OFFSET_DYN", v.boostStartOffsetDyn);
    attribute(context, "cZRG_BOOST_OFFSET_REDUCTION", v.boostOffsetReduction);
    attribute(context, "cZRG_FILTER_DEFAULTLEN_MODE1", v.filterDefaultLenMode1);
    attribute(context, "cZRG_FILTER_DEFAULTLEN_MODE2", v.filterDefaultLenMode2);
    attribute(context, "cZRG_BOOST_START_STOP_DETECT", v.boostStartStopDetect);
    attribute(context, "cBASE_RESOLUTION", v.baseResolution);
    attribute(context, "cMACHINE_DELAY_TIME_QUAD", v.machineDelayTimeQuad);
    attribute(context, "cSPEED_SWITCH_TO_SHOTMODE", v.speedSwitchToShotMode);
    attribute(context, "cSPEED_SWITCH_TO_CONTMODE", v.speedSwitchToContMode);
    attribute(context, "cSHOTMODE_CUT_IN_TIME", v.shotModeCutInTime);
    attribute(context, "cZRG_SSU_SWITCH_OFF_SPEED", v.ssuSwitchOffSpeed);
    attribute(context, "cZRG_MAX_SPEED_MAIN_DRIVE", v.maxSpeedMainDrive);
    attribute(context, "cZRG_MIN_SPEED_MAIN_DRIVE", v.minSpeedMainDrive);
    attribute(context, "cZRG_MOVED_TOO_FAST_BEEPER", v.movedTooFastBeeper);
    attribute(context, "cZRG_SPEED_CHANGE_HYSTERESIS", v.speedChangeHysteresis);
    attribute(context, "cZRG_SEWING_TIMEOUT", v.sewingTimeout);
    attribute(context, "DecelerationBreakOn", v.decelerationBreakOn);
    attribute(context, "TelegrammValid", v.telegramValid);
    // Has to follow the last attribute: a user told earlier would see new and old fields mixed
    // while the context reads.
    notifyUser();
}

void CSewWithZrgConfig::describe(SERI::ISerContext& context)
{
    attribute(context, "ZRG_SWITCH_OFF_TIME", m_values.switchOffTimeMs);
    attribute(context, "ZRG_NUMBER_OF_SECURING_STITCHES", m_values.numberOfSecuringStitches);
    attribute(context, "ZRG_SEW_SECURING_STITCH_SPEED", m_values.securingStitchSpeed);
}

void CTestZrgSensorConfig::describe(SERI::ISerContext& context)
{
    attribute(context, "ZRG_GETXYDATA_TIME", m_values.getXyDataTimeMs);
    attribute(context, "ZRG_ANGLE", m_values.angle);
}

}  // namespace ASL
