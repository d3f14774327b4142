// The service window's style functions of its menu and page title bars and plain captions: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Gives eight title bars and four short captions their look purely from constant data. Control
// always takes the same path: a public function hands its widget and one SMember to the shared
// apply, so two functions differ only in the member they name. Titles carry a leading 1 and a
// string and leave the row list empty, while captions carry a leading 0, null strings and a row
// list that opens with clause(0). The functions can be called directly or found through
// pageTitleStyles, which pairs names with addresses. No state is kept between calls.
constexpr SMember kStyleTitle7Embroidery{1, "7 Embroidery", nullptr, nullptr, {}};
// The displayed wording lives in this literal and nowhere else in the member, as the rows are an
// empty {}. Punctuation is part of it: some titles have a bracket after the number, as in "1f)",
// others none, as in "6j".
constexpr SMember kStyleTitle6jAdjustThreadTension{1, "6j Adjust Thread Tension", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7kHoopRecognition{1, "7k Hoop Recognition", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1fLubricateService{1, "1f) Lubricate Service", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1fServiceCheck{1, "1f) Service Check", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1gSaveLoadSettings{1, "1g Save- Load Settings", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1bVersions{1, "1b) Versions", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1bTechInfo{1, "1b) TechInfo", nullptr, nullptr, {}};
// The fill row is what sets this caption apart from the B caption below, which has the same frame,
// position and text settings but names no background colour.
constexpr SRow kStyleCaptionARows[] = {clause(0), frame(2), fill(255, 255, 128),
                                       text("A", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleCaptionA{0, nullptr, nullptr, nullptr, kStyleCaptionARows};
constexpr SRow kStyleCaptionBRows[] = {clause(0), frame(2), text("B", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleCaptionB{0, nullptr, nullptr, nullptr, kStyleCaptionBRows};
// The \xB0 escape is a single byte, the degree sign in Latin-1 and not valid UTF-8 by itself. A
// hex escape swallows each hex digit after it, so adding "C" directly behind would be read as
// \xB0C; split the literal there.
constexpr SRow kStyleCaptionMoveToLoopLiftPositionRows[] = {
    clause(0), frame(2), fill(128, 128, 128),
    text("Please move to loop lift position 27.5\xB0", at(kLeft, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleCaptionMoveToLoopLiftPosition{0, nullptr, nullptr, nullptr,
                                                      kStyleCaptionMoveToLoopLiftPositionRows};
constexpr SRow kStyleCaptionResetLubricateStitchesRows[] = {
    clause(0), frame(2), fill(221, 221, 221),
    text("Reset Lubricate Stitches?", at(kLeft, 5, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleCaptionResetLubricateStitches{0, nullptr, nullptr, nullptr,
                                                      kStyleCaptionResetLubricateStitchesRows};

}  // namespace
}  // namespace servicestyle

void styleTitle7Embroidery(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7Embroidery);
}

void styleTitle6jAdjustThreadTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6jAdjustThreadTension);
}

void styleTitle7kHoopRecognition(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7kHoopRecognition);
}

void styleTitle1fLubricateService(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1fLubricateService);
}

void styleTitle1fServiceCheck(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1fServiceCheck);
}

void styleTitle1gSaveLoadSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1gSaveLoadSettings);
}

void styleTitle1bVersions(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1bVersions);
}

void styleTitle1bTechInfo(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1bTechInfo);
}

void styleCaptionA(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionA);
}

void styleCaptionB(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionB);
}

void styleCaptionMoveToLoopLiftPosition(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionMoveToLoopLiftPosition);
}

void styleCaptionResetLubricateStitches(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionResetLubricateStitches);
}

namespace servicestyle {

// Nothing ties a string to the function beside it, so renaming a function means changing both
// halves of its entry, and a new style is missing from the result until it is added here.
std::span<const SEntry> pageTitleStyles()
{
    // Must stay static: the returned span only points at this array, and an automatic one would be
    // gone once the function returns.
    static constexpr SEntry kEntries[] = {
        {"styleTitle7Embroidery", &styleTitle7Embroidery},
        {"styleTitle6jAdjustThreadTension", &styleTitle6jAdjustThreadTension},
        {"styleTitle7kHoopRecognition", &styleTitle7kHoopRecognition},
        {"styleTitle1fLubricateService", &styleTitle1fLubricateService},
        {"styleTitle1fServiceCheck", &styleTitle1fServiceCheck},
        {"styleTitle1gSaveLoadSettings", &styleTitle1gSaveLoadSettings},
        {"styleTitle1bVersions", &styleTitle1bVersions},
        {"styleTitle1bTechInfo", &styleTitle1bTechInfo},
        {"styleCaptionA", &styleCaptionA},
        {"styleCaptionB", &styleCaptionB},
        {"styleCaptionMoveToLoopLiftPosition", &styleCaptionMoveToLoopLiftPosition},
        {"styleCaptionResetLubricateStitches", &styleCaptionResetLubricateStitches},
    };
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
