#pragma once

#include <chrono>

class QProcess;

// Starts a child in a process group of its own and stops that whole group, so that helpers the
// child started (ffmpeg under yt-dlp) end with it. On systems without process groups only the
// child itself is stopped.
class ProcessGroup {
public:
    // Call before QProcess::start(): the child becomes the leader of a new group.
    static void Detach(QProcess& process);

    // Asks the group to terminate, waits up to `grace` for it to go, then kills what is left.
    // Returns once the child has been reaped.
    static void Stop(QProcess& process, std::chrono::milliseconds grace);
};
