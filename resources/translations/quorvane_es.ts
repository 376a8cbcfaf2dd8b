<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClipDialog</name>
    <message>
        <source>Clip</source>
        <translation>Fragmento</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>&amp;Capítulo:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Exact cut (slower: re-encodes)</source>
        <translation>Corte &amp;exacto (más lento: recodifica)</translation>
    </message>
    <message>
        <source>The part of %1 to download. Asking the downloader for its chapters…</source>
        <translation>La parte de %1 que se descarga. Preguntando al descargador por sus capítulos…</translation>
    </message>
    <message>
        <source> It lasts %1.</source>
        <translation> Dura %1.</translation>
    </message>
    <message>
        <source>The downloader lists no chapters for this video.</source>
        <translation>El descargador no indica capítulos para este vídeo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n chapter(s).</source>
        <translation>
            <numerusform>%1 tiene %n capítulo.</numerusform>
            <numerusform>%1 tiene %n capítulos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Times of my own</source>
        <translation>Tiempos propios</translation>
    </message>
    <message>
        <source>Chapters are not known: %1</source>
        <translation>No se conocen los capítulos: %1</translation>
    </message>
    <message>
        <source>Times as h:mm:ss, m:ss or seconds.</source>
        <translation>Tiempos como h:mm:ss, m:ss o segundos.</translation>
    </message>
    <message>
        <source>To comes after From.</source>
        <translation>Hasta va después de Desde.</translation>
    </message>
    <message>
        <source>The video ends at %1.</source>
        <translation>El vídeo termina en %1.</translation>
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
        <translation>Uso: quorvane [ADDRESS...]
Descarga vídeos y su sonido desde direcciones web con yt-dlp.

Las direcciones dadas se añaden al final de la lista de direcciones. Si Quorvane ya está abierto, van a su ventana y este inicio termina.

Opciones:
  -h, --help     Muestra esta ayuda y termina.
  -v, --version  Muestra la versión y termina.
</translation>
    </message>
    <message>
        <source>quorvane: %1
Try &quot;quorvane --help&quot; to see what it takes.
</source>
        <translation>quorvane: %1
Pruebe «quorvane --help» para ver qué admite.
</translation>
    </message>
</context>
<context>
    <name>ConsoleWriter</name>
    <message>
        <source>(Earlier lines are in the Downloads window, in the output of this address.)</source>
        <translation>(Las líneas anteriores están en la ventana «Descargas», en la salida de esta dirección.)</translation>
    </message>
