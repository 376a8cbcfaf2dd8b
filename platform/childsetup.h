#pragma once

class QProcess;

// Prepares a program's process before it runs: it leads a process group of its own, so that
// stopping the group also stops the helpers it starts (ffmpeg under yt-dlp), and on Linux its
// output pipe is enlarged, so that a flood of output reaches us in fewer, larger reads.
class ChildSetup {
public:
    // Call before QProcess::start().
    static void Apply(QProcess& process);
};
