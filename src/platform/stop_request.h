#pragma once
// A request to stop, raised from a signal handler (the command line's Ctrl-C,
// SIGTERM and SIGHUP). The file calls of this layer start an interrupted call
// again only while no stop is requested, so a cancel ends an open or a write
// that is blocked (a FIFO without a reader, a pipe that no longer drains)
// instead of waiting for it forever.
#include <sys/types.h>

namespace rowsmith {

// Async-signal-safe. Also sends `signalNumber` to the thread that is inside an
// interruptible call, when that is another thread, so that its call is
// interrupted too; the signal's handler must be installed without SA_RESTART.
// Every request also wakes the waits on StopWakeFd.
void RaiseStopRequest(int signalNumber);
bool StopRequested();
// A second request: give up even what the first let finish.
bool StopRepeated();
void ClearStopRequest();

// A descriptor that becomes readable once a stop is requested (or, with
// `repeated`, requested twice) and stays so until ClearStopRequest, for poll()
// beside the descriptor waited on; -1 when the system gives none.
int StopWakeFd(bool repeated);

// While alive, the calling thread is the one a stop request interrupts. One
// such call at a time in the process.
class InterruptibleCall {
 public:
  InterruptibleCall();
  ~InterruptibleCall();
  InterruptibleCall(const InterruptibleCall&) = delete;
  InterruptibleCall& operator=(const InterruptibleCall&) = delete;
};

}  // namespace rowsmith