</context>
<context>
    <name>CookieLineMask</name>
    <message>
        <source> [the rest of this line of the cookies file is hidden]</source>
        <translation> [el resto de esta línea del archivo de cookies está oculto]</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookies.txt file.</source>
        <translation>%1 es demasiado grande para ser un archivo cookies.txt.</translation>
    </message>
    <message>
        <source>%1 holds cookies exported as JSON. Export them again in the Netscape format (cookies.txt).</source>
        <translation>%1 contiene cookies exportadas como JSON. Expórtelas de nuevo en el formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>%1 holds no cookie in the Netscape format (cookies.txt).</source>
        <translation>%1 no contiene ninguna cookie en el formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>Lines of %1 that are not in the Netscape format are left out: %2.</source>
        <translation>Se omiten las líneas de %1 que no están en el formato Netscape: %2.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>Done: %1 of %2 downloaded</source>
        <translation>Terminado: %1 de %2 descargas completadas</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>could not start</source>
        <translation>no se pudo iniciar</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>no iniciada</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Error ! </source>
        <translation>¡Error! </translation>
    </message>
    <message>
        <source>the downloader ended without an error, but %1 is not there</source>
        <translation>el descargador terminó sin errores, pero %1 no existe</translation>
    </message>
    <message>
        <source>the downloader ended without an error, but named no file it made</source>
        <translation>el descargador terminó sin errores, pero no indicó ningún archivo creado</translation>
    </message>
    <message>
        <source>a private copy of the cookies file could not be made in %1</source>
        <translation>no se pudo crear una copia privada del archivo de cookies en %1</translation>
    </message>
    <message>
        <source>No cookies are sent: this yt-dlp is older than %1 and could send them to another site. About &gt; Update downloader brings a current one.</source>
        <translation>No se envían cookies: este yt-dlp es anterior a %1 y podría enviarlas a otro sitio. Acerca de &gt; Actualizar descargador obtiene uno actual.</translation>
    </message>
    <message>
        <source>No cookies are sent: the downloader did not tell which version it is, and only yt-dlp %1 or later keeps cookies to their own site. About &gt; Update downloader brings a current one.</source>
        <translation>No se envían cookies: el descargador no indicó su versión, y solo yt-dlp %1 o posterior envía las cookies únicamente a su propio sitio. Acerca de &gt; Actualizar descargador obtiene uno actual.</translation>
    </message>
    <message>
        <source>subtitles in every language</source>
        <translation>subtítulos en todos los idiomas</translation>
    </message>
    <message>
        <source>subtitles %1, automatic ones too</source>
        <translation>subtítulos %1, también automáticos</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>subtítulos %1</translation>
    </message>
    <message>
        <source>title and cover</source>
        <translation>título y portada</translation>
    </message>
    <message>
        <source>Options &gt; Subtitles</source>
        <translation>Opciones &gt; Subtítulos</translation>
    </message>
    <message>
        <source>Subtitles &gt; Also automatic ones</source>
        <translation>Subtítulos &gt; También los automáticos</translation>
    </message>
    <message>
        <source>Options &gt; Title, artist and cover in the file</source>
        <translation>Opciones &gt; Título, artista y portada en el archivo</translation>
    </message>
    <message>
        <source>Left out, as this yt-dlp is too old for it: %1. About &gt; Update downloader brings a current one.</source>
        <translation>Omitido, porque este yt-dlp es demasiado antiguo para ello: %1. Acerca de &gt; Actualizar descargador trae uno actual.</translation>
    </message>
    <message>
        <source>title, no cover</source>
        <translation>título, sin portada</translation>
    </message>
    <message>
        <source>Opus files got their title and artist but no cover: the downloader&apos;s Python lacks mutagen. Install python3-mutagen.</source>
        <translation>Los archivos Opus tienen título y artista, pero no portada: al Python del descargador le falta mutagen. Instale python3-mutagen.</translation>
    </message>
    <message numerus="yes">
        <source>not started: its %Ln videos were not wanted</source>
        <translation>
            <numerusform>no iniciada: no se quiso su %Ln vídeo</numerusform>
            <numerusform>no iniciada: no se quisieron sus %Ln vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>the downloader listed no videos</source>
        <translation>el descargador no listó ningún vídeo</translation>
    </message>
    <message>
        <source>%1 could not be listed; its videos are left out.</source>
        <translation>No se pudo listar %1; sus vídeos se omiten.</translation>
    </message>
    <message>
        <source>%1 of the listing&apos;s entries could not be read.</source>
        <translation>No se pudieron leer %1 de las entradas de la lista.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep are left out.</source>
        <translation>Se omiten las listas de reproducción anidadas a más de %1 niveles.</translation>
    </message>
    <message>
        <source>could not start: %1</source>
        <translation>no se pudo iniciar: %1</translation>
    </message>
    <message>
        <source>tried again after clearing the downloader&apos;s cache</source>
        <translation>reintentado tras vaciar la caché del descargador</translation>
    </message>
    <message>
        <source>The site refused the video&apos;s data (HTTP Error 403): trying once more with the downloader&apos;s cache cleared.</source>
        <translation>El sitio rechazó los datos del vídeo (HTTP Error 403): se intenta una vez más con la caché del descargador vaciada.</translation>
    </message>
    <message>
        <source>The site limits how many videos it gives in a while.</source>
        <translation>El sitio limita cuántos vídeos entrega en un rato.</translation>
    </message>
    <message>
        <source>The network is gone.</source>
        <translation>No hay red.</translation>
    </message>
    <message>
        <source>the network did not come back within %1 minutes</source>
        <translation>la red no volvió en %1 minutos</translation>
    </message>
    <message>
        <source>yt-dlp %1 could not read the site: trying once more with the previous yt-dlp %2.</source>
        <translation>yt-dlp %1 no pudo leer el sitio: se intenta una vez más con el yt-dlp anterior %2.</translation>
    </message>
    <message>
        <source>The previous yt-dlp %1 downloaded it: it runs the rest of the batch.</source>
        <translation>El yt-dlp anterior %1 lo descargó: se usa para el resto del lote.</translation>
    </message>
    <message>
        <source>The batch stopped: %1. Download failed again takes the addresses not downloaded.</source>
        <translation>El lote se detuvo: %1. «Reintentar fallidas» toma las direcciones no descargadas.</translation>
    </message>
    <message>
        <source>%1 tried again after clearing the downloader&apos;s cache</source>
        <translation>%1 reintentadas tras vaciar la caché del descargador</translation>
    </message>
    <message>
        <source>waited %1 once for the site&apos;s limit</source>
        <translation>esperó %1 una vez por el límite del sitio</translation>
    </message>
    <message>
        <source>waited %1 for the site&apos;s limit, %2 times</source>
        <translation>esperó %1 por el límite del sitio, %2 veces</translation>
    </message>
    <message>
        <source>waited %1 for the network</source>
        <translation>esperó %1 a la red</translation>
    </message>
    <message>
        <source>took the cookies from %1 when the site asked to sign in</source>
        <translation>tomó las cookies de %1 cuando el sitio pidió iniciar sesión</translation>
    </message>
    <message>
        <source>ran the previous yt-dlp %1 where %2 could not read the site</source>
        <translation>usó el yt-dlp anterior %1 donde %2 no pudo leer el sitio</translation>
    </message>
    <message>
        <source>What Quorvane did: %1.</source>
        <translation>Lo que hizo Quorvane: %1.</translation>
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
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <source>the disk of %1 is full: %2 free</source>
        <translation>el disco de %1 está lleno: %2 libres</translation>
    </message>
    <message>
        <source>sponsors as chapters</source>
        <translation>patrocinios como capítulos</translation>
    </message>
    <message>
        <source>sponsors cut out</source>
        <translation>patrocinios recortados</translation>
    </message>
    <message>
        <source>Options &gt; SponsorBlock</source>
        <translation>Opciones &gt; SponsorBlock</translation>
    </message>
    <message>
        <source>named %1</source>
        <translation>con nombre %1</translation>
    </message>
    <message>
        <source>already there, not downloaded again: %1</source>
        <translation>ya estaba, no se descargó de nuevo: %1</translation>
    </message>
    <message>
        <source>format %1</source>
        <translation>formato %1</translation>
    </message>
    <message>
        <source>format %1 (%2)</source>
        <translation>formato %1 (%2)</translation>
    </message>
    <message>
        <source>sound in %1</source>
        <translation>sonido en %1</translation>
    </message>
    <message>
        <source>merged into %1</source>
        <translation>unido en %1</translation>
    </message>
    <message>
        <source>clip %1–%2, exact cut</source>
        <translation>fragmento %1–%2, corte exacto</translation>
    </message>
    <message>
        <source>clip %1–%2</source>
        <translation>fragmento %1–%2</translation>
    </message>
    <message>
        <source>Clip (the whole video was downloaded)</source>
        <translation>Fragmento (se descargó el vídeo entero)</translation>
    </message>
    <message>
        <source>Done: %1 of %2 downloaded, %3 downloaded before and skipped</source>
        <translation>Listo: %1 de %2 descargados, %3 ya descargados antes y omitidos</translation>
    </message>
    <message>
        <source>downloaded before, skipped (Options &gt; Skip videos already downloaded)</source>
        <translation>descargado antes, omitido (Opciones &gt; Omitir vídeos ya descargados)</translation>
    </message>
    <message>
        <source>— Now showing %1; the other downloads go on (Downloads &gt; Show downloads has each one&apos;s whole log) —</source>
        <translation>— Ahora se muestra %1; las demás descargas siguen (Descargas &gt; Mostrar descargas tiene el registro completo de cada una) —</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Falló: %1: %2</translation>
    </message>
