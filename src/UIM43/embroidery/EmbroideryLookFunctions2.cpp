#include "UIM43/embroidery/EmbroideryLooks.h"

#include "UIM43/embroidery/EmbroideryLookTable.h"
#include "UIM43/shared/LookRecords.h"

#include <stdexcept>
#include <string_view>

namespace UIM43 {

void ebyStyle279(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[278]);
}

void ebyStyle280(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[279]);
}

void ebyStyle281(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[280]);
}

void ebyStyle282(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[281]);
}

void ebyStyle283(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[282]);
}

void ebyStyle284(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[283]);
}

void ebyStyle285(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[284]);
}

void ebyStyle286(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[285]);
}

void ebyStyle287(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[286]);
}

void ebyStyle288(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[287]);
}

void ebyStyle289(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[288]);
}

void ebyStyle290(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[289]);
}

void ebyStyle291(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[290]);
}

void ebyStyle292(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[291]);
}

void ebyStyle293(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[292]);
}

void ebyStyle294(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[293]);
}

void ebyStyle295(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[294]);
}

void ebyStyle296(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[295]);
}

void ebyStyle297(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[296]);
}

void ebyStyle298(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[297]);
}

void ebyStyle299(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[298]);
}

void ebyStyle300(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[299]);
}

void ebyStyle301(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[300]);
}

void ebyStyle302(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[301]);
}

void ebyStyle303(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[302]);
}

void ebyStyle304(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[303]);
}

void ebyStyle305(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[304]);
}

void ebyStyle306(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[305]);
}

void ebyStyle307(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[306]);
}

void ebyStyle308(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[307]);
}

void ebyStyle309(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[308]);
}

void ebyStyle310(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[309]);
}

void ebyStyle311(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[310]);
}

void ebyStyle312(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[311]);
}

void ebyStyle313(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[312]);
}

void ebyStyle314(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[313]);
}

void ebyStyle315(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[314]);
}

void ebyStyle316(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[315]);
}

void ebyStyle317(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[316]);
}

void ebyStyle318(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[317]);
}

void ebyStyle319(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[318]);
}

void ebyStyle320(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[319]);
}

void ebyStyle321(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[320]);
}

void ebyStyle322(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[321]);
}

void ebyStyle323(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[322]);
}

void ebyStyle324(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[323]);
}

void ebyStyle325(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[324]);
}

void ebyStyle326(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[325]);
}

void ebyStyle327(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[326]);
}

void ebyStyle328(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[327]);
}

void ebyStyle329(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[328]);
}

void ebyStyle330(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[329]);
}

void ebyStyle331(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[330]);
}

void ebyStyle332(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[331]);
}

void ebyStyle333(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[332]);
}

void ebyStyle334(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[333]);
}

void ebyStyle335(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[334]);
}

void ebyStyle336(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[335]);
}

void ebyStyle337(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[336]);
}

void ebyStyle338(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[337]);
}

void ebyStyle339(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[338]);
}

void ebyStyle340(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[339]);
}

void ebyStyle341(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[340]);
}

void ebyStyle342(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[341]);
}

void ebyStyle343(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[342]);
}

void ebyStyle344(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[343]);
}

void ebyStyle345(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[344]);
}

void ebyStyle346(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[345]);
}

void ebyStyle347(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[346]);
}

void ebyStyle348(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[347]);
}

void ebyStyle349(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[348]);
}

void ebyStyle350(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[349]);
}

void ebyStyle351(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[350]);
}

void ebyStyle352(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[351]);
}

void ebyStyle353(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[352]);
}

void ebyStyle354(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[353]);
}

void ebyStyle355(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[354]);
}

void ebyStyle356(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[355]);
}

void ebyStyle357(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[356]);
}

void ebyStyle358(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[357]);
}

void ebyStyle359(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[358]);
}

void ebyStyle360(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[359]);
}

void ebyStyle361(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[360]);
}

void ebyStyle362(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[361]);
}

void ebyStyle363(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[362]);
}

void ebyStyle364(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[363]);
}

void ebyStyle365(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[364]);
}

void ebyStyle366(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[365]);
}

void ebyStyle367(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[366]);
}

void ebyStyle368(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[367]);
}

void ebyStyle369(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[368]);
}

void ebyStyle370(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[369]);
}

