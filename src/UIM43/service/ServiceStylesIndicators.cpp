// The service window's style functions of its key indicators (yellow up, green with a black frame while held) and its plain colour swatches: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

constexpr SRow kStyleIndicatorSrc3C3Rows[] = {clause(0),
                                              frame(8),
                                              fill(255, 255, 0),
                                              back("SRC_3C3", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                              clause(2),
                                              frame(8),
                                              fill(0, 255, 0),
                                              line(0, 0, 0),
                                              text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                              back("SRC_3C3", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorSrc3C3{0, nullptr, nullptr, nullptr, kStyleIndicatorSrc3C3Rows};
constexpr SRow kStyleIndicatorSrc3C6Rows[] = {clause(0),
                                              frame(8),
                                              fill(255, 255, 0),
                                              back("SRC_3C6", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                              clause(2),
                                              frame(8),
                                              fill(0, 255, 0),
                                              line(0, 0, 0),
                                              text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                              back("SRC_3C6", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorSrc3C6{0, nullptr, nullptr, nullptr, kStyleIndicatorSrc3C6Rows};
constexpr SRow kStyleIndicatorSrc3C9Rows[] = {clause(0),
                                              frame(8),
                                              fill(255, 255, 0),
                                              back("SRC_3C9", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                              clause(2),
                                              frame(8),
                                              fill(0, 255, 0),
                                              line(0, 0, 0),
                                              text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                              back("SRC_3C9", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorSrc3C9{0, nullptr, nullptr, nullptr, kStyleIndicatorSrc3C9Rows};
constexpr SRow kStyleIndicatorSrc3C1Rows[] = {clause(0),
                                              frame(8),
                                              fill(255, 255, 0),
                                              back("SRC_3C1", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                              clause(2),
                                              frame(8),
                                              fill(0, 255, 0),
                                              line(0, 0, 0),
                                              text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                              back("SRC_3C1", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorSrc3C1{0, nullptr, nullptr, nullptr, kStyleIndicatorSrc3C1Rows};
constexpr SRow kStyleIndicatorSrc3C2Rows[] = {clause(0),
                                              frame(8),
                                              fill(255, 255, 0),
                                              back("SRC_3C2", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                              clause(2),
                                              frame(8),
                                              fill(0, 255, 0),
                                              line(0, 0, 0),
                                              text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                              back("SRC_3C2", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorSrc3C2{0, nullptr, nullptr, nullptr, kStyleIndicatorSrc3C2Rows};
constexpr SRow kStyleIndicatorSrc3C10Rows[] = {clause(0),
                                               frame(8),
                                               fill(255, 255, 0),
                                               back("SRC_3C10", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                               clause(2),
                                               frame(8),
                                               fill(0, 255, 0),
                                               line(0, 0, 0),
                                               text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                               back("SRC_3C10", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorSrc3C10{0, nullptr, nullptr, nullptr, kStyleIndicatorSrc3C10Rows};
constexpr SRow kStyleIndicatorPresserFootBigRows[] = {
    clause(0),
    frame(8),
    fill(255, 255, 0),
    back("PRESSERFOOT_BIG", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(8),
    fill(0, 255, 0),
    line(0, 0, 0),
    text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    back("PRESSERFOOT_BIG", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorPresserFootBig{0, nullptr, nullptr, nullptr, kStyleIndicatorPresserFootBigRows};
constexpr SRow kStyleIndicatorIcon06067Rows[] = {
    clause(0),
    frame(8),
    fill(255, 255, 0),
    back("ICON_06_067_01NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(1),
    back("OFF", at(kLeft, 0, kTop, 0, kNoCut), white()),
    clause(2),
    frame(8),
    fill(0, 255, 0),
    line(0, 0, 0),
    text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    back("ICON_06_067_01NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorIcon06067{0, nullptr, nullptr, nullptr, kStyleIndicatorIcon06067Rows};
constexpr SRow kStyleIndicatorIcon06031Rows[] = {
    clause(0),
    frame(8),
    fill(255, 255, 0),
    back("ICON_06_031_01NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(1),
    back("OFF", at(kLeft, 0, kTop, 0, kNoCut), white()),
    clause(2),
    frame(8),
    fill(0, 255, 0),
    line(0, 0, 0),
    text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    back("ICON_06_031_01NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorIcon06031{0, nullptr, nullptr, nullptr, kStyleIndicatorIcon06031Rows};
constexpr SRow kStyleIndicatorLightRows[] = {clause(0),
                                             frame(8),
                                             fill(255, 255, 0),
                                             back("LIGHT", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                             clause(1),
                                             back("OFF", at(kLeft, 0, kTop, 0, kNoCut), white()),
                                             clause(2),
                                             frame(8),
                                             fill(0, 255, 0),
                                             line(0, 0, 0),
                                             text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                             back("LIGHT", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorLight{0, nullptr, nullptr, nullptr, kStyleIndicatorLightRows};
constexpr SRow kStyleIndicatorExtButtonPatternEndRows[] = {
    clause(0),
    frame(8),
    fill(228, 228, 228),
    line(0, 0, 0),
    back("EXT_BUTTON_PATTERN_END", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(8),
    fill(255, 255, 255),
    line(0, 0, 0),
    back("LIGHT", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleIndicatorExtButtonPatternEnd{0, nullptr, nullptr, nullptr,
                                                     kStyleIndicatorExtButtonPatternEndRows};
constexpr SRow kStyleIndicatorModelTextRows[] = {clause(0), frame(8),
                                                 text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleIndicatorModelText{0, nullptr, nullptr, nullptr, kStyleIndicatorModelTextRows};
constexpr SRow kStyleIndicatorCardFrameRows[] = {clause(0), frame(8)};
constexpr SMember kStyleIndicatorCardFrame{0, nullptr, nullptr, nullptr, kStyleIndicatorCardFrameRows};
constexpr SRow kStyleSwatchRedRows[] = {clause(0), frame(2), fill(255, 0, 0)};
constexpr SMember kStyleSwatchRed{0, nullptr, nullptr, nullptr, kStyleSwatchRedRows};
constexpr SRow kStyleSwatchGreenRows[] = {clause(0), frame(2), fill(0, 255, 0)};
constexpr SMember kStyleSwatchGreen{0, nullptr, nullptr, nullptr, kStyleSwatchGreenRows};
constexpr SRow kStyleSwatchBlueRows[] = {clause(0), frame(2), fill(0, 0, 255)};
constexpr SMember kStyleSwatchBlue{0, nullptr, nullptr, nullptr, kStyleSwatchBlueRows};
constexpr SRow kStyleSwatchMagneticEncoderRows[] = {
    clause(0), frame(2), fill(255, 255, 0), back("MAGNETIC_ENCODER", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSwatchMagneticEncoder{0, nullptr, nullptr, nullptr, kStyleSwatchMagneticEncoderRows};
constexpr SRow kStyleSwatchYellowBarRows[] = {clause(0), frame(2), fill(255, 255, 0), line(255, 255, 128)};
constexpr SMember kStyleSwatchYellowBar{0, nullptr, nullptr, nullptr, kStyleSwatchYellowBarRows};
constexpr SRow kStyleSwatchYellowBlockRows[] = {clause(0), frame(8), fill(255, 255, 0), line(255, 255, 128)};
constexpr SMember kStyleSwatchYellowBlock{0, nullptr, nullptr, nullptr, kStyleSwatchYellowBlockRows};
constexpr SRow kStyleSwatchPinkRows[] = {clause(0), frame(8), fill(252, 143, 243), line(0, 0, 0)};
constexpr SMember kStyleSwatchPink{0, nullptr, nullptr, nullptr, kStyleSwatchPinkRows};
constexpr SRow kStyleSwatchPinkLightRows[] = {clause(0), frame(8), fill(252, 143, 243), line(0, 0, 0),
                                              back("LIGHT", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSwatchPinkLight{0, nullptr, nullptr, nullptr, kStyleSwatchPinkLightRows};
constexpr SRow kStyleSwatchCyanRows[] = {clause(0), frame(8), fill(41, 228, 250), line(0, 0, 0)};
constexpr SMember kStyleSwatchCyan{0, nullptr, nullptr, nullptr, kStyleSwatchCyanRows};
constexpr SRow kStyleSwatchCyanLightRows[] = {clause(0), frame(8), fill(41, 228, 250), line(0, 0, 0),
                                              back("LIGHT", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSwatchCyanLight{0, nullptr, nullptr, nullptr, kStyleSwatchCyanLightRows};
constexpr SRow kStyleSwatchOrangeRows[] = {clause(0), frame(2), fill(255, 128, 0)};
constexpr SMember kStyleSwatchOrange{0, nullptr, nullptr, nullptr, kStyleSwatchOrangeRows};
constexpr SRow kStyleSwatchMidGreenRows[] = {clause(0), frame(2), fill(0, 174, 87)};
constexpr SMember kStyleSwatchMidGreen{0, nullptr, nullptr, nullptr, kStyleSwatchMidGreenRows};
constexpr SRow kStyleSwatchCrimsonRows[] = {clause(0), frame(2), fill(206, 0, 103)};
constexpr SMember kStyleSwatchCrimson{0, nullptr, nullptr, nullptr, kStyleSwatchCrimsonRows};

}  // namespace
}  // namespace servicestyle

void styleIndicatorSrc3C3(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorSrc3C3);
}

void styleIndicatorSrc3C6(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorSrc3C6);
}

void styleIndicatorSrc3C9(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorSrc3C9);
}

void styleIndicatorSrc3C1(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorSrc3C1);
}

void styleIndicatorSrc3C2(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorSrc3C2);
}

void styleIndicatorSrc3C10(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorSrc3C10);
}

void styleIndicatorPresserFootBig(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorPresserFootBig);
}

void styleIndicatorIcon06067(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorIcon06067);
}

void styleIndicatorIcon06031(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorIcon06031);
}

void styleIndicatorLight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorLight);
}

void styleIndicatorExtButtonPatternEnd(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorExtButtonPatternEnd);
}

void styleIndicatorModelText(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorModelText);
}

void styleIndicatorCardFrame(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorCardFrame);
}

void styleSwatchRed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchRed);
}

void styleSwatchGreen(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchGreen);
}

void styleSwatchBlue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchBlue);
}

void styleSwatchMagneticEncoder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchMagneticEncoder);
}

void styleSwatchYellowBar(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchYellowBar);
}

void styleSwatchYellowBlock(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchYellowBlock);
}

void styleSwatchPink(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchPink);
}

void styleSwatchPinkLight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchPinkLight);
}

void styleSwatchCyan(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchCyan);
}

void styleSwatchCyanLight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchCyanLight);
}

void styleSwatchOrange(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchOrange);
}

void styleSwatchMidGreen(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchMidGreen);
}

void styleSwatchCrimson(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSwatchCrimson);
}

namespace servicestyle {

std::span<const SEntry> indicatorStyles()
{
    static constexpr SEntry kEntries[] = {
        {"styleIndicatorSrc3C3", &styleIndicatorSrc3C3},
        {"styleIndicatorSrc3C6", &styleIndicatorSrc3C6},
        {"styleIndicatorSrc3C9", &styleIndicatorSrc3C9},
        {"styleIndicatorSrc3C1", &styleIndicatorSrc3C1},
        {"styleIndicatorSrc3C2", &styleIndicatorSrc3C2},
        {"styleIndicatorSrc3C10", &styleIndicatorSrc3C10},
        {"styleIndicatorPresserFootBig", &styleIndicatorPresserFootBig},
        {"styleIndicatorIcon06067", &styleIndicatorIcon06067},
        {"styleIndicatorIcon06031", &styleIndicatorIcon06031},
        {"styleIndicatorLight", &styleIndicatorLight},
        {"styleIndicatorExtButtonPatternEnd", &styleIndicatorExtButtonPatternEnd},
        {"styleIndicatorModelText", &styleIndicatorModelText},
        {"styleIndicatorCardFrame", &styleIndicatorCardFrame},
        {"styleSwatchRed", &styleSwatchRed},
        {"styleSwatchGreen", &styleSwatchGreen},
        {"styleSwatchBlue", &styleSwatchBlue},
        {"styleSwatchMagneticEncoder", &styleSwatchMagneticEncoder},
        {"styleSwatchYellowBar", &styleSwatchYellowBar},
        {"styleSwatchYellowBlock", &styleSwatchYellowBlock},
        {"styleSwatchPink", &styleSwatchPink},
        {"styleSwatchPinkLight", &styleSwatchPinkLight},
        {"styleSwatchCyan", &styleSwatchCyan},
        {"styleSwatchCyanLight", &styleSwatchCyanLight},
        {"styleSwatchOrange", &styleSwatchOrange},
        {"styleSwatchMidGreen", &styleSwatchMidGreen},
        {"styleSwatchCrimson", &styleSwatchCrimson},
    };
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
