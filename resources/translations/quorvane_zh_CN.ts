<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ClipDialog</name>
    <message>
        <source>Clip</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>章节(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>从(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>到(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Exact cut (slower: re-encodes)</source>
        <translation>精确剪切(较慢：重新编码)(&amp;E)</translation>
    </message>
    <message>
        <source>The part of %1 to download. Asking the downloader for its chapters…</source>
        <translation>要下载的 %1 的部分。正在向下载器询问章节…</translation>
    </message>
    <message>
        <source> It lasts %1.</source>
        <translation> 时长 %1。</translation>
    </message>
    <message>
        <source>The downloader lists no chapters for this video.</source>
        <translation>下载器未列出此视频的章节。</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n chapter(s).</source>
        <translation>
            <numerusform>%1 有 %n 个章节。</numerusform>
        </translation>
    </message>
    <message>
        <source>Times of my own</source>
        <translation>自定义时间</translation>
    </message>
    <message>
        <source>Chapters are not known: %1</source>
        <translation>章节未知：%1</translation>
    </message>
    <message>
        <source>Times as h:mm:ss, m:ss or seconds.</source>
        <translation>时间格式为 h:mm:ss、m:ss 或秒数。</translation>
    </message>
    <message>
        <source>To comes after From.</source>
        <translation>“到”须在“从”之后。</translation>
    </message>
    <message>
        <source>The video ends at %1.</source>
        <translation>视频在 %1 结束。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quorvane [ADDRESS...]
Downloads videos and their sound from web addresses with yt-dlp.

The addresses given are added at the end of the address list. When Quorvane is running already, they go to its window and this start ends.

Options:
  -h, --help     Show this help and end.
  -v, --version  Show the version and end.
</source>
        <translation>用法: quorvane [ADDRESS...]
使用 yt-dlp 从网址下载视频及其声音。

给出的地址会添加到地址列表末尾。如果 Quorvane 已在运行，地址会交给它的窗口，本次启动随即结束。

选项:
  -h, --help     显示此帮助并退出。
  -v, --version  显示版本并退出。
</translation>
    </message>
    <message>
        <source>quorvane: %1
Try &quot;quorvane --help&quot; to see what it takes.
</source>
        <translation>quorvane：%1
运行“quorvane --help”查看它接受的内容。
</translation>
    </message>
</context>
<context>
    <name>ConsoleWriter</name>
    <message>
        <source>(Earlier lines are in the Downloads window, in the output of this address.)</source>
        <translation>（更早的行在“下载”窗口中此网址的输出里。）</translation>
    </message>
</context>
<context>
    <name>CookieLineMask</name>
    <message>
        <source> [the rest of this line of the cookies file is hidden]</source>
        <translation> [此 Cookie 文件行的其余部分已隐藏]</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookies.txt file.</source>
        <translation>%1 太大，不可能是 cookies.txt 文件。</translation>
    </message>
    <message>
        <source>%1 holds cookies exported as JSON. Export them again in the Netscape format (cookies.txt).</source>
        <translation>%1 中的 Cookie 是以 JSON 格式导出的。请以 Netscape 格式（cookies.txt）重新导出。</translation>
    </message>
    <message>
        <source>%1 holds no cookie in the Netscape format (cookies.txt).</source>
        <translation>%1 中没有 Netscape 格式（cookies.txt）的 Cookie。</translation>
    </message>
    <message>
        <source>Lines of %1 that are not in the Netscape format are left out: %2.</source>
        <translation>%1 中不符合 Netscape 格式的行已被忽略：%2。</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>Done: %1 of %2 downloaded</source>
        <translation>完成：已下载 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>could not start</source>
        <translation>无法启动</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>退出码 %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Error ! </source>
        <translation>错误！ </translation>
    </message>
    <message>
        <source>the downloader ended without an error, but %1 is not there</source>
        <translation>下载器正常结束，但 %1 不存在</translation>
    </message>
    <message>
        <source>the downloader ended without an error, but named no file it made</source>
        <translation>下载器正常结束，但没有给出它生成的文件</translation>
    </message>
    <message>
        <source>a private copy of the cookies file could not be made in %1</source>
        <translation>无法在 %1 中创建 Cookie 文件的私有副本</translation>
    </message>
    <message>
        <source>No cookies are sent: this yt-dlp is older than %1 and could send them to another site. About &gt; Update downloader brings a current one.</source>
        <translation>不会发送 Cookie：此 yt-dlp 早于 %1，可能会将 Cookie 发送给其他网站。“帮助 &gt; 更新下载器”可获取最新版本。</translation>
    </message>
    <message>
        <source>No cookies are sent: the downloader did not tell which version it is, and only yt-dlp %1 or later keeps cookies to their own site. About &gt; Update downloader brings a current one.</source>
        <translation>不会发送 Cookie：下载器未告知其版本，而只有 yt-dlp %1 或更高版本才会将 Cookie 仅发送给其所属网站。“帮助 &gt; 更新下载器”可获取最新版本。</translation>
    </message>
    <message>
        <source>subtitles in every language</source>
        <translation>所有语言的字幕</translation>
    </message>
    <message>
        <source>subtitles %1, automatic ones too</source>
        <translation>字幕 %1，也包括自动字幕</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>字幕 %1</translation>
    </message>
    <message>
        <source>title and cover</source>
        <translation>标题和封面</translation>
    </message>
    <message>
        <source>Options &gt; Subtitles</source>
        <translation>选项 &gt; 字幕</translation>
    </message>
    <message>
        <source>Subtitles &gt; Also automatic ones</source>
        <translation>字幕 &gt; 也包括自动字幕</translation>
    </message>
    <message>
        <source>Options &gt; Title, artist and cover in the file</source>
        <translation>选项 &gt; 在文件中写入标题、艺术家和封面</translation>
    </message>
    <message>
        <source>Left out, as this yt-dlp is too old for it: %1. About &gt; Update downloader brings a current one.</source>
        <translation>已略过，因为此 yt-dlp 版本太旧，不支持：%1。“帮助 &gt; 更新下载器”可获取最新版本。</translation>
    </message>
    <message>
        <source>title, no cover</source>
        <translation>标题，无封面</translation>
    </message>
    <message>
        <source>Opus files got their title and artist but no cover: the downloader&apos;s Python lacks mutagen. Install python3-mutagen.</source>
        <translation>Opus 文件已写入标题和艺术家，但没有封面：下载器的 Python 缺少 mutagen。请安装 python3-mutagen。</translation>
    </message>
    <message numerus="yes">
        <source>not started: its %Ln videos were not wanted</source>
        <translation>
            <numerusform>未开始：不需要其中的 %Ln 个视频</numerusform>
        </translation>
    </message>
    <message>
        <source>the downloader listed no videos</source>
        <translation>下载器没有列出任何视频</translation>
    </message>
    <message>
        <source>%1 could not be listed; its videos are left out.</source>
        <translation>无法列出 %1；其中的视频已略过。</translation>
    </message>
    <message>
        <source>%1 of the listing&apos;s entries could not be read.</source>
        <translation>列表中有 %1 个条目无法读取。</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep are left out.</source>
        <translation>嵌套超过 %1 层的播放列表已略过。</translation>
    </message>
    <message>
        <source>could not start: %1</source>
        <translation>无法启动：%1</translation>
    </message>
    <message>
        <source>tried again after clearing the downloader&apos;s cache</source>
        <translation>清除下载器缓存后已重试</translation>
    </message>
    <message>
        <source>The site refused the video&apos;s data (HTTP Error 403): trying once more with the downloader&apos;s cache cleared.</source>
        <translation>网站拒绝提供视频数据（HTTP Error 403）：清除下载器缓存后再试一次。</translation>
    </message>
    <message>
        <source>The site limits how many videos it gives in a while.</source>
        <translation>网站限制了一段时间内可获取的视频数量。</translation>
    </message>
    <message>
        <source>The network is gone.</source>
        <translation>网络已断开。</translation>
    </message>
    <message>
        <source>the network did not come back within %1 minutes</source>
        <translation>网络在 %1 分钟内未恢复</translation>
    </message>
    <message>
        <source>yt-dlp %1 could not read the site: trying once more with the previous yt-dlp %2.</source>
        <translation>yt-dlp %1 无法读取此网站：使用之前的 yt-dlp %2 再试一次。</translation>
    </message>
    <message>
        <source>The previous yt-dlp %1 downloaded it: it runs the rest of the batch.</source>
        <translation>之前的 yt-dlp %1 已下载成功：本批次其余部分由它完成。</translation>
    </message>
    <message>
        <source>The batch stopped: %1. Download failed again takes the addresses not downloaded.</source>
        <translation>本批次已停止：%1。“重新下载失败项”会接手未下载的网址。</translation>
    </message>
    <message>
        <source>%1 tried again after clearing the downloader&apos;s cache</source>
        <translation>清除下载器缓存后重试了 %1 个</translation>
    </message>
    <message>
        <source>waited %1 once for the site&apos;s limit</source>
        <translation>因网站限制等待了一次，共 %1</translation>
    </message>
    <message>
        <source>waited %1 for the site&apos;s limit, %2 times</source>
        <translation>因网站限制等待了 %2 次，共 %1</translation>
    </message>
    <message>
        <source>waited %1 for the network</source>
        <translation>等待网络 %1</translation>
    </message>
    <message>
        <source>took the cookies from %1 when the site asked to sign in</source>
        <translation>网站要求登录时使用了 %1 的 Cookie</translation>
    </message>
    <message>
        <source>ran the previous yt-dlp %1 where %2 could not read the site</source>
        <translation>在 %2 无法读取网站时运行了之前的 yt-dlp %1</translation>
    </message>
    <message>
        <source>What Quorvane did: %1.</source>
        <translation>Quorvane 所做的处理：%1。</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>the disk of %1 is full: %2 free</source>
        <translation>%1 所在的磁盘已满：剩余 %2</translation>
    </message>
    <message>
        <source>sponsors as chapters</source>
        <translation>赞助片段标为章节</translation>
    </message>
    <message>
        <source>sponsors cut out</source>
        <translation>已剪掉赞助片段</translation>
    </message>
    <message>
        <source>Options &gt; SponsorBlock</source>
        <translation>选项 &gt; SponsorBlock</translation>
    </message>
    <message>
        <source>named %1</source>
        <translation>命名 %1</translation>
    </message>
    <message>
        <source>already there, not downloaded again: %1</source>
        <translation>已存在，未重新下载：%1</translation>
    </message>
    <message>
        <source>format %1</source>
        <translation>格式 %1</translation>
    </message>
    <message>
        <source>format %1 (%2)</source>
        <translation>格式 %1（%2）</translation>
    </message>
    <message>
        <source>sound in %1</source>
        <translation>音轨 %1</translation>
    </message>
    <message>
        <source>merged into %1</source>
        <translation>合并为 %1</translation>
    </message>
    <message>
        <source>clip %1–%2, exact cut</source>
        <translation>片段 %1–%2，精确剪切</translation>
    </message>
    <message>
        <source>clip %1–%2</source>
        <translation>片段 %1–%2</translation>
    </message>
    <message>
        <source>Clip (the whole video was downloaded)</source>
        <translation>片段（已下载整个视频）</translation>
    </message>
    <message>
        <source>Done: %1 of %2 downloaded, %3 downloaded before and skipped</source>
        <translation>完成：已下载 %1/%2，%3 个以前下载过，已跳过</translation>
    </message>
    <message>
        <source>downloaded before, skipped (Options &gt; Skip videos already downloaded)</source>
        <translation>以前下载过，已跳过（选项 &gt; 跳过已下载的视频）</translation>
    </message>
    <message>
        <source>— Now showing %1; the other downloads go on (Downloads &gt; Show downloads has each one&apos;s whole log) —</source>
        <translation>— 现在显示 %1；其他下载继续进行（“下载 &gt; 显示下载”中有每个下载的完整日志）—</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>失败：%1：%2</translation>
    </message>
</context>
<context>
    <name>DownloadHistory</name>
    <message numerus="yes">
        <source>%n damaged lines in the history were skipped.</source>
        <translation>
            <numerusform>已跳过历史记录中 %n 行损坏的内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be read and was set aside as %1; a new one is begun.</source>
        <translation>无法读取历史记录，已将其另存为 %1；将开始新的历史记录。</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>无法读取历史记录：%1</translation>
    </message>
    <message numerus="yes">
        <source>Only the newest %Ln rows of the history are shown.</source>
        <translation>
            <numerusform>仅显示历史记录中最新的 %Ln 行。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadOptions</name>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n seconds</source>
        <translation>
            <numerusform>&amp;%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>A &amp;cookies.txt file…</source>
        <translation>cookies.txt 文件(&amp;C)…</translation>
    </message>
    <message>
        <source>Cookies need yt-dlp %1 or later, which sends them to their own site only: About &gt; Update downloader</source>
        <translation>使用 Cookie 需要 yt-dlp %1 或更高版本，该版本只会将 Cookie 发送给其所属网站：帮助 &gt; 更新下载器</translation>
    </message>
    <message>
        <source>Cookies from %1 (Options &gt; Cookies from).</source>
        <translation>Cookie 来自 %1（选项 &gt; Cookie 来源）。</translation>
    </message>
    <message>
        <source>Cookies from a cookies.txt file</source>
        <translation>从 cookies.txt 文件获取 Cookie</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Cookie 文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is…</source>
        <translation>正在询问下载器的版本…</translation>
    </message>
    <message>
        <source>The downloader has not told which version it is: cookies go only to yt-dlp %1 or later, once it does</source>
        <translation>下载器尚未告知其版本：Cookie 仅在其告知后发送给 yt-dlp %1 或更高版本</translation>
    </message>
    <message>
        <source>1&amp;0 MB/s</source>
        <translation>1&amp;0 MB/s</translation>
    </message>
    <message>
        <source>&amp;%1 MB/s</source>
        <translation>&amp;%1 MB/s</translation>
    </message>
    <message>
        <source>In the &amp;window&apos;s language (%1)</source>
        <translation>使用窗口语言（%1）(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英语(&amp;E)</translation>
    </message>
    <message>
        <source>Also &amp;automatic ones (one language)</source>
        <translation>也包括自动字幕（仅一种语言）(&amp;A)</translation>
    </message>
    <message>
        <source>Every written &amp;language</source>
        <translation>所有书面语言(&amp;L)</translation>
    </message>
    <message>
        <source>yt-dlp then reads your own configuration file (~/.config/yt-dlp/config and the others), whose options can change the format, the file names or how a download ends, and make downloads fail</source>
        <translation>yt-dlp 随后会读取你自己的配置文件（~/.config/yt-dlp/config 及其他配置文件），其中的选项可能改变格式、文件名或下载的结束方式，并导致下载失败</translation>
    </message>
    <message>
        <source>For YouTube videos: yt-dlp asks SponsorBlock&apos;s public server for the video&apos;s segments (with the first characters of a hash of the video&apos;s id, not the id itself). Needs ffmpeg.</source>
        <translation>用于 YouTube 视频：yt-dlp 向 SponsorBlock 的公共服务器查询视频的片段（只发送视频 ID 哈希值的前几个字符，而不是 ID 本身）。需要 ffmpeg。</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Mark segments as chapters</source>
        <translation>将片段标为章节(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Remove sponsor segments</source>
        <translation>删除赞助片段(&amp;R)</translation>
    </message>
    <message>
        <source>Needs ffmpeg, which was not found: install it (on Windows, About &gt; Update downloader gets it)</source>
        <translation>需要 ffmpeg，但未找到：请安装它（在 Windows 上，“帮助 &gt; 更新下载器”会获取它）</translation>
    </message>
    <message>
        <source>Title-&amp;id</source>
        <translation>标题-ID(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>标题(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Date Title</source>
        <translation>日期 标题(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>自定义(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Custom: %1…</source>
        <translation>自定义(&amp;C)：%1…</translation>
    </message>
    <message>
        <source>A yt-dlp output template of your own</source>
        <translation>您自己的 yt-dlp 输出模板</translation>
    </message>
    <message>
        <source>How many downloads run at the same time. More than 2 at once makes YouTube&apos;s limits likelier; a speed limit is shared among them.</source>
        <translation>同时进行的下载数。同时超过 2 个更容易触发 YouTube 的限制；速度限制由它们共享。</translation>
    </message>
    <message>
        <source>Videos downloaded before with this option on are not downloaded again (one record for Video, one for Audio; not for clips or a format chosen for one video)</source>
        <translation>启用此选项后下载过的视频不会再次下载（视频和音频各有一份记录；不适用于片段或为单个视频选择的格式）</translation>
    </message>
</context>
<context>
    <name>DownloaderCheck</name>
    <message>
        <source>Downloader: asking which version…</source>
        <translation>下载器：正在查询版本…</translation>
    </message>
    <message>
        <source>Downloader: %1 %2</source>
        <translation>下载器：%1 %2</translation>
    </message>
    <message>
        <source>Downloader: not found at %1</source>
        <translation>下载器：在 %1 未找到</translation>
    </message>
    <message>
        <source>Downloader: cannot be run (%1)</source>
        <translation>下载器：无法运行（%1）</translation>
    </message>
    <message>
        <source>Downloader: did not answer (%1)</source>
        <translation>下载器：无响应（%1）</translation>
    </message>
    <message numerus="yes">
        <source>The downloader (%1 %2) is %n days old; sites change often, and an old downloader fails on them.</source>
        <translation>
            <numerusform>下载器（%1 %2）已发布 %n 天；网站经常变化，旧版下载器在这些网站上会下载失败。</numerusform>
        </translation>
    </message>
    <message>
        <source>Update it: About &gt; Update downloader, or see &quot;When downloads fail&quot; in the README.</source>
        <translation>请通过“帮助 &gt; 更新下载器”进行更新，或参阅 README 中的“When downloads fail”一节。</translation>
    </message>
    <message>
        <source>There is no downloader at %1: downloads cannot start.</source>
        <translation>%1 处没有下载器：无法开始下载。</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run.</source>
        <translation>无法运行位于 %1 的下载器。</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run: %2</source>
        <translation>无法运行位于 %1 的下载器：%2</translation>
    </message>
    <message>
        <source>The downloader at %1 did not answer when asked for its version, and was stopped.</source>
        <translation>位于 %1 的下载器在查询版本时没有响应，已被停止。</translation>
    </message>
    <message>
        <source>Downloader: Quorvane&apos;s own %1 %2</source>
        <translation>下载器：Quorvane 自带的 %1 %2</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a current yt-dlp of Quorvane&apos;s own; see &quot;When downloads fail&quot; in the README.</source>
        <translation>“帮助 &gt; 更新下载器”会为 Quorvane 下载一份专用的最新 yt-dlp；参阅 README 中的“When downloads fail”一节。</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a yt-dlp of Quorvane&apos;s own; or reinstall yt-dlp, or make it executable; see &quot;When downloads fail&quot; in the README.</source>
        <translation>“帮助 &gt; 更新下载器”会为 Quorvane 下载一份专用的 yt-dlp；或者重新安装 yt-dlp，或为其添加可执行权限；参阅 README 中的“When downloads fail”一节。</translation>
    </message>
    <message>
        <source>It may hang on every download: About &gt; Update downloader gets a current one; see &quot;When downloads fail&quot; in the README.</source>
        <translation>它可能在每次下载时都卡住：“帮助 &gt; 更新下载器”会获取最新的下载器；参阅 README 中的“When downloads fail”一节。</translation>
    </message>
</context>
<context>
    <name>DownloaderUpdate</name>
    <message>
        <source>Install a current yt-dlp for your user with pipx (pipx install yt-dlp) and run scripts/run; see &quot;When downloads fail&quot; in the README.</source>
        <translation>请使用 pipx 为当前用户安装最新的 yt-dlp（pipx install yt-dlp），然后运行 scripts/run；参阅 README 中的“When downloads fail”一节。</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager or pip and cannot update itself.</source>
        <translation>此 yt-dlp 是通过软件包管理器或 pip 安装的，无法自行更新。</translation>
    </message>
    <message>
        <source>yt-dlp could not find out its newest version: there is no internet connection, or this yt-dlp cannot update itself.</source>
        <translation>yt-dlp 无法获取最新版本信息：没有网络连接，或此 yt-dlp 无法自行更新。</translation>
    </message>
    <message>
        <source>The update failed; what yt-dlp said is above.</source>
        <translation>更新失败；yt-dlp 的输出见上方。</translation>
    </message>
</context>
<context>
    <name>DownloadsModel</name>
    <message>
        <source>not finished last time</source>
        <translation>上次未完成</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>downloading, %1%</source>
        <translation>正在下载，%1%</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>incorrect address</source>
        <translation>网址不正确</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Kind and quality</source>
        <translation>类型和质量</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message numerus="yes">
        <source>playlist: %Ln videos</source>
        <translation>
            <numerusform>播放列表：%Ln 个视频</numerusform>
        </translation>
    </message>
    <message>
        <source>already there</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>already downloaded</source>
        <translation>已下载过</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>结束时间</translation>
    </message>
</context>
<context>
    <name>DownloadsWindow</name>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded.</source>
        <translation>上次 Quorvane 在这些网址下载完成之前就已退出。</translation>
    </message>
    <message>
        <source>&amp;Put them back in the list</source>
        <translation>放回列表(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>在文件夹中显示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy address</source>
        <translation>复制网址(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Download again</source>
        <translation>重新下载(&amp;D)</translation>
    </message>
    <message>
        <source>Show the &amp;output</source>
        <translation>显示输出(&amp;S)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search titles, addresses and file names</source>
        <translation>搜索标题、地址和文件名</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>C&amp;lear history…</source>
        <translation>清除历史记录(&amp;L)…</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>正在读取历史记录…</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Remove the addresses of earlier runs from this list and empty the history on the disk? The downloaded files stay. This run&apos;s addresses stay in the list until Quorvane ends.</source>
        <translation>要从此列表中移除以前运行的地址并清空磁盘上的历史记录吗？已下载的文件会保留。本次运行的地址会保留在列表中，直到 Quorvane 退出。</translation>
    </message>
    <message>
        <source>The history is cleared.</source>
        <translation>历史记录已清除。</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>check the folder: free space, and the right to write there</source>
        <translation>请检查文件夹：剩余空间及写入权限</translation>
    </message>
    <message>
        <source>install ffmpeg</source>
        <translation>请安装 ffmpeg</translation>
    </message>
    <message>
        <source>the downloader is probably out of date: update it (About &gt; Update downloader)</source>
        <translation>下载器可能已过时：请更新（帮助 &gt; 更新下载器）</translation>
    </message>
    <message>
        <source>the video is not available</source>
        <translation>视频不可用</translation>
    </message>
    <message>
        <source>check the internet connection</source>
        <translation>请检查网络连接</translation>
    </message>
    <message>
        <source>yt-dlp needs a JavaScript runtime for this site: About &gt; Update downloader gets Deno (and a current yt-dlp)</source>
        <translation>yt-dlp 需要 JavaScript 运行时才能处理此网站：“帮助 &gt; 更新下载器”会获取 Deno（以及最新的 yt-dlp）</translation>
    </message>
    <message>
        <source>the browser&apos;s cookies could not be read: choose another browser or a cookies.txt file under Options &gt; Cookies from</source>
        <translation>无法读取浏览器的 Cookie：请在“选项 &gt; Cookie 来源”中选择其他浏览器或 cookies.txt 文件</translation>
    </message>
    <message>
        <source>wait a while, or set a pause (Options &gt; Pause between downloads)</source>
        <translation>请稍等片刻，或设置下载间隔（选项 &gt; 下载间隔）</translation>
    </message>
    <message>
        <source>choose Options &gt; Cookies from (Firefox works on every system)</source>
        <translation>请在“选项 &gt; Cookie 来源”中进行选择（Firefox 在所有系统上均可使用）</translation>
    </message>
    <message>
        <source>%1; or, if the video needs you signed in: %2</source>
        <translation>%1；或者，如果该视频需要登录：%2</translation>
    </message>
    <message>
        <source>yt-dlp knows no video at this address: open the video&apos;s own page and copy its address, or update the downloader, which learns new sites (About &gt; Update downloader)</source>
        <translation>yt-dlp 在此地址找不到已知的视频：请打开视频本身的页面并复制其地址，或更新下载器，新版本会支持更多网站（帮助 &gt; 更新下载器）</translation>
    </message>
    <message>
        <source>covers of m4a and opus files need Python&apos;s mutagen: install python3-mutagen, or turn off Options &gt; Title, artist and cover in the file</source>
        <translation>m4a 和 opus 文件的封面需要 Python 的 mutagen：请安装 python3-mutagen，或关闭“选项 &gt; 在文件中写入标题、艺术家和封面”</translation>
    </message>
    <message>
        <source>open the site in that browser and sign in (the cookies of an account share its limits)</source>
        <translation>在该浏览器中打开此网站并登录（账户的 Cookie 共享该账户的限制）</translation>
    </message>
    <message>
        <source>sign in to the site again and choose a freshly exported cookies.txt (the cookies of an account share its limits)</source>
        <translation>请重新登录此网站，并选择新导出的 cookies.txt（账户的 Cookie 共享该账户的限制）</translation>
    </message>
</context>
<context>
    <name>FetchLoader</name>
    <message>
        <source>Quorvane&apos;s fetching module cannot be loaded (%1): %2.</source>
        <translation>无法加载 Quorvane 的获取模块（%1）：%2。</translation>
    </message>
    <message>
        <source>it is not Quorvane&apos;s</source>
        <translation>它不属于 Quorvane</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <source>File names</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>A yt-dlp output template, such as %(uploader)s - %(title)s.%(ext)s. The file lands in the chosen folder.</source>
        <translation>yt-dlp 输出模板，例如 %(uploader)s - %(title)s.%(ext)s。文件会保存在所选文件夹中。</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>例如：%1</translation>
    </message>
    <message>
        <source>Asking yt-dlp for the name…</source>
        <translation>正在向 yt-dlp 询问名称…</translation>
    </message>
</context>
<context>
    <name>FileNamePattern</name>
    <message>
        <source>The pattern is empty.</source>
        <translation>模板为空。</translation>
    </message>
    <message>
        <source>The pattern may not hold / or \: files land in the chosen folder.</source>
        <translation>模板不能包含 / 或 \：文件会保存在所选文件夹中。</translation>
    </message>
    <message>
        <source>The pattern may not hold &quot;..&quot;: files land in the chosen folder.</source>
        <translation>模板不能包含“..”：文件会保存在所选文件夹中。</translation>
    </message>
    <message>
        <source>The pattern may not be an absolute path: files land in the chosen folder.</source>
        <translation>模板不能是绝对路径：文件会保存在所选文件夹中。</translation>
    </message>
    <message>
        <source>The pattern may not hold ~, $NAME or %NAME%: yt-dlp would put in what they stand for.</source>
        <translation>模板不能包含 ~、$NAME 或 %NAME%：yt-dlp 会把它们替换成所代表的内容。</translation>
    </message>
    <message>
        <source>The pattern must hold %(ext)s, which yt-dlp fills with the file&apos;s type.</source>
        <translation>模板必须包含 %(ext)s，yt-dlp 会填入文件类型。</translation>
    </message>
</context>
<context>
    <name>FileNamePreview</name>
    <message>
        <source>No name: the video&apos;s description could not be written.</source>
        <translation>没有名称：无法写入视频的描述。</translation>
    </message>
    <message>
        <source>No name: the downloader could not start: %1</source>
        <translation>没有名称：下载器无法启动：%1</translation>
    </message>
    <message>
        <source>No name: the downloader gave none.</source>
        <translation>没有名称：下载器没有给出名称。</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>选择格式</translation>
    </message>
    <message>
        <source>Video (its best sound is joined to a video without one)</source>
        <translation>视频（无音轨的视频会合并其最佳音轨）</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>视频格式</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>仅音频</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>音频格式</translation>
    </message>
    <message>
        <source>Sound &amp;language:</source>
        <translation>音轨语言(&amp;L):</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Asking the downloader what %1 offers…</source>
        <translation>正在向下载器询问 %1 提供的格式…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>音频编码</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Best first, as the downloader sorts them.</source>
        <translation>按下载器的排序，最佳在前。</translation>
    </message>
    <message>
        <source>%1: best first, as the downloader sorts them.</source>
        <translation>%1：按下载器的排序，最佳在前。</translation>
    </message>
    <message>
        <source>The best one</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>The downloader could not say what this video offers: %1</source>
        <translation>下载器无法说明此视频提供的内容：%1</translation>
    </message>
</context>
<context>
    <name>GpgvLocation</name>
    <message>
        <source>Install gpgv, GnuPG&apos;s signature checker (on Debian and Ubuntu the package gpgv: sudo apt install gpgv), then try again.</source>
        <translation>请安装 gpgv（GnuPG 的签名检查程序；在 Debian 和 Ubuntu 上是 gpgv 软件包：sudo apt install gpgv），然后重试。</translation>
    </message>
    <message>
        <source>gpgv.exe, which comes with Quorvane, is missing from %1: install Quorvane again from its installer or zip, then try again.</source>
        <translation>%1 中缺少随 Quorvane 提供的 gpgv.exe：请用安装程序或 zip 重新安装 Quorvane，然后重试。</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not an HTTPS address</source>
        <translation>%1 不是 HTTPS 地址</translation>
    </message>
    <message>
        <source>the server sent %1 on to an address that is not HTTPS: %2</source>
        <translation>服务器将 %1 重定向到了非 HTTPS 地址：%2</translation>
    </message>
    <message>
        <source>%1 is larger than any file of a release</source>
        <translation>%1 比任何发布版本中的文件都大</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1：服务器返回 %2 %3</translation>
    </message>
    <message>
        <source>%1 did not lead to a release</source>
        <translation>%1 没有指向任何发布版本</translation>
    </message>
    <message>
        <source>%1 arrived incomplete: %2 of %3 bytes</source>
        <translation>%1 接收不完整：只收到 %2 字节，共 %3 字节</translation>
    </message>
</context>
<context>
    <name>LineChoices</name>
    <message>
        <source>Choose &amp;format…</source>
        <translation>选择格式(&amp;F)…</translation>
    </message>
    <message>
        <source>C&amp;lip…</source>
        <translation>片段(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Batch&apos;s choices for this video</source>
        <translation>此视频使用批次的选择(&amp;B)</translation>
    </message>
    <message>
        <source>Put the caret on a line with a video&apos;s address.</source>
        <translation>请将光标放在含有视频地址的行上。</translation>
    </message>
    <message>
        <source>Not for a playlist or a channel: its videos are downloaded with the batch&apos;s choices.</source>
        <translation>不适用于播放列表或频道：其视频按批次的选择下载。</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>格式 %1</translation>
    </message>
    <message>
        <source>Format %1 (%2)</source>
        <translation>格式 %1（%2）</translation>
    </message>
    <message>
        <source>, sound in %1</source>
        <translation>，音轨 %1</translation>
    </message>
    <message>
        <source>, merged into %1</source>
        <translation>，合并为 %1</translation>
    </message>
    <message>
        <source>Clip %1–%2, exact cut</source>
        <translation>片段 %1–%2，精确剪切</translation>
    </message>
    <message>
        <source>Clip %1–%2</source>
        <translation>片段 %1–%2</translation>
    </message>
</context>
<context>
    <name>LogWriter</name>
    <message>
        <source>Quorvane: %1 bytes of output are left out of this log here: the disk took them slower than the downloader printed them.</source>
        <translation>Quorvane：此处有 %1 字节的输出未写入本日志：磁盘接收的速度慢于下载器输出的速度。</translation>
    </message>
</context>
<context>
    <name>OpenableFile</name>
    <message>
        <source>%1 is no longer there; its folder is shown instead.</source>
        <translation>%1 已不存在；改为显示其所在的文件夹。</translation>
    </message>
    <message>
        <source>%1 is not inside the folder the download went to (%2), so it is shown in its folder rather than opened.</source>
        <translation>%1 不在下载所用的文件夹（%2）内，因此改为在其所在的文件夹中显示，而不打开。</translation>
    </message>
    <message>
        <source>%1 is a program or a script, which opening would run, so it is shown in its folder instead.</source>
        <translation>%1 是程序或脚本，打开就会运行，因此改为在其所在的文件夹中显示。</translation>
    </message>
    <message>
        <source>%1 is not a video, audio, subtitle or picture file, so it is shown in its folder rather than opened.</source>
        <translation>%1 不是视频、音频、字幕或图片文件，因此在其文件夹中显示，而不是打开。</translation>
    </message>
</context>
<context>
    <name>OutputWindow</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output of %1</source>
        <translation>%1 的输出</translation>
    </message>
    <message>
        <source>The output of this address is not kept any more (%1).</source>
        <translation>此网址的输出已不再保留（%1）。</translation>
    </message>
    <message>
        <source>none was written</source>
        <translation>未写入任何输出</translation>
    </message>
    <message>
        <source>(The first part of the output is left out here; the whole is in %1.)</source>
        <translation>（此处省略了输出的开头部分；完整输出见 %1。）</translation>
    </message>
</context>
<context>
    <name>QualityCatalogue</name>
    <message>
        <source>MP4-2160-p</source>
        <translation>MP4-2160-p</translation>
    </message>
    <message>
        <source>MP4-1440-p</source>
        <translation>MP4-1440-p</translation>
    </message>
    <message>
        <source>MP4-1080-p</source>
        <translation>MP4-1080-p</translation>
    </message>
    <message>
        <source>MP4-720-p</source>
        <translation>MP4-720-p</translation>
    </message>
    <message>
        <source>MP4-360-p</source>
        <translation>MP4-360-p</translation>
    </message>
    <message>
        <source>MP3-5-(best quality)</source>
        <translation>MP3-5-(最佳质量)</translation>
    </message>
    <message>
        <source>MP3-7-(medium quality)</source>
        <translation>MP3-7-(中等质量)</translation>
    </message>
    <message>
        <source>AAC-5-(best quality)</source>
        <translation>AAC-5-(最佳质量)</translation>
    </message>
    <message>
        <source>AAC-7-(medium quality)</source>
        <translation>AAC-7-(中等质量)</translation>
    </message>
    <message>
        <source>OPUS-5-(best quality)</source>
        <translation>OPUS-5-(最佳质量)</translation>
    </message>
    <message>
        <source>OPUS-7-(medium quality)</source>
        <translation>OPUS-7-(中等质量)</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Diagnostic report</source>
        <translation>诊断报告</translation>
    </message>
    <message>
        <source>This report is on the clipboard: paste it into your problem report. It holds no cookie, and your home folder is written as ~.</source>
        <translation>此报告已复制到剪贴板：请将其粘贴到您的问题报告中。其中不含任何 Cookie，您的主文件夹写作 ~。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>无法启动 gpgv：%1</translation>
    </message>
    <message>
        <source>the release key built into Quorvane cannot be read</source>
        <translation>无法读取 Quorvane 内置的发布密钥</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>gpgv did not answer</source>
        <translation>gpgv 没有响应</translation>
    </message>
    <message>
        <source>the signature is not valid, or not made with yt-dlp&apos;s release key</source>
        <translation>签名无效，或不是用 yt-dlp 的发布密钥签署的</translation>
    </message>
    <message>
        <source>gpgv is missing</source>
        <translation>缺少 gpgv</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter video &amp;urls, one url per line:</source>
        <translation>输入视频网址，每行一个(&amp;U)：</translation>
    </message>
    <message>
        <source>Enter video urls, one url per line</source>
        <translation>输入视频网址，每行一个</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>开始下载(&amp;S)</translation>
    </message>
    <message>
        <source>Sa&amp;ve as : </source>
        <translation>类型(&amp;V)： </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>下载类型</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>&amp;Quality :</source>
        <translation>质量(&amp;Q)：</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Save &amp;to : </source>
        <translation>保存到(&amp;T)： </translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>浏览(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Download &amp;failed again</source>
        <translation>重新下载失败项(&amp;F)</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>帮助(&amp;A)</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>选项(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Remember folder and choices</source>
        <translation>记住文件夹和所选设置(&amp;R)</translation>
    </message>
    <message>
        <source>About &amp;software</source>
        <translation>关于本软件(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Check for new version</source>
        <translation>检查新版本(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Update downloader</source>
        <translation>更新下载器(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Report error/problem</source>
        <translation>报告错误/问题(&amp;R)</translation>
    </message>
    <message>
        <source>incorrect url </source>
        <translation>网址不正确： </translation>
    </message>
    <message>
        <source>%1 — %2 of %3</source>
        <translation>%1 — 第 %2 个，共 %3 个</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>A download is running. Stop it and exit?</source>
        <translation>正在下载。要停止下载并退出吗？</translation>
    </message>
    <message>
        <source>yt-dlp %1 is out: About &gt; Update downloader installs it.</source>
        <translation>yt-dlp %1 已发布：使用“帮助 &gt; 更新下载器”即可安装。</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>下载(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Show downloads</source>
        <translation>显示下载(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Put back unfinished addresses</source>
        <translation>恢复未完成的网址(&amp;P)</translation>
    </message>
    <message>
        <source>A journal of an earlier batch could not be read and was set aside: %1</source>
        <translation>无法读取之前一批下载的记录，已将其移到一旁：%1</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded: %1. Downloads &gt; Put back unfinished addresses adds them to the list.</source>
        <translation>上次 Quorvane 在这些网址下载完成之前就已退出：%1。“下载 &gt; 恢复未完成的网址”会将它们添加到列表中。</translation>
    </message>
    <message>
        <source>&amp;Cookies from</source>
        <translation>Cookie 来源(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Pause between downloads</source>
        <translation>下载间隔(&amp;P)</translation>
    </message>
    <message>
        <source>Choose another under Options &gt; Cookies from, or None.</source>
        <translation>请在“选项 &gt; Cookie 来源”中选择其他项，或选择“无”。</translation>
    </message>
    <message numerus="yes">
        <source>%1 — waiting %n s</source>
        <translation>
            <numerusform>%1 — 等待 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n seconds before the next download (Options &gt; Pause between downloads).</source>
        <translation>
            <numerusform>等待 %n 秒后开始下一个下载（选项 &gt; 下载间隔）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (test build)</source>
        <translation>%1（测试版本）</translation>
    </message>
    <message>
        <source>%1 — asking the downloader</source>
        <translation>%1 — 正在询问下载器</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is before it gets cookies: only yt-dlp %1 or later keeps them to their own site.</source>
        <translation>在提供 Cookie 之前先询问下载器的版本：只有 yt-dlp %1 或更高版本才会将 Cookie 仅发送给其所属网站。</translation>
    </message>
    <message>
        <source>Copy &amp;diagnostic report</source>
        <translation>复制诊断报告(&amp;D)</translation>
    </message>
    <message>
        <source>Downloader notice</source>
        <translation>下载器提示</translation>
    </message>
    <message>
        <source>&amp;Not now</source>
        <translation>以后再说(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Keep the downloader current</source>
        <translation>保持下载器为最新(&amp;K)</translation>
    </message>
    <message>
        <source>Kept current in the background: %1 in use from the next batch on.</source>
        <translation>已在后台更新：%1，从下一批下载开始使用。</translation>
    </message>
    <message>
        <source>Keeping the downloader current failed: %1 The copy in use stays; About &gt; Update downloader tries again.</source>
        <translation>后台更新下载器失败：%1 仍使用当前副本；“帮助 &gt; 更新下载器”可重试。</translation>
    </message>
    <message>
        <source>&amp;Limit download speed</source>
        <translation>限制下载速度(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>字幕(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Other sites too</source>
        <translation>也接受其他网站(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Add copied addresses</source>
        <translation>添加复制的地址(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Title, artist and cover in the file</source>
        <translation>在文件中写入标题、艺术家和封面(&amp;T)</translation>
    </message>
    <message>
        <source>Options &gt; Other sites too would take %1.</source>
        <translation>开启“选项 &gt; 也接受其他网站”后即可接受 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Playlist &quot;%1&quot;: %Ln videos</source>
        <translation>
            <numerusform>播放列表“%1”：%Ln 个视频</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — listing a playlist</source>
        <translation>%1 — 正在列出播放列表</translation>
    </message>
    <message numerus="yes">
        <source>Download all %Ln videos of &quot;%1&quot;?</source>
        <translation>
            <numerusform>下载“%1”的全部 %Ln 个视频？</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Use my yt-dlp configuration file</source>
        <translation>使用我的 yt-dlp 配置文件(&amp;U)</translation>
    </message>
    <message>
        <source>Copied addresses of other sites are taken only with Options &gt; Other sites too.</source>
        <translation>只有开启“选项 &gt; 也接受其他网站”后，才会接受复制的其他网站地址。</translation>
    </message>
    <message>
        <source>Waiting %1, then trying again (Continue now or Stop below this console).</source>
        <translation>等待 %1 后重试（可使用此控制台下方的“立即继续”或“停止”）。</translation>
    </message>
    <message>
        <source>&amp;Continue now</source>
        <translation>立即继续(&amp;C)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>%1 — waiting %2</source>
        <translation>%1 — 等待 %2</translation>
    </message>
    <message>
        <source>Trying again in %1.</source>
        <translation>%1 后重试。</translation>
    </message>
    <message>
        <source>The site asks you to sign in before it gives this video. Use your cookies from %1?</source>
        <translation>网站要求您登录后才提供此视频。要使用您在 %1 中的 Cookie 吗？</translation>
    </message>
    <message>
        <source>Spo&amp;nsorBlock</source>
        <translation>SponsorBlock(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;File names</source>
        <translation>文件名(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Downloads at once</source>
        <translation>同时下载数(&amp;D)</translation>
    </message>
    <message>
        <source>Skip &amp;videos already downloaded</source>
        <translation>跳过已下载的视频(&amp;V)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n running, %2 of %3 done</source>
        <translation>
            <numerusform>%1 — %n 个进行中，已完成 %2/%3</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a web address, left out: %1</source>
        <translation>不是网址，已略过：%1</translation>
    </message>
    <message>
        <source>Not an address, left out: %1</source>
        <translation>不是地址，已略过：%1</translation>
    </message>
    <message numerus="yes">
        <source>More addresses were handed over than are taken at once (%n at most); the rest were left out.</source>
        <translation>
            <numerusform>传来的地址超过一次可接受的数量（最多 %n 个）；其余已略过。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep downloading in the tray</source>
        <translation>在托盘中继续下载(&amp;K)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>版本： </translation>
    </message>
    <message>
        <source>A desktop front end for yt-dlp.</source>
        <translation>yt-dlp 的桌面图形界面。</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane developers</source>
        <translation>Copyright © 2026 Quorvane 开发者</translation>
    </message>
    <message>
        <source>Our website : </source>
        <translation>官方网站： </translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>version %1 (test build)</source>
        <translation>版本 %1（测试版本）</translation>
    </message>
</context>
<context>
    <name>TProcess</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>无法执行 %1：%2</translation>
    </message>
</context>
<context>
    <name>TProcessEx</name>
    <message>
        <source>Executing: %1 (working dir: %2)</source>
        <translation>正在执行：%1（工作文件夹：%2）</translation>
    </message>
    <message>
        <source>Invalid directory: %1</source>
        <translation>无效的文件夹：%1</translation>
    </message>
    <message>
        <source>Exception calling %1 %2</source>
        <translation>调用时发生异常：%1 %2</translation>
    </message>
    <message>
        <source>Details: %1/%2</source>
        <translation>详细信息：%1/%2</translation>
    </message>
</context>
<context>
    <name>ToolsCheck</name>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is not used.</source>
        <translation>Quorvane 自带的 %1 %2 已损坏：其文件与安装时的不一致。它不会被使用。</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again; until then downloads use %1.</source>
        <translation>“帮助 &gt; 更新下载器”会重新安装它；在此之前，下载使用 %1。</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again.</source>
        <translation>“帮助 &gt; 更新下载器”会重新安装它。</translation>
    </message>
</context>
<context>
    <name>ToolsFolder</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the version &quot;%1&quot; is not a plain name</source>
        <translation>版本“%1”不是简单的名称</translation>
    </message>
    <message>
        <source>cannot move the new copy into %1</source>
        <translation>无法将新副本移动到 %1</translation>
    </message>
    <message>
        <source>cannot write %1 to the disk</source>
        <translation>无法将 %1 写入磁盘</translation>
    </message>
    <message>
        <source>signature by %1&apos;s release key</source>
        <translation>%1 发布密钥的签名</translation>
    </message>
    <message>
        <source>checksum of the same release</source>
        <translation>同一发布版本的校验和</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>未记录</translation>
    </message>
    <message>
        <source>%1 checked at install: %2</source>
        <translation>%1 安装时的检查：%2</translation>
    </message>
</context>
<context>
    <name>ToolsNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message numerus="yes">
        <source>The downloader is %n days old.</source>
        <translation>
            <numerusform>下载器已有 %n 天未更新。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no downloader.</source>
        <translation>没有下载器。</translation>
    </message>
    <message>
        <source>The downloader cannot be run.</source>
        <translation>下载器无法运行。</translation>
    </message>
    <message>
        <source>The downloader does not answer.</source>
        <translation>下载器没有响应。</translation>
    </message>
    <message>
        <source>YouTube needs a JavaScript runtime, and there is none.</source>
        <translation>YouTube 需要 JavaScript 运行时，但系统中没有。</translation>
    </message>
    <message>
        <source>&amp;Get %1</source>
        <translation>获取 %1(&amp;G)</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from its release page; its checksum checked.</source>
        <translation>%1 %2，约 %3 MB，来自其发布页面；会校验其校验和。</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from their release pages; yt-dlp&apos;s signature checked, and kept current.</source>
        <translation>%1 %2，约 %3 MB，来自其发布页面；会校验 yt-dlp 的签名，并自动保持最新。</translation>
    </message>
</context>
<context>
    <name>ToolsUpdate</name>
    <message>
        <source>Another Quorvane is updating the tools in %1.</source>
        <translation>另一个 Quorvane 正在更新 %1 中的工具。</translation>
    </message>
    <message>
        <source>Try again once it is done.</source>
        <translation>请在其完成后重试。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Looking for the latest %1: %2</source>
        <translation>正在查找最新的 %1：%2</translation>
    </message>
    <message>
        <source>Cannot prepare the tools folder: %1</source>
        <translation>无法准备工具文件夹：%1</translation>
    </message>
    <message>
        <source>Check that %1 can be written to.</source>
        <translation>请检查 %1 是否可写入。</translation>
    </message>
    <message>
        <source>Fetching %1 %2: %3</source>
        <translation>正在下载 %1 %2：%3</translation>
    </message>
    <message>
        <source>The release&apos;s sums (%1) do not name %2.</source>
        <translation>该发布版本的校验和（%1）中没有 %2。</translation>
    </message>
    <message>
        <source>%1 is not the file the release published: its SHA-256 is %2, the published one %3.</source>
        <translation>%1 不是该发布版本所发布的文件：其 SHA-256 为 %2，而发布的为 %3。</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later; if this persists, the download is being tampered with.</source>
        <translation>未保留任何内容。请稍后重试；如果问题持续出现，说明下载内容遭到了篡改。</translation>
    </message>
    <message>
        <source>Its SHA-256 matches the published sum.</source>
        <translation>其 SHA-256 与发布的校验和一致。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Free some space in %1 and try again.</source>
        <translation>请释放 %1 中的空间后重试。</translation>
    </message>
    <message>
        <source>The release may not be complete yet; try again later.</source>
        <translation>该发布版本可能尚未完整发布；请稍后重试。</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>无法下载 %1：%2</translation>
    </message>
    <message>
        <source>%1 did not name a release: %2</source>
        <translation>%1 未指明发布版本：%2</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>%1 %2 is the latest release, and in use.</source>
        <translation>%1 %2 是最新的发布版本，且正在使用中。</translation>
    </message>
    <message>
        <source>%1 is the latest build, and in use.</source>
        <translation>%1 是最新的构建版本，且正在使用中。</translation>
    </message>
    <message>
        <source>Fetched %1 (%2).</source>
        <translation>已下载 %1（%2）。</translation>
    </message>
    <message>
        <source>The signature of yt-dlp&apos;s sums does not hold: %1.</source>
        <translation>yt-dlp 校验和的签名无效：%1。</translation>
    </message>
    <message>
        <source>The sums carry a valid signature by yt-dlp&apos;s release key.</source>
        <translation>校验和带有 yt-dlp 发布密钥的有效签名。</translation>
    </message>
    <message>
        <source>Cannot move %1 into place.</source>
        <translation>无法将 %1 移动到位。</translation>
    </message>
    <message>
        <source>Cannot unpack %1: %2</source>
        <translation>无法解压 %1：%2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later.</source>
        <translation>未保留任何内容。请稍后重试。</translation>
    </message>
    <message>
        <source>%1 holds no %2.</source>
        <translation>%1 中没有 %2。</translation>
    </message>
    <message>
        <source>The new %1 does not run: %2</source>
        <translation>新的 %1 无法运行：%2</translation>
    </message>
    <message>
        <source>yt-dlp needs python3 3.10 or later; the copy before stays in use.</source>
        <translation>yt-dlp 需要 python3 3.10 或更高版本；继续使用之前的副本。</translation>
    </message>
    <message>
        <source>The copy before stays in use.</source>
        <translation>继续使用之前的副本。</translation>
    </message>
    <message>
        <source>It answers: %1</source>
        <translation>它的回应：%1</translation>
    </message>
    <message>
        <source>Cannot put the new %1 in place: %2</source>
        <translation>无法将新的 %1 放置到位：%2</translation>
    </message>
    <message>
        <source>%1 %2 is installed and in use: %3</source>
        <translation>%1 %2 已安装并正在使用：%3</translation>
    </message>
    <message>
        <source>%1 %2 stays in use.</source>
        <translation>继续使用 %1 %2。</translation>
    </message>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is installed again.</source>
        <translation>Quorvane 自带的 %1 %2 已损坏：其文件与安装时的不一致。正在重新安装。</translation>
    </message>
    <message>
        <source>%1 is not installed: gpgv, which checks that it is signed by %1&apos;s release key, is missing, and Quorvane does not install %1 unchecked.</source>
        <translation>未安装 %1：缺少用于检查其是否由 %1 发布密钥签名的 gpgv，而 Quorvane 不会安装未经检查的 %1。</translation>
    </message>
    <message>
        <source>Install Quorvane again.</source>
        <translation>请重新安装 Quorvane。</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Show Quorvane</source>
        <translation>显示 Quorvane(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>%1 — %2 of %3: %4</source>
        <translation>%1 — 第 %2 个，共 %3 个：%4</translation>
    </message>
</context>
<context>
    <name>VideoFormats</name>
    <message>
        <source>The downloader&apos;s answer could not be read.</source>
        <translation>无法读取下载器的回答。</translation>
    </message>
    <message>
        <source>This address is a playlist or a channel, not one video.</source>
        <translation>此地址是播放列表或频道，而非单个视频。</translation>
    </message>
    <message>
        <source>The downloader lists no formats for this video.</source>
        <translation>下载器未列出此视频的格式。</translation>
    </message>
</context>
<context>
    <name>VideoQuestion</name>
    <message>
        <source>The downloader could not start: %1</source>
        <translation>下载器无法启动：%1</translation>
    </message>
    <message>
        <source>The downloader did not answer within %1 seconds.</source>
        <translation>下载器未在 %1 秒内回答。</translation>
    </message>
    <message>
        <source>The downloader ended with status %1.</source>
        <translation>下载器以状态 %1 结束。</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a zip archive</source>
        <translation>%1 不是 zip 压缩包</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 已损坏</translation>
    </message>
    <message>
        <source>%1 holds an entry that would land outside its folder: %2</source>
        <translation>%1 中有一个条目会被解压到其文件夹之外：%2</translation>
    </message>
    <message>
        <source>%1 holds a link or another special file: %2</source>
        <translation>%1 中包含链接或其他特殊文件：%2</translation>
    </message>
    <message>
        <source>%1 unpacks to more than a release can</source>
        <translation>%1 解压后的大小超出了发布版本可能的大小</translation>
    </message>
    <message>
        <source>cannot unpack %1: %2</source>
        <translation>无法解压 %1：%2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 已损坏（%2）</translation>
    </message>
</context>
</TS>
