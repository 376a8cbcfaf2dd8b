#pragma once

#include "batchchoices.h"
#include "batchtools.h"
#include "downloadergate.h"
#include "privatefolder.h"
#include "videoformats.h"

#include <QObject>
#include <QString>

class ProgramQuestion;

// What one video offers, asked of the downloader a batch would run (-J), with what a download of
// it gets: the cookies by the batch's rules, the pause between requests, the JavaScript runtime,
// Quorvane's own cache. It waits for nothing on the window's thread; Cancel() or the question's
// end ends the downloader's process.
class VideoQuestion : public QObject {
    Q_OBJECT
public:
    // How long the downloader may take to answer.
    static constexpr int TimeLimitSeconds = 120;

    VideoQuestion(BatchTools tools, BatchChoices choices, QObject* parent = nullptr);
    ~VideoQuestion() override;

    // Asks about the choices' address; Answered() or Failed() follows.
    void Ask();
    void Cancel();

signals:
    // The video's formats and chapters.
    void Answered(const VideoFormats& formats);
    void Failed(const QString& why);

private:
    void Run();
    void Heard();

    const BatchTools m_tools;
    BatchChoices m_choices;
    DownloaderGate m_gate;
    PrivateFolder m_folder; // the private copy of a cookies file
    ProgramQuestion* m_question = nullptr;
    bool m_waiting = false;                                          // for the gate
    FailureReason::Cookies m_cookies = FailureReason::Cookies::None; // what the question got
};
