// What a stitch run is so far (running, satin, fill, fill candidate or plain) and where it ends.
#pragma once

// Each works on the run of the recalculation record with the newest point
// as Q; -1 ends the run with the hand-back count set, 0 goes on.
int classifyInitial();
int continueRunning();
int continueSatin();
int continueFill();
// 0 passes, -1 fails; updates the width history.
int checkWidth();
// The number of points to emit; steps the read index back over the handed-back points.
int closeRun(bool endOfEntries, bool lastEntryHadCodes);
