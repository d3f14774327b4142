// The controller's events: each answers only its own id, and a carried node outlives the catalog that dropped it.
#include "UICSew/UICSewEvents.h"

#include "PCC/CCatalogEntry.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace sewctltest {
namespace {

using namespace UICSew;

// One row of the table. The event comes from a factory rather than as an object, so rows can be
// copied freely and each call of make hands a new event to the caller, who owns it.
struct EventCase {
    OMEventId id;
    const char* name;
    std::function<OMEvent*()> make;
};

// The order of the rows is part of the test: the row at index i has to be the event with id 14201
// + i, so the first row stands for 14201 and the last, index 23, for 14224. A row in the wrong
// place fails even if its own id and name fit together.
std::vector<EventCase> allEvents()
{
    return {
        {evUICSewSelectCatalogEntryId, "evUICSewSelectCatalogEntry",
         [] { return new evUICSewSelectCatalogEntry(PCC::CCatalogNodeRef()); }},
        {evUICSewLoadCombinationId, "evUICSewLoadCombination", [] { return new evUICSewLoadCombination({}, {}); }},
        {evUICSewCombiModeId, "evUICSewCombiMode", [] { return new evUICSewCombiMode; }},
        {evUICSewSingleModeId, "evUICSewSingleMode", [] { return new evUICSewSingleMode; }},
        {evUICSewRemovePatternId, "evUICSewRemovePattern", [] { return new evUICSewRemovePattern; }},
        {evUICSewRemoveAllPatternsId, "evUICSewRemoveAllPatterns", [] { return new evUICSewRemoveAllPatterns; }},
        {evUICSewModeLoadNewCombinationId, "evUICSewModeLoadNewCombination",
         [] { return new evUICSewModeLoadNewCombination; }},
        {evUICSewEscapeId, "evUICSewEscape", [] { return new evUICSewEscape; }},
        {evUICSewModeOverwriteCombinationId, "evUICSewModeOverwriteCombination",
         [] { return new evUICSewModeOverwriteCombination; }},
        {evUICSewSaveCombinationId, "evUICSewSaveCombination", [] { return new evUICSewSaveCombination({}, {}); }},
        {evUICSewModeDeleteCombinationId, "evUICSewModeDeleteCombination",
         [] { return new evUICSewModeDeleteCombination; }},
        {evUICSewAddPatternToPersonalProgramId, "evUICSewAddPatternToPersonalProgram",
         [] { return new evUICSewAddPatternToPersonalProgram; }},
        {evUICSewErrorId, "evUICSewError", [] { return new evUICSewError; }},
        {evUICSewRemovePatternFromPersonalProgramId, "evUICSewRemovePatternFromPersonalProgram",
         [] { return new evUICSewRemovePatternFromPersonalProgram; }},
        {evUICSewUniqueEntryNameId, "evUICSewUniqueEntryName", [] { return new evUICSewUniqueEntryName("n"); }},
        {evUICSewSelectFamilyEntryId, "evUICSewSelectFamilyEntry",
         [] { return new evUICSewSelectFamilyEntry(PCC::CCatalogNodeRef()); }},
        {evUICSewSelectUtilityEntryId, "evUICSewSelectUtilityEntry", [] { return new evUICSewSelectUtilityEntry({}); }},
        {evUICSewInsertFamilyEntryId, "evUICSewInsertFamilyEntry",
         [] { return new evUICSewInsertFamilyEntry(PCC::CCatalogNodeRef()); }},
        {evUICSewCombinationChangedId, "evUICSewCombinationChanged", [] { return new evUICSewCombinationChanged; }},
        {evUICSewAddPatternToHistoryId, "evUICSewAddPatternToHistory", [] { return new evUICSewAddPatternToHistory; }},
        {evUICSewSuccessId, "evUICSewSuccess", [] { return new evUICSewSuccess; }},
        {evUICSewBeginSaveId, "evUICSewBeginSave", [] { return new evUICSewBeginSave; }},
        {evUICSewSaveId, "evUICSewSave", [] { return new evUICSewSave; }},
        {evUICSewBeginDeleteId, "evUICSewBeginDelete", [] { return new evUICSewBeginDelete; }},
    };
}

// Each of the 24 events is asked about all 24 ids, 576 questions in all, and has to say yes just
// once, to its own.
TEST(SewControlEvents, eachEvent_hasItsIdAndName_andAnswersTheTypeTestOnlyForIt)
{
    const std::vector<EventCase> events = allEvents();
    // An assertion rather than an expectation, since a row too few or too many makes the index
    // arithmetic below meaningless. An event added to the table needs this count raised too.
    ASSERT_EQ(events.size(), 24U);
    for (std::size_t index = 0; index < events.size(); ++index) {
        const std::unique_ptr<OMEvent> event(events[index].make());
        // The literal number pins the id itself; the next check ties it to the named constant.
        // Renumbering the constants alone would pass the second check and fail this one.
        EXPECT_EQ(event->getId(), 14201 + index) << events[index].name;
        EXPECT_EQ(event->getId(), events[index].id) << events[index].name;
        EXPECT_STREQ(event->getClassName(), events[index].name);
        for (const EventCase& other : events) {
            EXPECT_EQ(event->isTypeOf(other.id), other.id == events[index].id)
                << events[index].name << " asked for " << other.name;
        }
    }
}

// In each of the three parts the test gives up its own copy after the event was made and then
// reads the content through the event.
TEST(SewControlEvents, carriedNodeAndParameter_outliveTheirOtherHolders)
{
    PCC::CCatalogNodeRef node(new PCC::CCatalogEntry("P1", nullptr));
    // A plain pointer holds no reference, so it does not keep the node alive; it serves only to
    // compare identity below.
    const PCC::CCatalogNode* const raw = node.get();
    const std::unique_ptr<evUICSewSelectCatalogEntry> selected(new evUICSewSelectCatalogEntry(node));
    const std::unique_ptr<evUICSewLoadCombination> load(new evUICSewLoadCombination({}, node));
    node = PCC::CCatalogNodeRef();  // the catalog lets it go
    // The same address shows that the event shares the node instead of cloning it. It is an
    // assertion because the next lines dereference the node.
    ASSERT_EQ(selected->getNode().get(), raw);
    EXPECT_EQ(selected->getNode()->getNodeName(), "P1");
    EXPECT_EQ(load->getNode()->getNodeName(), "P1");

    PARI::CParameterRef utility(new PARI::CParameter(59, new PARI::CVariant(std::int32_t{31})));
    const std::unique_ptr<evUICSewSelectUtilityEntry> chosen(new evUICSewSelectUtilityEntry(utility));
    utility = PARI::CParameterRef();
    EXPECT_EQ(chosen->getParameter()->getValue()->getLong(), 31);

    std::string name = "Combination 1";
    const evUICSewUniqueEntryName unique(name);
    // The event has to own a copy of the text. If it kept a reference or the character pointer of
    // the caller's string, clearing that string would show in getName().
    name.clear();
    EXPECT_EQ(unique.getName(), "Combination 1");
}

}  // namespace
}  // namespace sewctltest
