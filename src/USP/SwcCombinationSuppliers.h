// The combination suppliers of single and combination mode, and the connecting-stitches editor.
#pragma once

#include "USP/CSwcCombinationSupplier.h"
#include "USP/CSwcCombinationSupplierCombiMode.h"
#include "USP/CSwcCombinationSupplierSingleMode.h"
#include "USP/CSwcEditorConnectingStitches.h"
