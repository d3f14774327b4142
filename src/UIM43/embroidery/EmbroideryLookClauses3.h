// The clause rows of the embroidery window's looks, 3 of 3: each look's states, frame, fill and pictures.
#pragma once

#include "UIM43/embroidery/EmbroideryLookClauses2.h"

namespace UIM43::embroiderylooks {

inline constexpr SLookClause kEbyStyle385[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"),
     .foreground = bitmap("ICON_06_070_01NORMAL", key(0, 0, 0))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("ICON_06_070_01DISABLED", key(0, 0, 0))},
    {.state = 2,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("ICON_06_070_01NORMAL", key(0, 0, 0))},
    {.state = 3, .foreground = bitmap("ICON_06_070_01DISABLED", key(0, 0, 0))},
    {.state = 6,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"),
     .foreground = bitmap("ICON_06_070_01PRESSED", key(0, 0, 0))},
};

inline constexpr SLookClause kEbyStyle386[] = {
    {.state = 0,
     .frame = 2,
     .primary = fixedText("0", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};

inline constexpr SLookClause kEbyStyle387[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERNORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERSELECTED"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};

inline constexpr SLookClause kEbyStyle388[] = {
    {.state = 0, .frame = 2, .primary = fixedText("0mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};

inline constexpr SLookClause kEbyStyle389[] = {
    {.state = 0, .frame = 2, .primary = fixedText("Punch", at("L5/T3"), rgb(255, 255, 0), 5)},
};

inline constexpr SLookClause kEbyStyle390[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL")},
};

inline constexpr SLookClause kEbyStyle391[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMOUTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMOUTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMOUTPRESSED", at("L0/M0"))},
};

inline constexpr SLookClause kEbyStyle392[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_042_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_042_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_042_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_042_01NORMAL")},
};

inline constexpr SLookClause kEbyStyle393[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_040_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_040_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_040_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_040_01NORMAL")},
};

inline constexpr SLookClause kEbyStyle394[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_002_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_002_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_002_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_002_01NORMAL")},
};

inline constexpr SLookClause kEbyStyle395[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_003_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_003_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_003_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_003_01NORMAL")},
};

inline constexpr SLookClause kEbyStyle396[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_041_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_041_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_041_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_041_01NORMAL")},
};

inline constexpr SLookClause kEbyStyle397[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_052_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_052_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_052_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_052_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle398[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_010_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_010_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_010_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_010_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle399[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_019_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_019_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_019_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_019_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};

inline constexpr SLookClause kEbyStyle400[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON-18_015_02NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON-18_015_02DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON-18_015_02NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON-18_015_02PRESSED")},
};

inline constexpr SLookClause kEbyStyle401[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_037_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_037_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_037_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_037_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};

inline constexpr SLookClause kEbyStyle402[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_03")},
};

inline constexpr SLookClause kEbyStyle403[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_04")},
};

inline constexpr SLookClause kEbyStyle404[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS6", at("C0/T0"), rgb(255, 255, 255), 1)},
};

inline constexpr SLookClause kEbyStyle405[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS10", at("C0/T0"), rgb(255, 255, 255), 1)},
};

inline constexpr SLookClause kEbyStyle406[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS12", at("L4/T0"), rgb(255, 255, 255), 1)},
};

inline constexpr SLookClause kEbyStyle407[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS16", at("C0/T0"), rgb(255, 255, 255), 1)},
};

inline constexpr SLookClause kEbyStyle408[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECCOUCHING")},
};

inline constexpr SLookClause kEbyStyle409[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDNEEDLE")},
};

inline constexpr SLookClause kEbyStyle410[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELMOREMININORMAL", at("R0/B0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELMOREMINIPRESSED", at("R2/B2"))},
};

inline constexpr SLookClause kEbyStyle411[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("ICONBREADCRUMBECPUNCHWORK")},
};

inline constexpr SLookClause kEbyStyle412[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL")},
};

inline constexpr SLookClause kEbyStyle413[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARICONSBOBBINALTERNATE", at("L0/T0"))},
    {.state = 4, .frame = 1},
};

inline constexpr SLookClause kEbyStyle414[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED"),
     .foreground = bitmap("ICON_06_020_01DISABLED")},
};

inline constexpr SLookClause kEbyStyle415[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM")},
};

inline constexpr SLookClause kEbyStyle416[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONNECTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELCONNECTDISABLED", key(0, 0, 0))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONNECTPRESSED")},
};

inline constexpr SLookClause kEbyStyle417[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONNECTPRESSED")},
    {.state = 1, .background = bitmap("BUTTONPANELCONNECTDISABLED", key(0, 0, 0))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONNECTNORMAL")},
};

inline constexpr SLookClause kEbyStyle418[] = {
    {.state = 0, .frame = 2, .primary = fixedText("5.5mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};

inline constexpr SLookClause kEbyStyle419[] = {
    {.state = 0, .frame = 2, .primary = fixedText("0mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};

inline constexpr SLookClause kEbyStyle420[] = {
    {.state = 0, .frame = 2, .primary = fixedText("Cut", at("L5/T3"), rgb(255, 255, 0), 5)},
};

inline constexpr SLookClause kEbyStyle421[] = {
    {.state = 0, .frame = 2, .primary = fixedText("9mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};

inline constexpr SLookClause kEbyStyle422[] = {
    {.state = 0, .frame = 2, .primary = fixedText("5.5mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};

inline constexpr SLookClause kEbyStyle423[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_038_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_038_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_038_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_038_01NORMAL")},
};

inline constexpr SLookClause kEbyStyle424[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_067_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_067_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_067_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_067_01NORMAL")},
};

inline constexpr SLookClause kEbyStyle425[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON-18_024_02NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON-18_024_02DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON-18_024_02NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON-18_024_02NORMAL")},
};

inline constexpr SLookClause kEbyStyle426[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_020_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_020_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_020_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_020_01NORMAL")},
};

inline constexpr SLookClause kEbyStyle427[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUSETUPNORMAL", at("L0/T0"), kNoKey)},
    {.state = 2, .frame = 1, .foreground = bitmap("_RASTER")},
};

inline constexpr SLookClause kEbyStyle428[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELMAINMENUSETUPNORMAL", at("L0/T0"), kNoKey)},
};

inline constexpr SLookClause kEbyStyle429[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", at("C0/T0 cut")), .foreground = bitmap("I_SMALL_ALERT")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED")},
};

inline constexpr SLookClause kEbyStyle430[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kStyleNormalFrame7[] = {
    {.state = 0, .frame = 7},
};

inline constexpr SLookClause kEbyStyle432[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kEbyStyle433[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0))},
    {.state = 2, .frame = 1},
};

inline constexpr SLookClause kEbyStyle434[] = {
    {.state = 0, .frame = 1, .fill = rgb(255, 255, 255), .foreground = bitmap("PANELMAINMENUSETUPNORMAL", kNoKey)},
};

inline constexpr SLookClause kEbyStyle435[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORNORMAL", at("L0/M0"), key(0, 0, 0)),
     .foreground = modelBitmap(at("L32/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORPRESSED", at("L0/M0"), key(0, 0, 0)),
     .foreground = modelBitmap(at("L32/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 2,
     .background = bitmap("BUTTONPANELADVISORPRESSED", key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle436[] = {
    {.state = 0, .frame = 1, .fill = rgb(255, 255, 255), .background = bitmap("PANELMAINMENUSETUPNORMAL", kNoKey)},
};

inline constexpr SLookClause kEbyStyle437[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELMAINMENUHOMEEMBROIDERYCOLORALTERNATE2", at("L0/M0"), key(0, 0, 0))},
};

inline constexpr SLookClause kEbyStyle438[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONHOURGLASS_NORMAL")},
};

inline constexpr SLookClause kEbyStyle439[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUSETUPTUTORIAL", kNoKey)},
};

}  // namespace UIM43::embroiderylooks
