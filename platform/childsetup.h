#pragma once

class QProcess;

// Prepares a program's process before it runs: it leads a process group of its own, so that
// stopping the group also stops the helpers it starts (ffmpeg under yt-dlp); the group is known to
// the OrphanGuard, and on Linux the program is sent SIGTERM when we end, so that nothing of it
// outlives us; its output pipe is enlarged, so that a flood of output reaches us in fewer, larger
// reads.
class ChildSetup {
public:
    // Call before QProcess::start().
    static void Apply(QProcess& process);
};
