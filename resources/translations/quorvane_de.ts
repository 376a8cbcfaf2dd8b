<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClipDialog</name>
    <message>
        <source>Clip</source>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>&amp;Kapitel:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>&amp;Exact cut (slower: re-encodes)</source>
        <translation>&amp;Genauer Schnitt (langsamer: kodiert neu)</translation>
    </message>
    <message>
        <source>The part of %1 to download. Asking the downloader for its chapters…</source>
        <translation>Der Teil von %1, der heruntergeladen wird. Der Downloader wird nach den Kapiteln gefragt…</translation>
    </message>
    <message>
        <source> It lasts %1.</source>
        <translation> Es dauert %1.</translation>
    </message>
    <message>
        <source>The downloader lists no chapters for this video.</source>
        <translation>Der Downloader nennt für dieses Video keine Kapitel.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n chapter(s).</source>
        <translation>
            <numerusform>%1 hat %n Kapitel.</numerusform>
            <numerusform>%1 hat %n Kapitel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Times of my own</source>
        <translation>Eigene Zeiten</translation>
    </message>
    <message>
        <source>Chapters are not known: %1</source>
        <translation>Kapitel sind nicht bekannt: %1</translation>
    </message>
    <message>
        <source>Times as h:mm:ss, m:ss or seconds.</source>
        <translation>Zeiten als h:mm:ss, m:ss oder Sekunden.</translation>
    </message>
    <message>
        <source>To comes after From.</source>
        <translation>Bis liegt nach Von.</translation>
    </message>
    <message>
        <source>The video ends at %1.</source>
        <translation>Das Video endet bei %1.</translation>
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
        <translation>Aufruf: quorvane [ADDRESS...]
Lädt Videos und ihren Ton von Webadressen mit yt-dlp herunter.

Die angegebenen Adressen werden am Ende der Adressliste angefügt. Läuft Quorvane schon, gehen sie an dessen Fenster, und dieser Start endet.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version zeigen und beenden.
</translation>
    </message>
    <message>
        <source>quorvane: %1
Try &quot;quorvane --help&quot; to see what it takes.
</source>
        <translation>quorvane: %1
Mit „quorvane --help“ sehen Sie, was es annimmt.
</translation>
    </message>
</context>
<context>
    <name>ConsoleWriter</name>
    <message>
        <source>(Earlier lines are in the Downloads window, in the output of this address.)</source>
        <translation>(Frühere Zeilen finden Sie im Fenster „Downloads“, in der Ausgabe dieser Adresse.)</translation>
    </message>
