<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ClipDialog</name>
    <message>
        <source>Clip</source>
        <translation>Фрагмент</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>&amp;Глава:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;С:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;По:</translation>
    </message>
    <message>
        <source>&amp;Exact cut (slower: re-encodes)</source>
        <translation>&amp;Точный разрез (медленнее: перекодирует)</translation>
    </message>
    <message>
        <source>The part of %1 to download. Asking the downloader for its chapters…</source>
        <translation>Часть %1 для загрузки. Загрузчик спрашивают о главах…</translation>
    </message>
    <message>
        <source> It lasts %1.</source>
        <translation> Длительность %1.</translation>
    </message>
    <message>
        <source>The downloader lists no chapters for this video.</source>
        <translation>Загрузчик не сообщает глав для этого видео.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n chapter(s).</source>
        <translation>
            <numerusform>У %1 %n глава.</numerusform>
            <numerusform>У %1 %n главы.</numerusform>
            <numerusform>У %1 %n глав.</numerusform>
        </translation>
    </message>
    <message>
        <source>Times of my own</source>
        <translation>Своё время</translation>
    </message>
    <message>
        <source>Chapters are not known: %1</source>
        <translation>Главы неизвестны: %1</translation>
    </message>
    <message>
        <source>Times as h:mm:ss, m:ss or seconds.</source>
        <translation>Время как ч:мм:сс, м:сс или секунды.</translation>
    </message>
    <message>
        <source>To comes after From.</source>
        <translation>«По» идёт после «С».</translation>
    </message>
    <message>
        <source>The video ends at %1.</source>
        <translation>Видео заканчивается на %1.</translation>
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
        <translation>Использование: quorvane [ADDRESS...]
Загружает видео и их звук по веб-адресам с помощью yt-dlp.

Указанные адреса добавляются в конец списка адресов. Если Quorvane уже запущен, они передаются в его окно, а этот запуск завершается.

Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию и выйти.
</translation>
    </message>
    <message>
        <source>quorvane: %1
Try &quot;quorvane --help&quot; to see what it takes.
</source>
        <translation>quorvane: %1
Выполните «quorvane --help», чтобы узнать, что он принимает.
</translation>
    </message>
</context>
<context>
    <name>ConsoleWriter</name>
    <message>
        <source>(Earlier lines are in the Downloads window, in the output of this address.)</source>
        <translation>(Предыдущие строки есть в окне «Загрузки», в выводе этого адреса.)</translation>
    </message>
