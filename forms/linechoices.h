#pragma once

#include "batchchoices.h"
#include "batchtools.h"
#include "videochoice.h"
#include "videoformats.h"

#include <QAction>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QPlainTextEdit;
class VideoQuestion;

// What the person chose for single videos of the address list (Choose format, Clip), kept by
// address: each line with a choice is tinted and says it in its tooltip, while the list stays plain
// text; editing the line drops its choice. The list's context menu, and its shortcuts, open the
// choices for the line under the caret; the downloader is asked about the video meanwhile.
class LineChoices : public QObject {
    Q_OBJECT
public:
    using ToolsSource = std::function<BatchTools()>;
    using ChoicesSource = std::function<BatchChoices()>;

    // `otherSites`: whether other sites' addresses count (asked as the caret moves, so cheap).
    LineChoices(QPlainTextEdit& list, ToolsSource tools, ChoicesSource choices,
                std::function<bool()> otherSites, QObject* parent = nullptr);
    ~LineChoices() override;

    // The choices of the addresses in the list now.
    const VideoChoices& Videos() const { return m_videos; }
    // Choices that come with addresses put into the list (Download again, put back).
    void Add(const VideoChoices& videos);

    QAction& FormatAction() { return m_format; }
    QAction& ClipAction() { return m_clip; }
    // The tooltip of a line with a choice.
    static QString Describe(const VideoChoice& video);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The caret's line, as a batch takes it.
    QString CaretLine() const;
    // The actions offer what the line can take.
    void Enable(const QString& line);
    void ShowMenu(const QPoint& position);
    void ChooseFormat();
    void ChooseClip();
    // Opens a dialog for the line, and asks the downloader about its video unless it is known.
    template <typename Dialog> void Open(const QString& address);
    void Set(const QString& address, const VideoChoice& video);
    void ListChanged();
    void Mark();

    QPlainTextEdit& m_list;
    const ToolsSource m_tools;
    const ChoicesSource m_choices;
    const std::function<bool()> m_otherSites;
    VideoChoices m_videos;
    QHash<QString, VideoFormats> m_known; // what the downloader said of videos, this run
    QAction m_format;
    QAction m_clip;
    QAction m_clear;
    QPointer<QDialog> m_dialog; // one at a time
};
