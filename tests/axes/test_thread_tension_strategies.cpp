// The thread-tension strategies: the per-stitch shifters and their selection by name, the table lookups, the pattern-dependent strategies with the tension they write, the directional sectors and the shipped tables.
#include "AxesFixture.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ControllerParts.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisThreadTension.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcFakedTwoDimensionTable.h"
#include "SWC/CSwcTTAAngleSector.h"
#include "SWC/CSwcTTShifterScaleControlledStrategies.h"
#include "SWC/CSwcTTShifterStrategyDependingOnDirectionAndScalings.h"
#include "SWC/CSwcTTShifterStrategyDependingOnDirectionOnly.h"
#include "SWC/CSwcTTShifterStrategyDependingOnOffsetX.h"
#include "SWC/CSwcTTShifterStrategyRegularPracticalStitchPattern.h"
#include "SWC/CSwcThreadTensionInputs.h"
#include "SWC/CSwcThreadTensionShifters.h"
#include "SWC/CSwcThreadTensionStrategies.h"
#include "SWC/CSwcThreadTensionTable.h"
#include "support/CObjectTextPersistence.h"
#include "support/FileBytes.h"
#include "support/StreamRoundTrip.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PDU/CCorrectionTable.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "USP/CUniversalSewingProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace axestest {
namespace {

using SWC::CSwcThreadTensionInputs;

// The value given to the constructor becomes the parameter's DEFAULT layer. Tests that need a USER
// or TEMP value on top of it call setUserFloat() or setValue() on the result.
PARI::CParameterRef makeParameter(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// The processor's current scope: parameters by id, and each write as
// "<id> <layer> forced=<0|1> <effective value>".
class CCurrentScope : public USP::CUniversalSewingProcessor {
public:
    // The address is ignored, so one parameter per id answers for any pattern, segment and action.
    // An unknown id gives an empty reference, which is how a test plays a pattern without that
    // parameter: it erases the id from m_parameters.
    PARI::CParameterRef getElementOf(std::int32_t /*pattern*/, std::int32_t /*segment*/, std::int32_t /*action*/,
                                     std::int32_t paramId) override
    {
        const auto found = m_parameters.find(paramId);
        return found != m_parameters.end() ? found->second : PARI::CParameterRef();
    }
    // Records the call instead of running it. The text holds the id, the layer, the forced flag
    // and the value in effect after the write, so one string comparison checks them all. The two
    // notify flags are not recorded.
    bool setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool /*notifyObservers*/, bool /*notifyElements*/, bool forced,
                             std::int32_t layer) override
    {
        char text[96];
        // %g prints six significant digits, so a float such as 0.3F appears as "0.3" and the
        // expected strings need no rounding noise. A write with an element address gains the
        // suffix " at", so an expected line without it also proves that no address was passed.
        std::snprintf(text, sizeof text, "%d %d forced=%d %g%s", parameter->getId(), layer, forced ? 1 : 0,
                      static_cast<double>(parameter->getValue()->getFloat()), position != nullptr ? " at" : "");
        m_writes.emplace_back(text);
        // The written parameter replaces the one in scope, as later lookups must see the new
        // tension. A test that writes repeatedly has to put a fresh parameter back before the next
        // case.
        m_parameters[parameter->getId()] = parameter;
        return true;
    }

    std::map<std::int32_t, PARI::CParameterRef> m_parameters;
    Lines m_writes;
};

// The shipped sewing configuration with some keys replaced ("<Key>value").
std::unique_ptr<SWC::CSwcConfiguration> configurationWith(
    std::initializer_list<std::pair<const char*, std::string>> keys)
{
    // Starting from the shipped file means that a key not listed by the test keeps its delivered
    // value, so expectations can depend on those values as well.
    std::string text = testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/SWC::CSwcConfiguration1.xml");
    for (const auto& [key, value] : keys) {
        // The pattern runs up to the "<" of the closing tag, which the replacement puts back. The
        // search is checked first because regex_replace returns the text unchanged when nothing
        // matches, and a misspelt key would then quietly test the shipped value.
        const std::regex element("<" + std::string(key) + ">[^<]*<");
        EXPECT_TRUE(std::regex_search(text, element)) << key;
        text = std::regex_replace(text, element, "<" + std::string(key) + ">" + value + "<");
    }
    auto configuration = std::make_unique<SWC::CSwcConfiguration>();
    // A function that returns a value cannot use the ASSERT macros, so a failed read is reported
    // here and the test still goes on with the object.
    EXPECT_EQ(streamroundtrip::readXmlFile(text, *configuration), SERI::kStateGood);
    return configuration;
}

// A stored correction table "VALUE_TABLE" of (wanted, setting) pairs.
std::string storedTable(const std::string& className, std::initializer_list<std::pair<double, double>> pairs)
{
    // The ID attribute is 1 to match the object number under which storeTable() files the text.
    // The pairs are written in the order given, and std::to_string keeps six decimals.
    std::string text = "<root><" + className + " ID=\"1\" VERSION=\"0\"><VALUE_TABLE>";
    for (const auto& [wanted, setting] : pairs) {
        text += "<e><Element v=\"KeyValuePair\"><SOLL_WERT>" + std::to_string(wanted) + "</SOLL_WERT><EINSTELL_WERT>" +
                std::to_string(setting) + "</EINSTELL_WERT></Element></e>";
    }
    return text + "</VALUE_TABLE></" + className + "></root>";
}

// Gives each test a processor scope, the shipped configuration and a reset thread-tension axis.
// There are two separate sources of parameters: setCurrent() fills the processor's scope with
// pattern values such as tension and scales, while setStore() fills the global current value table
// with the on/off switches.
class ThreadTensionStrategyTest : public AxesFixture {
protected:
    void SetUp() override
    {
        AxesFixture::SetUp();
        // The value table and the persistence store are singletons that outlive a test, so they
        // are emptied both here and in TearDown(). A switch or table left by an earlier test would
        // otherwise change which strategy is selected.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        testsupport::CObjectTextPersistence::instance().clear();
        // Installing the persistence manager asks for the system manager, which these tests do not have.
        clearAssertions();
        // The processor and the configuration need the OS services of the fixture.
        m_processor = std::make_unique<CCurrentScope>();
        m_configuration = configurationWith({});
        SWC::CSWCHelper::setProcessor(m_processor.get());
        // The axis belongs to the axis server and is held here as a plain pointer. TearDown()
        // destroys the server, so the pointer must not be used after that.
        m_axis = SWC::CSwcAxisServer::getInstance().getThreadTension();
        m_axis->reset();
    }
    void TearDown() override
    {
        // The helper holds a plain pointer to the processor, so it is cleared before the processor
        // is deleted. The base class comes last because the objects above were built on its OS
        // services.
        SWC::CSWCHelper::setProcessor(nullptr);
        m_processor.reset();
        m_configuration.reset();
        SWC::CSwcAxisServer::destroyInstance();
        testsupport::CObjectTextPersistence::instance().clear();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        AxesFixture::TearDown();
    }
    // Stores a boolean under the id in the global value table, not in the processor's scope. The
    // tests use it for the switches 418, 564 and 565.
    static void setStore(std::int32_t id, bool value)
    {
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
    }
    static void storeTable(const std::string& className, std::initializer_list<std::pair<double, double>> pairs)
    {
        testsupport::CObjectTextPersistence::instance().set(className, 1, storedTable(className, pairs));
    }
    void setCurrent(std::int32_t id, float value) { m_processor->m_parameters[id] = makeParameter(id, value); }

