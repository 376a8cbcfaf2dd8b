#!/usr/bin/env bash
# Test-only downloader: runs the real yt-dlp with the arguments Quorvane passed, except that the
# video address at the end is replaced by an offline description of that video, so that no site
# is contacted. The description is QV_OFFLINE_INFO_DIR/<last part of the address>.json; its formats
# point at a server on this machine. An address on 127.0.0.1 that has no description goes to yt-dlp
# as it is, as another site's address would: yt-dlp's own extractors (the generic one for a media
# file or a page) then read it from the test's server.
#
# Asked `--version`, it answers with today's date, as a current yt-dlp would (Quorvane then gives
# it every option it offers; --js-runtimes, which the yt-dlp of the system may not know, is left
# out here), or with QV_OFFLINE_VERSION when that is set. QV_OFFLINE_SPONSORBLOCK, when set, is
# where yt-dlp asks for SponsorBlock's segments.
set -euo pipefail

if [[ $* == --version || $* == "--ignore-config --version" ]]; then
    echo "${QV_OFFLINE_VERSION:-$(date -u +%Y.%m.%d)}"
    exit 0
fi
# Asked which libraries it has (no address): the real one answers.
if [[ $* == "--ignore-config --verbose" ]]; then
    exec yt-dlp --ignore-config --no-cache-dir --verbose
fi
if (($# == 0)) || [[ -z ${QV_OFFLINE_INFO_DIR:-} ]]; then
    echo "offline-ytdlp: needs arguments and QV_OFFLINE_INFO_DIR" >&2
    exit 2
fi
address=${!#}
info=$QV_OFFLINE_INFO_DIR/${address##*/}.json
source=(--load-info-json "$info")
if [[ ! -f $info ]]; then
    if [[ $address != http://127.0.0.1:* ]]; then
        echo "offline-ytdlp: no description of $address at $info" >&2
        exit 2
    fi
    source=("$address")
fi

arguments=()
set -- "${@:1:$#-1}"
while (($# > 0)); do
    if [[ $1 == --js-runtimes ]]; then
        shift 2
        continue
    fi
    arguments+=("$1")
    shift
done

# A playlist's description keeps its entries.
arguments+=(--no-clean-info-json)
# SponsorBlock's segments come from the test's server.
if [[ -n ${QV_OFFLINE_SPONSORBLOCK:-} ]]; then
    arguments+=(--sponsorblock-api "$QV_OFFLINE_SPONSORBLOCK")
fi

# No user or system configuration, no cache, and no proxy between us and 127.0.0.1.
exec yt-dlp --ignore-config --no-cache-dir --proxy "" "${arguments[@]}" "${source[@]}"
