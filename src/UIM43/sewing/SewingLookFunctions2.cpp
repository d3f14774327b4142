#include "UIM43/sewing/SewingLooks.h"

#include "UIM43/sewing/SewingLookTable.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/shared/LookRecords.h"
#include "UIF/CUIFLoadableBitmapProvider.h"

namespace UIM43 {

void CUIWinSewing::sewStyle280(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[279]);
}

void CUIWinSewing::sewStyle281(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[280]);
}

void CUIWinSewing::sewStyle282(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[281]);
}

void CUIWinSewing::sewStyle283(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[282]);
}

void CUIWinSewing::sewStyle284(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[283]);
}

void CUIWinSewing::sewStyle285(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[284]);
}

void CUIWinSewing::sewStyle286(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[285]);
}

void CUIWinSewing::sewStyle287(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[286]);
}

void CUIWinSewing::sewStyle288(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[287]);
}

void CUIWinSewing::sewStyle289(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[288]);
}

void CUIWinSewing::sewStyle290(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[289]);
}

void CUIWinSewing::sewStyle291(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[290]);
}

void CUIWinSewing::sewStyle292(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[291]);
}

void CUIWinSewing::sewStyle293(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[292]);
}

void CUIWinSewing::sewStyle294(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[293]);
}

void CUIWinSewing::sewStyle295(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[294]);
}

void CUIWinSewing::sewStyle296(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[295]);
}

void CUIWinSewing::sewStyle297(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[296]);
}

void CUIWinSewing::sewStyle298(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[297]);
}

void CUIWinSewing::sewStyle299(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[298]);
}

void CUIWinSewing::sewStyle300(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[299]);
}

void CUIWinSewing::sewStyle301(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[300]);
}

void CUIWinSewing::sewStyle302(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[301]);
}

void CUIWinSewing::sewStyle303(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[302]);
}

void CUIWinSewing::sewStyle304(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[303]);
}

void CUIWinSewing::sewStyle305(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[304]);
}

void styleTextFont5TwoStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[305]);
}

void styleWhiteSelectedThreeStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[306]);
}

void sewStyle308(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[307]);
}

void CUIWinSewing::sewStyle309(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[308]);
}

void CUIWinSewing::sewStyle310(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[309]);
}

void CUIWinSewing::sewStyle311(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[310]);
}

void CUIWinSewing::sewStyle312(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[311]);
}

void CUIWinSewing::sewStyle313(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[312]);
}

void CUIWinSewing::sewStyle314(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[313]);
}

void CUIWinSewing::sewStyle315(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[314]);
}

void CUIWinSewing::sewStyle316(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[315]);
}

void CUIWinSewing::sewStyle317(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[316]);
}

void CUIWinSewing::sewStyle318(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[317]);
}

void CUIWinSewing::sewStyle319(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[318]);
}

void CUIWinSewing::sewStyle320(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[319]);
}

void CUIWinSewing::sewStyle321(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[320]);
}

void CUIWinSewing::sewStyle322(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[321]);
}

void CUIWinSewing::sewStyle323(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[322]);
}

void CUIWinSewing::sewStyle324(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[323]);
}

void CUIWinSewing::sewStyle325(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[324]);
}

void CUIWinSewing::sewStyle326(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[325]);
}

void CUIWinSewing::sewStyle327(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[326]);
}

void CUIWinSewing::sewStyle328(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[327]);
}

void CUIWinSewing::sewStyle329(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[328]);
}

void CUIWinSewing::sewStyle330(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[329]);
}

void CUIWinSewing::sewStyle331(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[330]);
}

void CUIWinSewing::sewStyle332(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[331]);
}

void CUIWinSewing::sewStyle333(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[332]);
}

void CUIWinSewing::sewStyle334(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[333]);
}

void CUIWinSewing::sewStyle335(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[334]);
}

void CUIWinSewing::sewStyle336(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[335]);
}

void CUIWinSewing::sewStyle337(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[336]);
}

void CUIWinSewing::sewStyle338(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[337]);
}

void CUIWinSewing::sewStyle339(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[338]);
}

void CUIWinSewing::sewStyle340(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[339]);
}

void CUIWinSewing::sewStyle341(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[340]);
}

void CUIWinSewing::sewStyle342(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[341]);
}