void ebyStyle371(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[370]);
}

void ebyStyle372(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[371]);
}

void ebyStyle373(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[372]);
}

void ebyStyle374(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[373]);
}

void ebyStyle375(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[374]);
}

void ebyStyle376(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[375]);
}

void ebyStyle377(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[376]);
}

void ebyStyle378(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[377]);
}

void ebyStyle379(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[378]);
}

void ebyStyle380(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[379]);
}

void ebyStyle381(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[380]);
}

void ebyStyle382(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[381]);
}

void ebyStyle383(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[382]);
}

void ebyStyle384(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[383]);
}

void ebyStyle385(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[384]);
}

void ebyStyle386(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[385]);
}

void ebyStyle387(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[386]);
}

void ebyStyle388(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[387]);
}

void ebyStyle389(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[388]);
}

void ebyStyle390(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[389]);
}

void ebyStyle391(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[390]);
}

void ebyStyle392(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[391]);
}

void ebyStyle393(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[392]);
}

void ebyStyle394(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[393]);
}

void ebyStyle395(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[394]);
}

void ebyStyle396(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[395]);
}

void ebyStyle397(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[396]);
}

void ebyStyle398(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[397]);
}

void ebyStyle399(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[398]);
}

void ebyStyle400(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[399]);
}

void ebyStyle401(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[400]);
}

void ebyStyle402(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[401]);
}

void ebyStyle403(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[402]);
}

void ebyStyle404(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[403]);
}

void ebyStyle405(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[404]);
}

void ebyStyle406(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[405]);
}

void ebyStyle407(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[406]);
}

void ebyStyle408(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[407]);
}

void ebyStyle409(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[408]);
}

void ebyStyle410(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[409]);
}

void ebyStyle411(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[410]);
}

void ebyStyle412(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[411]);
}

void ebyStyle413(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[412]);
}

void ebyStyle414(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[413]);
}

void ebyStyle415(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[414]);
}

void ebyStyle416(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[415]);
}

void ebyStyle417(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[416]);
}

void ebyStyle418(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[417]);
}

void ebyStyle419(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[418]);
}

void ebyStyle420(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[419]);
}

void ebyStyle421(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[420]);
}

void ebyStyle422(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[421]);
}

void ebyStyle423(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[422]);
}

void ebyStyle424(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[423]);
}

void ebyStyle425(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[424]);
}

void ebyStyle426(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[425]);
}

void ebyStyle427(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[426]);
}

void ebyStyle428(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[427]);
}

void ebyStyle429(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[428]);
}

void ebyStyle430(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[429]);
}

void styleNormalFrame7(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[430]);
}

void ebyStyle432(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[431]);
}

void ebyStyle433(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[432]);
}

void ebyStyle434(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[433]);
}

void ebyStyle435(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[434]);
}

void ebyStyle436(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[435]);
}

void ebyStyle437(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[436]);
}

void ebyStyle438(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[437]);
}

void ebyStyle439(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[438]);
}

void styleEbyStatusBarBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarBackground"));
}

void styleEbyStatusBarAlertButtonThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarAlertButtonThin"));
}

void styleEbyStatusBarAlertButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarAlertButton"));
}

void styleEbyStatusBarAlertButtonHeld(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarAlertButtonHeld"));
}

void styleEbyStatusPanelPresserFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusPanelPresserFootPressure"));
}

void styleEbyStatusPanelThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusPanelThreadTension"));
}

void styleEbyStatusPanelNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusPanelNeedle"));
}

void styleEbyStatusPanelFeedDog(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusPanelFeedDog"));
}

void styleEbyStatusPanelLowerBobbin(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusPanelLowerBobbin"));
}

void styleEbyStatusPanelPresserFoot(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusPanelPresserFoot"));
}

void styleEbyStatusPanelPresserFootSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusPanelPresserFootSelected"));
}

void styleEbyStatusPanelNeedleMatrix(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusPanelNeedleMatrix"));
}

void styleEbyStatusPanelNeedleMatrix02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusPanelNeedleMatrix02"));
}

void styleEbyShadeThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyShadeThin"));
}

void styleEbyShade(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyShade"));
}

void styleEbyShadeHalf(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyShadeHalf"));
}

void styleEbyBreadcrumbFirstHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstHoop"));
}

void styleEbyBreadcrumbFirstFolder(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstFolder"));
}

void styleEbyBreadcrumbFirstStitchOut(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstStitchOut"));
}

void styleEbyBreadcrumbFirstNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstNeedle"));
}

void styleEbyBreadcrumbFirstPresserFoot(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstPresserFoot"));
}

void styleEbyBreadcrumbFirstIDialog(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstIDialog"));
}

void styleEbyBreadcrumbFirstIDialogChanged(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstIDialogChanged"));
}

void styleEbyBreadcrumbFollowCut(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFollowCut"));
}

void styleEbyBreadcrumbMoreCentred(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbMoreCentred"));
}

void styleEbyBreadcrumbMoreOffset8(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbMoreOffset8"));
}

void styleEbyBreadcrumbColorPenOffset11(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbColorPenOffset11"));
}

void styleEbyBreadcrumbMoveMotifFolderMark(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbMoveMotifFolderMark"));
}

void styleEbyBreadcrumbNewMotif(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbNewMotif"));
}

void styleEbyBreadcrumbSaveMotif(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbSaveMotif"));
}

void styleEbyBreadcrumbDeleteMotif(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbDeleteMotif"));
}

void styleEbyBreadcrumbCheckSize(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbCheckSize"));
}

void styleEbyBreadcrumbPositioning(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbPositioning"));
}

void styleEbyTechniqueIconEmbroidery(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconEmbroidery"));
}

void styleEbyTechniqueIconBladeline(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconBladeline"));
}

void styleEbyTechniqueIconBrushline(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconBrushline"));
}

void styleEbyTechniqueIconGemline(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconGemline"));
}

void styleEbyTechniqueIconApplique(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconApplique"));
}

void styleEbyTechniqueIconFreestandingLace(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconFreestandingLace"));
}

void styleEbyTechniqueIconQuilting(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconQuilting"));
}

void styleEbyTechniqueIconFringe(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconFringe"));
}

void styleEbyTechniqueIconTrapunto(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconTrapunto"));
}

void styleEbyTechniqueIconPuffy(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconPuffy"));
}

void styleEbyTechniqueIconPunchwork(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconPunchwork"));
}

void styleEbyTechniqueIconCouching(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTechniqueIconCouching"));
}

void styleEbyFabricIconFelt(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconFelt"));
}

void styleEbyFabricIconFeltShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconFeltShifted"));
}

void styleEbyFabricIconJeans(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconJeans"));
}

void styleEbyFabricIconJeansShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconJeansShifted"));
}

void styleEbyFabricIconHeavyKnit(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconHeavyKnit"));
}

void styleEbyFabricIconHeavyWoven(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconHeavyWoven"));
}

void styleEbyFabricIconHeavyWovenShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconHeavyWovenShifted"));
}

void styleEbyFabricIconLace(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconLace"));
}

void styleEbyFabricIconLeather(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconLeather"));
}

void styleEbyFabricIconLightKnit(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconLightKnit"));
}

void styleEbyFabricIconLightKnitShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconLightKnitShifted"));
}

void styleEbyFabricIconLightWoven(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconLightWoven"));
}

void styleEbyFabricIconLightWovenShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconLightWovenShifted"));
}

void styleEbyFabricIconMediumKnit(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconMediumKnit"));
}

void styleEbyFabricIconMediumKnitShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconMediumKnitShifted"));
}

void styleEbyFabricIconMediumWoven(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconMediumWoven"));
}

void styleEbyFabricIconMediumWovenShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconMediumWovenShifted"));
}

void styleEbyFabricIconPile(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconPile"));
}

void styleEbyFabricIconTowelling(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFabricIconTowelling"));
}

void styleEbyHomeFolderSmallRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeFolderSmallRaster"));
}

void styleEbyHomeEditSmallRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeEditSmallRaster"));
}

void styleEbyHomeEditSmallThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeEditSmallThin"));
}

void styleEbyHomeStitchOutAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeStitchOutAlternate"));
}

void styleEbyHomeFolderBigLeft(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeFolderBigLeft"));
}

void styleEbyHomeFolderBig02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeFolderBig02"));
}

void styleEbyHomeStitchOutBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeStitchOutBig"));
}

void styleEbyHomeStitchOutBigRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeStitchOutBigRaster"));
}

void styleEbyHomeStitchOutAlternate02Left(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeStitchOutAlternate02Left"));
}

void styleEbyHomeColorSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeColorSmall"));
}

void styleEbyHomeColorAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeColorAlternate"));
}

void styleEbyMainMenuEmbroideryColor(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMainMenuEmbroideryColor"));
}

void styleEbyMainMenuEmbroideryFolder(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMainMenuEmbroideryFolder"));
}

void styleEbyMainMenuEmbroideryFolderDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMainMenuEmbroideryFolderDisabled"));
}

void styleEbyMainMenuEmbroideryStitchOut(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMainMenuEmbroideryStitchOut"));
}

void styleEbyMainMenuEmbroideryStitchOutDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMainMenuEmbroideryStitchOutDisabled"));
}

void styleEbyScreenRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScreenRaster"));
}

void styleEbyScreenPopup(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScreenPopup"));
}

void styleEbyHourglass(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHourglass"));
}

void styleEbyAnimation100(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyAnimation100"));
}

void styleEbyStartIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStartIcon"));
}

void styleEbyCardSameAsStitchOutStopped(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyCardSameAsStitchOutStopped"));
}

void styleEbyCardDeleteDesignPersonalNote(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyCardDeleteDesignPersonalNote"));
}

void styleEbyCardReadyToStart(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyCardReadyToStart"));
}

void styleEbyCardDeprecated(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyCardDeprecated"));
}

void styleEbyCardThreadChartNote(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyCardThreadChartNote"));
}

void styleEbyTextNoModuleOrHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextNoModuleOrHoop"));
}

void styleEbyTextAttachModuleAndHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextAttachModuleAndHoop"));
}

void styleEbyEnduranceTestButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEnduranceTestButton"));
}

void styleEbyEnduranceTestButtonRedLine(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEnduranceTestButtonRedLine"));
}

void styleEbyIDialogBigMatrixRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIDialogBigMatrixRaster"));
}

void styleEbyIDialogBigRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIDialogBigRaster"));
}

void styleEbyIDialogSmallPanelThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIDialogSmallPanelThin"));
}

void styleEbyIDialogSmallPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIDialogSmallPanel"));
}

void styleEbyValueDialTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialTop"));
}

void styleEbyValueDialBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialBottom"));
}

void styleEbyValueDialBigBottomAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialBigBottomAlternate"));
}

void styleEbyValueDialNoIconIcon06_047_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialNoIconIcon06_047_01"));
}

void styleEbyValueEditSmallBoth(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueEditSmallBoth"));
}

void styleEbyRegularButtonIcon10_017_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon10_017_01"));
}

void styleEbyRegularButtonIcon10_019_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon10_019_01"));
}

void styleEbySmallButtonIcon06_036_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySmallButtonIcon06_036_02"));
}

void styleEbySetupButtonIcon06_054_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupButtonIcon06_054_01"));
}

void styleEbySetupButtonIcon06_054_01Thin(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupButtonIcon06_054_01Thin"));
}

void styleEbySetupButtonIcon06_054_01Framed(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupButtonIcon06_054_01Framed"));
}

void styleEbySetupButtonIcon06_054_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupButtonIcon06_054_02"));
}

void styleEbySetupButtonIcon06_054_02Thin(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupButtonIcon06_054_02Thin"));
}

void styleEbySetupButtonIcon06_054_03(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupButtonIcon06_054_03"));
}

void styleEbySetupButtonIcon06_054_04(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupButtonIcon06_054_04"));
}

void styleEbySetupButtonTextAuto(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupButtonTextAuto"));
}

void styleEbyHoopPageButtonIcon06_036_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHoopPageButtonIcon06_036_02"));
}

void styleEbyHoopPageButtonIcon06_036_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHoopPageButtonIcon06_036_01"));
}

void styleEbyHoopPageButtonIcon06_035_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHoopPageButtonIcon06_035_01"));
}

void styleEbyHoopPageButtonIcon06_030_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHoopPageButtonIcon06_030_01"));
}

void styleEbyHoopPageButtonIcon06_031_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHoopPageButtonIcon06_031_01"));
}

}  // namespace UIM43
