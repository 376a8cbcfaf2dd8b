<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>Done: %1 of %2 downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloaderCheck</name>
    <message>
        <source>Downloader: asking which version…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloader: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloader: not found at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloader: cannot be run (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloader: did not answer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The downloader (%1 %2) is %n days old; sites change often, and an old downloader fails on them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Update it: About &gt; Update downloader, or see &quot;When downloads fail&quot; in the README.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no downloader at %1: downloads cannot start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install yt-dlp and ffmpeg (on Debian: sudo apt install yt-dlp ffmpeg); see &quot;When downloads fail&quot; in the README.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall yt-dlp, or make it executable; see &quot;When downloads fail&quot; in the README.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloader at %1 did not answer when asked for its version, and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may hang on every download: reinstall or update it; see &quot;When downloads fail&quot; in the README.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>check the folder: free space, and the right to write there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>install ffmpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the downloader is probably out of date: update it (About &gt; Update downloader)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the video is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check the internet connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QualityCatalogue</name>
    <message>
        <source>MP4-2160-p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4-1440-p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4-1080-p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4-720-p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4-360-p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3-5-(best quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3-7-(medium quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC-5-(best quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC-7-(medium quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPUS-5-(best quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPUS-7-(medium quality)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter video &amp;urls, one url per line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter video urls, one url per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve as : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quality :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;to : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download &amp;failed again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remember folder and choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for new version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update downloader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report error/problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incorrect url </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error ! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install a current yt-dlp for your user with pipx (pipx install yt-dlp) and run scripts/run; see &quot;When downloads fail&quot; in the README.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager or pip and cannot update itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp could not find out its newest version: there is no internet connection, or this yt-dlp cannot update itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update failed; what yt-dlp said is above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A download is running. Stop it and exit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A desktop front end for yt-dlp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our website : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProcess</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProcessEx</name>
    <message>
        <source>Executing: %1 (working dir: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception calling %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
