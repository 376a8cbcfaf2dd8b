#pragma once

#include "videochoice.h"

#include <QString>
#include <QStringList>

#include <memory>

// Where an address of a batch stands.
enum class DownloadState {
    Waiting,
    Downloading,
    Downloaded,
    // A file of the name asked for was there before the run, so yt-dlp downloaded nothing; with
    // names that do not hold the video's id, it may be another video's.
    AlreadyThere,
    // Skipped: the archive of its kind says it was downloaded before (Options > Skip videos
    // already downloaded). Neither a failure nor a new file.
    AlreadyDownloaded,
    Failed,
    Stopped,
    NotStarted,
    Incorrect,
    Listed, // a playlist whose videos follow it as addresses of their own
};

// One line of a batch that is not empty, and all that is known of it: what the batch, the
// Downloads list and the journal share.
struct DownloadEntry {
    QString address;
    DownloadState state = DownloadState::Waiting;
    int percent = 0;   // while downloading
    QString choice;    // the kind and quality it was downloaded with, and the options that change
                       // what lands, once reached
    QString folder;    // the target folder it was downloaded into, once reached
    QString title;     // once the downloader has said it
    QString reason;    // why it failed, with what to do for a well-known cause
    QStringList files; // the files it gave, once downloaded
    qint64 size = 0;   // of those files
    QString log;       // its whole output
    int videos = 0;    // of a playlist, once listed
    QString note;      // what Quorvane did when the site pushed back, e.g. cleared the cache
    // For a failed address: the downloader it ran, then its exact arguments. One list, since a
    // batch of thousands keeps an entry for each address, twice (in the batch and in the
    // Downloads list).
    QStringList command;
    // What the person chose for this video alone; none for most, which share nothing then.
    std::shared_ptr<const VideoChoice> video;

    const VideoChoice& Video() const {
        static const VideoChoice None;
        return video ? *video : None;
    }
};
