// The module trace channels: one per component namespace, named after it.
#pragma once

#include "TCSI/CTraceChannel.h"

namespace TCSI::Channel {

// All are defined in one place, so static initialisation constructs and
// registers them in this order.
extern CTraceChannel ADX;
// These are declarations only: a new channel also needs its definition, or code that uses it does
// not link. The objects are not const, because a timing scope counts its depth in the channel and
// the registry changes its level.
extern CTraceChannel ASL;
extern CTraceChannel BTIT;
extern CTraceChannel CCV;
extern CTraceChannel CMDI;
extern CTraceChannel CSI;
extern CTraceChannel DSS;
extern CTraceChannel EBY;
extern CTraceChannel EBYI;
extern CTraceChannel EMMCmd;
extern CTraceChannel EMMCmdCorvel;
extern CTraceChannel ESP;
extern CTraceChannel EXM;
extern CTraceChannel EXMI;
extern CTraceChannel EXYCorvel;
extern CTraceChannel FFYOM2;
extern CTraceChannel FSACmd;
extern CTraceChannel FSAWin32;
extern CTraceChannel IOPI;
extern CTraceChannel IOPMgr;
extern CTraceChannel LMS;
extern CTraceChannel MAC;
extern CTraceChannel MGC;
extern CTraceChannel MSB;
extern CTraceChannel MSBI;
extern CTraceChannel MSGI;
extern CTraceChannel MSSOM2;
extern CTraceChannel NPXOM2;
extern CTraceChannel PAC;
extern CTraceChannel PARI;
extern CTraceChannel PDOOM2;
extern CTraceChannel PFE;
extern CTraceChannel PFRMorvu2;
extern CTraceChannel PLA;
extern CTraceChannel SDD;
extern CTraceChannel SDDI;
extern CTraceChannel SDDWin32;
extern CTraceChannel SERI;
extern CTraceChannel SWC;
extern CTraceChannel SWCI;
// A channel of its own with its own level: setting `SWC` by id leaves this one as it is.
extern CTraceChannel SWC_Time;
extern CTraceChannel SYM;
extern CTraceChannel SYMI;
extern CTraceChannel TCS;
extern CTraceChannel TTANG1;
extern CTraceChannel TWD;
extern CTraceChannel UCSWin32;
extern CTraceChannel UEPExp;
// Its text begins with a blank: " StepperPos".
extern CTraceChannel StepperPos;
// The blank in the text above is hashed like any other character, so an id computed from
// "StepperPos" without it is not expected to find that channel.
extern CTraceChannel UHD;
extern CTraceChannel UICEby;
extern CTraceChannel UICI;
extern CTraceChannel UICM2;
extern CTraceChannel UICSew;
extern CTraceChannel UICSim;
extern CTraceChannel UICSrc;
extern CTraceChannel UICStp;
extern CTraceChannel UICUtil;
extern CTraceChannel UIF;
extern CTraceChannel UMS;
extern CTraceChannel UMSI;
extern CTraceChannel USC;
extern CTraceChannel USP;
extern CTraceChannel USP_Time;
extern CTraceChannel USS;
extern CTraceChannel USSI;
extern CTraceChannel UUIWin32;
// Static objects in other source files have no fixed construction order relative to these
// channels, so a constructor running that early cannot count on a channel being ready.
extern CTraceChannel VFM;

}  // namespace TCSI::Channel