</context>
<context>
    <name>CookieLineMask</name>
    <message>
        <source> [the rest of this line of the cookies file is hidden]</source>
        <translation> [der Rest dieser Zeile der Cookie-Datei ist ausgeblendet]</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookies.txt file.</source>
        <translation>%1 ist zu groß für eine cookies.txt-Datei.</translation>
    </message>
    <message>
        <source>%1 holds cookies exported as JSON. Export them again in the Netscape format (cookies.txt).</source>
        <translation>%1 enthält als JSON exportierte Cookies. Exportieren Sie sie erneut im Netscape-Format (cookies.txt).</translation>
    </message>
    <message>
        <source>%1 holds no cookie in the Netscape format (cookies.txt).</source>
        <translation>%1 enthält kein Cookie im Netscape-Format (cookies.txt).</translation>
    </message>
    <message>
        <source>Lines of %1 that are not in the Netscape format are left out: %2.</source>
        <translation>Zeilen von %1, die nicht im Netscape-Format sind, werden ausgelassen: %2.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>Done: %1 of %2 downloaded</source>
        <translation>Fertig: %1 von %2 heruntergeladen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>could not start</source>
        <translation>konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>Exit-Status %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Error ! </source>
        <translation>Fehler! </translation>
    </message>
    <message>
        <source>the downloader ended without an error, but %1 is not there</source>
        <translation>der Downloader wurde ohne Fehler beendet, aber %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the downloader ended without an error, but named no file it made</source>
        <translation>der Downloader wurde ohne Fehler beendet, nannte aber keine Datei, die er erstellt hat</translation>
    </message>
    <message>
        <source>a private copy of the cookies file could not be made in %1</source>
        <translation>in %1 konnte keine private Kopie der Cookie-Datei angelegt werden</translation>
    </message>
    <message>
        <source>No cookies are sent: this yt-dlp is older than %1 and could send them to another site. About &gt; Update downloader brings a current one.</source>
        <translation>Es werden keine Cookies gesendet: Dieses yt-dlp ist älter als %1 und könnte sie an eine andere Website senden. Info &gt; Downloader aktualisieren holt ein aktuelles.</translation>
    </message>
    <message>
        <source>No cookies are sent: the downloader did not tell which version it is, and only yt-dlp %1 or later keeps cookies to their own site. About &gt; Update downloader brings a current one.</source>
        <translation>Es werden keine Cookies gesendet: Der Downloader hat seine Version nicht genannt, und nur yt-dlp %1 oder neuer gibt Cookies ausschließlich an ihre eigene Website weiter. Info &gt; Downloader aktualisieren holt ein aktuelles.</translation>
    </message>
    <message>
        <source>subtitles in every language</source>
        <translation>Untertitel in jeder Sprache</translation>
    </message>
    <message>
        <source>subtitles %1, automatic ones too</source>
        <translation>Untertitel %1, auch automatische</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>Untertitel %1</translation>
    </message>
    <message>
        <source>title and cover</source>
        <translation>Titel und Cover</translation>
    </message>
    <message>
        <source>Options &gt; Subtitles</source>
        <translation>Optionen &gt; Untertitel</translation>
    </message>
    <message>
        <source>Subtitles &gt; Also automatic ones</source>
        <translation>Untertitel &gt; Auch automatische</translation>
    </message>
    <message>
        <source>Options &gt; Title, artist and cover in the file</source>
        <translation>Optionen &gt; Titel, Interpret und Cover in der Datei</translation>
    </message>
    <message>
        <source>Left out, as this yt-dlp is too old for it: %1. About &gt; Update downloader brings a current one.</source>
        <translation>Weggelassen, da dieses yt-dlp dafür zu alt ist: %1. Info &gt; Downloader aktualisieren holt ein aktuelles.</translation>
    </message>
    <message>
        <source>title, no cover</source>
        <translation>Titel, kein Cover</translation>
    </message>
    <message>
        <source>Opus files got their title and artist but no cover: the downloader&apos;s Python lacks mutagen. Install python3-mutagen.</source>
        <translation>Opus-Dateien haben Titel und Interpret, aber kein Cover: Dem Python des Downloaders fehlt mutagen. Installieren Sie python3-mutagen.</translation>
    </message>
    <message numerus="yes">
        <source>not started: its %Ln videos were not wanted</source>
        <translation>
            <numerusform>nicht begonnen: sein %Ln Video war nicht gewünscht</numerusform>
            <numerusform>nicht begonnen: seine %Ln Videos waren nicht gewünscht</numerusform>
        </translation>
    </message>
    <message>
        <source>the downloader listed no videos</source>
        <translation>der Downloader hat keine Videos aufgelistet</translation>
    </message>
    <message>
        <source>%1 could not be listed; its videos are left out.</source>
        <translation>%1 konnte nicht aufgelistet werden; seine Videos werden ausgelassen.</translation>
    </message>
    <message>
        <source>%1 of the listing&apos;s entries could not be read.</source>
        <translation>%1 Einträge der Auflistung konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep are left out.</source>
        <translation>Playlists, die tiefer als %1 Ebenen verschachtelt sind, werden ausgelassen.</translation>
    </message>
    <message>
        <source>could not start: %1</source>
        <translation>konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>tried again after clearing the downloader&apos;s cache</source>
        <translation>nach dem Leeren des Downloader-Caches erneut versucht</translation>
    </message>
    <message>
        <source>The site refused the video&apos;s data (HTTP Error 403): trying once more with the downloader&apos;s cache cleared.</source>
        <translation>Die Website hat die Daten des Videos verweigert (HTTP Error 403): noch ein Versuch mit geleertem Downloader-Cache.</translation>
    </message>
    <message>
        <source>The site limits how many videos it gives in a while.</source>
        <translation>Die Website begrenzt, wie viele Videos sie in einer Zeitspanne ausgibt.</translation>
    </message>
    <message>
        <source>The network is gone.</source>
        <translation>Das Netzwerk ist weg.</translation>
    </message>
    <message>
        <source>the network did not come back within %1 minutes</source>
        <translation>das Netzwerk ist binnen %1 Minuten nicht zurückgekommen</translation>
    </message>
    <message>
        <source>yt-dlp %1 could not read the site: trying once more with the previous yt-dlp %2.</source>
        <translation>yt-dlp %1 konnte die Website nicht lesen: noch ein Versuch mit dem vorigen yt-dlp %2.</translation>
    </message>
    <message>
        <source>The previous yt-dlp %1 downloaded it: it runs the rest of the batch.</source>
        <translation>Das vorige yt-dlp %1 hat es heruntergeladen: es führt den Rest des Durchgangs aus.</translation>
    </message>
    <message>
        <source>The batch stopped: %1. Download failed again takes the addresses not downloaded.</source>
        <translation>Der Durchgang wurde beendet: %1. „Fehlende nachladen“ übernimmt die nicht heruntergeladenen Adressen.</translation>
    </message>
    <message>
        <source>%1 tried again after clearing the downloader&apos;s cache</source>
        <translation>%1 nach dem Leeren des Downloader-Caches erneut versucht</translation>
    </message>
    <message>
        <source>waited %1 once for the site&apos;s limit</source>
        <translation>einmal %1 auf die Grenze der Website gewartet</translation>
    </message>
    <message>
        <source>waited %1 for the site&apos;s limit, %2 times</source>
        <translation>%1 auf die Grenze der Website gewartet, %2-mal</translation>
    </message>
    <message>
        <source>waited %1 for the network</source>
        <translation>%1 auf das Netzwerk gewartet</translation>
    </message>
    <message>
        <source>took the cookies from %1 when the site asked to sign in</source>
        <translation>die Cookies aus %1 genommen, als die Website eine Anmeldung verlangte</translation>
    </message>
    <message>
        <source>ran the previous yt-dlp %1 where %2 could not read the site</source>
        <translation>das vorige yt-dlp %1 ausgeführt, wo %2 die Website nicht lesen konnte</translation>
    </message>
    <message>
        <source>What Quorvane did: %1.</source>
        <translation>Was Quorvane getan hat: %1.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>in %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk of %1 is full: %2 free</source>
        <translation>der Datenträger von %1 ist voll: %2 frei</translation>
    </message>
    <message>
        <source>sponsors as chapters</source>
        <translation>Sponsoren als Kapitel</translation>
    </message>
    <message>
        <source>sponsors cut out</source>
        <translation>Sponsoren herausgeschnitten</translation>
    </message>
    <message>
        <source>Options &gt; SponsorBlock</source>
        <translation>Optionen &gt; SponsorBlock</translation>
    </message>
    <message>
        <source>named %1</source>
        <translation>benannt %1</translation>
    </message>
    <message>
        <source>already there, not downloaded again: %1</source>
        <translation>schon vorhanden, nicht erneut heruntergeladen: %1</translation>
    </message>
    <message>
        <source>format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>format %1 (%2)</source>
        <translation>Format %1 (%2)</translation>
    </message>
    <message>
        <source>sound in %1</source>
        <translation>Ton in %1</translation>
    </message>
    <message>
        <source>merged into %1</source>
        <translation>zusammengeführt in %1</translation>
    </message>
    <message>
        <source>clip %1–%2, exact cut</source>
        <translation>Ausschnitt %1–%2, genauer Schnitt</translation>
    </message>
    <message>
        <source>clip %1–%2</source>
        <translation>Ausschnitt %1–%2</translation>
    </message>
    <message>
        <source>Clip (the whole video was downloaded)</source>
        <translation>Ausschnitt (das ganze Video wurde heruntergeladen)</translation>
    </message>
    <message>
        <source>Done: %1 of %2 downloaded, %3 downloaded before and skipped</source>
        <translation>Fertig: %1 von %2 heruntergeladen, %3 schon früher heruntergeladen und übersprungen</translation>
    </message>
    <message>
        <source>downloaded before, skipped (Options &gt; Skip videos already downloaded)</source>
        <translation>schon früher heruntergeladen, übersprungen (Optionen &gt; Bereits heruntergeladene Videos überspringen)</translation>
    </message>
    <message>
        <source>— Now showing %1; the other downloads go on (Downloads &gt; Show downloads has each one&apos;s whole log) —</source>
        <translation>— Jetzt zu sehen: %1; die anderen Downloads laufen weiter (Downloads &gt; Downloads anzeigen hat das ganze Protokoll jedes einzelnen) —</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Fehlgeschlagen: %1: %2</translation>
    </message>