</context>
<context>
    <name>CookieLineMask</name>
    <message>
        <source> [the rest of this line of the cookies file is hidden]</source>
        <translation> [остаток этой строки файла cookie скрыт]</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Не удаётся прочитать %1.</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookies.txt file.</source>
        <translation>%1 слишком велик для файла cookies.txt.</translation>
    </message>
    <message>
        <source>%1 holds cookies exported as JSON. Export them again in the Netscape format (cookies.txt).</source>
        <translation>%1 содержит файлы cookie, экспортированные в формате JSON. Экспортируйте их заново в формате Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>%1 holds no cookie in the Netscape format (cookies.txt).</source>
        <translation>%1 не содержит ни одного cookie в формате Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>Lines of %1 that are not in the Netscape format are left out: %2.</source>
        <translation>Строки %1, не соответствующие формату Netscape, пропущены: %2.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>Done: %1 of %2 downloaded</source>
        <translation>Готово: загружено %1 из %2</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>could not start</source>
        <translation>не удалось запустить</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>код завершения %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не запускалось</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Error ! </source>
        <translation>Ошибка! </translation>
    </message>
    <message>
        <source>the downloader ended without an error, but %1 is not there</source>
        <translation>загрузчик завершился без ошибки, но файла %1 нет</translation>
    </message>
    <message>
        <source>the downloader ended without an error, but named no file it made</source>
        <translation>загрузчик завершился без ошибки, но не назвал ни одного созданного файла</translation>
    </message>
    <message>
        <source>a private copy of the cookies file could not be made in %1</source>
        <translation>не удалось создать закрытую копию файла с cookie в папке %1</translation>
    </message>
    <message>
        <source>No cookies are sent: this yt-dlp is older than %1 and could send them to another site. About &gt; Update downloader brings a current one.</source>
        <translation>Файлы cookie не отправляются: этот yt-dlp старше версии %1 и может отправить их на другой сайт. Справка &gt; Обновить загрузчик установит актуальный.</translation>
    </message>
    <message>
        <source>No cookies are sent: the downloader did not tell which version it is, and only yt-dlp %1 or later keeps cookies to their own site. About &gt; Update downloader brings a current one.</source>
        <translation>Файлы cookie не отправляются: загрузчик не сообщил свою версию, а только yt-dlp %1 или новее отправляет cookie лишь на их собственный сайт. Справка &gt; Обновить загрузчик установит актуальный.</translation>
    </message>
    <message>
        <source>subtitles in every language</source>
        <translation>субтитры на всех языках</translation>
    </message>
    <message>
        <source>subtitles %1, automatic ones too</source>
        <translation>субтитры %1, также автоматические</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>субтитры %1</translation>
    </message>
    <message>
        <source>title and cover</source>
        <translation>название и обложка</translation>
    </message>
    <message>
        <source>Options &gt; Subtitles</source>
        <translation>Настройки &gt; Субтитры</translation>
    </message>
    <message>
        <source>Subtitles &gt; Also automatic ones</source>
        <translation>Субтитры &gt; Также автоматические</translation>
    </message>
    <message>
        <source>Options &gt; Title, artist and cover in the file</source>
        <translation>Настройки &gt; Название, исполнитель и обложка в файле</translation>
    </message>
    <message>
        <source>Left out, as this yt-dlp is too old for it: %1. About &gt; Update downloader brings a current one.</source>
        <translation>Пропущено, так как этот yt-dlp слишком стар для этого: %1. Справка &gt; Обновить загрузчик установит актуальный.</translation>
    </message>
    <message>
        <source>title, no cover</source>
        <translation>название, без обложки</translation>
    </message>
    <message>
        <source>Opus files got their title and artist but no cover: the downloader&apos;s Python lacks mutagen. Install python3-mutagen.</source>
        <translation>Файлы Opus получили название и исполнителя, но не обложку: в Python загрузчика нет mutagen. Установите python3-mutagen.</translation>
    </message>
    <message numerus="yes">
        <source>not started: its %Ln videos were not wanted</source>
        <translation>
            <numerusform>не начат: его %Ln видео не понадобилось</numerusform>
            <numerusform>не начат: его %Ln видео не понадобились</numerusform>
            <numerusform>не начат: его %Ln видео не понадобились</numerusform>
        </translation>
    </message>
    <message>
        <source>the downloader listed no videos</source>
        <translation>загрузчик не перечислил ни одного видео</translation>
    </message>
    <message>
        <source>%1 could not be listed; its videos are left out.</source>
        <translation>Не удалось получить список %1; его видео пропущены.</translation>
    </message>
    <message>
        <source>%1 of the listing&apos;s entries could not be read.</source>
        <translation>Не удалось прочитать записей списка: %1.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep are left out.</source>
        <translation>Плейлисты с вложенностью больше %1 уровней пропущены.</translation>
    </message>
    <message>
        <source>could not start: %1</source>
        <translation>не удалось запустить: %1</translation>
    </message>
    <message>
        <source>tried again after clearing the downloader&apos;s cache</source>
        <translation>повторено после очистки кэша загрузчика</translation>
    </message>
    <message>
        <source>The site refused the video&apos;s data (HTTP Error 403): trying once more with the downloader&apos;s cache cleared.</source>
        <translation>Сайт отказал в данных видео (HTTP Error 403): ещё одна попытка с очищенным кэшем загрузчика.</translation>
    </message>
    <message>
        <source>The site limits how many videos it gives in a while.</source>
        <translation>Сайт ограничивает число видео, которые отдаёт за какое-то время.</translation>
    </message>
    <message>
        <source>The network is gone.</source>
        <translation>Сеть пропала.</translation>
    </message>
    <message>
        <source>the network did not come back within %1 minutes</source>
        <translation>сеть не вернулась за %1 минут</translation>
    </message>
    <message>
        <source>yt-dlp %1 could not read the site: trying once more with the previous yt-dlp %2.</source>
        <translation>yt-dlp %1 не смог прочитать сайт: ещё одна попытка с предыдущим yt-dlp %2.</translation>
    </message>
    <message>
        <source>The previous yt-dlp %1 downloaded it: it runs the rest of the batch.</source>
        <translation>Предыдущий yt-dlp %1 загрузил это: он выполнит остаток пакета.</translation>
    </message>
    <message>
        <source>The batch stopped: %1. Download failed again takes the addresses not downloaded.</source>
        <translation>Пакет остановлен: %1. «Повторить неудачные» возьмёт незагруженные адреса.</translation>
    </message>
    <message>
        <source>%1 tried again after clearing the downloader&apos;s cache</source>
        <translation>повторено после очистки кэша загрузчика: %1</translation>
    </message>
    <message>
        <source>waited %1 once for the site&apos;s limit</source>
        <translation>один раз ждал %1 из-за ограничения сайта</translation>
    </message>
    <message>
        <source>waited %1 for the site&apos;s limit, %2 times</source>
        <translation>ждал %1 из-за ограничения сайта, раз: %2</translation>
    </message>
    <message>
        <source>waited %1 for the network</source>
        <translation>ждал сеть %1</translation>
    </message>
    <message>
        <source>took the cookies from %1 when the site asked to sign in</source>
        <translation>взял cookie из %1, когда сайт попросил войти</translation>
    </message>
    <message>
        <source>ran the previous yt-dlp %1 where %2 could not read the site</source>
        <translation>запустил предыдущий yt-dlp %1 там, где %2 не смог прочитать сайт</translation>
    </message>
    <message>
        <source>What Quorvane did: %1.</source>
        <translation>Что сделал Quorvane: %1.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>в %1 нельзя записывать</translation>
    </message>
    <message>
        <source>the disk of %1 is full: %2 free</source>
        <translation>диск %1 заполнен: свободно %2</translation>
    </message>
    <message>
        <source>sponsors as chapters</source>
        <translation>спонсорские вставки как главы</translation>
    </message>
    <message>
        <source>sponsors cut out</source>
        <translation>спонсорские вставки вырезаны</translation>
    </message>
    <message>
        <source>Options &gt; SponsorBlock</source>
        <translation>Настройки &gt; SponsorBlock</translation>
    </message>
    <message>
        <source>named %1</source>
        <translation>имя %1</translation>
    </message>
    <message>
        <source>already there, not downloaded again: %1</source>
        <translation>уже есть, повторно не загружено: %1</translation>
    </message>
    <message>
        <source>format %1</source>
        <translation>формат %1</translation>
    </message>
    <message>
        <source>format %1 (%2)</source>
        <translation>формат %1 (%2)</translation>
    </message>
    <message>
        <source>sound in %1</source>
        <translation>звук: %1</translation>
    </message>
    <message>
        <source>merged into %1</source>
        <translation>объединено в %1</translation>
    </message>
    <message>
        <source>clip %1–%2, exact cut</source>
        <translation>фрагмент %1–%2, точный разрез</translation>
    </message>
    <message>
        <source>clip %1–%2</source>
        <translation>фрагмент %1–%2</translation>
    </message>
    <message>
        <source>Clip (the whole video was downloaded)</source>
        <translation>Фрагмент (загружено всё видео)</translation>
    </message>
    <message>
        <source>Done: %1 of %2 downloaded, %3 downloaded before and skipped</source>
        <translation>Готово: загружено %1 из %2, %3 уже были загружены раньше и пропущены</translation>
    </message>
    <message>
        <source>downloaded before, skipped (Options &gt; Skip videos already downloaded)</source>
        <translation>уже загружено раньше, пропущено (Параметры &gt; Пропускать уже скачанные видео)</translation>
    </message>
    <message>
        <source>— Now showing %1; the other downloads go on (Downloads &gt; Show downloads has each one&apos;s whole log) —</source>
        <translation>— Сейчас показано: %1; остальные загрузки продолжаются (полный журнал каждой — в Загрузки &gt; Показать загрузки) —</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Ошибка: %1: %2</translation>
    </message>