void CUIWinSewing::sewStyle343(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[342]);
}

void CUIWinSewing::sewStyle344(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[343]);
}

void CUIWinSewing::sewStyle345(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[344]);
}

void CUIWinSewing::sewStyle346(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[345]);
}

void CUIWinSewing::sewStyle347(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[346]);
}

void CUIWinSewing::sewStyle348(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[347]);
}

void CUIWinSewing::sewStyle349(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[348]);
}

void CUIWinSewing::sewStyle350(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[349]);
}

void CUIWinSewing::sewStyle351(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[350]);
}

void CUIWinSewing::sewStyle352(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[351]);
}

void CUIWinSewing::sewStyle353(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[352]);
}

void CUIWinSewing::sewStyle354(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[353]);
}

void CUIWinSewing::sewStyle355(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[354]);
}

void CUIWinSewing::sewStyle356(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[355]);
}

void CUIWinSewing::sewStyle357(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[356]);
}

void CUIWinSewing::sewStyle358(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[357]);
}

void CUIWinSewing::sewStyle359(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[358]);
}

void CUIWinSewing::sewStyle360(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[359]);
}

void CUIWinSewing::sewStyle361(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[360]);
}

void CUIWinSewing::sewStyle362(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[361]);
}

void CUIWinSewing::sewStyle363(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[362]);
}

void CUIWinSewing::sewStyle364(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[363]);
}

void CUIWinSewing::sewStyle365(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[364]);
}

void CUIWinSewing::sewStyle366(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[365]);
}

void CUIWinSewing::sewStyle367(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[366]);
}

void CUIWinSewing::sewStyle368(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[367]);
}

void CUIWinSewing::sewStyle369(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[368]);
}

void CUIWinSewing::sewStyle370(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[369]);
}

void CUIWinSewing::sewStyle371(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[370]);
}

void CUIWinSewing::sewStyle372(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[371]);
}

void CUIWinSewing::sewStyle373(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[372]);
}

void CUIWinSewing::sewStyle374(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[373]);
}

void CUIWinSewing::sewStyle375(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[374]);
}

void CUIWinSewing::sewStyle376(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[375]);
}

void CUIWinSewing::sewStyle377(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[376]);
}

void CUIWinSewing::sewStyle378(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[377]);
}

void CUIWinSewing::sewStyle379(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[378]);
}

void CUIWinSewing::sewStyle380(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[379]);
}

void CUIWinSewing::sewStyle381(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[380]);
}

void CUIWinSewing::sewStyle382(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[381]);
}

void CUIWinSewing::sewStyle383(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[382]);
}

void CUIWinSewing::sewStyle384(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[383]);
}

void CUIWinSewing::sewStyle385(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[384]);
}

void CUIWinSewing::sewStyle386(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[385]);
}

void CUIWinSewing::sewStyle387(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[386]);
}

void CUIWinSewing::sewStyle388(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[387]);
}

void CUIWinSewing::sewStyle389(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[388]);
}

void CUIWinSewing::sewStyle390(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[389]);
}

void CUIWinSewing::sewStyle391(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[390]);
}

void CUIWinSewing::sewStyle392(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[391]);
}

void CUIWinSewing::sewStyle393(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[392]);
}

void CUIWinSewing::sewStyle394(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[393]);
}

void CUIWinSewing::sewStyle395(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[394]);
}

void CUIWinSewing::sewStyle396(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[395]);
}

void CUIWinSewing::sewStyle397(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[396]);
}

void CUIWinSewing::sewStyle398(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[397]);
}

void CUIWinSewing::sewStyle399(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[398]);
}

void CUIWinSewing::sewStyle400(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[399]);
}

void CUIWinSewing::sewStyle401(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[400]);
}

void CUIWinSewing::sewStyle402(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[401]);
}

void CUIWinSewing::sewStyle403(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[402]);
}

void CUIWinSewing::sewStyle404(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[403]);
}

void CUIWinSewing::sewStyle405(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[404]);
}

void CUIWinSewing::sewStyle406(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[405]);
}

void CUIWinSewing::sewStyle407(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[406]);
}

void CUIWinSewing::sewStyle408(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[407]);
}

void CUIWinSewing::sewStyle409(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[408]);
}