</context>
<context>
    <name>DownloadHistory</name>
    <message numerus="yes">
        <source>%n damaged lines in the history were skipped.</source>
        <translation>
            <numerusform>%n beschädigte Zeile im Verlauf wurde übersprungen.</numerusform>
            <numerusform>%n beschädigte Zeilen im Verlauf wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be read and was set aside as %1; a new one is begun.</source>
        <translation>Der Verlauf konnte nicht gelesen werden und wurde als %1 beiseitegelegt; ein neuer wird begonnen.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>Der Verlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Only the newest %Ln rows of the history are shown.</source>
        <translation>
            <numerusform>Nur die neueste %Ln Zeile des Verlaufs wird angezeigt.</numerusform>
            <numerusform>Nur die neuesten %Ln Zeilen des Verlaufs werden angezeigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadOptions</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n seconds</source>
        <translation>
            <numerusform>&amp;%n Sekunde</numerusform>
            <numerusform>&amp;%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>A &amp;cookies.txt file…</source>
        <translation>Eine &amp;cookies.txt-Datei…</translation>
    </message>
    <message>
        <source>Cookies need yt-dlp %1 or later, which sends them to their own site only: About &gt; Update downloader</source>
        <translation>Cookies erfordern yt-dlp %1 oder neuer, das sie nur an ihre eigene Website sendet: Info &gt; Downloader aktualisieren</translation>
    </message>
    <message>
        <source>Cookies from %1 (Options &gt; Cookies from).</source>
        <translation>Cookies aus %1 (Optionen &gt; Cookie-Quelle).</translation>
    </message>
    <message>
        <source>Cookies from a cookies.txt file</source>
        <translation>Cookies aus einer cookies.txt-Datei</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Cookie-Dateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is…</source>
        <translation>Der Downloader wird nach seiner Version gefragt…</translation>
    </message>
    <message>
        <source>The downloader has not told which version it is: cookies go only to yt-dlp %1 or later, once it does</source>
        <translation>Der Downloader hat seine Version nicht genannt: Cookies gehen nur an yt-dlp %1 oder neuer, sobald er sie nennt</translation>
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
        <translation>In der Sprache des &amp;Fensters (%1)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <source>Also &amp;automatic ones (one language)</source>
        <translation>Auch &amp;automatische (eine Sprache)</translation>
    </message>
    <message>
        <source>Every written &amp;language</source>
        <translation>Alle geschriebenen &amp;Sprachen</translation>
    </message>
    <message>
        <source>yt-dlp then reads your own configuration file (~/.config/yt-dlp/config and the others), whose options can change the format, the file names or how a download ends, and make downloads fail</source>
        <translation>yt-dlp liest dann Ihre eigene Konfigurationsdatei (~/.config/yt-dlp/config und die anderen), deren Optionen das Format, die Dateinamen oder das Ende eines Downloads ändern und Downloads scheitern lassen können</translation>
    </message>
    <message>
        <source>For YouTube videos: yt-dlp asks SponsorBlock&apos;s public server for the video&apos;s segments (with the first characters of a hash of the video&apos;s id, not the id itself). Needs ffmpeg.</source>
        <translation>Für YouTube-Videos: yt-dlp fragt den öffentlichen Server von SponsorBlock nach den Abschnitten des Videos (mit den ersten Zeichen eines Hashwerts der Video-ID, nicht der ID selbst). Braucht ffmpeg.</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>&amp;Mark segments as chapters</source>
        <translation>Abschnitte als &amp;Kapitel markieren</translation>
    </message>
    <message>
        <source>&amp;Remove sponsor segments</source>
        <translation>Sponsor-Abschnitte &amp;entfernen</translation>
    </message>
    <message>
        <source>Needs ffmpeg, which was not found: install it (on Windows, About &gt; Update downloader gets it)</source>
        <translation>Braucht ffmpeg, das nicht gefunden wurde: installieren Sie es (unter Windows holt es Info &gt; Downloader aktualisieren)</translation>
    </message>
    <message>
        <source>Title-&amp;id</source>
        <translation>Titel-&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>&amp;Date Title</source>
        <translation>&amp;Datum Titel</translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Eigenes…</translation>
    </message>
    <message>
        <source>&amp;Custom: %1…</source>
        <translation>&amp;Eigenes: %1…</translation>
    </message>
    <message>
        <source>A yt-dlp output template of your own</source>
        <translation>Eine eigene Ausgabevorlage für yt-dlp</translation>
    </message>
    <message>
        <source>How many downloads run at the same time. More than 2 at once makes YouTube&apos;s limits likelier; a speed limit is shared among them.</source>
        <translation>Wie viele Downloads gleichzeitig laufen. Mehr als 2 gleichzeitig machen die Begrenzungen von YouTube wahrscheinlicher; eine Geschwindigkeitsbegrenzung teilen sie sich.</translation>
    </message>
    <message>
        <source>Videos downloaded before with this option on are not downloaded again (one record for Video, one for Audio; not for clips or a format chosen for one video)</source>
        <translation>Videos, die früher mit dieser Option heruntergeladen wurden, werden nicht erneut heruntergeladen (eine Liste für Video, eine für Audio; nicht für Ausschnitte oder ein für ein Video gewähltes Format)</translation>
    </message>
