#!/bin/sh
# Installed as utils/vtq beside the program, which runs its downloader from there. An installed
# copy hands the download over to the system's yt-dlp, the first one on the search path. A desktop
# session's path may lack the user's own folder, where pipx and pip install it: it comes last.
PATH=$PATH:$HOME/.local/bin
if command -v yt-dlp >/dev/null 2>&1; then
    exec yt-dlp "$@"
fi
echo "Quorvane could not find yt-dlp in $PATH. Install yt-dlp (on Debian and Ubuntu:" \
    "sudo apt install yt-dlp ffmpeg) and try again." >&2
exit 127
