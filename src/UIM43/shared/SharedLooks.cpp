/*
 * Holds the shared looks as constant clause tables, lists them by name in one array, and offers a
 * style function for each. A style function only passes its record to applyLook, so a look is
 * changed in its table and nowhere else.
 */
#include "UIM43/shared/SharedLooks.h"

#include "UIM43/shared/LookRecords.h"

namespace UIM43 {
namespace {
constexpr SLookClause kApplyCentredTextStyle[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
// State 4 differs from 0 and 2 in its white ink and in cutting the text's space from later items.
constexpr SLookClause kStyleTextFont5ThreeStates[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};
// A thin frame drawn with a black line, nothing filled.
constexpr SLookClause kStyleNormalFlatLineBlack[] = {
    {.state = 0, .frame = 2, .line = rgb(0, 0, 0)},
};

constexpr SLookClause kStyleWhiteTextFont5Plain[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};

// The style functions below pick their record by position, so a look inserted in name order shifts
// the indices after it, and those must be changed with it.
constexpr SLook kLooks[] = {
    {"applyCentredTextStyle", kApplyCentredTextStyle},
    {"styleNormalFlatLineBlack", kStyleNormalFlatLineBlack},
    {"styleTextFont5ThreeStates", kStyleTextFont5ThreeStates},
    {"styleWhiteTextFont5Plain", kStyleWhiteTextFont5Plain},
};

}  // namespace

std::span<const SLook> sharedLooks()
{
    return kLooks;
}

void applyCentredTextStyle(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[0]);
}

void styleNormalFlatLineBlack(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[1]);
}

void styleTextFont5ThreeStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[2]);
}

void styleWhiteTextFont5Plain(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[3]);
}

}  // namespace UIM43