void CUIWinSewing::sewStyle410(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[409]);
}

void CUIWinSewing::sewStyle411(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[410]);
}

void CUIWinSewing::sewStyle412(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[411]);
}

void CUIWinSewing::sewStyle413(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[412]);
}

void CUIWinSewing::sewStyle414(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[413]);
}

void CUIWinSewing::sewStyle415(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[414]);
}

void CUIWinSewing::sewStyle416(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[415]);
}

void CUIWinSewing::sewStyle417(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[416]);
}

void CUIWinSewing::sewStyle418(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[417]);
}

void CUIWinSewing::sewStyle419(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[418]);
}

void CUIWinSewing::sewStyle420(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[419]);
}

void CUIWinSewing::sewStyle421(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[420]);
}

void CUIWinSewing::sewStyle422(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[421]);
}

void CUIWinSewing::sewStyle423(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[422]);
}

void CUIWinSewing::sewStyle424(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[423]);
}

void CUIWinSewing::sewStyle425(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[424]);
}

void CUIWinSewing::sewStyle426(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[425]);
}

void CUIWinSewing::sewStyle427(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[426]);
}

void CUIWinSewing::sewStyle428(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[427]);
}

void CUIWinSewing::sewStyle429(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[428]);
}

void CUIWinSewing::sewStyle430(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[429]);
}

void CUIWinSewing::sewStyle431(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[430]);
}

void CUIWinSewing::sewStyle432(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[431]);
}

void CUIWinSewing::sewStyle433(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[432]);
}

void CUIWinSewing::sewStyle434(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[433]);
}

void CUIWinSewing::sewStyle435(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[434]);
}

void CUIWinSewing::sewStyle436(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[435]);
}

void CUIWinSewing::sewStyle437(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[436]);
}

void CUIWinSewing::sewStyle438(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[437]);
}

void CUIWinSewing::sewStyle439(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[438]);
}

void CUIWinSewing::sewStyle440(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[439]);
}

void CUIWinSewing::sewStyle441(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[440]);
}

void CUIWinSewing::sewStyle442(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[441]);
}

void CUIWinSewing::sewStyle443(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[442]);
}

void CUIWinSewing::sewStyle444(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[443]);
}

void CUIWinSewing::sewStyle445(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[444]);
}

void CUIWinSewing::sewStyle446(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[445]);
}

void CUIWinSewing::sewStyle447(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[446]);
}

void CUIWinSewing::sewStyle448(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[447]);
}

void CUIWinSewing::sewStyle449(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[448]);
}

void CUIWinSewing::sewStyle450(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[449]);
}

void CUIWinSewing::sewStyle451(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[450]);
}

void CUIWinSewing::sewStyle452(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[451]);
}

void sewStyle453(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[452]);
}

void CUIWinSewing::sewStyle454(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[453]);
}

void CUIWinSewing::sewStyle455(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[454]);
}

void CUIWinSewing::sewStyle456(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[455]);
}

void CUIWinSewing::sewStyle457(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[456]);
}

void CUIWinSewing::sewStyle458(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[457]);
}

void CUIWinSewing::sewStyle459(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[458]);
}

namespace {

UIF::CUIFLoadableBitmapProvider* keyedProvider(const char* name, std::uint8_t red, std::uint8_t green,
                                               std::uint8_t blue)
{
    UIF::CUIFLoadableBitmapProvider* provider = UIF::getBitmapProvider(name);
    if (provider != nullptr) {
        provider->setTransparentColor(red, green, blue);
    }
    return provider;
}

}  // namespace

UIF::CUIFLoadableBitmapProvider* sewStyle460()
{
    return keyedProvider("ICON_06_014_02NORMAL", 255, 255, 255);
}

UIF::CUIFLoadableBitmapProvider* sewStyle461()
{
    return keyedProvider("ICON_06_014_03NORMAL", 255, 255, 255);
}

UIF::CUIFLoadableBitmapProvider* sewStyle462()
{
    return keyedProvider("ICON_06_042_01NORMAL", 255, 255, 255);
}

UIF::CUIFLoadableBitmapProvider* sewStyle463()
{
    return keyedProvider("ICON_12_015_01NORMAL", 0, 0, 0);
}

}  // namespace UIM43
