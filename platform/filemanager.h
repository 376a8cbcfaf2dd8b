#pragma once

#include <QString>

#include <functional>
#include <utility>

// The desktop's file manager: shows a file in its folder, selected by its full path where the file
// manager can do that (the freedesktop FileManager1 service on Linux, Explorer on Windows), else
// the folder.
class FileManager {
public:
    static void ShowFile(const QString& path);

    // Tests take the full path of what would be shown instead of starting a file manager.
    static void SetShowForTesting(std::function<void(const QString&)> show) {
        s_showForTesting = std::move(show);
    }

private:
    static inline std::function<void(const QString&)> s_showForTesting;
};
