#pragma once

#include <chrono>

class QProcess;

// Stops a child that leads a process group of its own (see ChildSetup) with the whole group, so
// that helpers the child started (ffmpeg under yt-dlp) end with it. On systems without process
// groups only the child itself is stopped.
class ProcessGroup {
public:
    // Asks the group to terminate, waits up to `grace` for it to go, then kills what is left.
    // Returns once the child has been reaped.
    static void Stop(QProcess& process, std::chrono::milliseconds grace);
};