</context>
<context>
    <name>DownloadHistory</name>
    <message numerus="yes">
        <source>%n damaged lines in the history were skipped.</source>
        <translation>
            <numerusform>Пропущена %n повреждённая строка журнала загрузок.</numerusform>
            <numerusform>Пропущены %n повреждённые строки журнала загрузок.</numerusform>
            <numerusform>Пропущено %n повреждённых строк журнала загрузок.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be read and was set aside as %1; a new one is begun.</source>
        <translation>Журнал загрузок не удалось прочитать; он отложен как %1, начат новый.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>Не удалось прочитать журнал загрузок: %1</translation>
    </message>
    <message numerus="yes">
        <source>Only the newest %Ln rows of the history are shown.</source>
        <translation>
            <numerusform>Показана только %Ln последняя строка журнала загрузок.</numerusform>
            <numerusform>Показаны только %Ln последние строки журнала загрузок.</numerusform>
            <numerusform>Показаны только %Ln последних строк журнала загрузок.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadOptions</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Нет</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n seconds</source>
        <translation>
            <numerusform>&amp;%n секунда</numerusform>
            <numerusform>&amp;%n секунды</numerusform>
            <numerusform>&amp;%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>A &amp;cookies.txt file…</source>
        <translation>&amp;Файл cookies.txt…</translation>
    </message>
    <message>
        <source>Cookies need yt-dlp %1 or later, which sends them to their own site only: About &gt; Update downloader</source>
        <translation>Для файлов cookie нужен yt-dlp %1 или новее: он отправляет их только на их собственный сайт. Справка &gt; Обновить загрузчик</translation>
    </message>
    <message>
        <source>Cookies from %1 (Options &gt; Cookies from).</source>
        <translation>Файлы cookie из %1 (Настройки &gt; Источник cookie).</translation>
    </message>
    <message>
        <source>Cookies from a cookies.txt file</source>
        <translation>Файлы cookie из файла cookies.txt</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Файлы cookie (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is…</source>
        <translation>Загрузчик опрашивается о его версии…</translation>
    </message>
    <message>
        <source>The downloader has not told which version it is: cookies go only to yt-dlp %1 or later, once it does</source>
        <translation>Загрузчик не сообщил свою версию: cookie передаются только yt-dlp %1 или новее, как только он её сообщит</translation>
    </message>
    <message>
        <source>1&amp;0 MB/s</source>
        <translation>1&amp;0 МБ/с</translation>
    </message>
    <message>
        <source>&amp;%1 MB/s</source>
        <translation>&amp;%1 МБ/с</translation>
    </message>
    <message>
        <source>In the &amp;window&apos;s language (%1)</source>
        <translation>На языке &amp;окна (%1)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Английский</translation>
    </message>
    <message>
        <source>Also &amp;automatic ones (one language)</source>
        <translation>Также авто&amp;матические (один язык)</translation>
    </message>
    <message>
        <source>Every written &amp;language</source>
        <translation>&amp;Все письменные языки</translation>
    </message>
    <message>
        <source>yt-dlp then reads your own configuration file (~/.config/yt-dlp/config and the others), whose options can change the format, the file names or how a download ends, and make downloads fail</source>
        <translation>yt-dlp тогда читает ваш собственный файл настроек (~/.config/yt-dlp/config и другие), параметры которого могут изменить формат, имена файлов или то, как завершается загрузка, и привести к сбоям загрузок</translation>
    </message>
    <message>
        <source>For YouTube videos: yt-dlp asks SponsorBlock&apos;s public server for the video&apos;s segments (with the first characters of a hash of the video&apos;s id, not the id itself). Needs ffmpeg.</source>
        <translation>Для видео YouTube: yt-dlp запрашивает у общедоступного сервера SponsorBlock отрезки видео (по первым символам хеша идентификатора видео, а не по самому идентификатору). Нужен ffmpeg.</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Выкл.</translation>
    </message>
    <message>
        <source>&amp;Mark segments as chapters</source>
        <translation>&amp;Отметить отрезки как главы</translation>
    </message>
    <message>
        <source>&amp;Remove sponsor segments</source>
        <translation>&amp;Удалить спонсорские отрезки</translation>
    </message>
    <message>
        <source>Needs ffmpeg, which was not found: install it (on Windows, About &gt; Update downloader gets it)</source>
        <translation>Нужен ffmpeg, но он не найден: установите его (в Windows его получит «Справка &gt; Обновить загрузчик»)</translation>
    </message>
    <message>
        <source>Title-&amp;id</source>
        <translation>Название-&amp;id</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Название</translation>
    </message>
    <message>
        <source>&amp;Date Title</source>
        <translation>&amp;Дата Название</translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Свой…</translation>
    </message>
    <message>
        <source>&amp;Custom: %1…</source>
        <translation>&amp;Свой: %1…</translation>
    </message>
    <message>
        <source>A yt-dlp output template of your own</source>
        <translation>Собственный шаблон вывода yt-dlp</translation>
    </message>
    <message>
        <source>How many downloads run at the same time. More than 2 at once makes YouTube&apos;s limits likelier; a speed limit is shared among them.</source>
        <translation>Сколько загрузок идёт одновременно. Больше 2 сразу делают ограничения YouTube вероятнее; ограничение скорости делится между ними.</translation>
    </message>
    <message>
        <source>Videos downloaded before with this option on are not downloaded again (one record for Video, one for Audio; not for clips or a format chosen for one video)</source>
        <translation>Видео, загруженные раньше с этим параметром, не загружаются повторно (один список для видео, один для аудио; не для фрагментов и не для формата, выбранного для одного видео)</translation>
    </message>
</context>
<context>
    <name>DownloaderCheck</name>
    <message>
        <source>Downloader: asking which version…</source>
        <translation>Загрузчик: запрос версии…</translation>
    </message>
    <message>
        <source>Downloader: %1 %2</source>
        <translation>Загрузчик: %1 %2</translation>
    </message>
    <message>
        <source>Downloader: not found at %1</source>
        <translation>Загрузчик: не найден по пути %1</translation>
    </message>
    <message>
        <source>Downloader: cannot be run (%1)</source>
        <translation>Загрузчик: не удаётся запустить (%1)</translation>
    </message>
    <message>
        <source>Downloader: did not answer (%1)</source>
        <translation>Загрузчик: не отвечает (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The downloader (%1 %2) is %n days old; sites change often, and an old downloader fails on them.</source>
        <translation>
            <numerusform>Загрузчик (%1 %2) выпущен %n день назад; сайты часто меняются, и устаревший загрузчик с ними не справляется.</numerusform>
            <numerusform>Загрузчик (%1 %2) выпущен %n дня назад; сайты часто меняются, и устаревший загрузчик с ними не справляется.</numerusform>
            <numerusform>Загрузчик (%1 %2) выпущен %n дней назад; сайты часто меняются, и устаревший загрузчик с ними не справляется.</numerusform>
        </translation>
    </message>
    <message>
        <source>Update it: About &gt; Update downloader, or see &quot;When downloads fail&quot; in the README.</source>
        <translation>Обновите его: Справка &gt; Обновить загрузчик, или см. раздел «When downloads fail» в README.</translation>
    </message>
    <message>
        <source>There is no downloader at %1: downloads cannot start.</source>
        <translation>Загрузчик не найден по пути %1: загрузка невозможна.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run.</source>
        <translation>Не удаётся запустить загрузчик по пути %1.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run: %2</source>
        <translation>Не удаётся запустить загрузчик по пути %1: %2</translation>
    </message>
    <message>
        <source>The downloader at %1 did not answer when asked for its version, and was stopped.</source>
        <translation>Загрузчик по пути %1 не ответил на запрос версии и был остановлен.</translation>
    </message>
    <message>
        <source>Downloader: Quorvane&apos;s own %1 %2</source>
        <translation>Загрузчик: %1 %2 (собственная копия Quorvane)</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a current yt-dlp of Quorvane&apos;s own; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Справка &gt; Обновить загрузчик установит собственную актуальную копию yt-dlp для Quorvane; см. раздел «When downloads fail» в README.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a yt-dlp of Quorvane&apos;s own; or reinstall yt-dlp, or make it executable; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Справка &gt; Обновить загрузчик установит собственную копию yt-dlp для Quorvane; или переустановите yt-dlp, или сделайте его исполняемым; см. раздел «When downloads fail» в README.</translation>
    </message>
    <message>
        <source>It may hang on every download: About &gt; Update downloader gets a current one; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Он может зависать при каждой загрузке: Справка &gt; Обновить загрузчик установит актуальный; см. раздел «When downloads fail» в README.</translation>
    </message>
</context>
<context>
    <name>DownloaderUpdate</name>
    <message>
        <source>Install a current yt-dlp for your user with pipx (pipx install yt-dlp) and run scripts/run; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Установите актуальную версию yt-dlp для своего пользователя с помощью pipx (pipx install yt-dlp) и запустите scripts/run; см. раздел «When downloads fail» в README.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager or pip and cannot update itself.</source>
        <translation>Этот yt-dlp установлен с помощью менеджера пакетов или pip и не может обновиться сам.</translation>
    </message>
    <message>
        <source>yt-dlp could not find out its newest version: there is no internet connection, or this yt-dlp cannot update itself.</source>
        <translation>yt-dlp не удалось узнать номер последней версии: нет подключения к интернету, или этот yt-dlp не может обновиться сам.</translation>
    </message>
    <message>
        <source>The update failed; what yt-dlp said is above.</source>
        <translation>Не удалось обновить; сообщения yt-dlp приведены выше.</translation>
    </message>
</context>
<context>
    <name>DownloadsModel</name>
    <message>
        <source>not finished last time</source>
        <translation>не завершено в прошлый раз</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ожидает</translation>
    </message>
    <message>
        <source>downloading, %1%</source>
        <translation>загружается, %1%</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>загружено</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>не удалось: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не запускалось</translation>
    </message>
    <message>
        <source>incorrect address</source>
        <translation>неверный адрес</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Kind and quality</source>
        <translation>Тип и качество</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message numerus="yes">
        <source>playlist: %Ln videos</source>
        <translation>
            <numerusform>плейлист: %Ln видео</numerusform>
            <numerusform>плейлист: %Ln видео</numerusform>
            <numerusform>плейлист: %Ln видео</numerusform>
        </translation>
    </message>
    <message>
        <source>already there</source>
        <translation>уже есть</translation>
    </message>
    <message>
        <source>already downloaded</source>
        <translation>уже загружено</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>DownloadsWindow</name>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded.</source>
        <translation>В прошлый раз Quorvane завершил работу до того, как эти адреса были загружены.</translation>
    </message>
    <message>
        <source>&amp;Put them back in the list</source>
        <translation>Вернуть в &amp;список</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Показать в &amp;папке</translation>
    </message>
    <message>
        <source>&amp;Copy address</source>
        <translation>&amp;Копировать адрес</translation>
    </message>
    <message>
        <source>&amp;Download again</source>
        <translation>&amp;Загрузить снова</translation>
    </message>
    <message>
        <source>Show the &amp;output</source>
        <translation>Показать &amp;вывод</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search titles, addresses and file names</source>
        <translation>Поиск по названиям, адресам и именам файлов</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Загруженные</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неудачные</translation>
    </message>
    <message>
        <source>C&amp;lear history…</source>
        <translation>&amp;Очистить журнал…</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Чтение журнала загрузок…</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>Remove the addresses of earlier runs from this list and empty the history on the disk? The downloaded files stay. This run&apos;s addresses stay in the list until Quorvane ends.</source>
        <translation>Убрать из списка адреса прошлых запусков и очистить журнал загрузок на диске? Загруженные файлы останутся. Адреса этого запуска останутся в списке до завершения Quorvane.</translation>
    </message>
    <message>
        <source>The history is cleared.</source>
        <translation>Журнал загрузок очищен.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>check the folder: free space, and the right to write there</source>
        <translation>проверьте папку: свободное место и права на запись в неё</translation>
    </message>
    <message>
        <source>install ffmpeg</source>
        <translation>установите ffmpeg</translation>
    </message>
    <message>
        <source>the downloader is probably out of date: update it (About &gt; Update downloader)</source>
        <translation>вероятно, загрузчик устарел: обновите его (Справка &gt; Обновить загрузчик)</translation>
    </message>
    <message>
        <source>the video is not available</source>
        <translation>видео недоступно</translation>
    </message>
    <message>
        <source>check the internet connection</source>
        <translation>проверьте подключение к интернету</translation>
    </message>
    <message>
        <source>yt-dlp needs a JavaScript runtime for this site: About &gt; Update downloader gets Deno (and a current yt-dlp)</source>
        <translation>для этого сайта yt-dlp нужна среда выполнения JavaScript: Справка &gt; Обновить загрузчик установит Deno (и актуальный yt-dlp)</translation>
    </message>
    <message>
        <source>the browser&apos;s cookies could not be read: choose another browser or a cookies.txt file under Options &gt; Cookies from</source>
        <translation>не удалось прочитать файлы cookie браузера: выберите другой браузер или файл cookies.txt (Настройки &gt; Источник cookie)</translation>
    </message>
    <message>
        <source>wait a while, or set a pause (Options &gt; Pause between downloads)</source>
        <translation>подождите некоторое время или задайте паузу (Настройки &gt; Пауза между загрузками)</translation>
    </message>
    <message>
        <source>choose Options &gt; Cookies from (Firefox works on every system)</source>
        <translation>выберите источник: Настройки &gt; Источник cookie (Firefox работает в любой системе)</translation>
    </message>
    <message>
        <source>%1; or, if the video needs you signed in: %2</source>
        <translation>%1; или, если для видео нужно войти в аккаунт: %2</translation>
    </message>
    <message>
        <source>yt-dlp knows no video at this address: open the video&apos;s own page and copy its address, or update the downloader, which learns new sites (About &gt; Update downloader)</source>
        <translation>yt-dlp не знает видео по этому адресу: откройте страницу самого видео и скопируйте её адрес или обновите загрузчик, который осваивает новые сайты (Справка &gt; Обновить загрузчик)</translation>
    </message>
    <message>
        <source>covers of m4a and opus files need Python&apos;s mutagen: install python3-mutagen, or turn off Options &gt; Title, artist and cover in the file</source>
        <translation>для обложек в файлах m4a и opus нужен mutagen для Python: установите python3-mutagen или отключите Настройки &gt; Название, исполнитель и обложка в файле</translation>
    </message>
    <message>
        <source>open the site in that browser and sign in (the cookies of an account share its limits)</source>
        <translation>откройте сайт в этом браузере и войдите (cookie учётной записи разделяют её ограничения)</translation>
    </message>
    <message>
        <source>sign in to the site again and choose a freshly exported cookies.txt (the cookies of an account share its limits)</source>
        <translation>снова войдите на сайт и выберите только что экспортированный cookies.txt (cookie учётной записи разделяют её ограничения)</translation>
    </message>
</context>
<context>
    <name>FetchLoader</name>
    <message>
        <source>Quorvane&apos;s fetching module cannot be loaded (%1): %2.</source>
        <translation>Не удаётся загрузить модуль получения файлов Quorvane (%1): %2.</translation>
    </message>
    <message>
        <source>it is not Quorvane&apos;s</source>
        <translation>это не модуль Quorvane</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <source>File names</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>A yt-dlp output template, such as %(uploader)s - %(title)s.%(ext)s. The file lands in the chosen folder.</source>
        <translation>Шаблон вывода yt-dlp, например %(uploader)s - %(title)s.%(ext)s. Файл окажется в выбранной папке.</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>Asking yt-dlp for the name…</source>
        <translation>Запрос имени у yt-dlp…</translation>
    </message>
</context>
<context>
    <name>FileNamePattern</name>
    <message>
        <source>The pattern is empty.</source>
        <translation>Шаблон пуст.</translation>
    </message>
    <message>
        <source>The pattern may not hold / or \: files land in the chosen folder.</source>
        <translation>Шаблон не может содержать / или \: файлы попадают в выбранную папку.</translation>
    </message>
    <message>
        <source>The pattern may not hold &quot;..&quot;: files land in the chosen folder.</source>
        <translation>Шаблон не может содержать «..»: файлы попадают в выбранную папку.</translation>
    </message>
    <message>
        <source>The pattern may not be an absolute path: files land in the chosen folder.</source>
        <translation>Шаблон не может быть абсолютным путём: файлы попадают в выбранную папку.</translation>
    </message>
    <message>
        <source>The pattern may not hold ~, $NAME or %NAME%: yt-dlp would put in what they stand for.</source>
        <translation>Шаблон не может содержать ~, $NAME или %NAME%: yt-dlp подставил бы то, что они означают.</translation>
    </message>
    <message>
        <source>The pattern must hold %(ext)s, which yt-dlp fills with the file&apos;s type.</source>
        <translation>Шаблон должен содержать %(ext)s: yt-dlp подставит туда тип файла.</translation>
    </message>
</context>
<context>
    <name>FileNamePreview</name>
    <message>
        <source>No name: the video&apos;s description could not be written.</source>
        <translation>Нет имени: не удалось записать описание видео.</translation>
    </message>
    <message>
        <source>No name: the downloader could not start: %1</source>
        <translation>Нет имени: загрузчик не запустился: %1</translation>
    </message>
    <message>
        <source>No name: the downloader gave none.</source>
        <translation>Нет имени: загрузчик его не выдал.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>Выбор формата</translation>
    </message>
    <message>
        <source>Video (its best sound is joined to a video without one)</source>
        <translation>Видео (к видео без звука добавляется его лучший звук)</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Форматы видео</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Только звук</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Форматы звука</translation>
    </message>
    <message>
        <source>Sound &amp;language:</source>
        <translation>&amp;Язык звука:</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>Asking the downloader what %1 offers…</source>
        <translation>Загрузчик спрашивают, что предлагает %1…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Видеокодек</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Аудиокодек</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Контейнер</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Best first, as the downloader sorts them.</source>
        <translation>Лучшие первыми, как их сортирует загрузчик.</translation>
    </message>
    <message>
        <source>%1: best first, as the downloader sorts them.</source>
        <translation>%1: лучшие первыми, как их сортирует загрузчик.</translation>
    </message>
    <message>
        <source>The best one</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <source>The downloader could not say what this video offers: %1</source>
        <translation>Загрузчик не смог сказать, что предлагает это видео: %1</translation>
    </message>
</context>
<context>
    <name>GpgvLocation</name>
    <message>
        <source>Install gpgv, GnuPG&apos;s signature checker (on Debian and Ubuntu the package gpgv: sudo apt install gpgv), then try again.</source>
        <translation>Установите gpgv, программу проверки подписей GnuPG (в Debian и Ubuntu — пакет gpgv: sudo apt install gpgv), затем попробуйте снова.</translation>
    </message>
    <message>
        <source>gpgv.exe, which comes with Quorvane, is missing from %1: install Quorvane again from its installer or zip, then try again.</source>
        <translation>В %1 нет gpgv.exe, который поставляется с Quorvane: установите Quorvane заново из установщика или zip-архива, затем попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an HTTPS address</source>
        <translation>%1 не является адресом HTTPS</translation>
    </message>
    <message>
        <source>the server sent %1 on to an address that is not HTTPS: %2</source>
        <translation>сервер перенаправил %1 на адрес не по HTTPS: %2</translation>
    </message>
    <message>
        <source>%1 is larger than any file of a release</source>
        <translation>%1 больше любого файла релиза</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1: сервер ответил %2 %3</translation>
    </message>
    <message>
        <source>%1 did not lead to a release</source>
        <translation>%1 не ведёт ни к одному релизу</translation>
    </message>
    <message>
        <source>%1 arrived incomplete: %2 of %3 bytes</source>
        <translation>%1 получен не полностью: %2 из %3 байт</translation>
    </message>
</context>
<context>
    <name>LineChoices</name>
    <message>
        <source>Choose &amp;format…</source>
        <translation>Выбрать &amp;формат…</translation>
    </message>
    <message>
        <source>C&amp;lip…</source>
        <translation>Фра&amp;гмент…</translation>
    </message>
    <message>
        <source>&amp;Batch&apos;s choices for this video</source>
        <translation>Выбор &amp;пакета для этого видео</translation>
    </message>
    <message>
        <source>Put the caret on a line with a video&apos;s address.</source>
        <translation>Поставьте курсор на строку с адресом видео.</translation>
    </message>
    <message>
        <source>Not for a playlist or a channel: its videos are downloaded with the batch&apos;s choices.</source>
        <translation>Не для плейлиста или канала: их видео загружаются с выбором пакета.</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Формат %1</translation>
    </message>
    <message>
        <source>Format %1 (%2)</source>
        <translation>Формат %1 (%2)</translation>
    </message>
    <message>
        <source>, sound in %1</source>
        <translation>, звук: %1</translation>
    </message>
    <message>
        <source>, merged into %1</source>
        <translation>, объединено в %1</translation>
    </message>
    <message>
        <source>Clip %1–%2, exact cut</source>
        <translation>Фрагмент %1–%2, точный разрез</translation>
    </message>
    <message>
        <source>Clip %1–%2</source>
        <translation>Фрагмент %1–%2</translation>
    </message>
</context>
<context>
    <name>LogWriter</name>
    <message>
        <source>Quorvane: %1 bytes of output are left out of this log here: the disk took them slower than the downloader printed them.</source>
        <translation>Quorvane: здесь в этот журнал не попали %1 байт вывода: диск принимал их медленнее, чем загрузчик их выводил.</translation>
    </message>
</context>
<context>
    <name>OpenableFile</name>
    <message>
        <source>%1 is no longer there; its folder is shown instead.</source>
        <translation>%1 больше нет; вместо него показана его папка.</translation>
    </message>
    <message>
        <source>%1 is not inside the folder the download went to (%2), so it is shown in its folder rather than opened.</source>
        <translation>%1 находится не в папке загрузки (%2), поэтому он показан в своей папке, а не открыт.</translation>
    </message>
    <message>
        <source>%1 is a program or a script, which opening would run, so it is shown in its folder instead.</source>
        <translation>%1 — программа или сценарий, который при открытии был бы запущен, поэтому вместо этого он показан в своей папке.</translation>
    </message>
    <message>
        <source>%1 is not a video, audio, subtitle or picture file, so it is shown in its folder rather than opened.</source>
        <translation>%1 — не видео, не аудио, не субтитры и не изображение, поэтому файл показан в своей папке, а не открыт.</translation>
    </message>
</context>
<context>
    <name>OutputWindow</name>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Output of %1</source>
        <translation>Вывод для %1</translation>
    </message>
    <message>
        <source>The output of this address is not kept any more (%1).</source>
        <translation>Вывод для этого адреса больше не хранится (%1).</translation>
    </message>
    <message>
        <source>none was written</source>
        <translation>он не записывался</translation>
    </message>
    <message>
        <source>(The first part of the output is left out here; the whole is in %1.)</source>
        <translation>(Начало вывода здесь опущено; полностью он находится в %1.)</translation>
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
        <translation>MP3-5-(лучшее качество)</translation>
    </message>
    <message>
        <source>MP3-7-(medium quality)</source>
        <translation>MP3-7-(среднее качество)</translation>
    </message>
    <message>
        <source>AAC-5-(best quality)</source>
        <translation>AAC-5-(лучшее качество)</translation>
    </message>
    <message>
        <source>AAC-7-(medium quality)</source>
        <translation>AAC-7-(среднее качество)</translation>
    </message>
    <message>
        <source>OPUS-5-(best quality)</source>
        <translation>OPUS-5-(лучшее качество)</translation>
    </message>
    <message>
        <source>OPUS-7-(medium quality)</source>
        <translation>OPUS-7-(среднее качество)</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Diagnostic report</source>
        <translation>Диагностический отчёт</translation>
    </message>
    <message>
        <source>This report is on the clipboard: paste it into your problem report. It holds no cookie, and your home folder is written as ~.</source>
        <translation>Этот отчёт скопирован в буфер обмена: вставьте его в своё сообщение о проблеме. В нём нет cookie, а ваша домашняя папка записана как ~.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>не удалось запустить gpgv: %1</translation>
    </message>
    <message>
        <source>the release key built into Quorvane cannot be read</source>
        <translation>не удаётся прочитать ключ релизов, встроенный в Quorvane</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>gpgv did not answer</source>
        <translation>gpgv не ответил</translation>
    </message>
    <message>
        <source>the signature is not valid, or not made with yt-dlp&apos;s release key</source>
        <translation>подпись недействительна или сделана не ключом релизов yt-dlp</translation>
    </message>
    <message>
        <source>gpgv is missing</source>
        <translation>gpgv отсутствует</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter video &amp;urls, one url per line:</source>
        <translation>Введите &amp;адреса видео, по одному в строке:</translation>
    </message>
    <message>
        <source>Enter video urls, one url per line</source>
        <translation>Введите адреса видео, по одному в строке</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>Начать &amp;загрузку</translation>
    </message>
    <message>
        <source>Sa&amp;ve as : </source>
        <translation>&amp;Тип: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Тип загрузки</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>&amp;Quality :</source>
        <translation>&amp;Качество:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Save &amp;to : </source>
        <translation>&amp;Папка: </translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>О&amp;бзор</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Download &amp;failed again</source>
        <translation>Повто&amp;рить неудачные</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Remember folder and choices</source>
        <translation>&amp;Запоминать папку и выбранные параметры</translation>
    </message>
    <message>
        <source>About &amp;software</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Check for new version</source>
        <translation>&amp;Проверить наличие новой версии</translation>
    </message>
    <message>
        <source>&amp;Update downloader</source>
        <translation>Обновить &amp;загрузчик</translation>
    </message>
    <message>
        <source>&amp;Report error/problem</source>
        <translation>&amp;Сообщить об ошибке/проблеме</translation>
    </message>
    <message>
        <source>incorrect url </source>
        <translation>Неверный адрес: </translation>
    </message>
    <message>
        <source>%1 — %2 of %3</source>
        <translation>%1 — %2 из %3</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n загрузка не удалась</numerusform>
            <numerusform>%n загрузки не удались</numerusform>
            <numerusform>%n загрузок не удалось</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Остановить &amp;загрузку</translation>
    </message>
    <message>
        <source>A download is running. Stop it and exit?</source>
        <translation>Идёт загрузка. Остановить её и выйти?</translation>
    </message>
    <message>
        <source>yt-dlp %1 is out: About &gt; Update downloader installs it.</source>
        <translation>Вышел yt-dlp %1: Справка &gt; Обновить загрузчик установит его.</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>За&amp;грузки</translation>
    </message>
    <message>
        <source>&amp;Show downloads</source>
        <translation>&amp;Показать загрузки</translation>
    </message>
    <message>
        <source>&amp;Put back unfinished addresses</source>
        <translation>&amp;Вернуть незавершённые адреса</translation>
    </message>
    <message>
        <source>A journal of an earlier batch could not be read and was set aside: %1</source>
        <translation>Журнал предыдущего пакета загрузок не удалось прочитать, он отложен в сторону: %1</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded: %1. Downloads &gt; Put back unfinished addresses adds them to the list.</source>
        <translation>В прошлый раз Quorvane завершил работу до того, как эти адреса были загружены: %1. Загрузки &gt; Вернуть незавершённые адреса добавит их в список.</translation>
    </message>
    <message>
        <source>&amp;Cookies from</source>
        <translation>&amp;Источник cookie</translation>
    </message>
    <message>
        <source>&amp;Pause between downloads</source>
        <translation>&amp;Пауза между загрузками</translation>
    </message>
    <message>
        <source>Choose another under Options &gt; Cookies from, or None.</source>
        <translation>Выберите другой источник (Настройки &gt; Источник cookie) или «Нет».</translation>
    </message>
    <message numerus="yes">
        <source>%1 — waiting %n s</source>
        <translation>
            <numerusform>%1 — ожидание %n с</numerusform>
            <numerusform>%1 — ожидание %n с</numerusform>
            <numerusform>%1 — ожидание %n с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n seconds before the next download (Options &gt; Pause between downloads).</source>
        <translation>
            <numerusform>Следующая загрузка начнётся через %n секунду (Настройки &gt; Пауза между загрузками).</numerusform>
            <numerusform>Следующая загрузка начнётся через %n секунды (Настройки &gt; Пауза между загрузками).</numerusform>
            <numerusform>Следующая загрузка начнётся через %n секунд (Настройки &gt; Пауза между загрузками).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (test build)</source>
        <translation>%1 (тестовая сборка)</translation>
    </message>
    <message>
        <source>%1 — asking the downloader</source>
        <translation>%1 — опрос загрузчика</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is before it gets cookies: only yt-dlp %1 or later keeps them to their own site.</source>
        <translation>Перед передачей cookie загрузчик опрашивается о его версии: только yt-dlp %1 или новее отправляет их лишь на их собственный сайт.</translation>
    </message>
    <message>
        <source>Copy &amp;diagnostic report</source>
        <translation>Копировать &amp;диагностический отчёт</translation>
    </message>
    <message>
        <source>Downloader notice</source>
        <translation>Уведомление о загрузчике</translation>
    </message>
    <message>
        <source>&amp;Not now</source>
        <translation>Н&amp;е сейчас</translation>
    </message>
    <message>
        <source>&amp;Keep the downloader current</source>
        <translation>Поддерживать загрузчик &amp;обновлённым</translation>
    </message>
    <message>
        <source>Kept current in the background: %1 in use from the next batch on.</source>
        <translation>Обновлено в фоне: %1, используется начиная со следующей серии загрузок.</translation>
    </message>
    <message>
        <source>Keeping the downloader current failed: %1 The copy in use stays; About &gt; Update downloader tries again.</source>
        <translation>Не удалось обновить загрузчик в фоне: %1 Используемая копия остаётся; Справка &gt; Обновить загрузчик попробует снова.</translation>
    </message>
    <message>
        <source>&amp;Limit download speed</source>
        <translation>Ограничить &amp;скорость загрузки</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>С&amp;убтитры</translation>
    </message>
    <message>
        <source>&amp;Other sites too</source>
        <translation>&amp;Другие сайты тоже</translation>
    </message>
    <message>
        <source>&amp;Add copied addresses</source>
        <translation>Добавлять скопированные &amp;адреса</translation>
    </message>
    <message>
        <source>&amp;Title, artist and cover in the file</source>
        <translation>&amp;Название, исполнитель и обложка в файле</translation>
    </message>
    <message>
        <source>Options &gt; Other sites too would take %1.</source>
        <translation>Настройки &gt; Другие сайты тоже принял бы %1.</translation>
    </message>
    <message numerus="yes">
        <source>Playlist &quot;%1&quot;: %Ln videos</source>
        <translation>
            <numerusform>Плейлист «%1»: %Ln видео</numerusform>
            <numerusform>Плейлист «%1»: %Ln видео</numerusform>
            <numerusform>Плейлист «%1»: %Ln видео</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — listing a playlist</source>
        <translation>%1 — получение списка плейлиста</translation>
    </message>
    <message numerus="yes">
        <source>Download all %Ln videos of &quot;%1&quot;?</source>
        <translation>
            <numerusform>Скачать все %Ln видео из «%1»?</numerusform>
            <numerusform>Скачать все %Ln видео из «%1»?</numerusform>
            <numerusform>Скачать все %Ln видео из «%1»?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Use my yt-dlp configuration file</source>
        <translation>Использовать мой &amp;файл настроек yt-dlp</translation>
    </message>
    <message>
        <source>Copied addresses of other sites are taken only with Options &gt; Other sites too.</source>
        <translation>Скопированные адреса других сайтов принимаются только с Настройки &gt; Другие сайты тоже.</translation>
    </message>
    <message>
        <source>Waiting %1, then trying again (Continue now or Stop below this console).</source>
        <translation>Ожидание %1, затем новая попытка («Продолжить сейчас» или «Стоп» под этой консолью).</translation>
    </message>
    <message>
        <source>&amp;Continue now</source>
        <translation>Продолжить &amp;сейчас</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>%1 — waiting %2</source>
        <translation>%1 — ожидание %2</translation>
    </message>
    <message>
        <source>Trying again in %1.</source>
        <translation>Новая попытка через %1.</translation>
    </message>
    <message>
        <source>The site asks you to sign in before it gives this video. Use your cookies from %1?</source>
        <translation>Сайт просит войти, прежде чем отдать это видео. Использовать ваши cookie из %1?</translation>
    </message>
    <message>
        <source>Spo&amp;nsorBlock</source>
        <translation>Spo&amp;nsorBlock</translation>
    </message>
    <message>
        <source>&amp;File names</source>
        <translation>Им&amp;ена файлов</translation>
    </message>
    <message>
        <source>&amp;Downloads at once</source>
        <translation>&amp;Число одновременных загрузок</translation>
    </message>
    <message>
        <source>Skip &amp;videos already downloaded</source>
        <translation>Пропускать уже скачанные &amp;видео</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n running, %2 of %3 done</source>
        <translation>
            <numerusform>%1 — %n выполняется, готово %2 из %3</numerusform>
            <numerusform>%1 — %n выполняются, готово %2 из %3</numerusform>
            <numerusform>%1 — %n выполняются, готово %2 из %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a web address, left out: %1</source>
        <translation>Не веб-адрес, пропущено: %1</translation>
    </message>
    <message>
        <source>Not an address, left out: %1</source>
        <translation>Не адрес, пропущено: %1</translation>
    </message>
    <message numerus="yes">
        <source>More addresses were handed over than are taken at once (%n at most); the rest were left out.</source>
        <translation>
            <numerusform>Передано больше адресов, чем принимается за раз (не более %n); остальные пропущены.</numerusform>
            <numerusform>Передано больше адресов, чем принимается за раз (не более %n); остальные пропущены.</numerusform>
            <numerusform>Передано больше адресов, чем принимается за раз (не более %n); остальные пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep downloading in the tray</source>
        <translation>&amp;Продолжить загрузку в трее</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>версия: </translation>
    </message>
    <message>
        <source>A desktop front end for yt-dlp.</source>
        <translation>Графический интерфейс для yt-dlp.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane developers</source>
        <translation>Copyright © 2026 Разработчики Quorvane</translation>
    </message>
    <message>
        <source>Our website : </source>
        <translation>Наш сайт: </translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версия %1</translation>
    </message>
    <message>
        <source>version %1 (test build)</source>
        <translation>версия %1 (тестовая сборка)</translation>
    </message>
</context>
<context>
    <name>TProcess</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>Не удалось выполнить %1: %2</translation>
    </message>
</context>
<context>
    <name>TProcessEx</name>
    <message>
        <source>Executing: %1 (working dir: %2)</source>
        <translation>Выполняется: %1 (рабочая папка: %2)</translation>
    </message>
    <message>
        <source>Invalid directory: %1</source>
        <translation>Недопустимая папка: %1</translation>
    </message>
    <message>
        <source>Exception calling %1 %2</source>
        <translation>Исключение при вызове %1 %2</translation>
    </message>
    <message>
        <source>Details: %1/%2</source>
        <translation>Подробности: %1/%2</translation>
    </message>
</context>
<context>
    <name>ToolsCheck</name>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is not used.</source>
        <translation>Собственная копия Quorvane %1 %2 повреждена: её файлы не совпадают с установленными. Она не используется.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again; until then downloads use %1.</source>
        <translation>Справка &gt; Обновить загрузчик установит её заново; до тех пор загрузки выполняет %1.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again.</source>
        <translation>Справка &gt; Обновить загрузчик установит её заново.</translation>
    </message>
</context>
<context>
    <name>ToolsFolder</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>the version &quot;%1&quot; is not a plain name</source>
        <translation>версия «%1» не является простым именем</translation>
    </message>
    <message>
        <source>cannot move the new copy into %1</source>
        <translation>не удаётся переместить новую копию в %1</translation>
    </message>
    <message>
        <source>cannot write %1 to the disk</source>
        <translation>не удаётся записать %1 на диск</translation>
    </message>
    <message>
        <source>signature by %1&apos;s release key</source>
        <translation>подпись ключом выпусков %1</translation>
    </message>
    <message>
        <source>checksum of the same release</source>
        <translation>контрольная сумма того же выпуска</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>не записано</translation>
    </message>
    <message>
        <source>%1 checked at install: %2</source>
        <translation>%1 при установке проверен: %2</translation>
    </message>
</context>
<context>
    <name>ToolsNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>The downloader is %n days old.</source>
        <translation>
            <numerusform>Загрузчику %n день.</numerusform>
            <numerusform>Загрузчику %n дня.</numerusform>
            <numerusform>Загрузчику %n дней.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no downloader.</source>
        <translation>Загрузчика нет.</translation>
    </message>
    <message>
        <source>The downloader cannot be run.</source>
        <translation>Загрузчик не запускается.</translation>
    </message>
    <message>
        <source>The downloader does not answer.</source>
        <translation>Загрузчик не отвечает.</translation>
    </message>
    <message>
        <source>YouTube needs a JavaScript runtime, and there is none.</source>
        <translation>YouTube нужна среда выполнения JavaScript, а её нет.</translation>
    </message>
    <message>
        <source>&amp;Get %1</source>
        <translation>По&amp;лучить %1</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from its release page; its checksum checked.</source>
        <translation>%1 %2: около %3 МБ со страницы выпуска; контрольная сумма проверяется.</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from their release pages; yt-dlp&apos;s signature checked, and kept current.</source>
        <translation>%1 %2: около %3 МБ со страниц их выпусков; подпись yt-dlp проверяется, и он обновляется сам.</translation>
    </message>
</context>
<context>
    <name>ToolsUpdate</name>
    <message>
        <source>Another Quorvane is updating the tools in %1.</source>
        <translation>Другой экземпляр Quorvane обновляет инструменты в %1.</translation>
    </message>
    <message>
        <source>Try again once it is done.</source>
        <translation>Повторите попытку, когда он закончит.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>Looking for the latest %1: %2</source>
        <translation>Поиск последней версии %1: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the tools folder: %1</source>
        <translation>Не удаётся подготовить папку инструментов: %1</translation>
    </message>
    <message>
        <source>Check that %1 can be written to.</source>
        <translation>Проверьте, есть ли права на запись в %1.</translation>
    </message>
    <message>
        <source>Fetching %1 %2: %3</source>
        <translation>Загрузка %1 %2: %3</translation>
    </message>
    <message>
        <source>The release&apos;s sums (%1) do not name %2.</source>
        <translation>Контрольные суммы релиза (%1) не содержат %2.</translation>
    </message>
    <message>
        <source>%1 is not the file the release published: its SHA-256 is %2, the published one %3.</source>
        <translation>%1 — не тот файл, что опубликован в релизе: его SHA-256 — %2, а опубликованный — %3.</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later; if this persists, the download is being tampered with.</source>
        <translation>Ничего из загруженного не сохранено. Повторите попытку позже; если ошибка повторяется, загрузку кто-то подменяет.</translation>
    </message>
    <message>
        <source>Its SHA-256 matches the published sum.</source>
        <translation>Его SHA-256 совпадает с опубликованной суммой.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Free some space in %1 and try again.</source>
        <translation>Освободите место в %1 и повторите попытку.</translation>
    </message>
    <message>
        <source>The release may not be complete yet; try again later.</source>
        <translation>Возможно, релиз ещё не опубликован полностью; повторите попытку позже.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>Не удаётся загрузить %1: %2</translation>
    </message>
    <message>
        <source>%1 did not name a release: %2</source>
        <translation>%1 не указал релиз: %2</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Повторите попытку позже.</translation>
    </message>
    <message>
        <source>%1 %2 is the latest release, and in use.</source>
        <translation>%1 %2 — последний релиз, и он уже используется.</translation>
    </message>
    <message>
        <source>%1 is the latest build, and in use.</source>
        <translation>%1 — последняя сборка, и она уже используется.</translation>
    </message>
    <message>
        <source>Fetched %1 (%2).</source>
        <translation>%1 загружен (%2).</translation>
    </message>
    <message>
        <source>The signature of yt-dlp&apos;s sums does not hold: %1.</source>
        <translation>Подпись контрольных сумм yt-dlp не подтверждается: %1.</translation>
    </message>
    <message>
        <source>The sums carry a valid signature by yt-dlp&apos;s release key.</source>
        <translation>Контрольные суммы имеют действительную подпись ключом релизов yt-dlp.</translation>
    </message>
    <message>
        <source>Cannot move %1 into place.</source>
        <translation>Не удаётся переместить %1 на место.</translation>
    </message>
    <message>
        <source>Cannot unpack %1: %2</source>
        <translation>Не удаётся распаковать %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>архив пуст</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later.</source>
        <translation>Ничего из загруженного не сохранено. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>%1 holds no %2.</source>
        <translation>%1 не содержит %2.</translation>
    </message>
    <message>
        <source>The new %1 does not run: %2</source>
        <translation>Новый %1 не запускается: %2</translation>
    </message>
    <message>
        <source>yt-dlp needs python3 3.10 or later; the copy before stays in use.</source>
        <translation>yt-dlp требуется python3 3.10 или новее; продолжает использоваться прежняя копия.</translation>
    </message>
    <message>
        <source>The copy before stays in use.</source>
        <translation>Продолжает использоваться прежняя копия.</translation>
    </message>
    <message>
        <source>It answers: %1</source>
        <translation>Ответ: %1</translation>
    </message>
    <message>
        <source>Cannot put the new %1 in place: %2</source>
        <translation>Не удаётся установить новый %1 на место: %2</translation>
    </message>
    <message>
        <source>%1 %2 is installed and in use: %3</source>
        <translation>%1 %2 установлен и используется: %3</translation>
    </message>
    <message>
        <source>%1 %2 stays in use.</source>
        <translation>%1 %2 продолжает использоваться.</translation>
    </message>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is installed again.</source>
        <translation>Собственная копия Quorvane %1 %2 повреждена: её файлы не совпадают с установленными. Она устанавливается заново.</translation>
    </message>
    <message>
        <source>%1 is not installed: gpgv, which checks that it is signed by %1&apos;s release key, is missing, and Quorvane does not install %1 unchecked.</source>
        <translation>%1 не установлен: нет gpgv, который проверяет, что он подписан ключом выпусков %1, а Quorvane не устанавливает %1 без проверки.</translation>
    </message>
    <message>
        <source>Install Quorvane again.</source>
        <translation>Установите Quorvane заново.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Show Quorvane</source>
        <translation>&amp;Показать Quorvane</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>%1 — %2 of %3: %4</source>
        <translation>%1 — %2 из %3: %4</translation>
    </message>
</context>
<context>
    <name>VideoFormats</name>
    <message>
        <source>The downloader&apos;s answer could not be read.</source>
        <translation>Ответ загрузчика не удалось прочитать.</translation>
    </message>
    <message>
        <source>This address is a playlist or a channel, not one video.</source>
        <translation>Этот адрес — плейлист или канал, а не одно видео.</translation>
    </message>
    <message>
        <source>The downloader lists no formats for this video.</source>
        <translation>Загрузчик не сообщает форматов для этого видео.</translation>
    </message>
</context>
<context>
    <name>VideoQuestion</name>
    <message>
        <source>The downloader could not start: %1</source>
        <translation>Загрузчик не запустился: %1</translation>
    </message>
    <message>
        <source>The downloader did not answer within %1 seconds.</source>
        <translation>Загрузчик не ответил за %1 с.</translation>
    </message>
    <message>
        <source>The downloader ended with status %1.</source>
        <translation>Загрузчик завершился с кодом %1.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a zip archive</source>
        <translation>%1 не является архивом zip</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 повреждён</translation>
    </message>
    <message>
        <source>%1 holds an entry that would land outside its folder: %2</source>
        <translation>%1 содержит элемент, который оказался бы за пределами его папки: %2</translation>
    </message>
    <message>
        <source>%1 holds a link or another special file: %2</source>
        <translation>%1 содержит ссылку или другой особый файл: %2</translation>
    </message>
    <message>
        <source>%1 unpacks to more than a release can</source>
        <translation>%1 при распаковке занимает больше, чем может занимать релиз</translation>
    </message>
    <message>
        <source>cannot unpack %1: %2</source>
        <translation>не удаётся распаковать %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 повреждён (%2)</translation>
    </message>
</context>
</TS>
