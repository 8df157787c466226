#pragma once

// Ctrl-C (SIGINT) and SIGTERM ask the run to stop after the message in hand: no further
// request is sent, the passes end, and the teardown writes every queued log line before the
// program exits. A second signal ends the program at once, as it would have without this.

// Takes SIGINT and SIGTERM for the process; the program calls it once, before the run.
void installStopSignals();

// The signal that asked the run to stop, 0 while none did.
int stopSignal();

// As if aSignal had arrived; 0 withdraws the request. For tests.
void requestStop(int aSignal);