</context>
<context>
    <name>DownloaderCheck</name>
    <message>
        <source>Downloader: asking which version…</source>
        <translation>Downloader: Version wird abgefragt…</translation>
    </message>
    <message>
        <source>Downloader: %1 %2</source>
        <translation>Downloader: %1 %2</translation>
    </message>
    <message>
        <source>Downloader: not found at %1</source>
        <translation>Downloader: nicht gefunden unter %1</translation>
    </message>
    <message>
        <source>Downloader: cannot be run (%1)</source>
        <translation>Downloader: nicht ausführbar (%1)</translation>
    </message>
    <message>
        <source>Downloader: did not answer (%1)</source>
        <translation>Downloader: keine Antwort (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The downloader (%1 %2) is %n days old; sites change often, and an old downloader fails on them.</source>
        <translation>
            <numerusform>Der Downloader (%1 %2) ist %n Tag alt; Websites ändern sich oft, und ein alter Downloader scheitert an ihnen.</numerusform>
            <numerusform>Der Downloader (%1 %2) ist %n Tage alt; Websites ändern sich oft, und ein alter Downloader scheitert an ihnen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Update it: About &gt; Update downloader, or see &quot;When downloads fail&quot; in the README.</source>
        <translation>Aktualisieren Sie ihn: Info &gt; Downloader aktualisieren, oder lesen Sie „When downloads fail“ in der README.</translation>
    </message>
    <message>
        <source>There is no downloader at %1: downloads cannot start.</source>
        <translation>Unter %1 gibt es keinen Downloader: Downloads sind nicht möglich.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run.</source>
        <translation>Der Downloader unter %1 kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run: %2</source>
        <translation>Der Downloader unter %1 kann nicht ausgeführt werden: %2</translation>
    </message>
    <message>
        <source>The downloader at %1 did not answer when asked for its version, and was stopped.</source>
        <translation>Der Downloader unter %1 hat auf die Frage nach seiner Version nicht geantwortet und wurde gestoppt.</translation>
    </message>
    <message>
        <source>Downloader: Quorvane&apos;s own %1 %2</source>
        <translation>Downloader: eigenes %1 %2 von Quorvane</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a current yt-dlp of Quorvane&apos;s own; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Info &gt; Downloader aktualisieren holt eine aktuelle, eigene Kopie von yt-dlp für Quorvane; siehe „When downloads fail“ in der README.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a yt-dlp of Quorvane&apos;s own; or reinstall yt-dlp, or make it executable; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Info &gt; Downloader aktualisieren holt eine eigene Kopie von yt-dlp für Quorvane; oder installieren Sie yt-dlp neu oder machen Sie es ausführbar; siehe „When downloads fail“ in der README.</translation>
    </message>
    <message>
        <source>It may hang on every download: About &gt; Update downloader gets a current one; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Er hängt womöglich bei jedem Download: Info &gt; Downloader aktualisieren holt einen aktuellen; siehe „When downloads fail“ in der README.</translation>
    </message>
</context>
<context>
    <name>DownloaderUpdate</name>
    <message>
        <source>Install a current yt-dlp for your user with pipx (pipx install yt-dlp) and run scripts/run; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Installieren Sie mit pipx ein aktuelles yt-dlp für Ihren Benutzer (pipx install yt-dlp) und starten Sie scripts/run; siehe „When downloads fail“ in der README.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager or pip and cannot update itself.</source>
        <translation>Dieses yt-dlp wurde mit einer Paketverwaltung oder mit pip installiert und kann sich nicht selbst aktualisieren.</translation>
    </message>
    <message>
        <source>yt-dlp could not find out its newest version: there is no internet connection, or this yt-dlp cannot update itself.</source>
        <translation>yt-dlp konnte seine neueste Version nicht ermitteln: Es besteht keine Internetverbindung, oder dieses yt-dlp kann sich nicht selbst aktualisieren.</translation>
    </message>
    <message>
        <source>The update failed; what yt-dlp said is above.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen; die Ausgabe von yt-dlp steht oben.</translation>
    </message>
</context>
<context>
    <name>DownloadsModel</name>
    <message>
        <source>not finished last time</source>
        <translation>beim letzten Mal nicht erledigt</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>downloading, %1%</source>
        <translation>wird heruntergeladen, %1 %</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>heruntergeladen</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source>incorrect address</source>
        <translation>ungültige Adresse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Kind and quality</source>
        <translation>Art und Qualität</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message numerus="yes">
        <source>playlist: %Ln videos</source>
        <translation>
            <numerusform>Playlist: %Ln Video</numerusform>
            <numerusform>Playlist: %Ln Videos</numerusform>
        </translation>
    </message>
    <message>
        <source>already there</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>already downloaded</source>
        <translation>bereits heruntergeladen</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
</context>
<context>
    <name>DownloadsWindow</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded.</source>
        <translation>Quorvane wurde beim letzten Mal beendet, bevor diese Adressen heruntergeladen waren.</translation>
    </message>
    <message>
        <source>&amp;Put them back in the list</source>
        <translation>&amp;Wieder in die Liste aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Im &amp;Ordner anzeigen</translation>
    </message>
    <message>
        <source>&amp;Copy address</source>
        <translation>Adresse &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Download again</source>
        <translation>&amp;Erneut herunterladen</translation>
    </message>
    <message>
        <source>Show the &amp;output</source>
        <translation>&amp;Ausgabe anzeigen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search titles, addresses and file names</source>
        <translation>Titel, Adressen und Dateinamen durchsuchen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>C&amp;lear history…</source>
        <translation>&amp;Verlauf leeren…</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Der Verlauf wird gelesen…</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Remove the addresses of earlier runs from this list and empty the history on the disk? The downloaded files stay. This run&apos;s addresses stay in the list until Quorvane ends.</source>
        <translation>Die Adressen früherer Läufe aus dieser Liste entfernen und den Verlauf auf der Festplatte leeren? Die heruntergeladenen Dateien bleiben. Die Adressen dieses Laufs bleiben in der Liste, bis Quorvane endet.</translation>
    </message>
    <message>
        <source>The history is cleared.</source>
        <translation>Der Verlauf ist geleert.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>check the folder: free space, and the right to write there</source>
        <translation>prüfen Sie den Ordner: freien Speicherplatz und Schreibrecht</translation>
    </message>
    <message>
        <source>install ffmpeg</source>
        <translation>installieren Sie ffmpeg</translation>
    </message>
    <message>
        <source>the downloader is probably out of date: update it (About &gt; Update downloader)</source>
        <translation>der Downloader ist wahrscheinlich veraltet: Aktualisieren Sie ihn (Info &gt; Downloader aktualisieren)</translation>
    </message>
    <message>
        <source>the video is not available</source>
        <translation>das Video ist nicht verfügbar</translation>
    </message>
    <message>
        <source>check the internet connection</source>
        <translation>prüfen Sie die Internetverbindung</translation>
    </message>
    <message>
        <source>yt-dlp needs a JavaScript runtime for this site: About &gt; Update downloader gets Deno (and a current yt-dlp)</source>
        <translation>yt-dlp braucht für diese Website eine JavaScript-Laufzeitumgebung: Info &gt; Downloader aktualisieren holt Deno (und ein aktuelles yt-dlp)</translation>
    </message>
    <message>
        <source>the browser&apos;s cookies could not be read: choose another browser or a cookies.txt file under Options &gt; Cookies from</source>
        <translation>die Cookies des Browsers konnten nicht gelesen werden: Wählen Sie unter Optionen &gt; Cookie-Quelle einen anderen Browser oder eine cookies.txt-Datei</translation>
    </message>
    <message>
        <source>wait a while, or set a pause (Options &gt; Pause between downloads)</source>
        <translation>warten Sie eine Weile oder legen Sie eine Pause fest (Optionen &gt; Pause zwischen Downloads)</translation>
    </message>
    <message>
        <source>choose Options &gt; Cookies from (Firefox works on every system)</source>
        <translation>wählen Sie eine Quelle unter Optionen &gt; Cookie-Quelle (Firefox funktioniert auf jedem System)</translation>
    </message>
    <message>
        <source>%1; or, if the video needs you signed in: %2</source>
        <translation>%1; oder, falls das Video eine Anmeldung erfordert: %2</translation>
    </message>
    <message>
        <source>yt-dlp knows no video at this address: open the video&apos;s own page and copy its address, or update the downloader, which learns new sites (About &gt; Update downloader)</source>
        <translation>yt-dlp kennt unter dieser Adresse kein Video: Öffnen Sie die eigene Seite des Videos und kopieren Sie deren Adresse, oder aktualisieren Sie den Downloader, der neue Websites dazulernt (Info &gt; Downloader aktualisieren)</translation>
    </message>
    <message>
        <source>covers of m4a and opus files need Python&apos;s mutagen: install python3-mutagen, or turn off Options &gt; Title, artist and cover in the file</source>
        <translation>Cover in m4a- und opus-Dateien brauchen Pythons mutagen: python3-mutagen installieren oder Optionen &gt; Titel, Interpret und Cover in der Datei ausschalten</translation>
    </message>
    <message>
        <source>open the site in that browser and sign in (the cookies of an account share its limits)</source>
        <translation>öffnen Sie die Website in diesem Browser und melden Sie sich an (die Cookies eines Kontos teilen dessen Grenzen)</translation>
    </message>
    <message>
        <source>sign in to the site again and choose a freshly exported cookies.txt (the cookies of an account share its limits)</source>
        <translation>melden Sie sich erneut bei der Website an und wählen Sie eine frisch exportierte cookies.txt (die Cookies eines Kontos teilen dessen Grenzen)</translation>
    </message>
</context>
<context>
    <name>FetchLoader</name>
    <message>
        <source>Quorvane&apos;s fetching module cannot be loaded (%1): %2.</source>
        <translation>Das Abrufmodul von Quorvane kann nicht geladen werden (%1): %2.</translation>
    </message>
    <message>
        <source>it is not Quorvane&apos;s</source>
        <translation>es gehört nicht zu Quorvane</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <source>File names</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>A yt-dlp output template, such as %(uploader)s - %(title)s.%(ext)s. The file lands in the chosen folder.</source>
        <translation>Eine Ausgabevorlage für yt-dlp, etwa %(uploader)s - %(title)s.%(ext)s. Die Datei landet im gewählten Ordner.</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>Asking yt-dlp for the name…</source>
        <translation>yt-dlp wird nach dem Namen gefragt…</translation>
    </message>
</context>
<context>
    <name>FileNamePattern</name>
    <message>
        <source>The pattern is empty.</source>
        <translation>Die Vorlage ist leer.</translation>
    </message>
    <message>
        <source>The pattern may not hold / or \: files land in the chosen folder.</source>
        <translation>Die Vorlage darf weder / noch \ enthalten: Dateien landen im gewählten Ordner.</translation>
    </message>
    <message>
        <source>The pattern may not hold &quot;..&quot;: files land in the chosen folder.</source>
        <translation>Die Vorlage darf kein „..“ enthalten: Dateien landen im gewählten Ordner.</translation>
    </message>
    <message>
        <source>The pattern may not be an absolute path: files land in the chosen folder.</source>
        <translation>Die Vorlage darf kein absoluter Pfad sein: Dateien landen im gewählten Ordner.</translation>
    </message>
    <message>
        <source>The pattern may not hold ~, $NAME or %NAME%: yt-dlp would put in what they stand for.</source>
        <translation>Die Vorlage darf weder ~ noch $NAME oder %NAME% enthalten: yt-dlp würde einsetzen, wofür sie stehen.</translation>
    </message>
    <message>
        <source>The pattern must hold %(ext)s, which yt-dlp fills with the file&apos;s type.</source>
        <translation>Die Vorlage muss %(ext)s enthalten, das yt-dlp mit dem Dateityp füllt.</translation>
    </message>
</context>
<context>
    <name>FileNamePreview</name>
    <message>
        <source>No name: the video&apos;s description could not be written.</source>
        <translation>Kein Name: Die Beschreibung des Videos konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No name: the downloader could not start: %1</source>
        <translation>Kein Name: Der Downloader konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>No name: the downloader gave none.</source>
        <translation>Kein Name: Der Downloader hat keinen genannt.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>Format wählen</translation>
    </message>
    <message>
        <source>Video (its best sound is joined to a video without one)</source>
        <translation>Video (einem Video ohne Ton wird sein bester Ton hinzugefügt)</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Videoformate</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Nur Ton</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Tonformate</translation>
    </message>
    <message>
        <source>Sound &amp;language:</source>
        <translation>&amp;Sprache des Tons:</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Asking the downloader what %1 offers…</source>
        <translation>Der Downloader wird gefragt, was %1 bietet…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video-Codec</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Ton-Codec</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Best first, as the downloader sorts them.</source>
        <translation>Das beste zuerst, wie der Downloader sortiert.</translation>
    </message>
    <message>
        <source>%1: best first, as the downloader sorts them.</source>
        <translation>%1: das beste zuerst, wie der Downloader sortiert.</translation>
    </message>
    <message>
        <source>The best one</source>
        <translation>Die beste</translation>
    </message>
    <message>
        <source>The downloader could not say what this video offers: %1</source>
        <translation>Der Downloader konnte nicht sagen, was dieses Video bietet: %1</translation>
    </message>
</context>
<context>
    <name>GpgvLocation</name>
    <message>
        <source>Install gpgv, GnuPG&apos;s signature checker (on Debian and Ubuntu the package gpgv: sudo apt install gpgv), then try again.</source>
        <translation>Installieren Sie gpgv, den Signaturprüfer von GnuPG (unter Debian und Ubuntu das Paket gpgv: sudo apt install gpgv), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>gpgv.exe, which comes with Quorvane, is missing from %1: install Quorvane again from its installer or zip, then try again.</source>
        <translation>gpgv.exe, das mit Quorvane geliefert wird, fehlt in %1: Installieren Sie Quorvane erneut aus seinem Installationsprogramm oder Zip-Archiv und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is not an HTTPS address</source>
        <translation>%1 ist keine HTTPS-Adresse</translation>
    </message>
    <message>
        <source>the server sent %1 on to an address that is not HTTPS: %2</source>
        <translation>der Server hat %1 an eine Adresse weitergeleitet, die nicht HTTPS ist: %2</translation>
    </message>
    <message>
        <source>%1 is larger than any file of a release</source>
        <translation>%1 ist größer als jede Datei eines Releases</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1: der Server antwortete %2 %3</translation>
    </message>
    <message>
        <source>%1 did not lead to a release</source>
        <translation>%1 führte zu keinem Release</translation>
    </message>
    <message>
        <source>%1 arrived incomplete: %2 of %3 bytes</source>
        <translation>%1 kam unvollständig an: %2 von %3 Bytes</translation>
    </message>
</context>
<context>
    <name>LineChoices</name>
    <message>
        <source>Choose &amp;format…</source>
        <translation>&amp;Format wählen…</translation>
    </message>
    <message>
        <source>C&amp;lip…</source>
        <translation>Aus&amp;schnitt…</translation>
    </message>
    <message>
        <source>&amp;Batch&apos;s choices for this video</source>
        <translation>Für dieses Video die Wahl des &amp;Stapels</translation>
    </message>
    <message>
        <source>Put the caret on a line with a video&apos;s address.</source>
        <translation>Setzen Sie die Einfügemarke in eine Zeile mit der Adresse eines Videos.</translation>
    </message>
    <message>
        <source>Not for a playlist or a channel: its videos are downloaded with the batch&apos;s choices.</source>
        <translation>Nicht für eine Playlist oder einen Kanal: deren Videos werden mit der Wahl des Stapels heruntergeladen.</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Format %1 (%2)</source>
        <translation>Format %1 (%2)</translation>
    </message>
    <message>
        <source>, sound in %1</source>
        <translation>, Ton in %1</translation>
    </message>
    <message>
        <source>, merged into %1</source>
        <translation>, zusammengeführt in %1</translation>
    </message>
    <message>
        <source>Clip %1–%2, exact cut</source>
        <translation>Ausschnitt %1–%2, genauer Schnitt</translation>
    </message>
    <message>
        <source>Clip %1–%2</source>
        <translation>Ausschnitt %1–%2</translation>
    </message>
</context>
<context>
    <name>LogWriter</name>
    <message>
        <source>Quorvane: %1 bytes of output are left out of this log here: the disk took them slower than the downloader printed them.</source>
        <translation>Quorvane: Hier fehlen in diesem Protokoll %1 Bytes der Ausgabe: Der Datenträger hat sie langsamer aufgenommen, als der Downloader sie ausgegeben hat.</translation>
    </message>
</context>
<context>
    <name>OpenableFile</name>
    <message>
        <source>%1 is no longer there; its folder is shown instead.</source>
        <translation>%1 ist nicht mehr da; stattdessen wird sein Ordner gezeigt.</translation>
    </message>
    <message>
        <source>%1 is not inside the folder the download went to (%2), so it is shown in its folder rather than opened.</source>
        <translation>%1 liegt nicht in dem Ordner, in den heruntergeladen wurde (%2), und wird daher in seinem Ordner gezeigt statt geöffnet.</translation>
    </message>
    <message>
        <source>%1 is a program or a script, which opening would run, so it is shown in its folder instead.</source>
        <translation>%1 ist ein Programm oder Skript, das beim Öffnen ausgeführt würde, und wird daher stattdessen in seinem Ordner gezeigt.</translation>
    </message>
    <message>
        <source>%1 is not a video, audio, subtitle or picture file, so it is shown in its folder rather than opened.</source>
        <translation>%1 ist keine Video-, Audio-, Untertitel- oder Bilddatei; sie wird daher in ihrem Ordner gezeigt statt geöffnet.</translation>
    </message>
</context>
<context>
    <name>OutputWindow</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Output of %1</source>
        <translation>Ausgabe von %1</translation>
    </message>
    <message>
        <source>The output of this address is not kept any more (%1).</source>
        <translation>Die Ausgabe dieser Adresse ist nicht mehr vorhanden (%1).</translation>
    </message>
    <message>
        <source>none was written</source>
        <translation>es wurde keine geschrieben</translation>
    </message>
    <message>
        <source>(The first part of the output is left out here; the whole is in %1.)</source>
        <translation>(Der Anfang der Ausgabe ist hier ausgelassen; die vollständige Ausgabe steht in %1.)</translation>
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
        <translation>MP3-5-(beste Qualität)</translation>
    </message>
    <message>
        <source>MP3-7-(medium quality)</source>
        <translation>MP3-7-(mittlere Qualität)</translation>
    </message>
    <message>
        <source>AAC-5-(best quality)</source>
        <translation>AAC-5-(beste Qualität)</translation>
    </message>
    <message>
        <source>AAC-7-(medium quality)</source>
        <translation>AAC-7-(mittlere Qualität)</translation>
    </message>
    <message>
        <source>OPUS-5-(best quality)</source>
        <translation>OPUS-5-(beste Qualität)</translation>
    </message>
    <message>
        <source>OPUS-7-(medium quality)</source>
        <translation>OPUS-7-(mittlere Qualität)</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Diagnostic report</source>
        <translation>Diagnosebericht</translation>
    </message>
    <message>
        <source>This report is on the clipboard: paste it into your problem report. It holds no cookie, and your home folder is written as ~.</source>
        <translation>Dieser Bericht ist in der Zwischenablage: Fügen Sie ihn in Ihre Problemmeldung ein. Er enthält kein Cookie, und Ihr Benutzerordner ist als ~ geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>gpgv konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>the release key built into Quorvane cannot be read</source>
        <translation>der in Quorvane eingebaute Release-Schlüssel kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>gpgv did not answer</source>
        <translation>gpgv hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the signature is not valid, or not made with yt-dlp&apos;s release key</source>
        <translation>die Signatur ist ungültig oder nicht mit dem Release-Schlüssel von yt-dlp erstellt</translation>
    </message>
    <message>
        <source>gpgv is missing</source>
        <translation>gpgv fehlt</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter video &amp;urls, one url per line:</source>
        <translation>Video-&amp;URLs eingeben, eine URL pro Zeile:</translation>
    </message>
    <message>
        <source>Enter video urls, one url per line</source>
        <translation>Video-URLs eingeben, eine URL pro Zeile</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>Download &amp;starten</translation>
    </message>
    <message>
        <source>Sa&amp;ve as : </source>
        <translation>&amp;Typ: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>&amp;Quality :</source>
        <translation>&amp;Qualität:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Save &amp;to : </source>
        <translation>&amp;Ordner: </translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Download &amp;failed again</source>
        <translation>Fehlende &amp;nachladen</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Remember folder and choices</source>
        <translation>&amp;Ordner und Auswahl merken</translation>
    </message>
    <message>
        <source>About &amp;software</source>
        <translation>Über diese &amp;Software</translation>
    </message>
    <message>
        <source>&amp;Check for new version</source>
        <translation>Nach neuer &amp;Version suchen</translation>
    </message>
    <message>
        <source>&amp;Update downloader</source>
        <translation>Downloader &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Report error/problem</source>
        <translation>&amp;Fehler/Problem melden</translation>
    </message>
    <message>
        <source>incorrect url </source>
        <translation>Ungültige URL </translation>
    </message>
    <message>
        <source>%1 — %2 of %3</source>
        <translation>%1 — %2 von %3</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Gestoppt.</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>A download is running. Stop it and exit?</source>
        <translation>Ein Download läuft. Stoppen und beenden?</translation>
    </message>
    <message>
        <source>yt-dlp %1 is out: About &gt; Update downloader installs it.</source>
        <translation>yt-dlp %1 ist erschienen: Info &gt; Downloader aktualisieren installiert es.</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>&amp;Downloads</translation>
    </message>
    <message>
        <source>&amp;Show downloads</source>
        <translation>Downloads &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Put back unfinished addresses</source>
        <translation>&amp;Unerledigte Adressen zurückholen</translation>
    </message>
    <message>
        <source>A journal of an earlier batch could not be read and was set aside: %1</source>
        <translation>Das Journal eines früheren Download-Durchgangs konnte nicht gelesen werden und wurde beiseitegelegt: %1</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded: %1. Downloads &gt; Put back unfinished addresses adds them to the list.</source>
        <translation>Quorvane wurde beim letzten Mal beendet, bevor diese Adressen heruntergeladen waren: %1. Downloads &gt; Unerledigte Adressen zurückholen fügt sie der Liste hinzu.</translation>
    </message>
    <message>
        <source>&amp;Cookies from</source>
        <translation>&amp;Cookie-Quelle</translation>
    </message>
    <message>
        <source>&amp;Pause between downloads</source>
        <translation>&amp;Pause zwischen Downloads</translation>
    </message>
    <message>
        <source>Choose another under Options &gt; Cookies from, or None.</source>
        <translation>Wählen Sie unter Optionen &gt; Cookie-Quelle eine andere oder „Keine“.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — waiting %n s</source>
        <translation>
            <numerusform>%1 — Wartezeit %n s</numerusform>
            <numerusform>%1 — Wartezeit %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n seconds before the next download (Options &gt; Pause between downloads).</source>
        <translation>
            <numerusform>Vor dem nächsten Download wird %n Sekunde gewartet (Optionen &gt; Pause zwischen Downloads).</numerusform>
            <numerusform>Vor dem nächsten Download wird %n Sekunden gewartet (Optionen &gt; Pause zwischen Downloads).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (test build)</source>
        <translation>%1 (Testversion)</translation>
    </message>
    <message>
        <source>%1 — asking the downloader</source>
        <translation>%1 — frage den Downloader</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is before it gets cookies: only yt-dlp %1 or later keeps them to their own site.</source>
        <translation>Der Downloader wird nach seiner Version gefragt, bevor er Cookies bekommt: Nur yt-dlp %1 oder neuer gibt sie ausschließlich an ihre eigene Website weiter.</translation>
    </message>
    <message>
        <source>Copy &amp;diagnostic report</source>
        <translation>&amp;Diagnosebericht kopieren</translation>
    </message>
    <message>
        <source>Downloader notice</source>
        <translation>Hinweis zum Downloader</translation>
    </message>
    <message>
        <source>&amp;Not now</source>
        <translation>&amp;Jetzt nicht</translation>
    </message>
    <message>
        <source>&amp;Keep the downloader current</source>
        <translation>Downloader &amp;aktuell halten</translation>
    </message>
    <message>
        <source>Kept current in the background: %1 in use from the next batch on.</source>
        <translation>Im Hintergrund aktualisiert: %1, in Gebrauch ab dem nächsten Durchgang.</translation>
    </message>
    <message>
        <source>Keeping the downloader current failed: %1 The copy in use stays; About &gt; Update downloader tries again.</source>
        <translation>Das Aktualisieren des Downloaders im Hintergrund ist fehlgeschlagen: %1 Die Kopie in Gebrauch bleibt; Info &gt; Downloader aktualisieren versucht es erneut.</translation>
    </message>
    <message>
        <source>&amp;Limit download speed</source>
        <translation>Download-&amp;Geschwindigkeit begrenzen</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>&amp;Untertitel</translation>
    </message>
    <message>
        <source>&amp;Other sites too</source>
        <translation>Auch andere &amp;Websites</translation>
    </message>
    <message>
        <source>&amp;Add copied addresses</source>
        <translation>&amp;Kopierte Adressen hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Title, artist and cover in the file</source>
        <translation>&amp;Titel, Interpret und Cover in der Datei</translation>
    </message>
    <message>
        <source>Options &gt; Other sites too would take %1.</source>
        <translation>Optionen &gt; Auch andere Websites würde %1 annehmen.</translation>
    </message>
    <message numerus="yes">
        <source>Playlist &quot;%1&quot;: %Ln videos</source>
        <translation>
            <numerusform>Playlist „%1“: %Ln Video</numerusform>
            <numerusform>Playlist „%1“: %Ln Videos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — listing a playlist</source>
        <translation>%1 — Playlist wird aufgelistet</translation>
    </message>
    <message numerus="yes">
        <source>Download all %Ln videos of &quot;%1&quot;?</source>
        <translation>
            <numerusform>Das %Ln Video von „%1“ herunterladen?</numerusform>
            <numerusform>Alle %Ln Videos von „%1“ herunterladen?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Use my yt-dlp configuration file</source>
        <translation>Meine yt-dlp-Konfigurationsdatei &amp;verwenden</translation>
    </message>
    <message>
        <source>Copied addresses of other sites are taken only with Options &gt; Other sites too.</source>
        <translation>Kopierte Adressen anderer Websites werden nur mit Optionen &gt; Auch andere Websites übernommen.</translation>
    </message>
    <message>
        <source>Waiting %1, then trying again (Continue now or Stop below this console).</source>
        <translation>Warte %1, dann neuer Versuch (Jetzt fortfahren oder Stopp unter dieser Konsole).</translation>
    </message>
    <message>
        <source>&amp;Continue now</source>
        <translation>&amp;Jetzt fortfahren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1 — waiting %2</source>
        <translation>%1 — wartet %2</translation>
    </message>
    <message>
        <source>Trying again in %1.</source>
        <translation>Neuer Versuch in %1.</translation>
    </message>
    <message>
        <source>The site asks you to sign in before it gives this video. Use your cookies from %1?</source>
        <translation>Die Website verlangt eine Anmeldung, bevor sie dieses Video herausgibt. Ihre Cookies aus %1 verwenden?</translation>
    </message>
    <message>
        <source>Spo&amp;nsorBlock</source>
        <translation>Spo&amp;nsorBlock</translation>
    </message>
    <message>
        <source>&amp;File names</source>
        <translation>&amp;Dateinamen</translation>
    </message>
    <message>
        <source>&amp;Downloads at once</source>
        <translation>G&amp;leichzeitige Downloads</translation>
    </message>
    <message>
        <source>Skip &amp;videos already downloaded</source>
        <translation>Bereits heruntergeladene Videos über&amp;springen</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n running, %2 of %3 done</source>
        <translation>
            <numerusform>%1 — %n läuft, %2 von %3 fertig</numerusform>
            <numerusform>%1 — %n laufen, %2 von %3 fertig</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a web address, left out: %1</source>
        <translation>Keine Webadresse, ausgelassen: %1</translation>
    </message>
    <message>
        <source>Not an address, left out: %1</source>
        <translation>Keine Adresse, ausgelassen: %1</translation>
    </message>
    <message numerus="yes">
        <source>More addresses were handed over than are taken at once (%n at most); the rest were left out.</source>
        <translation>
            <numerusform>Es wurden mehr Adressen übergeben, als auf einmal angenommen werden (höchstens %n); der Rest wurde ausgelassen.</numerusform>
            <numerusform>Es wurden mehr Adressen übergeben, als auf einmal angenommen werden (höchstens %n); der Rest wurde ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep downloading in the tray</source>
        <translation>&amp;Im Infobereich weiter herunterladen</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>A desktop front end for yt-dlp.</source>
        <translation>Eine Desktop-Oberfläche für yt-dlp.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane developers</source>
        <translation>Copyright © 2026 Die Quorvane-Entwickler</translation>
    </message>
    <message>
        <source>Our website : </source>
        <translation>Unsere Website: </translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>version %1 (test build)</source>
        <translation>Version %1 (Testversion)</translation>
    </message>
</context>
<context>
    <name>TProcess</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>%1 konnte nicht ausgeführt werden: %2</translation>
    </message>
</context>
<context>
    <name>TProcessEx</name>
    <message>
        <source>Executing: %1 (working dir: %2)</source>
        <translation>Wird ausgeführt: %1 (Arbeitsordner: %2)</translation>
    </message>
    <message>
        <source>Invalid directory: %1</source>
        <translation>Ungültiger Ordner: %1</translation>
    </message>
    <message>
        <source>Exception calling %1 %2</source>
        <translation>Ausnahme beim Aufruf von %1 %2</translation>
    </message>
    <message>
        <source>Details: %1/%2</source>
        <translation>Details: %1/%2</translation>
    </message>
</context>
<context>
    <name>ToolsCheck</name>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is not used.</source>
        <translation>Das eigene %1 %2 von Quorvane ist beschädigt: Seine Dateien sind nicht mehr die installierten. Es wird nicht verwendet.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again; until then downloads use %1.</source>
        <translation>Info &gt; Downloader aktualisieren installiert es erneut; bis dahin verwenden Downloads %1.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again.</source>
        <translation>Info &gt; Downloader aktualisieren installiert es erneut.</translation>
    </message>
</context>
<context>
    <name>ToolsFolder</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the version &quot;%1&quot; is not a plain name</source>
        <translation>die Version „%1“ ist kein einfacher Name</translation>
    </message>
    <message>
        <source>cannot move the new copy into %1</source>
        <translation>die neue Kopie kann nicht nach %1 verschoben werden</translation>
    </message>
    <message>
        <source>cannot write %1 to the disk</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>signature by %1&apos;s release key</source>
        <translation>Signatur mit dem Release-Schlüssel von %1</translation>
    </message>
    <message>
        <source>checksum of the same release</source>
        <translation>Prüfsumme desselben Release</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht festgehalten</translation>
    </message>
    <message>
        <source>%1 checked at install: %2</source>
        <translation>%1 bei der Installation geprüft: %2</translation>
    </message>
</context>
<context>
    <name>ToolsNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>The downloader is %n days old.</source>
        <translation>
            <numerusform>Der Downloader ist %n Tag alt.</numerusform>
            <numerusform>Der Downloader ist %n Tage alt.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no downloader.</source>
        <translation>Es gibt keinen Downloader.</translation>
    </message>
    <message>
        <source>The downloader cannot be run.</source>
        <translation>Der Downloader kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The downloader does not answer.</source>
        <translation>Der Downloader antwortet nicht.</translation>
    </message>
    <message>
        <source>YouTube needs a JavaScript runtime, and there is none.</source>
        <translation>YouTube braucht eine JavaScript-Laufzeit, und es gibt keine.</translation>
    </message>
    <message>
        <source>&amp;Get %1</source>
        <translation>%1 &amp;holen</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from its release page; its checksum checked.</source>
        <translation>%1 %2, etwa %3 MB von der Release-Seite; die Prüfsumme wird geprüft.</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from their release pages; yt-dlp&apos;s signature checked, and kept current.</source>
        <translation>%1 %2, etwa %3 MB von ihren Release-Seiten; die Signatur von yt-dlp wird geprüft, und es wird aktuell gehalten.</translation>
    </message>
</context>
<context>
    <name>ToolsUpdate</name>
    <message>
        <source>Another Quorvane is updating the tools in %1.</source>
        <translation>Eine andere Quorvane-Instanz aktualisiert gerade die Werkzeuge in %1.</translation>
    </message>
    <message>
        <source>Try again once it is done.</source>
        <translation>Versuchen Sie es erneut, sobald sie fertig ist.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Gestoppt.</translation>
    </message>
    <message>
        <source>Looking for the latest %1: %2</source>
        <translation>Neueste Version von %1 wird gesucht: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the tools folder: %1</source>
        <translation>Der Werkzeugordner kann nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>Check that %1 can be written to.</source>
        <translation>Prüfen Sie, ob in %1 geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Fetching %1 %2: %3</source>
        <translation>%1 %2 wird heruntergeladen: %3</translation>
    </message>
    <message>
        <source>The release&apos;s sums (%1) do not name %2.</source>
        <translation>Die Prüfsummen des Releases (%1) nennen %2 nicht.</translation>
    </message>
    <message>
        <source>%1 is not the file the release published: its SHA-256 is %2, the published one %3.</source>
        <translation>%1 ist nicht die im Release veröffentlichte Datei: Der SHA-256-Wert ist %2, der veröffentlichte %3.</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later; if this persists, the download is being tampered with.</source>
        <translation>Davon wurde nichts behalten. Versuchen Sie es später erneut; wenn das anhält, wird der Download manipuliert.</translation>
    </message>
    <message>
        <source>Its SHA-256 matches the published sum.</source>
        <translation>Der SHA-256-Wert stimmt mit der veröffentlichten Prüfsumme überein.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Free some space in %1 and try again.</source>
        <translation>Schaffen Sie Platz in %1 und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The release may not be complete yet; try again later.</source>
        <translation>Das Release ist vielleicht noch nicht vollständig; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>%1 kann nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>%1 did not name a release: %2</source>
        <translation>%1 hat kein Release genannt: %2</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%1 %2 is the latest release, and in use.</source>
        <translation>%1 %2 ist das neueste Release und wird bereits verwendet.</translation>
    </message>
    <message>
        <source>%1 is the latest build, and in use.</source>
        <translation>%1 ist der neueste Build und wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Fetched %1 (%2).</source>
        <translation>%1 heruntergeladen (%2).</translation>
    </message>
    <message>
        <source>The signature of yt-dlp&apos;s sums does not hold: %1.</source>
        <translation>Die Signatur der Prüfsummen von yt-dlp ist nicht gültig: %1.</translation>
    </message>
    <message>
        <source>The sums carry a valid signature by yt-dlp&apos;s release key.</source>
        <translation>Die Prüfsummen tragen eine gültige Signatur mit dem Release-Schlüssel von yt-dlp.</translation>
    </message>
    <message>
        <source>Cannot move %1 into place.</source>
        <translation>%1 kann nicht an seinen Platz verschoben werden.</translation>
    </message>
    <message>
        <source>Cannot unpack %1: %2</source>
        <translation>%1 kann nicht entpackt werden: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later.</source>
        <translation>Davon wurde nichts behalten. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%1 holds no %2.</source>
        <translation>%1 enthält kein %2.</translation>
    </message>
    <message>
        <source>The new %1 does not run: %2</source>
        <translation>Das neue %1 lässt sich nicht ausführen: %2</translation>
    </message>
    <message>
        <source>yt-dlp needs python3 3.10 or later; the copy before stays in use.</source>
        <translation>yt-dlp braucht python3 3.10 oder neuer; die bisherige Kopie wird weiter verwendet.</translation>
    </message>
    <message>
        <source>The copy before stays in use.</source>
        <translation>Die bisherige Kopie wird weiter verwendet.</translation>
    </message>
    <message>
        <source>It answers: %1</source>
        <translation>Es antwortet: %1</translation>
    </message>
    <message>
        <source>Cannot put the new %1 in place: %2</source>
        <translation>Das neue %1 kann nicht an seinen Platz gebracht werden: %2</translation>
    </message>
    <message>
        <source>%1 %2 is installed and in use: %3</source>
        <translation>%1 %2 ist installiert und wird verwendet: %3</translation>
    </message>
    <message>
        <source>%1 %2 stays in use.</source>
        <translation>%1 %2 wird weiter verwendet.</translation>
    </message>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is installed again.</source>
        <translation>Das eigene %1 %2 von Quorvane ist beschädigt: Seine Dateien sind nicht mehr die installierten. Es wird erneut installiert.</translation>
    </message>
    <message>
        <source>%1 is not installed: gpgv, which checks that it is signed by %1&apos;s release key, is missing, and Quorvane does not install %1 unchecked.</source>
        <translation>%1 wird nicht installiert: gpgv, das prüft, ob es mit dem Release-Schlüssel von %1 signiert ist, fehlt, und Quorvane installiert %1 nicht ungeprüft.</translation>
    </message>
    <message>
        <source>Install Quorvane again.</source>
        <translation>Installieren Sie Quorvane erneut.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Show Quorvane</source>
        <translation>Quorvane &amp;anzeigen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>%1 — %2 of %3: %4</source>
        <translation>%1 — %2 von %3: %4</translation>
    </message>
</context>
<context>
    <name>VideoFormats</name>
    <message>
        <source>The downloader&apos;s answer could not be read.</source>
        <translation>Die Antwort des Downloaders war nicht lesbar.</translation>
    </message>
    <message>
        <source>This address is a playlist or a channel, not one video.</source>
        <translation>Diese Adresse ist eine Playlist oder ein Kanal, kein einzelnes Video.</translation>
    </message>
    <message>
        <source>The downloader lists no formats for this video.</source>
        <translation>Der Downloader nennt für dieses Video keine Formate.</translation>
    </message>
</context>
<context>
    <name>VideoQuestion</name>
    <message>
        <source>The downloader could not start: %1</source>
        <translation>Der Downloader konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>The downloader did not answer within %1 seconds.</source>
        <translation>Der Downloader hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The downloader ended with status %1.</source>
        <translation>Der Downloader endete mit Status %1.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a zip archive</source>
        <translation>%1 ist kein zip-Archiv</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 holds an entry that would land outside its folder: %2</source>
        <translation>%1 enthält einen Eintrag, der außerhalb seines Ordners landen würde: %2</translation>
    </message>
    <message>
        <source>%1 holds a link or another special file: %2</source>
        <translation>%1 enthält eine Verknüpfung oder eine andere spezielle Datei: %2</translation>
    </message>
    <message>
        <source>%1 unpacks to more than a release can</source>
        <translation>%1 wird beim Entpacken größer, als ein Release sein kann</translation>
    </message>
    <message>
        <source>cannot unpack %1: %2</source>
        <translation>%1 kann nicht entpackt werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 ist beschädigt (%2)</translation>
    </message>
</context>
</TS>
