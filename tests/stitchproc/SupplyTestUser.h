// A user callback and an error handler for the supply tests: they note every call that selecting, loading and supplying make.
#pragma once

#include "USPI/IErrorHandler.h"
#include "USPI/IUniversalSewingProcessorUserCB.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace stitchproctest {

// Queries answer as set; the notifications of linked parameters are left
// out of the log, they belong to processing.
class CSupplyTestUser : public USPI::IUniversalSewingProcessorUserCB {
public:
    // Holds the calls in the order they arrive, as the bare method name or as the name, a blank
    // and one number. Tests compare the whole list, its last entry or the distance between two
    // entries, so the wording and the order both count.
    std::vector<std::string> calls;
    // The flag is true when the parameter has a value and that value read as a long isn't 0. A
    // value of 0 and a parameter without a value both give false, so the flag alone can't tell
    // them apart.
    std::vector<std::pair<std::int32_t, bool>> published;
    // What initCombination() returns. The call is logged before the answer is given, so a refusal
    // leaves the same entry as a consent.
    bool initAnswer{true};
    bool fabricFeedX{false};

    void publishParameter(const PARI::CParameterRef& parameter) override
    {
        // The parameter must not be null, since its id is read before anything is checked. Id 338
        // is logged as "publishParameter 338", the form the supplier tests search for.
        calls.push_back("publishParameter " + std::to_string(parameter->getId()));
        // The check for a set value comes first and ends the expression when it fails, so
        // getValue() isn't dereferenced on a parameter without one.
        published.emplace_back(parameter->getId(),
                               PARI::isParameterValueSet(parameter) && parameter->getValue()->getLong() != 0);
    }
    void requestMaxDifferenceRecalculation(std::int32_t flags) override
    {
        calls.push_back("requestMaxDifferenceRecalculation " + std::to_string(flags));
    }
    void notifyReserved(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    bool notifyOperationsRegistry(PARI::IParameterSet&) override { return true; }
    bool resetSewingWorker() override { return false; }
    void clearCombination() override { calls.emplace_back("clearCombination"); }
    void combinationActivated() override { calls.emplace_back("combinationActivated"); }
    void forceNotification() override { calls.emplace_back("forceNotification"); }
    SWCI::CSewCombinationStitches* getStitchSnapshot(bool) override { return nullptr; }
    bool getDragAndDropRegularSize(std::int32_t&) override { return false; }
    bool getElongationProcessDelayTime(std::int32_t&) override { return false; }
    bool isElementTreeProcessorEnabled() override { return false; }
    bool hasFabricFeedX() override { return fabricFeedX; }
    bool hasNeedleBarClutch() override { return false; }
    bool initCombination() override
    {
        calls.emplace_back("initCombination");
        return initAnswer;
    }
    std::int32_t relayDistributorRequest1() override
    {
        calls.emplace_back("relayDistributorRequest1");
        // The three relayed requests answer 11, 12 and 13, so a caller's result shows which of
        // them it came from.
        return 11;
    }
    std::int32_t relayDistributorRequest2() override
    {
        calls.emplace_back("relayDistributorRequest2");
        return 12;
    }
    std::int32_t relayDistributorRequest3() override
    {
        calls.emplace_back("relayDistributorRequest3");
        return 13;
    }
    void prepareForNewCombination() override { calls.emplace_back("prepareForNewCombination"); }
    void startEditing() override { calls.emplace_back("startEditing"); }
    void quitEditing() override { calls.emplace_back("quitEditing"); }
    bool parameterChanged(PARI::IParameterSet&) override { return true; }
    void activationSucceeded() override { calls.emplace_back("activationSucceeded"); }
    // The index is dropped from the entry: selecting element 0 and selecting element 4 leave the
    // same text. A test that cares about the index can't read it from this log.
    void selectElement(std::int32_t) override { calls.emplace_back("selectElement"); }
    void selectPattern(std::int32_t, bool) override { calls.emplace_back("selectPattern"); }
    void activationFailed() override { calls.emplace_back("activationFailed"); }
    void restartCombination() override { calls.emplace_back("restartCombination"); }
    void restartPattern() override { calls.emplace_back("restartPattern"); }
    void requestParameterChange(std::int32_t id, double) override
    {
        // Keeps the id but not the requested value.
        calls.push_back("requestParameterChange " + std::to_string(id));
    }
    void updateStitchSnapshot(std::int32_t, double) override { calls.emplace_back("updateStitchSnapshot"); }
    void notifyCombinationStarter() override { calls.emplace_back("notifyCombinationStarter"); }
};

// Keeps "E<code>" or "W<code>" and the text of each report.
class CSupplyTestErrors : public USPI::IErrorHandler {
public:
    // One pair per report in the order of arrival, errors and warnings mixed. Nothing here empties
    // the list, so it grows over the whole life of the handler.
    std::vector<std::pair<std::string, std::string>> reports;

    void doError(USPI::EError code, const char* text) override { note("E", code, text); }
    void doError(USPI::EError code, std::int32_t, const char* text) override { note("E", code, text); }
    // Overloads that carry no text note an empty one. A parameter id or parameter that comes with
    // a report isn't kept in any of the overloads.
    void doError(USPI::EError code, std::int32_t) override { note("E", code, ""); }
    void doError(USPI::EError code, const PARI::CParameterRef&) override { note("E", code, ""); }
    void doError(USPI::EError code) override { note("E", code, ""); }
    void doWarning(USPI::EWarning code, const char* text) override { note("W", code, text); }
    void doWarning(USPI::EWarning code, std::int32_t, const char* text) override { note("W", code, text); }
    void doWarning(USPI::EWarning code, std::int32_t) override { note("W", code, ""); }
    void doWarning(USPI::EWarning code, const PARI::CParameterRef&) override { note("W", code, ""); }
    void doWarning(USPI::EWarning code) override { note("W", code, ""); }

    // Drops the texts and returns a new list, leaving the reports in place. Reports {"E5", "x"}
    // and {"W7", ""} give "E5", "W7".
    std::vector<std::string> codes() const
    {
        std::vector<std::string> result;
        for (const auto& report : reports) {
            result.push_back(report.first);
        }
        return result;
    }

private:
    void note(const char* kind, std::int32_t code, const char* text)
    {
        // A null text becomes an empty string, because building a std::string from a null pointer
        // is undefined. The code's number is appended to the letter: note("W", 12, nullptr) stores
        // "W12" and "".
        reports.emplace_back(kind + std::to_string(code), text != nullptr ? text : "");
    }
};

}  // namespace stitchproctest