</context>
<context>
    <name>DownloadHistory</name>
    <message numerus="yes">
        <source>%n damaged lines in the history were skipped.</source>
        <translation>
            <numerusform>Se omitió %n línea dañada del historial.</numerusform>
            <numerusform>Se omitieron %n líneas dañadas del historial.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be read and was set aside as %1; a new one is begun.</source>
        <translation>No se pudo leer el historial y se apartó como %1; se empieza uno nuevo.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>No se pudo leer el historial: %1</translation>
    </message>
    <message numerus="yes">
        <source>Only the newest %Ln rows of the history are shown.</source>
        <translation>
            <numerusform>Solo se muestra la fila más reciente (%Ln) del historial.</numerusform>
            <numerusform>Solo se muestran las %Ln filas más recientes del historial.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadOptions</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n seconds</source>
        <translation>
            <numerusform>&amp;%n segundo</numerusform>
            <numerusform>&amp;%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>A &amp;cookies.txt file…</source>
        <translation>Un archivo &amp;cookies.txt…</translation>
    </message>
    <message>
        <source>Cookies need yt-dlp %1 or later, which sends them to their own site only: About &gt; Update downloader</source>
        <translation>Las cookies requieren yt-dlp %1 o posterior, que solo las envía a su propio sitio: Acerca de &gt; Actualizar descargador</translation>
    </message>
    <message>
        <source>Cookies from %1 (Options &gt; Cookies from).</source>
        <translation>Cookies de %1 (Opciones &gt; Fuente de las cookies).</translation>
    </message>
    <message>
        <source>Cookies from a cookies.txt file</source>
        <translation>Cookies de un archivo cookies.txt</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Archivos de cookies (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is…</source>
        <translation>Preguntando al descargador qué versión es…</translation>
    </message>
    <message>
        <source>The downloader has not told which version it is: cookies go only to yt-dlp %1 or later, once it does</source>
        <translation>El descargador no ha indicado su versión: las cookies solo van a yt-dlp %1 o posterior, cuando la indique</translation>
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
        <translation>En el idioma de la &amp;ventana (%1)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglés</translation>
    </message>
    <message>
        <source>Also &amp;automatic ones (one language)</source>
        <translation>También &amp;automáticos (un idioma)</translation>
    </message>
    <message>
        <source>Every written &amp;language</source>
        <translation>&amp;Todos los idiomas escritos</translation>
    </message>
    <message>
        <source>yt-dlp then reads your own configuration file (~/.config/yt-dlp/config and the others), whose options can change the format, the file names or how a download ends, and make downloads fail</source>
        <translation>yt-dlp lee entonces su propio archivo de configuración (~/.config/yt-dlp/config y los demás), cuyas opciones pueden cambiar el formato, los nombres de archivo o cómo termina una descarga, y hacer que las descargas fallen</translation>
    </message>
    <message>
        <source>For YouTube videos: yt-dlp asks SponsorBlock&apos;s public server for the video&apos;s segments (with the first characters of a hash of the video&apos;s id, not the id itself). Needs ffmpeg.</source>
        <translation>Para vídeos de YouTube: yt-dlp pide al servidor público de SponsorBlock los segmentos del vídeo (con los primeros caracteres de un hash del id del vídeo, no el id mismo). Necesita ffmpeg.</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>&amp;Mark segments as chapters</source>
        <translation>&amp;Marcar los segmentos como capítulos</translation>
    </message>
    <message>
        <source>&amp;Remove sponsor segments</source>
        <translation>&amp;Quitar los segmentos de patrocinio</translation>
    </message>
    <message>
        <source>Needs ffmpeg, which was not found: install it (on Windows, About &gt; Update downloader gets it)</source>
        <translation>Necesita ffmpeg, que no se encontró: instálelo (en Windows lo obtiene Acerca de &gt; Actualizar descargador)</translation>
    </message>
    <message>
        <source>Title-&amp;id</source>
        <translation>Título-&amp;id</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>&amp;Date Title</source>
        <translation>&amp;Fecha Título</translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Personalizado…</translation>
    </message>
    <message>
        <source>&amp;Custom: %1…</source>
        <translation>&amp;Personalizado: %1…</translation>
    </message>
    <message>
        <source>A yt-dlp output template of your own</source>
        <translation>Una plantilla de salida de yt-dlp propia</translation>
    </message>
    <message>
        <source>How many downloads run at the same time. More than 2 at once makes YouTube&apos;s limits likelier; a speed limit is shared among them.</source>
        <translation>Cuántas descargas se ejecutan a la vez. Más de 2 a la vez hacen más probables los límites de YouTube; un límite de velocidad se reparte entre ellas.</translation>
    </message>
    <message>
        <source>Videos downloaded before with this option on are not downloaded again (one record for Video, one for Audio; not for clips or a format chosen for one video)</source>
        <translation>Los vídeos descargados antes con esta opción activa no se vuelven a descargar (un registro para Vídeo, otro para Audio; no para fragmentos ni para un formato elegido para un vídeo)</translation>
    </message>
</context>
<context>
    <name>DownloaderCheck</name>
    <message>
        <source>Downloader: asking which version…</source>
        <translation>Descargador: consultando la versión…</translation>
    </message>
    <message>
        <source>Downloader: %1 %2</source>
        <translation>Descargador: %1 %2</translation>
    </message>
    <message>
        <source>Downloader: not found at %1</source>
        <translation>Descargador: no encontrado en %1</translation>
    </message>
    <message>
        <source>Downloader: cannot be run (%1)</source>
        <translation>Descargador: no se puede ejecutar (%1)</translation>
    </message>
    <message>
        <source>Downloader: did not answer (%1)</source>
        <translation>Descargador: no respondió (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The downloader (%1 %2) is %n days old; sites change often, and an old downloader fails on them.</source>
        <translation>
            <numerusform>El descargador (%1 %2) tiene %n día de antigüedad; los sitios cambian a menudo y un descargador antiguo deja de funcionar con ellos.</numerusform>
            <numerusform>El descargador (%1 %2) tiene %n días de antigüedad; los sitios cambian a menudo y un descargador antiguo deja de funcionar con ellos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Update it: About &gt; Update downloader, or see &quot;When downloads fail&quot; in the README.</source>
        <translation>Actualícelo: Acerca de &gt; Actualizar descargador, o consulte «When downloads fail» en el README.</translation>
    </message>
    <message>
        <source>There is no downloader at %1: downloads cannot start.</source>
        <translation>No hay ningún descargador en %1: las descargas no pueden iniciarse.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run.</source>
        <translation>No se puede ejecutar el descargador en %1.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run: %2</source>
        <translation>No se puede ejecutar el descargador en %1: %2</translation>
    </message>
    <message>
        <source>The downloader at %1 did not answer when asked for its version, and was stopped.</source>
        <translation>El descargador en %1 no respondió cuando se le preguntó su versión y fue detenido.</translation>
    </message>
    <message>
        <source>Downloader: Quorvane&apos;s own %1 %2</source>
        <translation>Descargador: %1 %2 propio de Quorvane</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a current yt-dlp of Quorvane&apos;s own; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Acerca de &gt; Actualizar descargador obtiene una copia propia y actual de yt-dlp para Quorvane; consulte «When downloads fail» en el README.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a yt-dlp of Quorvane&apos;s own; or reinstall yt-dlp, or make it executable; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Acerca de &gt; Actualizar descargador obtiene una copia propia de yt-dlp para Quorvane; o reinstale yt-dlp, o hágalo ejecutable; consulte «When downloads fail» en el README.</translation>
    </message>
    <message>
        <source>It may hang on every download: About &gt; Update downloader gets a current one; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Puede quedarse colgado en cada descarga: Acerca de &gt; Actualizar descargador obtiene uno actual; consulte «When downloads fail» en el README.</translation>
    </message>
</context>
<context>
    <name>DownloaderUpdate</name>
    <message>
        <source>Install a current yt-dlp for your user with pipx (pipx install yt-dlp) and run scripts/run; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Instale un yt-dlp actual para su usuario con pipx (pipx install yt-dlp) y ejecute scripts/run; consulte «When downloads fail» en el README.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager or pip and cannot update itself.</source>
        <translation>Este yt-dlp se instaló con un gestor de paquetes o con pip y no puede actualizarse a sí mismo.</translation>
    </message>
    <message>
        <source>yt-dlp could not find out its newest version: there is no internet connection, or this yt-dlp cannot update itself.</source>
        <translation>yt-dlp no pudo averiguar su versión más reciente: no hay conexión a Internet o este yt-dlp no puede actualizarse a sí mismo.</translation>
    </message>
    <message>
        <source>The update failed; what yt-dlp said is above.</source>
        <translation>La actualización falló; la salida de yt-dlp aparece arriba.</translation>
    </message>
</context>
<context>
    <name>DownloadsModel</name>
    <message>
        <source>not finished last time</source>
        <translation>sin terminar la última vez</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>downloading, %1%</source>
        <translation>descargando, %1 %</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>descargada</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fallida: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>no iniciada</translation>
    </message>
    <message>
        <source>incorrect address</source>
        <translation>dirección incorrecta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Kind and quality</source>
        <translation>Tipo y calidad</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message numerus="yes">
        <source>playlist: %Ln videos</source>
        <translation>
            <numerusform>lista: %Ln vídeo</numerusform>
            <numerusform>lista: %Ln vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>already there</source>
        <translation>ya estaba</translation>
    </message>
    <message>
        <source>already downloaded</source>
        <translation>ya descargado</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminó</translation>
    </message>
</context>
<context>
    <name>DownloadsWindow</name>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded.</source>
        <translation>La última vez, Quorvane se cerró antes de descargar estas direcciones.</translation>
    </message>
    <message>
        <source>&amp;Put them back in the list</source>
        <translation>&amp;Volver a añadirlas a la lista</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Mostrar en la car&amp;peta</translation>
    </message>
    <message>
        <source>&amp;Copy address</source>
        <translation>&amp;Copiar dirección</translation>
    </message>
    <message>
        <source>&amp;Download again</source>
        <translation>&amp;Descargar de nuevo</translation>
    </message>
    <message>
        <source>Show the &amp;output</source>
        <translation>Mostrar la &amp;salida</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search titles, addresses and file names</source>
        <translation>Buscar en títulos, direcciones y nombres de archivo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargadas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallidas</translation>
    </message>
    <message>
        <source>C&amp;lear history…</source>
        <translation>&amp;Borrar historial…</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Leyendo el historial…</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Remove the addresses of earlier runs from this list and empty the history on the disk? The downloaded files stay. This run&apos;s addresses stay in the list until Quorvane ends.</source>
        <translation>¿Quitar de esta lista las direcciones de ejecuciones anteriores y vaciar el historial del disco? Los archivos descargados se conservan. Las direcciones de esta ejecución siguen en la lista hasta que Quorvane termine.</translation>
    </message>
    <message>
        <source>The history is cleared.</source>
        <translation>El historial está vacío.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>check the folder: free space, and the right to write there</source>
        <translation>compruebe la carpeta: espacio libre y permiso de escritura</translation>
    </message>
    <message>
        <source>install ffmpeg</source>
        <translation>instale ffmpeg</translation>
    </message>
    <message>
        <source>the downloader is probably out of date: update it (About &gt; Update downloader)</source>
        <translation>probablemente el descargador está desactualizado: actualícelo (Acerca de &gt; Actualizar descargador)</translation>
    </message>
    <message>
        <source>the video is not available</source>
        <translation>el vídeo no está disponible</translation>
    </message>
    <message>
        <source>check the internet connection</source>
        <translation>compruebe la conexión a Internet</translation>
    </message>
    <message>
        <source>yt-dlp needs a JavaScript runtime for this site: About &gt; Update downloader gets Deno (and a current yt-dlp)</source>
        <translation>yt-dlp necesita un entorno de ejecución de JavaScript para este sitio: Acerca de &gt; Actualizar descargador obtiene Deno (y un yt-dlp actual)</translation>
    </message>
    <message>
        <source>the browser&apos;s cookies could not be read: choose another browser or a cookies.txt file under Options &gt; Cookies from</source>
        <translation>no se pudieron leer las cookies del navegador: elija otro navegador o un archivo cookies.txt en Opciones &gt; Fuente de las cookies</translation>
    </message>
    <message>
        <source>wait a while, or set a pause (Options &gt; Pause between downloads)</source>
        <translation>espere un rato o establezca una pausa (Opciones &gt; Pausa entre descargas)</translation>
    </message>
    <message>
        <source>choose Options &gt; Cookies from (Firefox works on every system)</source>
        <translation>elija una fuente en Opciones &gt; Fuente de las cookies (Firefox funciona en todos los sistemas)</translation>
    </message>
    <message>
        <source>%1; or, if the video needs you signed in: %2</source>
        <translation>%1; o, si el vídeo requiere haber iniciado sesión: %2</translation>
    </message>
    <message>
        <source>yt-dlp knows no video at this address: open the video&apos;s own page and copy its address, or update the downloader, which learns new sites (About &gt; Update downloader)</source>
        <translation>yt-dlp no conoce ningún vídeo en esta dirección: abra la página propia del vídeo y copie su dirección, o actualice el descargador, que aprende sitios nuevos (Acerca de &gt; Actualizar descargador)</translation>
    </message>
    <message>
        <source>covers of m4a and opus files need Python&apos;s mutagen: install python3-mutagen, or turn off Options &gt; Title, artist and cover in the file</source>
        <translation>las portadas de archivos m4a y opus necesitan mutagen de Python: instale python3-mutagen o desactive Opciones &gt; Título, artista y portada en el archivo</translation>
    </message>
    <message>
        <source>open the site in that browser and sign in (the cookies of an account share its limits)</source>
        <translation>abra el sitio en ese navegador e inicie sesión (las cookies de una cuenta comparten sus límites)</translation>
    </message>
    <message>
        <source>sign in to the site again and choose a freshly exported cookies.txt (the cookies of an account share its limits)</source>
        <translation>vuelva a iniciar sesión en el sitio y elija un cookies.txt recién exportado (las cookies de una cuenta comparten sus límites)</translation>
    </message>
</context>
<context>
    <name>FetchLoader</name>
    <message>
        <source>Quorvane&apos;s fetching module cannot be loaded (%1): %2.</source>
        <translation>No se puede cargar el módulo de descarga de Quorvane (%1): %2.</translation>
    </message>
    <message>
        <source>it is not Quorvane&apos;s</source>
        <translation>no es de Quorvane</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <source>File names</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>A yt-dlp output template, such as %(uploader)s - %(title)s.%(ext)s. The file lands in the chosen folder.</source>
        <translation>Una plantilla de salida de yt-dlp, como %(uploader)s - %(title)s.%(ext)s. El archivo queda en la carpeta elegida.</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por ejemplo: %1</translation>
    </message>
    <message>
        <source>Asking yt-dlp for the name…</source>
        <translation>Preguntando a yt-dlp por el nombre…</translation>
    </message>
</context>
<context>
    <name>FileNamePattern</name>
    <message>
        <source>The pattern is empty.</source>
        <translation>La plantilla está vacía.</translation>
    </message>
    <message>
        <source>The pattern may not hold / or \: files land in the chosen folder.</source>
        <translation>La plantilla no puede tener / ni \: los archivos quedan en la carpeta elegida.</translation>
    </message>
    <message>
        <source>The pattern may not hold &quot;..&quot;: files land in the chosen folder.</source>
        <translation>La plantilla no puede tener «..»: los archivos quedan en la carpeta elegida.</translation>
    </message>
    <message>
        <source>The pattern may not be an absolute path: files land in the chosen folder.</source>
        <translation>La plantilla no puede ser una ruta absoluta: los archivos quedan en la carpeta elegida.</translation>
    </message>
    <message>
        <source>The pattern may not hold ~, $NAME or %NAME%: yt-dlp would put in what they stand for.</source>
        <translation>La plantilla no puede tener ~, $NAME ni %NAME%: yt-dlp pondría lo que representan.</translation>
    </message>
    <message>
        <source>The pattern must hold %(ext)s, which yt-dlp fills with the file&apos;s type.</source>
        <translation>La plantilla debe tener %(ext)s, que yt-dlp llena con el tipo del archivo.</translation>
    </message>
</context>
<context>
    <name>FileNamePreview</name>
    <message>
        <source>No name: the video&apos;s description could not be written.</source>
        <translation>Sin nombre: no se pudo escribir la descripción del vídeo.</translation>
    </message>
    <message>
        <source>No name: the downloader could not start: %1</source>
        <translation>Sin nombre: el descargador no pudo iniciarse: %1</translation>
    </message>
    <message>
        <source>No name: the downloader gave none.</source>
        <translation>Sin nombre: el descargador no dio ninguno.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>Elegir formato</translation>
    </message>
    <message>
        <source>Video (its best sound is joined to a video without one)</source>
        <translation>Vídeo (a un vídeo sin sonido se le une su mejor sonido)</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Formatos de vídeo</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Formatos de audio</translation>
    </message>
    <message>
        <source>Sound &amp;language:</source>
        <translation>&amp;Idioma del sonido:</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Asking the downloader what %1 offers…</source>
        <translation>Preguntando al descargador qué ofrece %1…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Códec de audio</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Best first, as the downloader sorts them.</source>
        <translation>El mejor primero, como los ordena el descargador.</translation>
    </message>
    <message>
        <source>%1: best first, as the downloader sorts them.</source>
        <translation>%1: el mejor primero, como los ordena el descargador.</translation>
    </message>
    <message>
        <source>The best one</source>
        <translation>El mejor</translation>
    </message>
    <message>
        <source>The downloader could not say what this video offers: %1</source>
        <translation>El descargador no pudo decir qué ofrece este vídeo: %1</translation>
    </message>
</context>
<context>
    <name>GpgvLocation</name>
    <message>
        <source>Install gpgv, GnuPG&apos;s signature checker (on Debian and Ubuntu the package gpgv: sudo apt install gpgv), then try again.</source>
        <translation>Instale gpgv, el verificador de firmas de GnuPG (en Debian y Ubuntu, el paquete gpgv: sudo apt install gpgv), y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>gpgv.exe, which comes with Quorvane, is missing from %1: install Quorvane again from its installer or zip, then try again.</source>
        <translation>Falta gpgv.exe, que viene con Quorvane, en %1: vuelva a instalar Quorvane desde su instalador o su zip y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an HTTPS address</source>
        <translation>%1 no es una dirección HTTPS</translation>
    </message>
    <message>
        <source>the server sent %1 on to an address that is not HTTPS: %2</source>
        <translation>el servidor redirigió %1 a una dirección que no es HTTPS: %2</translation>
    </message>
    <message>
        <source>%1 is larger than any file of a release</source>
        <translation>%1 es más grande que cualquier archivo de una versión publicada</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1: el servidor respondió %2 %3</translation>
    </message>
    <message>
        <source>%1 did not lead to a release</source>
        <translation>%1 no llevó a ninguna versión publicada</translation>
    </message>
    <message>
        <source>%1 arrived incomplete: %2 of %3 bytes</source>
        <translation>%1 llegó incompleto: %2 de %3 bytes</translation>
    </message>
</context>
<context>
    <name>LineChoices</name>
    <message>
        <source>Choose &amp;format…</source>
        <translation>Elegir &amp;formato…</translation>
    </message>
    <message>
        <source>C&amp;lip…</source>
        <translation>Fra&amp;gmento…</translation>
    </message>
    <message>
        <source>&amp;Batch&apos;s choices for this video</source>
        <translation>Opciones del &amp;lote para este vídeo</translation>
    </message>
    <message>
        <source>Put the caret on a line with a video&apos;s address.</source>
        <translation>Ponga el cursor en una línea con la dirección de un vídeo.</translation>
    </message>
    <message>
        <source>Not for a playlist or a channel: its videos are downloaded with the batch&apos;s choices.</source>
        <translation>No para una lista o un canal: sus vídeos se descargan con las opciones del lote.</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Formato %1</translation>
    </message>
    <message>
        <source>Format %1 (%2)</source>
        <translation>Formato %1 (%2)</translation>
    </message>
    <message>
        <source>, sound in %1</source>
        <translation>, sonido en %1</translation>
    </message>
    <message>
        <source>, merged into %1</source>
        <translation>, unido en %1</translation>
    </message>
    <message>
        <source>Clip %1–%2, exact cut</source>
        <translation>Fragmento %1–%2, corte exacto</translation>
    </message>
    <message>
        <source>Clip %1–%2</source>
        <translation>Fragmento %1–%2</translation>
    </message>
</context>
<context>
    <name>LogWriter</name>
    <message>
        <source>Quorvane: %1 bytes of output are left out of this log here: the disk took them slower than the downloader printed them.</source>
        <translation>Quorvane: aquí faltan en este registro %1 bytes de la salida: el disco los recibió más despacio de lo que el descargador los escribió.</translation>
    </message>
</context>
<context>
    <name>OpenableFile</name>
    <message>
        <source>%1 is no longer there; its folder is shown instead.</source>
        <translation>%1 ya no está; se muestra su carpeta en su lugar.</translation>
    </message>
    <message>
        <source>%1 is not inside the folder the download went to (%2), so it is shown in its folder rather than opened.</source>
        <translation>%1 no está dentro de la carpeta de la descarga (%2), así que se muestra en su carpeta en lugar de abrirse.</translation>
    </message>
    <message>
        <source>%1 is a program or a script, which opening would run, so it is shown in its folder instead.</source>
        <translation>%1 es un programa o un script, que se ejecutaría al abrirlo, así que se muestra en su carpeta en su lugar.</translation>
    </message>
    <message>
        <source>%1 is not a video, audio, subtitle or picture file, so it is shown in its folder rather than opened.</source>
        <translation>%1 no es un archivo de vídeo, audio, subtítulos ni imagen, así que se muestra en su carpeta en lugar de abrirse.</translation>
    </message>
</context>
<context>
    <name>OutputWindow</name>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Output of %1</source>
        <translation>Salida de %1</translation>
    </message>
    <message>
        <source>The output of this address is not kept any more (%1).</source>
        <translation>La salida de esta dirección ya no se conserva (%1).</translation>
    </message>
    <message>
        <source>none was written</source>
        <translation>no se escribió ninguna</translation>
    </message>
    <message>
        <source>(The first part of the output is left out here; the whole is in %1.)</source>
        <translation>(Aquí se omite la primera parte de la salida; la salida completa está en %1.)</translation>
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
        <translation>MP3-5-(mejor calidad)</translation>
    </message>
    <message>
        <source>MP3-7-(medium quality)</source>
        <translation>MP3-7-(calidad media)</translation>
    </message>
    <message>
        <source>AAC-5-(best quality)</source>
        <translation>AAC-5-(mejor calidad)</translation>
    </message>
    <message>
        <source>AAC-7-(medium quality)</source>
        <translation>AAC-7-(calidad media)</translation>
    </message>
    <message>
        <source>OPUS-5-(best quality)</source>
        <translation>OPUS-5-(mejor calidad)</translation>
    </message>
    <message>
        <source>OPUS-7-(medium quality)</source>
        <translation>OPUS-7-(calidad media)</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Diagnostic report</source>
        <translation>Informe de diagnóstico</translation>
    </message>
    <message>
        <source>This report is on the clipboard: paste it into your problem report. It holds no cookie, and your home folder is written as ~.</source>
        <translation>Este informe está en el portapapeles: péguelo en su informe del problema. No contiene ninguna cookie y su carpeta personal aparece como ~.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>no se pudo iniciar gpgv: %1</translation>
    </message>
    <message>
        <source>the release key built into Quorvane cannot be read</source>
        <translation>no se puede leer la clave de publicación integrada en Quorvane</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>gpgv did not answer</source>
        <translation>gpgv no respondió</translation>
    </message>
    <message>
        <source>the signature is not valid, or not made with yt-dlp&apos;s release key</source>
        <translation>la firma no es válida o no se hizo con la clave de publicación de yt-dlp</translation>
    </message>
    <message>
        <source>gpgv is missing</source>
        <translation>falta gpgv</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter video &amp;urls, one url per line:</source>
        <translation>Introduzca las &amp;URL de los vídeos, una URL por línea:</translation>
    </message>
    <message>
        <source>Enter video urls, one url per line</source>
        <translation>Introduzca las URL de los vídeos, una URL por línea</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Iniciar descarga</translation>
    </message>
    <message>
        <source>Sa&amp;ve as : </source>
        <translation>&amp;Tipo: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>&amp;Quality :</source>
        <translation>&amp;Calidad:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Save &amp;to : </source>
        <translation>Car&amp;peta: </translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Download &amp;failed again</source>
        <translation>&amp;Reintentar fallidas</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Remember folder and choices</source>
        <translation>&amp;Recordar carpeta y selección</translation>
    </message>
    <message>
        <source>About &amp;software</source>
        <translation>Acerca del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;Check for new version</source>
        <translation>&amp;Buscar nueva versión</translation>
    </message>
    <message>
        <source>&amp;Update downloader</source>
        <translation>&amp;Actualizar descargador</translation>
    </message>
    <message>
        <source>&amp;Report error/problem</source>
        <translation>&amp;Informar de un error/problema</translation>
    </message>
    <message>
        <source>incorrect url </source>
        <translation>URL incorrecta </translation>
    </message>
    <message>
        <source>%1 — %2 of %3</source>
        <translation>%1 — %2 de %3</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n falló</numerusform>
            <numerusform>%n fallaron</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>A download is running. Stop it and exit?</source>
        <translation>Hay una descarga en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>yt-dlp %1 is out: About &gt; Update downloader installs it.</source>
        <translation>Ya está disponible yt-dlp %1: Acerca de &gt; Actualizar descargador lo instala.</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>Descar&amp;gas</translation>
    </message>
    <message>
        <source>&amp;Show downloads</source>
        <translation>&amp;Mostrar descargas</translation>
    </message>
    <message>
        <source>&amp;Put back unfinished addresses</source>
        <translation>&amp;Recuperar direcciones sin terminar</translation>
    </message>
    <message>
        <source>A journal of an earlier batch could not be read and was set aside: %1</source>
        <translation>No se pudo leer el registro de un lote anterior y se apartó: %1</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded: %1. Downloads &gt; Put back unfinished addresses adds them to the list.</source>
        <translation>La última vez, Quorvane se cerró antes de descargar estas direcciones: %1. Descargas &gt; Recuperar direcciones sin terminar las añade a la lista.</translation>
    </message>
    <message>
        <source>&amp;Cookies from</source>
        <translation>Fuente de las &amp;cookies</translation>
    </message>
    <message>
        <source>&amp;Pause between downloads</source>
        <translation>&amp;Pausa entre descargas</translation>
    </message>
    <message>
        <source>Choose another under Options &gt; Cookies from, or None.</source>
        <translation>Elija otra en Opciones &gt; Fuente de las cookies, o «Ninguna».</translation>
    </message>
    <message numerus="yes">
        <source>%1 — waiting %n s</source>
        <translation>
            <numerusform>%1 — esperando %n s</numerusform>
            <numerusform>%1 — esperando %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n seconds before the next download (Options &gt; Pause between downloads).</source>
        <translation>
            <numerusform>Esperando %n segundo antes de la siguiente descarga (Opciones &gt; Pausa entre descargas).</numerusform>
            <numerusform>Esperando %n segundos antes de la siguiente descarga (Opciones &gt; Pausa entre descargas).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (test build)</source>
        <translation>%1 (versión de prueba)</translation>
    </message>
    <message>
        <source>%1 — asking the downloader</source>
        <translation>%1 — consultando al descargador</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is before it gets cookies: only yt-dlp %1 or later keeps them to their own site.</source>
        <translation>Preguntando al descargador su versión antes de darle cookies: solo yt-dlp %1 o posterior las envía únicamente a su propio sitio.</translation>
    </message>
    <message>
        <source>Copy &amp;diagnostic report</source>
        <translation>Copiar informe de &amp;diagnóstico</translation>
    </message>
    <message>
        <source>Downloader notice</source>
        <translation>Aviso sobre el descargador</translation>
    </message>
    <message>
        <source>&amp;Not now</source>
        <translation>A&amp;hora no</translation>
    </message>
    <message>
        <source>&amp;Keep the downloader current</source>
        <translation>&amp;Mantener el descargador al día</translation>
    </message>
    <message>
        <source>Kept current in the background: %1 in use from the next batch on.</source>
        <translation>Actualizado en segundo plano: %1, en uso a partir de la próxima tanda.</translation>
    </message>
    <message>
        <source>Keeping the downloader current failed: %1 The copy in use stays; About &gt; Update downloader tries again.</source>
        <translation>No se pudo mantener el descargador al día: %1 Se sigue usando la copia actual; Acerca de &gt; Actualizar descargador lo vuelve a intentar.</translation>
    </message>
    <message>
        <source>&amp;Limit download speed</source>
        <translation>&amp;Limitar la velocidad de descarga</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>&amp;Subtítulos</translation>
    </message>
    <message>
        <source>&amp;Other sites too</source>
        <translation>&amp;Otros sitios también</translation>
    </message>
    <message>
        <source>&amp;Add copied addresses</source>
        <translation>&amp;Añadir direcciones copiadas</translation>
    </message>
    <message>
        <source>&amp;Title, artist and cover in the file</source>
        <translation>&amp;Título, artista y portada en el archivo</translation>
    </message>
    <message>
        <source>Options &gt; Other sites too would take %1.</source>
        <translation>Opciones &gt; Otros sitios también aceptaría %1.</translation>
    </message>
    <message numerus="yes">
        <source>Playlist &quot;%1&quot;: %Ln videos</source>
        <translation>
            <numerusform>Lista «%1»: %Ln vídeo</numerusform>
            <numerusform>Lista «%1»: %Ln vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — listing a playlist</source>
        <translation>%1 — listando una lista de reproducción</translation>
    </message>
    <message numerus="yes">
        <source>Download all %Ln videos of &quot;%1&quot;?</source>
        <translation>
            <numerusform>¿Descargar el %Ln vídeo de «%1»?</numerusform>
            <numerusform>¿Descargar los %Ln vídeos de «%1»?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Use my yt-dlp configuration file</source>
        <translation>&amp;Usar mi archivo de configuración de yt-dlp</translation>
    </message>
    <message>
        <source>Copied addresses of other sites are taken only with Options &gt; Other sites too.</source>
        <translation>Las direcciones copiadas de otros sitios solo se aceptan con Opciones &gt; Otros sitios también.</translation>
    </message>
    <message>
        <source>Waiting %1, then trying again (Continue now or Stop below this console).</source>
        <translation>Esperando %1; después se reintenta (Continuar ahora o Detener, bajo esta consola).</translation>
    </message>
    <message>
        <source>&amp;Continue now</source>
        <translation>&amp;Continuar ahora</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1 — waiting %2</source>
        <translation>%1 — esperando %2</translation>
    </message>
    <message>
        <source>Trying again in %1.</source>
        <translation>Nuevo intento en %1.</translation>
    </message>
    <message>
        <source>The site asks you to sign in before it gives this video. Use your cookies from %1?</source>
        <translation>El sitio pide que inicie sesión antes de dar este vídeo. ¿Usar sus cookies de %1?</translation>
    </message>
    <message>
        <source>Spo&amp;nsorBlock</source>
        <translation>Spo&amp;nsorBlock</translation>
    </message>
    <message>
        <source>&amp;File names</source>
        <translation>Nom&amp;bres de archivo</translation>
    </message>
    <message>
        <source>&amp;Downloads at once</source>
        <translation>&amp;Descargas a la vez</translation>
    </message>
    <message>
        <source>Skip &amp;videos already downloaded</source>
        <translation>Omitir &amp;vídeos ya descargados</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n running, %2 of %3 done</source>
        <translation>
            <numerusform>%1 — %n en curso, %2 de %3 listas</numerusform>
            <numerusform>%1 — %n en curso, %2 de %3 listas</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a web address, left out: %1</source>
        <translation>No es una dirección web, se omite: %1</translation>
    </message>
    <message>
        <source>Not an address, left out: %1</source>
        <translation>No es una dirección, se omite: %1</translation>
    </message>
    <message numerus="yes">
        <source>More addresses were handed over than are taken at once (%n at most); the rest were left out.</source>
        <translation>
            <numerusform>Se pasaron más direcciones de las que se admiten a la vez (%n como máximo); el resto se omitió.</numerusform>
            <numerusform>Se pasaron más direcciones de las que se admiten a la vez (%n como máximo); el resto se omitió.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep downloading in the tray</source>
        <translation>Seguir descargando en la &amp;bandeja</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>versión: </translation>
    </message>
    <message>
        <source>A desktop front end for yt-dlp.</source>
        <translation>Una interfaz de escritorio para yt-dlp.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Quorvane</translation>
    </message>
    <message>
        <source>Our website : </source>
        <translation>Nuestro sitio web: </translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>version %1 (test build)</source>
        <translation>versión %1 (versión de prueba)</translation>
    </message>
</context>
<context>
    <name>TProcess</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>No se pudo ejecutar %1: %2</translation>
    </message>
</context>
<context>
    <name>TProcessEx</name>
    <message>
        <source>Executing: %1 (working dir: %2)</source>
        <translation>Ejecutando: %1 (carpeta de trabajo: %2)</translation>
    </message>
    <message>
        <source>Invalid directory: %1</source>
        <translation>Carpeta no válida: %1</translation>
    </message>
    <message>
        <source>Exception calling %1 %2</source>
        <translation>Excepción al llamar a %1 %2</translation>
    </message>
    <message>
        <source>Details: %1/%2</source>
        <translation>Detalles: %1/%2</translation>
    </message>
</context>
<context>
    <name>ToolsCheck</name>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is not used.</source>
        <translation>El %1 %2 propio de Quorvane está dañado: sus archivos no son los que se instalaron. No se usa.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again; until then downloads use %1.</source>
        <translation>Acerca de &gt; Actualizar descargador lo instala de nuevo; hasta entonces las descargas usan %1.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again.</source>
        <translation>Acerca de &gt; Actualizar descargador lo instala de nuevo.</translation>
    </message>
</context>
<context>
    <name>ToolsFolder</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the version &quot;%1&quot; is not a plain name</source>
        <translation>la versión «%1» no es un nombre simple</translation>
    </message>
    <message>
        <source>cannot move the new copy into %1</source>
        <translation>no se puede mover la nueva copia a %1</translation>
    </message>
    <message>
        <source>cannot write %1 to the disk</source>
        <translation>no se puede escribir %1 en el disco</translation>
    </message>
    <message>
        <source>signature by %1&apos;s release key</source>
        <translation>firma con la clave de publicación de %1</translation>
    </message>
    <message>
        <source>checksum of the same release</source>
        <translation>suma de comprobación de la misma versión</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>no registrado</translation>
    </message>
    <message>
        <source>%1 checked at install: %2</source>
        <translation>%1 comprobado al instalar: %2</translation>
    </message>
</context>
<context>
    <name>ToolsNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>The downloader is %n days old.</source>
        <translation>
            <numerusform>El descargador tiene %n día.</numerusform>
            <numerusform>El descargador tiene %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no downloader.</source>
        <translation>No hay ningún descargador.</translation>
    </message>
    <message>
        <source>The downloader cannot be run.</source>
        <translation>El descargador no se puede ejecutar.</translation>
    </message>
    <message>
        <source>The downloader does not answer.</source>
        <translation>El descargador no responde.</translation>
    </message>
    <message>
        <source>YouTube needs a JavaScript runtime, and there is none.</source>
        <translation>YouTube necesita un entorno de JavaScript y no hay ninguno.</translation>
    </message>
    <message>
        <source>&amp;Get %1</source>
        <translation>Obte&amp;ner %1</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from its release page; its checksum checked.</source>
        <translation>%1 %2, unos %3 MB de su página de publicación; se comprueba su suma de verificación.</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from their release pages; yt-dlp&apos;s signature checked, and kept current.</source>
        <translation>%1 %2, unos %3 MB de sus páginas de publicación; se comprueba la firma de yt-dlp y se mantiene al día.</translation>
    </message>
</context>
<context>
    <name>ToolsUpdate</name>
    <message>
        <source>Another Quorvane is updating the tools in %1.</source>
        <translation>Otra instancia de Quorvane está actualizando las herramientas en %1.</translation>
    </message>
    <message>
        <source>Try again once it is done.</source>
        <translation>Vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>Looking for the latest %1: %2</source>
        <translation>Buscando la última versión de %1: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the tools folder: %1</source>
        <translation>No se puede preparar la carpeta de herramientas: %1</translation>
    </message>
    <message>
        <source>Check that %1 can be written to.</source>
        <translation>Compruebe que se puede escribir en %1.</translation>
    </message>
    <message>
        <source>Fetching %1 %2: %3</source>
        <translation>Descargando %1 %2: %3</translation>
    </message>
    <message>
        <source>The release&apos;s sums (%1) do not name %2.</source>
        <translation>Las sumas de comprobación de la versión (%1) no mencionan %2.</translation>
    </message>
    <message>
        <source>%1 is not the file the release published: its SHA-256 is %2, the published one %3.</source>
        <translation>%1 no es el archivo que publicó la versión: su SHA-256 es %2 y el publicado es %3.</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later; if this persists, the download is being tampered with.</source>
        <translation>No se ha conservado nada. Vuelva a intentarlo más tarde; si persiste, alguien está manipulando la descarga.</translation>
    </message>
    <message>
        <source>Its SHA-256 matches the published sum.</source>
        <translation>Su SHA-256 coincide con la suma publicada.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Free some space in %1 and try again.</source>
        <translation>Libere espacio en %1 y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The release may not be complete yet; try again later.</source>
        <translation>Puede que la versión aún no esté completa; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Compruebe la conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>No se puede descargar %1: %2</translation>
    </message>
    <message>
        <source>%1 did not name a release: %2</source>
        <translation>%1 no indicó ninguna versión: %2</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>%1 %2 is the latest release, and in use.</source>
        <translation>%1 %2 es la versión más reciente y ya está en uso.</translation>
    </message>
    <message>
        <source>%1 is the latest build, and in use.</source>
        <translation>%1 es la compilación más reciente y ya está en uso.</translation>
    </message>
    <message>
        <source>Fetched %1 (%2).</source>
        <translation>Descargado %1 (%2).</translation>
    </message>
    <message>
        <source>The signature of yt-dlp&apos;s sums does not hold: %1.</source>
        <translation>La firma de las sumas de comprobación de yt-dlp no es válida: %1.</translation>
    </message>
    <message>
        <source>The sums carry a valid signature by yt-dlp&apos;s release key.</source>
        <translation>Las sumas de comprobación llevan una firma válida de la clave de publicación de yt-dlp.</translation>
    </message>
    <message>
        <source>Cannot move %1 into place.</source>
        <translation>No se puede mover %1 a su lugar.</translation>
    </message>
    <message>
        <source>Cannot unpack %1: %2</source>
        <translation>No se puede descomprimir %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later.</source>
        <translation>No se ha conservado nada. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>%1 holds no %2.</source>
        <translation>%1 no contiene %2.</translation>
    </message>
    <message>
        <source>The new %1 does not run: %2</source>
        <translation>El nuevo %1 no se ejecuta: %2</translation>
    </message>
    <message>
        <source>yt-dlp needs python3 3.10 or later; the copy before stays in use.</source>
        <translation>yt-dlp necesita python3 3.10 o posterior; se sigue usando la copia anterior.</translation>
    </message>
    <message>
        <source>The copy before stays in use.</source>
        <translation>Se sigue usando la copia anterior.</translation>
    </message>
    <message>
        <source>It answers: %1</source>
        <translation>Responde: %1</translation>
    </message>
    <message>
        <source>Cannot put the new %1 in place: %2</source>
        <translation>No se puede colocar el nuevo %1 en su lugar: %2</translation>
    </message>
    <message>
        <source>%1 %2 is installed and in use: %3</source>
        <translation>%1 %2 está instalado y en uso: %3</translation>
    </message>
    <message>
        <source>%1 %2 stays in use.</source>
        <translation>%1 %2 sigue en uso.</translation>
    </message>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is installed again.</source>
        <translation>El %1 %2 propio de Quorvane está dañado: sus archivos no son los que se instalaron. Se instala de nuevo.</translation>
    </message>
    <message>
        <source>%1 is not installed: gpgv, which checks that it is signed by %1&apos;s release key, is missing, and Quorvane does not install %1 unchecked.</source>
        <translation>%1 no se instala: falta gpgv, que comprueba que está firmado con la clave de publicación de %1, y Quorvane no instala %1 sin comprobarlo.</translation>
    </message>
    <message>
        <source>Install Quorvane again.</source>
        <translation>Vuelva a instalar Quorvane.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Show Quorvane</source>
        <translation>&amp;Mostrar Quorvane</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>%1 — %2 of %3: %4</source>
        <translation>%1 — %2 de %3: %4</translation>
    </message>
</context>
<context>
    <name>VideoFormats</name>
    <message>
        <source>The downloader&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta del descargador.</translation>
    </message>
    <message>
        <source>This address is a playlist or a channel, not one video.</source>
        <translation>Esta dirección es una lista o un canal, no un vídeo.</translation>
    </message>
    <message>
        <source>The downloader lists no formats for this video.</source>
        <translation>El descargador no indica formatos para este vídeo.</translation>
    </message>
</context>
<context>
    <name>VideoQuestion</name>
    <message>
        <source>The downloader could not start: %1</source>
        <translation>El descargador no pudo iniciarse: %1</translation>
    </message>
    <message>
        <source>The downloader did not answer within %1 seconds.</source>
        <translation>El descargador no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>The downloader ended with status %1.</source>
        <translation>El descargador terminó con el estado %1.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a zip archive</source>
        <translation>%1 no es un archivo zip</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 está dañado</translation>
    </message>
    <message>
        <source>%1 holds an entry that would land outside its folder: %2</source>
        <translation>%1 contiene una entrada que quedaría fuera de su carpeta: %2</translation>
    </message>
    <message>
        <source>%1 holds a link or another special file: %2</source>
        <translation>%1 contiene un enlace u otro archivo especial: %2</translation>
    </message>
    <message>
        <source>%1 unpacks to more than a release can</source>
        <translation>%1 ocupa al descomprimirse más de lo que puede ocupar una versión</translation>
    </message>
    <message>
        <source>cannot unpack %1: %2</source>
        <translation>no se puede descomprimir %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 está dañado (%2)</translation>
    </message>
</context>
</TS>
