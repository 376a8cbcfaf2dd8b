#pragma once

#include <QString>

// Whether an address's form names a YouTube playlist or channel, whose videos are listed first and
// then downloaded one by one: a playlist page (playlist?list=), a channel by handle (/@name) or by
// its older forms (/channel/, /c/, /user/), on youtube.com with or without www., m. or music.,
// with or without a scheme. A video address stays one video even when it carries a playlist
// (watch?v=ID&list=..., youtu.be/ID?list=...): it is downloaded with --no-playlist.
class PlaylistAddress {
public:
    static bool ListsVideos(const QString& address);
};