    std::unique_ptr<CCurrentScope> m_processor;
    SWC::CSwcAxisThreadTension* m_axis{nullptr};
    std::unique_ptr<SWC::CSwcConfiguration> m_configuration;
};

// ---------------------------------------------------------------- shifters

TEST_F(ThreadTensionStrategyTest, needleMovementShifters_offsetByPositionAndStroke)
{
    // All three scale the emphasis, 0.1 here. The position shifter gives the whole of it at 4.5
    // and nothing at -4.5. The signed one takes (old - new) / 9, so 2 to -2 gives 0.1 x 4 / 9 and
    // the way back gives the negative. The unsigned one takes the absolute stroke, so its offset
    // is positive for the rising move too.
    SWC::CSwcTTSNeedlePositionControlled position(m_configuration.get());
    SWC::CSwcTTSSignedNeedleStrokeControlled signedStroke(m_configuration.get());
    SWC::CSwcTTSUnsignedNeedleStrokeControlled unsignedStroke(m_configuration.get());
    struct SCase {
        SWC::ISwcThreadTensionShifter* shifter;
        float oldPosition;
        float newPosition;
        float offset;
    };
    for (const SCase& c : {SCase{&position, 0.0F, 4.5F, 0.1F}, SCase{&position, 0.0F, -4.5F, 0.0F},
                           SCase{&signedStroke, 2.0F, -2.0F, 0.1F * 4.0F / 9.0F},
                           SCase{&unsignedStroke, -2.0F, 2.0F, 0.1F * 4.0F / 9.0F},
                           SCase{&signedStroke, -2.0F, 2.0F, -0.1F * 4.0F / 9.0F}}) {
        // The offset starts at a value no case expects, so a shifter that fails to set one cannot
        // pass by keeping the result of the case before.
        m_axis->setOffset(7.0F);
        EXPECT_FLOAT_EQ(c.shifter->getEmphasis(), 0.1F);
        c.shifter->notifyNewNeedlePosition(c.oldPosition, c.newPosition);
        EXPECT_NEAR(m_axis->getOffset(), c.offset, 1e-7)
            << typeid(*c.shifter).name() << " " << c.oldPosition << " -> " << c.newPosition;
    }
    EXPECT_NEAR(0.1F * 4.0F / 9.0F, 0.0444F, 1e-4);

    // The stepped shifter goes by the stroke alone, with the upper bound of each step inside it.
    SWC::CSwcTTSPelvoStrategyNeedleStrokeControlled pelvo(m_configuration.get());
    // An emphasis of 5 is set to show that the steps are not scaled by it: a stroke of 2 still
    // gives 0.05, 3 and 6 give 0.075, and 6.5 gives 0.1.
    pelvo.setEmphasis(5.0F);
    for (const auto& [stroke, offset] : {std::pair{1.0F, 0.0F}, std::pair{1.5F, 0.05F}, std::pair{2.0F, 0.05F},
                                         std::pair{3.0F, 0.075F}, std::pair{6.0F, 0.075F}, std::pair{6.5F, 0.1F}}) {
        pelvo.notifyNewNeedlePosition(-1.0F, -1.0F + stroke);
        EXPECT_FLOAT_EQ(m_axis->getOffset(), offset) << "stroke " << stroke;
        // The same stroke in the other direction must land in the same step. For 6.5 the needle
        // first goes from -1 to 5.5 and then from 1 to -5.5.
        pelvo.notifyNewNeedlePosition(1.0F, 1.0F - stroke);
        EXPECT_FLOAT_EQ(m_axis->getOffset(), offset) << "stroke back " << stroke;
    }
}

TEST_F(ThreadTensionStrategyTest, shifters_logTheirInputsAndOffset_atInfo)
{
    // The configuration is replaced before the shifters are built, because they are handed a plain
    // pointer to it and assigning a new one deletes the old object.
    m_configuration = configurationWith({{"EmpTTShifterOffsetFNBStrokeMm2", "0.03"}});
    SWC::CSwcTTSUnsignedNeedleStrokeControlled unsignedStroke(m_configuration.get());
    SWC::CSwcTTShifterEmpiricalStrategyNeedleStrokeControlled empirical(m_configuration.get());
    // The channel level is shared by the whole process, so it goes back to its default right after
    // the trace is taken and before the checks.
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kInfo);
    beginTrace();
    // The stroke is |-2 - 2.5| = 4.5, half of the full 9, so the offset logged is half of the
    // emphasis 0.1. The empirical shifter below has a stroke of 2 and logs the entry for 2 mm.
    unsignedStroke.notifyNewNeedlePosition(-2.0F, 2.5F);
    empirical.notifyNewNeedlePosition(0.0F, 2.0F);
    const std::string trace = takeTrace();
    TCSI::Channel::SWC.setCurrentLevel(TCSI::Channel::SWC.getDefaultLevel());
    EXPECT_NE(trace.find("CSwcTTSUnsignedNeedleStrokeControlled::notifyNewNeedlePosition( old = -2, new = 2.5 ) "
                         "ThreadTensionOffset = 0.05"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("getCorrespondigEmpiricalThreadTensionShiftValue( key = 2 ) value = 0.03"), std::string::npos)
        << trace;
    EXPECT_NE(trace.find("ThreadTensionOffset = 0.03"), std::string::npos) << trace;
}

TEST_F(ThreadTensionStrategyTest, empiricalShift_takesTheEntryOfTheStrokeRoundedAtTheHalves)
{
    m_configuration = configurationWith({{"EmpiricalTTShifterOffsetForNeedleBarStrokeMm0", "0.01"},
                                         {"EmpTTShifterOffsetFNBStrokeMm1", "0.02"},
                                         {"EmpTTShifterOffsetFNBStrokeMm2", "0.03"},
                                         {"EmpTTShifterOffsetFNBStrokeMm8", "0.09"},
                                         {"EmpTTShifterOffsetFNBStrokeMm9", "0.1"}});
    // Both shifters round the key to a whole number and take that entry out of ten, numbered 0 to
    // 9. So 1.49 takes entry 1 and 1.5 takes entry 2. Keys beyond the ends are held there: -3
    // takes entry 0 and 20 takes entry 9. NaN also ends in entry 9.
    SWC::CSwcTTShifterEmpiricalStrategyNeedleStrokeControlled stroke(m_configuration.get());
    SWC::CSwcTTShifterEmpiricalStrategyThreadConsumptionControlled consumption(m_configuration.get());
    for (const auto& [key, shift] :
         {std::pair{0.49, 0.01F}, std::pair{0.5, 0.02F}, std::pair{1.49, 0.02F}, std::pair{1.5, 0.03F},
          std::pair{8.49, 0.09F}, std::pair{8.5, 0.1F}, std::pair{20.0, 0.1F}, std::pair{-3.0, 0.01F},
          std::pair{static_cast<double>(NAN), 0.1F}}) {
        double value = -1.0;
        stroke.getCorrespondigEmpiricalThreadTensionShiftValue(key, value);
        EXPECT_FLOAT_EQ(static_cast<float>(value), shift) << "key " << key;
        consumption.notifyNewThreadConsumption(static_cast<float>(key));
        EXPECT_FLOAT_EQ(m_axis->getOffset(), shift) << "consumption " << key;
    }
    // The stroke shifter takes |old − new| as the key; the consumption one ignores the needle.
    stroke.notifyNewNeedlePosition(4.0F, 2.4F);
    EXPECT_FLOAT_EQ(m_axis->getOffset(), 0.03F);
    consumption.notifyNewNeedlePosition(-4.5F, 4.5F);
    EXPECT_FLOAT_EQ(m_axis->getOffset(), 0.03F);
}

TEST_F(ThreadTensionStrategyTest, shifterNames_selectExactly_andTheScaleXShifterSetsNoOffset)
{
    const SWC::CSwcThreadTensionStrategies strategies(m_configuration.get());
    struct SCase {
        const char* name;
        const std::type_info& type;
    };
    for (const SCase& c :
         {SCase{"TTSNeedlePositionControlled", typeid(SWC::CSwcTTSNeedlePositionControlled)},
          SCase{"TTSPelvoStrategyNeedleStrokeControlled", typeid(SWC::CSwcTTSPelvoStrategyNeedleStrokeControlled)},
          SCase{"TTSSignedNeedleStrokeControlled", typeid(SWC::CSwcTTSSignedNeedleStrokeControlled)},
          SCase{"TTSUnsignedNeedleStrokeControlled", typeid(SWC::CSwcTTSUnsignedNeedleStrokeControlled)},
          SCase{"TTShifterEmpiricalStrategyNeedleStrokeControlled",
                typeid(SWC::CSwcTTShifterEmpiricalStrategyNeedleStrokeControlled)},
          SCase{"TTShifterEmpiricalStrategyScaleXControlled",
                typeid(SWC::CSwcTTShifterEmpiricalStrategyScaleXControlled)},
          SCase{"TTShifterEmpiricalStrategyThreadConsumptionControlled",
                typeid(SWC::CSwcTTShifterEmpiricalStrategyThreadConsumptionControlled)}}) {
        SWC::ISwcThreadTensionShifter* shifter = strategies.findShifter(c.name);
        ASSERT_NE(shifter, nullptr) << c.name;
        // typeid on the dereferenced pointer gives the class of the object itself, so this catches
        // a name bound to the wrong shifter, which a null check would miss.
        EXPECT_EQ(typeid(*shifter), c.type) << c.name;
    }
    // Names are compared whole and case-sensitively. A different case, a trailing blank, a mere
    // beginning and an empty name each find nothing, and the result is a null pointer instead of a
    // fallback shifter.
    for (const char* name : {"ttsneedlepositioncontrolled", "TTSNeedlePositionControlled ", "TTSNeedlePosition", ""}) {
        EXPECT_EQ(strategies.findShifter(name), nullptr) << "'" << name << "'";
    }

    // Configured by a name differing in case, or as the scale-X shifter: no notification sets an offset.
    for (const char* name : {"ttsNeedlePositionControlled", "TTShifterEmpiricalStrategyScaleXControlled"}) {
        // The values make a wrong selection visible. The position shifter would set 0.5 at a
        // needle position of 4.5, and an empirical shifter would take entry 9, which is 0.3, for
        // the stroke of 9 or the consumption of 12. The offset set beforehand, 0.25, is neither.
        m_configuration = configurationWith({{"DefaultThreadTensionShifter", name},
                                             {"DefaultThreadTensionShifterEmphasis", "0.5"},
                                             {"EmpTTShifterOffsetFNBStrokeMm9", "0.3"}});
        SWC::CSwcThreadTensionStrategies selecting(m_configuration.get());
        // An empty parameter leaves the choice to the shifter named in the configuration.
        selecting.selectMainStrategy(PARI::CParameterRef());
        m_axis->setOffset(0.25F);
        selecting.notifyNewNeedlePosition(-4.5F, 4.5F);
        selecting.notifyNewThreadConsumption(12.0F);
        double value = 0.0;
        double factor = 1.0;
        EXPECT_FALSE(selecting.adjustThreadTension(value, factor)) << name;
        EXPECT_FLOAT_EQ(m_axis->getOffset(), 0.25F) << name;
    }
    // The configured name selects with the configured emphasis.
    m_configuration = configurationWith({{"DefaultThreadTensionShifter", "TTSNeedlePositionControlled"},
                                         {"DefaultThreadTensionShifterEmphasis", "0.5"}});
    SWC::CSwcThreadTensionStrategies selecting(m_configuration.get());
    selecting.selectMainStrategy(PARI::CParameterRef());
    // A needle position of 4.5 yields the whole emphasis, so the offset of 0.5 shows that the
    // configured emphasis replaced the shifter's own 0.1.
    selecting.notifyNewNeedlePosition(0.0F, 4.5F);
    EXPECT_FLOAT_EQ(m_axis->getOffset(), 0.5F);
}

TEST_F(ThreadTensionStrategyTest, scaleXEmpiricalShifter_looksTheScaleItselfUp_whenCalled)
{
    m_configuration = configurationWith({{"EmpTTShifterOffsetFNBStrokeMm1", "0.2"}});
    SWC::CSwcTTShifterEmpiricalStrategyScaleXControlled shifter(m_configuration.get());
    // The scale is used as the key without being stretched to the table: 0.75 rounds to 1 and
    // takes that entry, 0.2.
    PARI::CParameterRef scale = makeParameter(215, 0.75F);
    EXPECT_TRUE(shifter.notifyScaleChanged(scale));
    EXPECT_FLOAT_EQ(m_axis->getOffset(), 0.2F);
    m_axis->setOffset(0.0F);
    PARI::CParameterRef other = makeParameter(216, 0.75F);
    // Parameter 216 is accepted with true although it sets no offset, while an empty reference
    // gives false. The return value therefore does not tell whether the offset changed.
    EXPECT_TRUE(shifter.notifyScaleChanged(other));
    PARI::CParameterRef none;
    EXPECT_FALSE(shifter.notifyScaleChanged(none));
    EXPECT_FLOAT_EQ(m_axis->getOffset(), 0.0F);
}

// ----------------------------------------------------------------- lookups

TEST_F(ThreadTensionStrategyTest, oneKeyLookup_nextEntryAbove_orInterpolated)
{
    // With interpolation, 4.5 lies halfway between 0.2 and 0.4 and gives 0.3. Without it the entry
    // of the next point strictly above is taken, so 4.5 gives 0.4 and exactly 1.0 gives the entry
    // of point 2, which is 0.15. Keys at or past the last point give the last entry in both modes.
    SWC::SSwcOneKeyTable table;
    table.points = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    table.entries = {0.05, 0.1, 0.15, 0.18, 0.2, 0.4, 0.45, 0.5, 0.55, 0.6};
    struct SCase {
        bool interpolated;
        double key;
        double expected;
    };
    // Below the first point the modes differ. Interpolation leaves the caller's value alone, hence
    // the -7, and still returns true. The other mode gives 0.1, the entry of point 1, so entry 0
    // is not reached even by a negative key.
    for (const SCase& c : {SCase{true, 4.5, 0.3}, SCase{true, 0.0, 0.05}, SCase{true, 9.0, 0.6}, SCase{true, 12.0, 0.6},
                           SCase{true, -1.0, -7.0}, SCase{false, 4.5, 0.4}, SCase{false, 0.4, 0.1},
                           SCase{false, 1.0, 0.15}, SCase{false, -1.0, 0.1}, SCase{false, 9.0, 0.6}}) {
        table.interpolated = c.interpolated;
        double value = -7.0;
        EXPECT_TRUE(CSwcThreadTensionInputs::lookUpOneKey(table, c.key, value));
        EXPECT_NEAR(value, c.expected, 1e-9) << "key " << c.key << (c.interpolated ? " interpolated" : "");
    }
}

TEST_F(ThreadTensionStrategyTest, twoKeyLookup_blendsTheRowsByTheFractionOfKeyOne)
{
    // T(23) = 10 and T(33) = 50, with a bend between them.
    auto stored = std::make_unique<PDU::CCorrectionTable>("SWC_TTARegPractical", 1);
    for (const auto& [wanted, setting] :
         {std::pair{0.0, 0.0}, std::pair{23.0, 10.0}, std::pair{33.0, 50.0}, std::pair{43.0, 50.0}}) {
        stored->addPair(wanted, setting);
    }
    const PDU::CValueCorrection table(std::move(stored));
    double value = 0.0;
    // Two keys are folded into one as 10 x first + second. For 2.25 and 3 the rows are 2 and 3,
    // read at 23 and 33, and the fraction 0.25 weights them: 0.75 x 10 + 0.25 x 50 = 20. With a
    // whole first key the second row has no weight.
    ASSERT_TRUE(CSwcThreadTensionInputs::lookUpTwoKeys(&table, 2.25, 3.0, value));
    EXPECT_DOUBLE_EQ(value, 0.75 * 10.0 + 0.25 * 50.0);
    ASSERT_TRUE(CSwcThreadTensionInputs::lookUpTwoKeys(&table, 2.0, 3.0, value));
    EXPECT_DOUBLE_EQ(value, 10.0);
    value = -1.0;
    // Without a table the call returns false and leaves the caller's value as it was, so a caller
    // can set its fallback beforehand.
    EXPECT_FALSE(CSwcThreadTensionInputs::lookUpTwoKeys(nullptr, 2.0, 3.0, value));
    EXPECT_DOUBLE_EQ(value, -1.0);

    // The faked table answers nothing before it is initialised, and 0 for a table never stored.
    SWC::CSwcFakedTwoDimensionTable faked;
    EXPECT_FALSE(faked.getCorrespondingThreadTensionValue(1.0, 1.0, value));
    // SetUp() emptied the persistence store, so there is no table under this name. Initialising
    // succeeds nevertheless, and the lookup then answers true with 0.
    ASSERT_TRUE(faked.initialize("SWC_TTARegPractical"));
    EXPECT_TRUE(faked.getCorrespondingThreadTensionValue(1.0, 1.0, value));
    EXPECT_DOUBLE_EQ(value, 0.0);
}

TEST_F(ThreadTensionStrategyTest, mapTable_writesEachEntryBetweenItsMarks_andReadsItBack)
{
    SWC::CSwcThreadTensionTable table;
    // The numbers are exact in binary, so the map read back can be compared for equality without a
    // tolerance.
    table.getTable() = {{1.5F, 0.25F}, {-2.0F, 4.0F}};
    const std::string written = streamroundtrip::writeXmlFile(table);
    EXPECT_NE(written.find("<SWC_TTARegPractical"), std::string::npos) << written;
    // Each entry must be closed and followed by a line end, and either kind of line end is
    // accepted. Counting the matches would show a missing closing mark that a tolerant reader
    // might overlook.
    const std::regex entry("<e>\\s*<Key>[^<]*</Key>\\s*<Value>[^<]*</Value>\\s*</e>\r?\n");
    EXPECT_EQ(std::distance(std::sregex_iterator(written.begin(), written.end(), entry), std::sregex_iterator()), 2)
        << written;
    SWC::CSwcThreadTensionTable reread;
    ASSERT_EQ(streamroundtrip::readXmlFile(written, reread), SERI::kStateGood) << written;
    EXPECT_EQ(reread.getTable(), table.getTable());
    double value = -1.0;
    // Even a key that is in the map gets false and no value: this table stores and reloads its
    // entries but does not answer lookups.
    EXPECT_FALSE(reread.getCorrespondingThreadTensionValue(1.5, 0.0, value));
    EXPECT_DOUBLE_EQ(value, -1.0);
}

// ------------------------------------------------- scale-controlled shifters

TEST_F(ThreadTensionStrategyTest, scaleControlledShifters_writeTheTableTensionAsDefault_unlessSetByHand)
{
    m_configuration = configurationWith({{"DecorativeStitchTTShifterOffsetInterpolated", "1"},
                                         {"DecorativeStitchTTShifterOffsetSB0", "0.1"},
                                         {"DecorativeStitchTTShifterOffsetSB4", "0.2"},
                                         {"DecorativeStitchTTShifterOffsetSB5", "0.4"},
                                         {"DecorativeStitchTTShifterOffsetSB9", "0.7"},
                                         {"PracticalStitchTTShifterOffsetSB5", "0.45"},
                                         {"PracticalStitchTTShifterOffsetSB9", "0.8"},
                                         {"StepStitchTTShifterOffsetSL6_0", "0.9"}});
    // The scale 0 to 1 is stretched over the entries 0 to 9, so 0.5 becomes 4.5. The decorative
    // shifter interpolates here and gives 0.3 between 0.2 and 0.4. The practical one takes the
    // next entry above, SB5 with 0.45. A scale of 1 reaches the last entry, 0.7 or 0.8.
    SWC::CSwcTTShifterStrategyDecorativeStitchPattern decorative(m_configuration.get());
    SWC::CSwcTTShifterStrategyScaleXOnlyPracticalStitchPattern practical(m_configuration.get());
    SWC::CSwcTTShifterStrategyScaleYOnlyStepStitchPattern stepStitch(m_configuration.get());
    setCurrent(14, 0.5F);
    struct SCase {
        SWC::ISwcThreadTensionShifter* shifter;
        std::int32_t scaleId;
        float scale;
        const char* written;
    };
    for (const SCase& c :
         {SCase{&decorative, 215, 0.5F, "14 0 forced=1 0.3"}, SCase{&decorative, 215, 0.0F, "14 0 forced=1 0.1"},
          SCase{&decorative, 215, 1.0F, "14 0 forced=1 0.7"}, SCase{&practical, 215, 0.5F, "14 0 forced=1 0.45"},
          SCase{&practical, 215, 1.0F, "14 0 forced=1 0.8"}, SCase{&stepStitch, 216, 1.0F, "14 0 forced=1 0.9"}}) {
        // The previous refresh left the parameter it wrote in the scope, so each case starts again
        // from an untouched tension of 0.5.
        m_processor->m_parameters.erase(14);
        setCurrent(14, 0.5F);
        setCurrent(c.scaleId, c.scale);
        m_processor->m_writes.clear();
        // refresh() is given nothing and fetches both the scale and the tension from the
        // processor's scope. That is why both are set before the call. The result goes to layer 0,
        // the DEFAULT one, as a forced write.
        c.shifter->refresh();
        EXPECT_EQ(m_processor->m_writes, Lines{c.written}) << typeid(*c.shifter).name() << " scale " << c.scale;
    }
    // The wrong scale parameter, no scale, no tension: nothing written.
    m_processor->m_writes.clear();
    PARI::CParameterRef scaleY = makeParameter(216, 0.5F);
    EXPECT_FALSE(decorative.notifyScaleChanged(scaleY));
    PARI::CParameterRef none;
    EXPECT_FALSE(decorative.notifyScaleChanged(none));
    m_processor->m_parameters.erase(14);
    PARI::CParameterRef scaleX = makeParameter(215, 0.5F);
    EXPECT_FALSE(decorative.notifyScaleChanged(scaleX));
    EXPECT_TRUE(m_processor->m_writes.empty()) << m_processor->m_writes.front();

    // A tension set by hand (TEMP layer) stays as it is.
    PARI::CParameterRef byHand = makeParameter(14, 0.5F);
    // setValue() puts 0.6 above the DEFAULT of 0.5. The shifter must notice that layer and refuse,
    // although the scale and the tension are both present this time.
    byHand->setValue(new PARI::CVariant(0.6F));
    m_processor->m_parameters[14] = byHand;
    EXPECT_FALSE(decorative.notifyScaleChanged(scaleX));
    EXPECT_TRUE(m_processor->m_writes.empty());
    EXPECT_FLOAT_EQ(m_processor->m_parameters[14]->getValue()->getFloat(), 0.6F);
}

// ------------------------------------------------------ stored-table strategies

TEST_F(ThreadTensionStrategyTest, regularPractical_notShown_offsetsTheAxisByTheDifferenceToThePattern)
{
    // Both ends hold 45, so any pair of scales reads 45 and the test does not depend on how the
    // keys are formed. The table holds ten times the tension, so 45 stands for 4.5.
    storeTable("SWC_TTARegPractical", {{0.0, 45.0}, {200.0, 45.0}});
    SWC::CSwcTTShifterStrategyRegularPracticalStitchPattern strategy(m_configuration.get());
    // Before its tables are loaded it gives no tension.
    double untouched = 7.0;
    double factor = 1.0;
    EXPECT_FALSE(strategy.adjustThreadTension(untouched, factor));
    EXPECT_DOUBLE_EQ(untouched, 7.0);
    ASSERT_TRUE(strategy.initializeTables());
    // With switch 418 off the strategy leaves the pattern's parameter alone and shifts the axis
    // instead. The offset is the table tension less the USER value: 4.5 - 4.0 = 0.5. With the
    // DEFAULT of 3.0 as base it becomes 1.5. The first-update mark stays set, as no shown update
    // has taken place.
    setStore(418, false);
    PARI::CParameterRef tension = makeParameter(14, 3.0F);
    tension->setUserFloat(4.0F);
    m_processor->m_parameters[14] = tension;
    setCurrent(215, 0.5F);
    setCurrent(216, 0.5F);
    strategy.prepareScaling();
    strategy.refresh();
    EXPECT_FLOAT_EQ(m_axis->getOffset(), 0.5F);
    EXPECT_TRUE(m_processor->m_writes.empty());
    EXPECT_TRUE(strategy.isFirstUpdate());

    // Without a USER layer the DEFAULT one is the base.
    m_processor->m_parameters[14] = makeParameter(14, 3.0F);
    strategy.refresh();
    EXPECT_FLOAT_EQ(m_axis->getOffset(), 1.5F);
}

TEST_F(ThreadTensionStrategyTest, regularPractical_shown_clearsTheOffset_andGivesTheTableTensionPerStitch)
{
    storeTable("SWC_TTARegPractical", {{0.0, 45.0}, {200.0, 45.0}});
    SWC::CSwcThreadTensionStrategies strategies(m_configuration.get());
    ASSERT_TRUE(strategies.initializeTables());
    setStore(418, true);
    setStore(564, true);
    PARI::CParameterRef tension = makeParameter(14, 3.0F);
    tension->setValue(new PARI::CVariant(4.0F));
    m_processor->m_parameters[14] = tension;
    setCurrent(215, 0.5F);
    setCurrent(216, 0.5F);
    m_axis->setOffset(0.3F);
    // The value 4 selects the regular practical strategy only while switch 564 is on. Selecting it
    // also runs its first update, which clears the offset and the first-update mark but writes no
    // tension.
    strategies.selectMainStrategy(makeParameter(391, 4.0F));
    EXPECT_EQ(strategies.getMainStrategy(), &strategies.getRegularPractical());
    EXPECT_FLOAT_EQ(m_axis->getOffset(), 0.0F);
    EXPECT_TRUE(m_processor->m_writes.empty()) << m_processor->m_writes.front();
    EXPECT_FALSE(strategies.getRegularPractical().isFirstUpdate());
    double value = 0.0;
    double factor = 1.0;
    // The strategy replaces the value with the table tension, 45 / 10, and leaves the factor as it
    // was.
    EXPECT_TRUE(strategies.adjustThreadTension(value, factor));
    EXPECT_DOUBLE_EQ(value, 4.5);
    EXPECT_DOUBLE_EQ(factor, 1.0);

    // A later update carries the operator's change over in proportion: 45 × 1 / 45 + 4.5.
    PARI::CParameterRef scale;
    // The operator's change is the set value 4.0 less the DEFAULT 3.0, so 1. It is scaled by the
    // new table value over the previous one, both 45 here, and added to 4.5. The result 5.5 goes
    // to layer 2 and is not forced.
    EXPECT_TRUE(strategies.getRegularPractical().applyThreadTension(scale));
    EXPECT_EQ(m_processor->m_writes, Lines{"14 2 forced=0 5.5"});

    // Without parameter 564 the value 4 keeps the named shifter (none here).
    setStore(564, false);
    strategies.selectMainStrategy(makeParameter(391, 4.0F));
    EXPECT_EQ(strategies.getMainStrategy(), nullptr);
}

TEST_F(ThreadTensionStrategyTest, regularPractical_aTableValueOfZero_keepsTheTableTension)
{
    storeTable("SWC_TTARegPractical", {{0.0, 0.0}, {200.0, 0.0}});
    SWC::CSwcTTShifterStrategyRegularPracticalStitchPattern strategy(m_configuration.get());
    ASSERT_TRUE(strategy.initializeTables());
    setStore(418, true);
    PARI::CParameterRef tension = makeParameter(14, 3.0F);
    tension->setValue(new PARI::CVariant(4.0F));
    m_processor->m_parameters[14] = tension;
    strategy.prepareScaling();
    // This uses up the first update, so that the apply below is a later one and has to carry the
    // operator's change of 1 over. The previous table value is 0 and cannot serve as a divisor, so
    // the change is dropped and the plain table tension 0 is written.
    strategy.refresh();
    PARI::CParameterRef scale;
    EXPECT_TRUE(strategy.applyThreadTension(scale));
    EXPECT_EQ(m_processor->m_writes, Lines{"14 2 forced=0 0"});
    // Without the pattern's tension nothing happens.
    m_processor->m_parameters.erase(14);
    EXPECT_FALSE(strategy.applyThreadTension(scale));
}

TEST_F(ThreadTensionStrategyTest, offsetX_rowsByTheNeedleOffset_centredAtRowFive)
{
    // T(k) = k, so the factor shows the keys.
    storeTable("SWC_TTAOffsetXFactor", {{0.0, 0.0}, {200.0, 200.0}});
    SWC::CSwcTTShifterStrategyDependingOnOffsetX strategy(m_configuration.get());
    double value = 7.0;
    double factor = 1.0;
    EXPECT_FALSE(strategy.adjustThreadTension(value, factor));
    ASSERT_TRUE(strategy.initializeTables());
    // An offset of 0 is row 5, and with a second key of 0 the combined key is 50. The strategy
    // changes the factor alone, which is why the value keeps its 7.
    setCurrent(214, 0.0F);
    EXPECT_TRUE(strategy.adjustThreadTension(value, factor));
    EXPECT_DOUBLE_EQ(factor, 50.0);
    EXPECT_DOUBLE_EQ(value, 7.0);

    // The offset relative to the restricted range (4 wide) within the machine's (8 wide): 0.5 → 0.25.
    setCurrent(214, 0.5F);
    // The range of 162 is 4 wide and that of 196 is 8 wide, so 0.5 x 4 / 8 = 0.25. The row is 5 +
    // 5 x 0.25 = 6.25, and blending rows 6 and 7 gives 0.75 x 60 + 0.25 x 70 = 62.5.
    m_processor->m_parameters[162] = PARI::CParameterRef(
        new PARI::CParameter(162, new PARI::CVariant(0.0F), new PARI::CVariant(-2.0F), new PARI::CVariant(2.0F)));
    m_processor->m_parameters[196] = PARI::CParameterRef(
        new PARI::CParameter(196, new PARI::CVariant(0.0F), new PARI::CVariant(-4.0F), new PARI::CVariant(4.0F)));
    setCurrent(216, 0.0F);
    EXPECT_TRUE(strategy.adjustThreadTension(value, factor));
    EXPECT_NEAR(factor, 62.5, 1e-9);
    // Without parameter 214 the row key stays 0.
    m_processor->m_parameters.erase(214);
    EXPECT_TRUE(strategy.adjustThreadTension(value, factor));
    EXPECT_NEAR(factor, 0.0, 1e-9);
}

// ------------------------------------------------------ directional strategies

TEST_F(ThreadTensionStrategyTest, directionSectors_byAngle)
{
    SWC::CSwcTTShifterStrategyDependingOnDirectionAndScalings strategy(m_configuration.get());
    // The sector is -1 until the tables are loaded. Loading them puts the strategy into sector 0
    // for both tables.
    EXPECT_EQ(strategy.getSectorA(), -1);
    ASSERT_TRUE(strategy.initializeTables());
    EXPECT_EQ(strategy.getSectorA(), 0);
    EXPECT_EQ(strategy.getSectorB(), 0);
    struct SCase {
        float angle;
        std::int32_t sectorA;
        std::int32_t sectorB;
        double weight;
    };
    // Around 0, 90 and 270 a band of 10 degrees either side belongs to one sector, with both
    // indices equal and weight 0.5. Between a band and a diagonal lie 35 degrees in which the
    // weight rises from 0: 30 gives (30 - 10) / 35 and 330 gives (330 - 315) / 35. An angle of 400
    // counts as 40. Negative angles are not turned round: -100 gives sector 0 just as -10 does.
    for (const SCase& c : {SCase{30.0F, 0, 1, 20.0 / 35.0}, SCase{90.0F, 2, 2, 0.5}, SCase{330.0F, 7, 0, 15.0 / 35.0},
                           SCase{400.0F, 0, 1, 30.0 / 35.0}, SCase{-10.0F, 0, 0, 0.5}, SCase{-100.0F, 0, 0, 0.5},
                           SCase{45.0F, 1, 2, 0.0}, SCase{9.99F, 0, 0, 0.5}, SCase{350.0F, 0, 0, 0.5},
                           SCase{720.0F, 0, 0, 0.5}, SCase{225.0F, 5, 6, 0.0}, SCase{270.0F, 6, 6, 0.5}}) {
        strategy.setDirection(makeParameter(334, c.angle));
        EXPECT_EQ(strategy.getSectorA(), c.sectorA) << c.angle;
        EXPECT_EQ(strategy.getSectorB(), c.sectorB) << c.angle;
        EXPECT_NEAR(strategy.getWeight(), c.weight, 1e-6) << c.angle;
    }
    // A huge angle is brought below a turn at once, not turn by turn.
    strategy.setDirection(makeParameter(334, 3.0e38F));
    EXPECT_GE(strategy.getWeight(), 0.0);
}

TEST_F(ThreadTensionStrategyTest, directionAndScalings_blendsTheTwoSectorTables)
{
    for (std::int32_t sector = 0; sector < 8; ++sector) {
        // Table n holds the constant n + 1, so the factor shows which tables were blended and with
        // what weight, whatever the scales are.
        storeTable("SWC_TTA_" + std::to_string(sector) + "_AngleSector", {{0.0, sector + 1.0}, {200.0, sector + 1.0}});
    }
    SWC::CSwcTTShifterStrategyDependingOnDirectionAndScalings strategy(m_configuration.get());
    double value = 0.0;
    double factor = 7.0;
    EXPECT_FALSE(strategy.adjustThreadTension(value, factor));
    ASSERT_TRUE(strategy.initializeTables());
    setCurrent(215, 0.5F);
    setCurrent(216, 0.5F);
    strategy.setDirection(makeParameter(334, 30.0F));
    EXPECT_TRUE(strategy.adjustThreadTension(value, factor));
    // At 30 degrees sectors 0 and 1 hold 1 and 2, and the weight 20 / 35 of the second gives 1 +
    // 20 / 35.
    EXPECT_NEAR(factor, 1.0 + 20.0 / 35.0, 1e-9);
    // The last direction set replaces the one before and is not added to it: 90 alone is sector 2
    // with the factor 3, whereas a sum of 120 would lie between sectors 2 and 3.
    strategy.setDirection(makeParameter(338, 90.0F));
    EXPECT_TRUE(strategy.adjustThreadTension(value, factor));
    EXPECT_NEAR(factor, 3.0, 1e-9);

    // Its call-less application: emphasis and the given parameter's DEFAULT from the pattern's DEFAULT tension.
    PARI::CParameterRef target = makeParameter(14, 0.0F);
    EXPECT_FALSE(strategy.applyThreadTension(target));
    setCurrent(14, 0.2F);
    // The factor 3 from the last direction becomes the axis emphasis, and the target receives the
    // pattern's tension times that factor: 0.2 x 3 = 0.6. Without parameter 14 in scope there is
    // no base, and the call before this one returns false.
    EXPECT_TRUE(strategy.applyThreadTension(target));
    EXPECT_FLOAT_EQ(m_axis->getEmphasis(), 3.0F);
    EXPECT_FLOAT_EQ(target->getValue()->getFloat(), 0.6F);
}

TEST_F(ThreadTensionStrategyTest, directionOnly_factorOfBothAnglesWithinATurn)
{
    // T(angle) = angle / 100.
    storeTable("SWC_TTADirectionFactor", {{-360.0, -3.6}, {360.0, 3.6}});
    SWC::CSwcTTShifterStrategyDependingOnDirectionOnly strategy(m_configuration.get());
    double value = 0.0;
    double factor = 7.0;
    setCurrent(334, 30.0F);
    EXPECT_FALSE(strategy.adjustThreadTension(value, factor));
    ASSERT_TRUE(strategy.initializeTables());
    // The two angles are added, then whole turns are taken off until the sum lies within -360 to
    // 360, both ends included. So 30 + 400 becomes 70, -400 becomes -40 with its sign kept, 360
    // stays 360 and -720 ends at -360. The table therefore has to cover both signs.
    for (const auto& [pattern, combination, expected] :
         {std::tuple{30.0F, 0.0F, 0.3}, std::tuple{30.0F, 400.0F, 0.7}, std::tuple{-400.0F, 0.0F, -0.4},
          std::tuple{360.0F, 0.0F, 3.6}, std::tuple{-720.0F, 0.0F, -3.6}}) {
        setCurrent(334, pattern);
        setCurrent(338, combination);
        EXPECT_TRUE(strategy.adjustThreadTension(value, factor));
        EXPECT_NEAR(factor, expected, 1e-6) << pattern << " + " << combination;
    }
    // Without the pattern's angle the call returns false and the factor is untouched.
    // getDirectionFactor() takes its angle from the caller and still answers.
    m_processor->m_parameters.erase(334);
    factor = 7.0;
    EXPECT_FALSE(strategy.adjustThreadTension(value, factor));
    EXPECT_DOUBLE_EQ(factor, 7.0);
    strategy.getDirectionFactor(90.0, factor);
    EXPECT_NEAR(factor, 0.9, 1e-9);
}

TEST_F(ThreadTensionStrategyTest, directionalSelection_needsItsSwitch_andTakesThePatternAngle)
{
    SWC::CSwcThreadTensionStrategies strategies(m_configuration.get());
    ASSERT_TRUE(strategies.initializeTables());
    setCurrent(334, 90.0F);
    // Switch 565 must be on for a directional strategy to be chosen. Then 5 selects the one by
    // direction and scalings, 4 the one by direction only, and 3 clears the selection.
    strategies.selectDirectionalStrategy(5);
    EXPECT_EQ(strategies.getDirectionalStrategy(), nullptr);
    setStore(565, true);
    strategies.selectDirectionalStrategy(5);
    EXPECT_EQ(strategies.getDirectionalStrategy(), &strategies.getDirectionAndScalings());
    // Selecting already passes on the pattern's angle of 90 from parameter 334, hence sector 2
    // without a call of setDirection(). The later 30 replaces it, which makes the second sector 1.
    EXPECT_EQ(strategies.getDirectionAndScalings().getSectorA(), 2);
    strategies.setDirection(makeParameter(338, 30.0F));
    EXPECT_EQ(strategies.getDirectionAndScalings().getSectorB(), 1);
    strategies.selectDirectionalStrategy(4);
    EXPECT_EQ(strategies.getDirectionalStrategy(), &strategies.getDirectionOnly());
    strategies.selectDirectionalStrategy(3);
    EXPECT_EQ(strategies.getDirectionalStrategy(), nullptr);
}

TEST_F(ThreadTensionStrategyTest, shippedTables_changeNothingUntilTuned)
{
    for (const std::string name :
         {"SWC_TTARegPractical", "SWC_TTAOffsetXFactor", "SWC_TTADirectionFactor", "SWC_TTA_0_AngleSector",
          "SWC_TTA_1_AngleSector", "SWC_TTA_2_AngleSector", "SWC_TTA_3_AngleSector", "SWC_TTA_4_AngleSector",
          "SWC_TTA_5_AngleSector", "SWC_TTA_6_AngleSector", "SWC_TTA_7_AngleSector"}) {
        const std::string text = testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/" + name + "1.xml");
        ASSERT_FALSE(text.empty()) << name;
        // The shipped text goes into the store under the same name and number that the strategies
        // load below, so their lookups run on the delivered tables. The count of at least two
        // pairs shows that the text was really parsed.
        testsupport::CObjectTextPersistence::instance().set(name, 1, text);
        PDU::CValueCorrection table(name, 1);
        EXPECT_GE(table.getTable().getPairCount(), 2) << name;
    }
    SWC::CSwcThreadTensionStrategies strategies(m_configuration.get());
    ASSERT_TRUE(strategies.initializeTables());
    double value = 0.0;
    double factor = 0.0;
    for (const float angle : {0.0F, 45.0F, 200.0F}) {
        setCurrent(334, angle);
        // The factor is reset to 0 before each call, so the 1.0 must come from the table and
        // cannot be left over from the call before.
        factor = 0.0;
        EXPECT_TRUE(strategies.getDirectionOnly().adjustThreadTension(value, factor));
        EXPECT_DOUBLE_EQ(factor, 1.0) << angle;
        strategies.getDirectionAndScalings().setDirection(makeParameter(334, angle));
        factor = 0.0;
        EXPECT_TRUE(strategies.getDirectionAndScalings().adjustThreadTension(value, factor));
        EXPECT_DOUBLE_EQ(factor, 1.0) << angle;
    }
    // The pairs cover both ends of the scales and a point between the table's rows, with needle
    // offsets from -0.5 to 0.5. The shipped practical table must give 0.5 throughout, and the
    // offset table a factor of 1, which changes nothing when multiplied in.
    for (const auto& [width, length] : {std::pair{0.0F, 0.0F}, std::pair{0.33F, 1.0F}, std::pair{1.0F, 0.25F}}) {
        setCurrent(215, width);
        setCurrent(216, length);
        setCurrent(214, width - 0.5F);
        value = 0.0;
        EXPECT_TRUE(strategies.getRegularPractical().adjustThreadTension(value, factor));
        EXPECT_DOUBLE_EQ(value, 0.5) << width << " x " << length;
        factor = 0.0;
        EXPECT_TRUE(strategies.getOffsetX().adjustThreadTension(value, factor));
        EXPECT_DOUBLE_EQ(factor, 1.0) << width << " x " << length;
    }
}

}  // namespace
}  // namespace axestest
