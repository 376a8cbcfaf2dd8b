<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ClipDialog</name>
    <message>
        <source>Clip</source>
        <translation>Trecho</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>&amp;Capítulo:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>&amp;Exact cut (slower: re-encodes)</source>
        <translation>Corte e&amp;xato (mais lento: recodifica)</translation>
    </message>
    <message>
        <source>The part of %1 to download. Asking the downloader for its chapters…</source>
        <translation>A parte de %1 a baixar. Perguntando ao baixador pelos capítulos…</translation>
    </message>
    <message>
        <source> It lasts %1.</source>
        <translation> Dura %1.</translation>
    </message>
    <message>
        <source>The downloader lists no chapters for this video.</source>
        <translation>O baixador não lista capítulos para este vídeo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n chapter(s).</source>
        <translation>
            <numerusform>%1 tem %n capítulo.</numerusform>
            <numerusform>%1 tem %n capítulos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Times of my own</source>
        <translation>Tempos próprios</translation>
    </message>
    <message>
        <source>Chapters are not known: %1</source>
        <translation>Capítulos desconhecidos: %1</translation>
    </message>
    <message>
        <source>Times as h:mm:ss, m:ss or seconds.</source>
        <translation>Tempos como h:mm:ss, m:ss ou segundos.</translation>
    </message>
    <message>
        <source>To comes after From.</source>
        <translation>Até vem depois de De.</translation>
    </message>
    <message>
        <source>The video ends at %1.</source>
        <translation>O vídeo termina em %1.</translation>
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
Baixa vídeos e seu som de endereços da web com o yt-dlp.

Os endereços dados são adicionados ao fim da lista de endereços. Se o Quorvane já estiver aberto, eles vão para a janela dele e esta execução termina.

Opções:
  -h, --help     Mostra esta ajuda e termina.
  -v, --version  Mostra a versão e termina.
</translation>
    </message>
    <message>
        <source>quorvane: %1
Try &quot;quorvane --help&quot; to see what it takes.
</source>
        <translation>quorvane: %1
Experimente &quot;quorvane --help&quot; para ver o que ele aceita.
</translation>
    </message>
</context>
<context>
    <name>ConsoleWriter</name>
    <message>
        <source>(Earlier lines are in the Downloads window, in the output of this address.)</source>
        <translation>(As linhas anteriores estão na janela &quot;Downloads&quot;, na saída deste endereço.)</translation>
    </message>
</context>
<context>
    <name>CookieLineMask</name>
    <message>
        <source> [the rest of this line of the cookies file is hidden]</source>
        <translation> [o restante desta linha do arquivo de cookies está oculto]</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Não é possível ler %1.</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookies.txt file.</source>
        <translation>%1 é grande demais para ser um arquivo cookies.txt.</translation>
    </message>
    <message>
        <source>%1 holds cookies exported as JSON. Export them again in the Netscape format (cookies.txt).</source>
        <translation>%1 contém cookies exportados como JSON. Exporte-os novamente no formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>%1 holds no cookie in the Netscape format (cookies.txt).</source>
        <translation>%1 não contém nenhum cookie no formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>Lines of %1 that are not in the Netscape format are left out: %2.</source>
        <translation>As linhas de %1 que não estão no formato Netscape são ignoradas: %2.</translation>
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
        <translation>Concluído: %1 de %2 baixados</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>could not start</source>
        <translation>não foi possível iniciar</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>código de saída %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>não iniciado</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Error ! </source>
        <translation>Erro! </translation>
    </message>
    <message>
        <source>the downloader ended without an error, but %1 is not there</source>
        <translation>o downloader terminou sem erro, mas %1 não existe</translation>
    </message>
    <message>
        <source>the downloader ended without an error, but named no file it made</source>
        <translation>o downloader terminou sem erro, mas não informou nenhum arquivo criado</translation>
    </message>
    <message>
        <source>a private copy of the cookies file could not be made in %1</source>
        <translation>não foi possível criar uma cópia privada do arquivo de cookies em %1</translation>
    </message>
    <message>
        <source>No cookies are sent: this yt-dlp is older than %1 and could send them to another site. About &gt; Update downloader brings a current one.</source>
        <translation>Nenhum cookie é enviado: este yt-dlp é anterior a %1 e poderia enviá-los a outro site. Ajuda &gt; Atualizar o downloader baixa um atual.</translation>
    </message>
    <message>
        <source>No cookies are sent: the downloader did not tell which version it is, and only yt-dlp %1 or later keeps cookies to their own site. About &gt; Update downloader brings a current one.</source>
        <translation>Nenhum cookie é enviado: o downloader não informou sua versão, e somente o yt-dlp %1 ou mais recente mantém os cookies no próprio site deles. Ajuda &gt; Atualizar o downloader baixa um atual.</translation>
    </message>
    <message>
        <source>subtitles in every language</source>
        <translation>legendas em todos os idiomas</translation>
    </message>
    <message>
        <source>subtitles %1, automatic ones too</source>
        <translation>legendas %1, também automáticas</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>legendas %1</translation>
    </message>
    <message>
        <source>title and cover</source>
        <translation>título e capa</translation>
    </message>
    <message>
        <source>Options &gt; Subtitles</source>
        <translation>Opções &gt; Legendas</translation>
    </message>
    <message>
        <source>Subtitles &gt; Also automatic ones</source>
        <translation>Legendas &gt; Também as automáticas</translation>
    </message>
    <message>
        <source>Options &gt; Title, artist and cover in the file</source>
        <translation>Opções &gt; Título, artista e capa no arquivo</translation>
    </message>
    <message>
        <source>Left out, as this yt-dlp is too old for it: %1. About &gt; Update downloader brings a current one.</source>
        <translation>Deixado de fora, pois este yt-dlp é antigo demais para isso: %1. Ajuda &gt; Atualizar o downloader baixa um atual.</translation>
    </message>
    <message>
        <source>title, no cover</source>
        <translation>título, sem capa</translation>
    </message>
    <message>
        <source>Opus files got their title and artist but no cover: the downloader&apos;s Python lacks mutagen. Install python3-mutagen.</source>
        <translation>Os arquivos Opus receberam título e artista, mas não a capa: falta o mutagen no Python do downloader. Instale o python3-mutagen.</translation>
    </message>
    <message numerus="yes">
        <source>not started: its %Ln videos were not wanted</source>
        <translation>
            <numerusform>não iniciada: o seu %Ln vídeo não foi desejado</numerusform>
            <numerusform>não iniciada: os seus %Ln vídeos não foram desejados</numerusform>
        </translation>
    </message>
    <message>
        <source>the downloader listed no videos</source>
        <translation>o baixador não listou nenhum vídeo</translation>
    </message>
    <message>
        <source>%1 could not be listed; its videos are left out.</source>
        <translation>Não foi possível listar %1; os vídeos dele ficam de fora.</translation>
    </message>
    <message>
        <source>%1 of the listing&apos;s entries could not be read.</source>
        <translation>Não foi possível ler %1 das entradas da lista.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep are left out.</source>
        <translation>Playlists aninhadas em mais de %1 níveis ficam de fora.</translation>
    </message>
    <message>
        <source>could not start: %1</source>
        <translation>não foi possível iniciar: %1</translation>
    </message>
    <message>
        <source>tried again after clearing the downloader&apos;s cache</source>
        <translation>tentado de novo após limpar o cache do downloader</translation>
    </message>
    <message>
        <source>The site refused the video&apos;s data (HTTP Error 403): trying once more with the downloader&apos;s cache cleared.</source>
        <translation>O site recusou os dados do vídeo (HTTP Error 403): tentando mais uma vez com o cache do downloader limpo.</translation>
    </message>
    <message>
        <source>The site limits how many videos it gives in a while.</source>
        <translation>O site limita quantos vídeos entrega em certo tempo.</translation>
    </message>
    <message>
        <source>The network is gone.</source>
        <translation>A rede caiu.</translation>
    </message>
    <message>
        <source>the network did not come back within %1 minutes</source>
        <translation>a rede não voltou em %1 minutos</translation>
    </message>
    <message>
        <source>yt-dlp %1 could not read the site: trying once more with the previous yt-dlp %2.</source>
        <translation>O yt-dlp %1 não conseguiu ler o site: tentando mais uma vez com o yt-dlp anterior %2.</translation>
    </message>
    <message>
        <source>The previous yt-dlp %1 downloaded it: it runs the rest of the batch.</source>
        <translation>O yt-dlp anterior %1 baixou-o: ele executa o restante do lote.</translation>
    </message>
    <message>
        <source>The batch stopped: %1. Download failed again takes the addresses not downloaded.</source>
        <translation>O lote parou: %1. &quot;Repetir os que falharam&quot; pega os endereços não baixados.</translation>
    </message>
    <message>
        <source>%1 tried again after clearing the downloader&apos;s cache</source>
        <translation>%1 tentado(s) de novo após limpar o cache do downloader</translation>
    </message>
    <message>
        <source>waited %1 once for the site&apos;s limit</source>
        <translation>esperou %1 uma vez pelo limite do site</translation>
    </message>
    <message>
        <source>waited %1 for the site&apos;s limit, %2 times</source>
        <translation>esperou %1 pelo limite do site, %2 vezes</translation>
    </message>
    <message>
        <source>waited %1 for the network</source>
        <translation>esperou %1 pela rede</translation>
    </message>
    <message>
        <source>took the cookies from %1 when the site asked to sign in</source>
        <translation>usou os cookies do %1 quando o site pediu para entrar</translation>
    </message>
    <message>
        <source>ran the previous yt-dlp %1 where %2 could not read the site</source>
        <translation>executou o yt-dlp anterior %1 onde o %2 não conseguiu ler o site</translation>
    </message>
    <message>
        <source>What Quorvane did: %1.</source>
        <translation>O que o Quorvane fez: %1.</translation>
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
        <translation>não é possível gravar em %1</translation>
    </message>
    <message>
        <source>the disk of %1 is full: %2 free</source>
        <translation>o disco de %1 está cheio: %2 livres</translation>
    </message>
    <message>
        <source>sponsors as chapters</source>
        <translation>patrocínios como capítulos</translation>
    </message>
    <message>
        <source>sponsors cut out</source>
        <translation>patrocínios cortados</translation>
    </message>
    <message>
        <source>Options &gt; SponsorBlock</source>
        <translation>Opções &gt; SponsorBlock</translation>
    </message>
    <message>
        <source>named %1</source>
        <translation>com nome %1</translation>
    </message>
    <message>
        <source>already there, not downloaded again: %1</source>
        <translation>já estava lá, não baixado de novo: %1</translation>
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
        <translation>som em %1</translation>
    </message>
    <message>
        <source>merged into %1</source>
        <translation>unido em %1</translation>
    </message>
    <message>
        <source>clip %1–%2, exact cut</source>
        <translation>trecho %1–%2, corte exato</translation>
    </message>
    <message>
        <source>clip %1–%2</source>
        <translation>trecho %1–%2</translation>
    </message>
    <message>
        <source>Clip (the whole video was downloaded)</source>
        <translation>Trecho (o vídeo inteiro foi baixado)</translation>
    </message>
    <message>
        <source>Done: %1 of %2 downloaded, %3 downloaded before and skipped</source>
        <translation>Concluído: %1 de %2 baixados, %3 já baixados antes e pulados</translation>
    </message>
    <message>
        <source>downloaded before, skipped (Options &gt; Skip videos already downloaded)</source>
        <translation>baixado antes, pulado (Opções &gt; Pular vídeos já baixados)</translation>
    </message>
    <message>
        <source>— Now showing %1; the other downloads go on (Downloads &gt; Show downloads has each one&apos;s whole log) —</source>
        <translation>— Mostrando agora %1; os outros downloads continuam (Downloads &gt; Mostrar downloads tem o registro completo de cada um) —</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Falhou: %1: %2</translation>
    </message>
</context>
<context>
    <name>DownloadHistory</name>
    <message numerus="yes">
        <source>%n damaged lines in the history were skipped.</source>
        <translation>
            <numerusform>%n linha danificada do histórico foi ignorada.</numerusform>
            <numerusform>%n linhas danificadas do histórico foram ignoradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be read and was set aside as %1; a new one is begun.</source>
        <translation>Não foi possível ler o histórico, que foi guardado à parte como %1; um novo é iniciado.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>Não foi possível ler o histórico: %1</translation>
    </message>
    <message numerus="yes">
        <source>Only the newest %Ln rows of the history are shown.</source>
        <translation>
            <numerusform>Só a linha mais recente (%Ln) do histórico é mostrada.</numerusform>
            <numerusform>Só as %Ln linhas mais recentes do histórico são mostradas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadOptions</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhuma</translation>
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
        <translation>Um arquivo &amp;cookies.txt…</translation>
    </message>
    <message>
        <source>Cookies need yt-dlp %1 or later, which sends them to their own site only: About &gt; Update downloader</source>
        <translation>Os cookies exigem o yt-dlp %1 ou mais recente, que os envia somente ao próprio site deles: Ajuda &gt; Atualizar o downloader</translation>
    </message>
    <message>
        <source>Cookies from %1 (Options &gt; Cookies from).</source>
        <translation>Cookies de %1 (Opções &gt; Origem dos cookies).</translation>
    </message>
    <message>
        <source>Cookies from a cookies.txt file</source>
        <translation>Cookies de um arquivo cookies.txt</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Arquivos de cookies (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is…</source>
        <translation>Perguntando ao downloader qual é a sua versão…</translation>
    </message>
    <message>
        <source>The downloader has not told which version it is: cookies go only to yt-dlp %1 or later, once it does</source>
        <translation>O downloader não informou sua versão: os cookies vão somente para o yt-dlp %1 ou mais recente, quando ele informar</translation>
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
        <translation>No idioma da &amp;janela (%1)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglês</translation>
    </message>
    <message>
        <source>Also &amp;automatic ones (one language)</source>
        <translation>Também &amp;automáticas (um idioma)</translation>
    </message>
    <message>
        <source>Every written &amp;language</source>
        <translation>&amp;Todos os idiomas escritos</translation>
    </message>
    <message>
        <source>yt-dlp then reads your own configuration file (~/.config/yt-dlp/config and the others), whose options can change the format, the file names or how a download ends, and make downloads fail</source>
        <translation>O yt-dlp passa a ler o seu próprio arquivo de configuração (~/.config/yt-dlp/config e os outros), cujas opções podem mudar o formato, os nomes dos arquivos ou como um download termina, e fazer downloads falharem</translation>
    </message>
    <message>
        <source>For YouTube videos: yt-dlp asks SponsorBlock&apos;s public server for the video&apos;s segments (with the first characters of a hash of the video&apos;s id, not the id itself). Needs ffmpeg.</source>
        <translation>Para vídeos do YouTube: o yt-dlp pede ao servidor público do SponsorBlock os segmentos do vídeo (com os primeiros caracteres de um hash do id do vídeo, não o próprio id). Precisa do ffmpeg.</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desativado</translation>
    </message>
    <message>
        <source>&amp;Mark segments as chapters</source>
        <translation>&amp;Marcar os segmentos como capítulos</translation>
    </message>
    <message>
        <source>&amp;Remove sponsor segments</source>
        <translation>&amp;Remover os segmentos de patrocínio</translation>
    </message>
    <message>
        <source>Needs ffmpeg, which was not found: install it (on Windows, About &gt; Update downloader gets it)</source>
        <translation>Precisa do ffmpeg, que não foi encontrado: instale-o (no Windows, Ajuda &gt; Atualizar o downloader o obtém)</translation>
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
        <translation>&amp;Data Título</translation>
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
        <translation>Um modelo de saída do yt-dlp seu</translation>
    </message>
    <message>
        <source>How many downloads run at the same time. More than 2 at once makes YouTube&apos;s limits likelier; a speed limit is shared among them.</source>
        <translation>Quantos downloads rodam ao mesmo tempo. Mais de 2 de uma vez tornam os limites do YouTube mais prováveis; um limite de velocidade é dividido entre eles.</translation>
    </message>
    <message>
        <source>Videos downloaded before with this option on are not downloaded again (one record for Video, one for Audio; not for clips or a format chosen for one video)</source>
        <translation>Vídeos baixados antes com esta opção ligada não são baixados de novo (um registro para Vídeo, outro para Áudio; não para trechos nem para um formato escolhido para um vídeo)</translation>
    </message>
</context>
<context>
    <name>DownloaderCheck</name>
    <message>
        <source>Downloader: asking which version…</source>
        <translation>Downloader: consultando a versão…</translation>
    </message>
    <message>
        <source>Downloader: %1 %2</source>
        <translation>Downloader: %1 %2</translation>
    </message>
    <message>
        <source>Downloader: not found at %1</source>
        <translation>Downloader: não encontrado em %1</translation>
    </message>
    <message>
        <source>Downloader: cannot be run (%1)</source>
        <translation>Downloader: não pode ser executado (%1)</translation>
    </message>
    <message>
        <source>Downloader: did not answer (%1)</source>
        <translation>Downloader: não respondeu (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The downloader (%1 %2) is %n days old; sites change often, and an old downloader fails on them.</source>
        <translation>
            <numerusform>O downloader (%1 %2) foi lançado há %n dia; os sites mudam com frequência, e um downloader antigo deixa de funcionar neles.</numerusform>
            <numerusform>O downloader (%1 %2) foi lançado há %n dias; os sites mudam com frequência, e um downloader antigo deixa de funcionar neles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Update it: About &gt; Update downloader, or see &quot;When downloads fail&quot; in the README.</source>
        <translation>Atualize-o em Ajuda &gt; Atualizar o downloader ou consulte a seção &quot;When downloads fail&quot; do README.</translation>
    </message>
    <message>
        <source>There is no downloader at %1: downloads cannot start.</source>
        <translation>Não há downloader em %1: os downloads não podem ser iniciados.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run.</source>
        <translation>O downloader em %1 não pode ser executado.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run: %2</source>
        <translation>O downloader em %1 não pode ser executado: %2</translation>
    </message>
    <message>
        <source>The downloader at %1 did not answer when asked for its version, and was stopped.</source>
        <translation>O downloader em %1 não respondeu quando consultado sobre a versão e foi interrompido.</translation>
    </message>
    <message>
        <source>Downloader: Quorvane&apos;s own %1 %2</source>
        <translation>Downloader: %1 %2 próprio do Quorvane</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a current yt-dlp of Quorvane&apos;s own; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Ajuda &gt; Atualizar o downloader baixa uma cópia atual do yt-dlp só para o Quorvane; consulte a seção &quot;When downloads fail&quot; do README.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a yt-dlp of Quorvane&apos;s own; or reinstall yt-dlp, or make it executable; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Ajuda &gt; Atualizar o downloader baixa uma cópia do yt-dlp só para o Quorvane; ou reinstale o yt-dlp ou torne-o executável; consulte a seção &quot;When downloads fail&quot; do README.</translation>
    </message>
    <message>
        <source>It may hang on every download: About &gt; Update downloader gets a current one; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Ele pode travar em todos os downloads: Ajuda &gt; Atualizar o downloader baixa um atual; consulte a seção &quot;When downloads fail&quot; do README.</translation>
    </message>
</context>
<context>
    <name>DownloaderUpdate</name>
    <message>
        <source>Install a current yt-dlp for your user with pipx (pipx install yt-dlp) and run scripts/run; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Instale um yt-dlp atual para o seu usuário com o pipx (pipx install yt-dlp) e execute scripts/run; consulte a seção &quot;When downloads fail&quot; do README.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager or pip and cannot update itself.</source>
        <translation>Este yt-dlp foi instalado por um gerenciador de pacotes ou pelo pip e não pode se atualizar sozinho.</translation>
    </message>
    <message>
        <source>yt-dlp could not find out its newest version: there is no internet connection, or this yt-dlp cannot update itself.</source>
        <translation>O yt-dlp não conseguiu descobrir sua versão mais recente: não há conexão com a internet ou este yt-dlp não pode se atualizar sozinho.</translation>
    </message>
    <message>
        <source>The update failed; what yt-dlp said is above.</source>
        <translation>A atualização falhou; a saída do yt-dlp está acima.</translation>
    </message>
</context>
<context>
    <name>DownloadsModel</name>
    <message>
        <source>not finished last time</source>
        <translation>não concluído da última vez</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>downloading, %1%</source>
        <translation>baixando, %1%</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>baixado</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falhou: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>não iniciado</translation>
    </message>
    <message>
        <source>incorrect address</source>
        <translation>endereço incorreto</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Kind and quality</source>
        <translation>Tipo e qualidade</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message numerus="yes">
        <source>playlist: %Ln videos</source>
        <translation>
            <numerusform>playlist: %Ln vídeo</numerusform>
            <numerusform>playlist: %Ln vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>already there</source>
        <translation>já estava lá</translation>
    </message>
    <message>
        <source>already downloaded</source>
        <translation>já baixado</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminou</translation>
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
        <translation>Da última vez, o Quorvane foi encerrado antes de baixar estes endereços.</translation>
    </message>
    <message>
        <source>&amp;Put them back in the list</source>
        <translation>&amp;Devolvê-los à lista</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Mostrar na &amp;pasta</translation>
    </message>
    <message>
        <source>&amp;Copy address</source>
        <translation>&amp;Copiar endereço</translation>
    </message>
    <message>
        <source>&amp;Download again</source>
        <translation>Baixar &amp;novamente</translation>
    </message>
    <message>
        <source>Show the &amp;output</source>
        <translation>Mostrar a &amp;saída</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search titles, addresses and file names</source>
        <translation>Pesquisar títulos, endereços e nomes de arquivo</translation>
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
        <translation>Baixadas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>C&amp;lear history…</source>
        <translation>&amp;Limpar histórico…</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Lendo o histórico…</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Remove the addresses of earlier runs from this list and empty the history on the disk? The downloaded files stay. This run&apos;s addresses stay in the list until Quorvane ends.</source>
        <translation>Remover desta lista os endereços de execuções anteriores e esvaziar o histórico no disco? Os arquivos baixados continuam. Os endereços desta execução ficam na lista até o Quorvane terminar.</translation>
    </message>
    <message>
        <source>The history is cleared.</source>
        <translation>O histórico foi limpo.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>check the folder: free space, and the right to write there</source>
        <translation>verifique a pasta: o espaço livre e a permissão de gravação nela</translation>
    </message>
    <message>
        <source>install ffmpeg</source>
        <translation>instale o ffmpeg</translation>
    </message>
    <message>
        <source>the downloader is probably out of date: update it (About &gt; Update downloader)</source>
        <translation>o downloader provavelmente está desatualizado: atualize-o (Ajuda &gt; Atualizar o downloader)</translation>
    </message>
    <message>
        <source>the video is not available</source>
        <translation>o vídeo não está disponível</translation>
    </message>
    <message>
        <source>check the internet connection</source>
        <translation>verifique a conexão com a internet</translation>
    </message>
    <message>
        <source>yt-dlp needs a JavaScript runtime for this site: About &gt; Update downloader gets Deno (and a current yt-dlp)</source>
        <translation>o yt-dlp precisa de um ambiente de execução JavaScript para este site: Ajuda &gt; Atualizar o downloader baixa o Deno (e um yt-dlp atual)</translation>
    </message>
    <message>
        <source>the browser&apos;s cookies could not be read: choose another browser or a cookies.txt file under Options &gt; Cookies from</source>
        <translation>não foi possível ler os cookies do navegador: escolha outro navegador ou um arquivo cookies.txt em Opções &gt; Origem dos cookies</translation>
    </message>
    <message>
        <source>wait a while, or set a pause (Options &gt; Pause between downloads)</source>
        <translation>aguarde um pouco ou defina uma pausa (Opções &gt; Pausa entre downloads)</translation>
    </message>
    <message>
        <source>choose Options &gt; Cookies from (Firefox works on every system)</source>
        <translation>escolha uma origem em Opções &gt; Origem dos cookies (o Firefox funciona em todos os sistemas)</translation>
    </message>
    <message>
        <source>%1; or, if the video needs you signed in: %2</source>
        <translation>%1; ou, se o vídeo exigir login: %2</translation>
    </message>
    <message>
        <source>yt-dlp knows no video at this address: open the video&apos;s own page and copy its address, or update the downloader, which learns new sites (About &gt; Update downloader)</source>
        <translation>o yt-dlp não conhece nenhum vídeo neste endereço: abra a página do próprio vídeo e copie o endereço dela, ou atualize o downloader, que aprende sites novos (Ajuda &gt; Atualizar o downloader)</translation>
    </message>
    <message>
        <source>covers of m4a and opus files need Python&apos;s mutagen: install python3-mutagen, or turn off Options &gt; Title, artist and cover in the file</source>
        <translation>capas de arquivos m4a e opus precisam do mutagen do Python: instale python3-mutagen ou desative Opções &gt; Título, artista e capa no arquivo</translation>
    </message>
    <message>
        <source>open the site in that browser and sign in (the cookies of an account share its limits)</source>
        <translation>abra o site nesse navegador e entre na sua conta (os cookies de uma conta compartilham os limites dela)</translation>
    </message>
    <message>
        <source>sign in to the site again and choose a freshly exported cookies.txt (the cookies of an account share its limits)</source>
        <translation>entre novamente no site e escolha um cookies.txt recém-exportado (os cookies de uma conta compartilham os limites dela)</translation>
    </message>
</context>
<context>
    <name>FetchLoader</name>
    <message>
        <source>Quorvane&apos;s fetching module cannot be loaded (%1): %2.</source>
        <translation>Não é possível carregar o módulo de busca do Quorvane (%1): %2.</translation>
    </message>
    <message>
        <source>it is not Quorvane&apos;s</source>
        <translation>ele não é do Quorvane</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <source>File names</source>
        <translation>Nomes dos arquivos</translation>
    </message>
    <message>
        <source>A yt-dlp output template, such as %(uploader)s - %(title)s.%(ext)s. The file lands in the chosen folder.</source>
        <translation>Um modelo de saída do yt-dlp, como %(uploader)s - %(title)s.%(ext)s. O arquivo fica na pasta escolhida.</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por exemplo: %1</translation>
    </message>
    <message>
        <source>Asking yt-dlp for the name…</source>
        <translation>Perguntando o nome ao yt-dlp…</translation>
    </message>
</context>
<context>
    <name>FileNamePattern</name>
    <message>
        <source>The pattern is empty.</source>
        <translation>O modelo está vazio.</translation>
    </message>
    <message>
        <source>The pattern may not hold / or \: files land in the chosen folder.</source>
        <translation>O modelo não pode ter / nem \: os arquivos ficam na pasta escolhida.</translation>
    </message>
    <message>
        <source>The pattern may not hold &quot;..&quot;: files land in the chosen folder.</source>
        <translation>O modelo não pode ter &quot;..&quot;: os arquivos ficam na pasta escolhida.</translation>
    </message>
    <message>
        <source>The pattern may not be an absolute path: files land in the chosen folder.</source>
        <translation>O modelo não pode ser um caminho absoluto: os arquivos ficam na pasta escolhida.</translation>
    </message>
    <message>
        <source>The pattern may not hold ~, $NAME or %NAME%: yt-dlp would put in what they stand for.</source>
        <translation>O modelo não pode ter ~, $NAME ou %NAME%: o yt-dlp poria no lugar o que representam.</translation>
    </message>
    <message>
        <source>The pattern must hold %(ext)s, which yt-dlp fills with the file&apos;s type.</source>
        <translation>O modelo deve ter %(ext)s, que o yt-dlp preenche com o tipo do arquivo.</translation>
    </message>
</context>
<context>
    <name>FileNamePreview</name>
    <message>
        <source>No name: the video&apos;s description could not be written.</source>
        <translation>Sem nome: não foi possível gravar a descrição do vídeo.</translation>
    </message>
    <message>
        <source>No name: the downloader could not start: %1</source>
        <translation>Sem nome: o downloader não pôde iniciar: %1</translation>
    </message>
    <message>
        <source>No name: the downloader gave none.</source>
        <translation>Sem nome: o downloader não deu nenhum.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>Escolher formato</translation>
    </message>
    <message>
        <source>Video (its best sound is joined to a video without one)</source>
        <translation>Vídeo (um vídeo sem som recebe seu melhor som)</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Formatos de vídeo</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Somente áudio</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Formatos de áudio</translation>
    </message>
    <message>
        <source>Sound &amp;language:</source>
        <translation>&amp;Idioma do som:</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Asking the downloader what %1 offers…</source>
        <translation>Perguntando ao baixador o que %1 oferece…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec de áudio</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contêiner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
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
        <translation>O melhor primeiro, como o baixador os ordena.</translation>
    </message>
    <message>
        <source>%1: best first, as the downloader sorts them.</source>
        <translation>%1: o melhor primeiro, como o baixador os ordena.</translation>
    </message>
    <message>
        <source>The best one</source>
        <translation>O melhor</translation>
    </message>
    <message>
        <source>The downloader could not say what this video offers: %1</source>
        <translation>O baixador não conseguiu dizer o que este vídeo oferece: %1</translation>
    </message>
</context>
<context>
    <name>GpgvLocation</name>
    <message>
        <source>Install gpgv, GnuPG&apos;s signature checker (on Debian and Ubuntu the package gpgv: sudo apt install gpgv), then try again.</source>
        <translation>Instale o gpgv, o verificador de assinaturas do GnuPG (no Debian e no Ubuntu, o pacote gpgv: sudo apt install gpgv), e tente novamente.</translation>
    </message>
    <message>
        <source>gpgv.exe, which comes with Quorvane, is missing from %1: install Quorvane again from its installer or zip, then try again.</source>
        <translation>O gpgv.exe, que vem com o Quorvane, está faltando em %1: instale o Quorvane novamente pelo instalador ou pelo zip e tente novamente.</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an HTTPS address</source>
        <translation>%1 não é um endereço HTTPS</translation>
    </message>
    <message>
        <source>the server sent %1 on to an address that is not HTTPS: %2</source>
        <translation>o servidor redirecionou %1 para um endereço que não é HTTPS: %2</translation>
    </message>
    <message>
        <source>%1 is larger than any file of a release</source>
        <translation>%1 é maior do que qualquer arquivo de uma versão publicada</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1: o servidor respondeu %2 %3</translation>
    </message>
    <message>
        <source>%1 did not lead to a release</source>
        <translation>%1 não levou a nenhuma versão publicada</translation>
    </message>
    <message>
        <source>%1 arrived incomplete: %2 of %3 bytes</source>
        <translation>%1 chegou incompleto: %2 de %3 bytes</translation>
    </message>
</context>
<context>
    <name>LineChoices</name>
    <message>
        <source>Choose &amp;format…</source>
        <translation>Escolher &amp;formato…</translation>
    </message>
    <message>
        <source>C&amp;lip…</source>
        <translation>T&amp;recho…</translation>
    </message>
    <message>
        <source>&amp;Batch&apos;s choices for this video</source>
        <translation>Escolhas do &amp;lote para este vídeo</translation>
    </message>
    <message>
        <source>Put the caret on a line with a video&apos;s address.</source>
        <translation>Ponha o cursor numa linha com o endereço de um vídeo.</translation>
    </message>
    <message>
        <source>Not for a playlist or a channel: its videos are downloaded with the batch&apos;s choices.</source>
        <translation>Não para uma playlist ou um canal: seus vídeos são baixados com as escolhas do lote.</translation>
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
        <translation>, som em %1</translation>
    </message>
    <message>
        <source>, merged into %1</source>
        <translation>, unido em %1</translation>
    </message>
    <message>
        <source>Clip %1–%2, exact cut</source>
        <translation>Trecho %1–%2, corte exato</translation>
    </message>
    <message>
        <source>Clip %1–%2</source>
        <translation>Trecho %1–%2</translation>
    </message>
</context>
<context>
    <name>LogWriter</name>
    <message>
        <source>Quorvane: %1 bytes of output are left out of this log here: the disk took them slower than the downloader printed them.</source>
        <translation>Quorvane: aqui faltam neste registro %1 bytes da saída: o disco os recebeu mais devagar do que o baixador os escreveu.</translation>
    </message>
</context>
<context>
    <name>OpenableFile</name>
    <message>
        <source>%1 is no longer there; its folder is shown instead.</source>
        <translation>%1 não existe mais; a pasta dele é mostrada no lugar.</translation>
    </message>
    <message>
        <source>%1 is not inside the folder the download went to (%2), so it is shown in its folder rather than opened.</source>
        <translation>%1 não está dentro da pasta do download (%2), por isso é mostrado na pasta dele em vez de ser aberto.</translation>
    </message>
    <message>
        <source>%1 is a program or a script, which opening would run, so it is shown in its folder instead.</source>
        <translation>%1 é um programa ou script, que seria executado ao ser aberto, por isso é mostrado na pasta dele no lugar.</translation>
    </message>
    <message>
        <source>%1 is not a video, audio, subtitle or picture file, so it is shown in its folder rather than opened.</source>
        <translation>%1 não é um arquivo de vídeo, áudio, legenda ou imagem, por isso é mostrado na sua pasta em vez de ser aberto.</translation>
    </message>
</context>
<context>
    <name>OutputWindow</name>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Output of %1</source>
        <translation>Saída de %1</translation>
    </message>
    <message>
        <source>The output of this address is not kept any more (%1).</source>
        <translation>A saída deste endereço não está mais guardada (%1).</translation>
    </message>
    <message>
        <source>none was written</source>
        <translation>nenhuma foi gravada</translation>
    </message>
    <message>
        <source>(The first part of the output is left out here; the whole is in %1.)</source>
        <translation>(A primeira parte da saída foi omitida aqui; a saída completa está em %1.)</translation>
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
        <translation>MP3-5-(melhor qualidade)</translation>
    </message>
    <message>
        <source>MP3-7-(medium quality)</source>
        <translation>MP3-7-(qualidade média)</translation>
    </message>
    <message>
        <source>AAC-5-(best quality)</source>
        <translation>AAC-5-(melhor qualidade)</translation>
    </message>
    <message>
        <source>AAC-7-(medium quality)</source>
        <translation>AAC-7-(qualidade média)</translation>
    </message>
    <message>
        <source>OPUS-5-(best quality)</source>
        <translation>OPUS-5-(melhor qualidade)</translation>
    </message>
    <message>
        <source>OPUS-7-(medium quality)</source>
        <translation>OPUS-7-(qualidade média)</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Diagnostic report</source>
        <translation>Relatório de diagnóstico</translation>
    </message>
    <message>
        <source>This report is on the clipboard: paste it into your problem report. It holds no cookie, and your home folder is written as ~.</source>
        <translation>Este relatório está na área de transferência: cole-o no seu relato do problema. Ele não contém nenhum cookie, e sua pasta pessoal aparece como ~.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>não foi possível iniciar o gpgv: %1</translation>
    </message>
    <message>
        <source>the release key built into Quorvane cannot be read</source>
        <translation>não é possível ler a chave de publicação embutida no Quorvane</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>gpgv did not answer</source>
        <translation>o gpgv não respondeu</translation>
    </message>
    <message>
        <source>the signature is not valid, or not made with yt-dlp&apos;s release key</source>
        <translation>a assinatura não é válida ou não foi feita com a chave de publicação do yt-dlp</translation>
    </message>
    <message>
        <source>gpgv is missing</source>
        <translation>o gpgv está faltando</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter video &amp;urls, one url per line:</source>
        <translation>Insira as &amp;URLs dos vídeos, uma por linha:</translation>
    </message>
    <message>
        <source>Enter video urls, one url per line</source>
        <translation>Insira as URLs dos vídeos, uma por linha</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Iniciar download</translation>
    </message>
    <message>
        <source>Sa&amp;ve as : </source>
        <translation>&amp;Tipo: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tipo de download</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>&amp;Quality :</source>
        <translation>&amp;Qualidade:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Save &amp;to : </source>
        <translation>Salvar &amp;em: </translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Procurar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Download &amp;failed again</source>
        <translation>Repetir os que &amp;falharam</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Remember folder and choices</source>
        <translation>&amp;Lembrar pasta e escolhas</translation>
    </message>
    <message>
        <source>About &amp;software</source>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <source>&amp;Check for new version</source>
        <translation>&amp;Verificar se há nova versão</translation>
    </message>
    <message>
        <source>&amp;Update downloader</source>
        <translation>&amp;Atualizar o downloader</translation>
    </message>
    <message>
        <source>&amp;Report error/problem</source>
        <translation>&amp;Relatar erro/problema</translation>
    </message>
    <message>
        <source>incorrect url </source>
        <translation>URL incorreta: </translation>
    </message>
    <message>
        <source>%1 — %2 of %3</source>
        <translation>%1 — %2 de %3</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n falhou</numerusform>
            <numerusform>%n falharam</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Interromper</translation>
    </message>
    <message>
        <source>A download is running. Stop it and exit?</source>
        <translation>Há um download em andamento. Interrompê-lo e sair?</translation>
    </message>
    <message>
        <source>yt-dlp %1 is out: About &gt; Update downloader installs it.</source>
        <translation>O yt-dlp %1 foi lançado: Ajuda &gt; Atualizar o downloader o instala.</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>&amp;Downloads</translation>
    </message>
    <message>
        <source>&amp;Show downloads</source>
        <translation>&amp;Mostrar downloads</translation>
    </message>
    <message>
        <source>&amp;Put back unfinished addresses</source>
        <translation>&amp;Recuperar endereços não concluídos</translation>
    </message>
    <message>
        <source>A journal of an earlier batch could not be read and was set aside: %1</source>
        <translation>Não foi possível ler o registro de um lote anterior, e ele foi deixado de lado: %1</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded: %1. Downloads &gt; Put back unfinished addresses adds them to the list.</source>
        <translation>Da última vez, o Quorvane foi encerrado antes de baixar estes endereços: %1. Downloads &gt; Recuperar endereços não concluídos os adiciona à lista.</translation>
    </message>
    <message>
        <source>&amp;Cookies from</source>
        <translation>Origem dos &amp;cookies</translation>
    </message>
    <message>
        <source>&amp;Pause between downloads</source>
        <translation>&amp;Pausa entre downloads</translation>
    </message>
    <message>
        <source>Choose another under Options &gt; Cookies from, or None.</source>
        <translation>Escolha outra em Opções &gt; Origem dos cookies ou &quot;Nenhuma&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — waiting %n s</source>
        <translation>
            <numerusform>%1 — aguardando %n s</numerusform>
            <numerusform>%1 — aguardando %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n seconds before the next download (Options &gt; Pause between downloads).</source>
        <translation>
            <numerusform>Aguardando %n segundo antes do próximo download (Opções &gt; Pausa entre downloads).</numerusform>
            <numerusform>Aguardando %n segundos antes do próximo download (Opções &gt; Pausa entre downloads).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (test build)</source>
        <translation>%1 (versão de teste)</translation>
    </message>
    <message>
        <source>%1 — asking the downloader</source>
        <translation>%1 — consultando o downloader</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is before it gets cookies: only yt-dlp %1 or later keeps them to their own site.</source>
        <translation>Perguntando ao downloader sua versão antes de lhe dar cookies: somente o yt-dlp %1 ou mais recente os mantém no próprio site deles.</translation>
    </message>
    <message>
        <source>Copy &amp;diagnostic report</source>
        <translation>Copiar relatório de &amp;diagnóstico</translation>
    </message>
    <message>
        <source>Downloader notice</source>
        <translation>Aviso sobre o downloader</translation>
    </message>
    <message>
        <source>&amp;Not now</source>
        <translation>A&amp;gora não</translation>
    </message>
    <message>
        <source>&amp;Keep the downloader current</source>
        <translation>&amp;Manter o downloader atualizado</translation>
    </message>
    <message>
        <source>Kept current in the background: %1 in use from the next batch on.</source>
        <translation>Atualizado em segundo plano: %1, em uso a partir do próximo lote.</translation>
    </message>
    <message>
        <source>Keeping the downloader current failed: %1 The copy in use stays; About &gt; Update downloader tries again.</source>
        <translation>Não foi possível manter o downloader atualizado: %1 A cópia em uso continua; Ajuda &gt; Atualizar o downloader tenta de novo.</translation>
    </message>
    <message>
        <source>&amp;Limit download speed</source>
        <translation>Limitar &amp;velocidade de download</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>Le&amp;gendas</translation>
    </message>
    <message>
        <source>&amp;Other sites too</source>
        <translation>&amp;Outros sites também</translation>
    </message>
    <message>
        <source>&amp;Add copied addresses</source>
        <translation>&amp;Adicionar endereços copiados</translation>
    </message>
    <message>
        <source>&amp;Title, artist and cover in the file</source>
        <translation>&amp;Título, artista e capa no arquivo</translation>
    </message>
    <message>
        <source>Options &gt; Other sites too would take %1.</source>
        <translation>Opções &gt; Outros sites também aceitaria %1.</translation>
    </message>
    <message numerus="yes">
        <source>Playlist &quot;%1&quot;: %Ln videos</source>
        <translation>
            <numerusform>Playlist &quot;%1&quot;: %Ln vídeo</numerusform>
            <numerusform>Playlist &quot;%1&quot;: %Ln vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — listing a playlist</source>
        <translation>%1 — listando uma playlist</translation>
    </message>
    <message numerus="yes">
        <source>Download all %Ln videos of &quot;%1&quot;?</source>
        <translation>
            <numerusform>Baixar o %Ln vídeo de &quot;%1&quot;?</numerusform>
            <numerusform>Baixar todos os %Ln vídeos de &quot;%1&quot;?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Use my yt-dlp configuration file</source>
        <translation>&amp;Usar meu arquivo de configuração do yt-dlp</translation>
    </message>
    <message>
        <source>Copied addresses of other sites are taken only with Options &gt; Other sites too.</source>
        <translation>Endereços copiados de outros sites só são aceitos com Opções &gt; Outros sites também.</translation>
    </message>
    <message>
        <source>Waiting %1, then trying again (Continue now or Stop below this console).</source>
        <translation>Esperando %1 e tentando de novo depois (Continuar agora ou Parar, abaixo deste console).</translation>
    </message>
    <message>
        <source>&amp;Continue now</source>
        <translation>&amp;Continuar agora</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%1 — waiting %2</source>
        <translation>%1 — esperando %2</translation>
    </message>
    <message>
        <source>Trying again in %1.</source>
        <translation>Nova tentativa em %1.</translation>
    </message>
    <message>
        <source>The site asks you to sign in before it gives this video. Use your cookies from %1?</source>
        <translation>O site pede que você entre antes de entregar este vídeo. Usar os seus cookies do %1?</translation>
    </message>
    <message>
        <source>Spo&amp;nsorBlock</source>
        <translation>Spo&amp;nsorBlock</translation>
    </message>
    <message>
        <source>&amp;File names</source>
        <translation>Nom&amp;es dos arquivos</translation>
    </message>
    <message>
        <source>&amp;Downloads at once</source>
        <translation>&amp;Downloads simultâneos</translation>
    </message>
    <message>
        <source>Skip &amp;videos already downloaded</source>
        <translation>Pular vídeos já &amp;baixados</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n running, %2 of %3 done</source>
        <translation>
            <numerusform>%1 — %n em andamento, %2 de %3 concluídos</numerusform>
            <numerusform>%1 — %n em andamento, %2 de %3 concluídos</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a web address, left out: %1</source>
        <translation>Não é um endereço da web, deixado de fora: %1</translation>
    </message>
    <message>
        <source>Not an address, left out: %1</source>
        <translation>Não é um endereço, deixado de fora: %1</translation>
    </message>
    <message numerus="yes">
        <source>More addresses were handed over than are taken at once (%n at most); the rest were left out.</source>
        <translation>
            <numerusform>Foram passados mais endereços do que se aceita de uma vez (no máximo %n); o resto foi deixado de fora.</numerusform>
            <numerusform>Foram passados mais endereços do que se aceita de uma vez (no máximo %n); o resto foi deixado de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep downloading in the tray</source>
        <translation>&amp;Continuar baixando na bandeja do sistema</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>versão: </translation>
    </message>
    <message>
        <source>A desktop front end for yt-dlp.</source>
        <translation>Uma interface gráfica para o yt-dlp.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane developers</source>
        <translation>Copyright © 2026 Desenvolvedores do Quorvane</translation>
    </message>
    <message>
        <source>Our website : </source>
        <translation>Nosso site: </translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versão %1</translation>
    </message>
    <message>
        <source>version %1 (test build)</source>
        <translation>versão %1 (versão de teste)</translation>
    </message>
</context>
<context>
    <name>TProcess</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>Falha ao executar %1: %2</translation>
    </message>
</context>
<context>
    <name>TProcessEx</name>
    <message>
        <source>Executing: %1 (working dir: %2)</source>
        <translation>Executando: %1 (pasta de trabalho: %2)</translation>
    </message>
    <message>
        <source>Invalid directory: %1</source>
        <translation>Pasta inválida: %1</translation>
    </message>
    <message>
        <source>Exception calling %1 %2</source>
        <translation>Exceção ao chamar %1 %2</translation>
    </message>
    <message>
        <source>Details: %1/%2</source>
        <translation>Detalhes: %1/%2</translation>
    </message>
</context>
<context>
    <name>ToolsCheck</name>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is not used.</source>
        <translation>O %1 %2 próprio do Quorvane está danificado: seus arquivos não são os que foram instalados. Ele não é usado.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again; until then downloads use %1.</source>
        <translation>Ajuda &gt; Atualizar o downloader o instala de novo; até lá, os downloads usam %1.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again.</source>
        <translation>Ajuda &gt; Atualizar o downloader o instala de novo.</translation>
    </message>
</context>
<context>
    <name>ToolsFolder</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the version &quot;%1&quot; is not a plain name</source>
        <translation>a versão &quot;%1&quot; não é um nome simples</translation>
    </message>
    <message>
        <source>cannot move the new copy into %1</source>
        <translation>não é possível mover a nova cópia para %1</translation>
    </message>
    <message>
        <source>cannot write %1 to the disk</source>
        <translation>não é possível gravar %1 no disco</translation>
    </message>
    <message>
        <source>signature by %1&apos;s release key</source>
        <translation>assinatura pela chave de lançamento do %1</translation>
    </message>
    <message>
        <source>checksum of the same release</source>
        <translation>soma de verificação do mesmo lançamento</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>não registrado</translation>
    </message>
    <message>
        <source>%1 checked at install: %2</source>
        <translation>%1 verificado na instalação: %2</translation>
    </message>
</context>
<context>
    <name>ToolsNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>The downloader is %n days old.</source>
        <translation>
            <numerusform>O downloader tem %n dia.</numerusform>
            <numerusform>O downloader tem %n dias.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no downloader.</source>
        <translation>Não há downloader.</translation>
    </message>
    <message>
        <source>The downloader cannot be run.</source>
        <translation>O downloader não pode ser executado.</translation>
    </message>
    <message>
        <source>The downloader does not answer.</source>
        <translation>O downloader não responde.</translation>
    </message>
    <message>
        <source>YouTube needs a JavaScript runtime, and there is none.</source>
        <translation>O YouTube precisa de um ambiente JavaScript, e não há nenhum.</translation>
    </message>
    <message>
        <source>&amp;Get %1</source>
        <translation>Bai&amp;xar %1</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from its release page; its checksum checked.</source>
        <translation>%1 %2, cerca de %3 MB da página de lançamento; a soma de verificação é conferida.</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from their release pages; yt-dlp&apos;s signature checked, and kept current.</source>
        <translation>%1 %2, cerca de %3 MB das páginas de lançamento; a assinatura do yt-dlp é verificada, e ele é mantido atualizado.</translation>
    </message>
</context>
<context>
    <name>ToolsUpdate</name>
    <message>
        <source>Another Quorvane is updating the tools in %1.</source>
        <translation>Outra instância do Quorvane está atualizando as ferramentas em %1.</translation>
    </message>
    <message>
        <source>Try again once it is done.</source>
        <translation>Tente novamente quando ela terminar.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>Looking for the latest %1: %2</source>
        <translation>Procurando a versão mais recente de %1: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the tools folder: %1</source>
        <translation>Não é possível preparar a pasta de ferramentas: %1</translation>
    </message>
    <message>
        <source>Check that %1 can be written to.</source>
        <translation>Verifique se é possível gravar em %1.</translation>
    </message>
    <message>
        <source>Fetching %1 %2: %3</source>
        <translation>Baixando %1 %2: %3</translation>
    </message>
    <message>
        <source>The release&apos;s sums (%1) do not name %2.</source>
        <translation>As somas de verificação da versão (%1) não mencionam %2.</translation>
    </message>
    <message>
        <source>%1 is not the file the release published: its SHA-256 is %2, the published one %3.</source>
        <translation>%1 não é o arquivo publicado na versão: seu SHA-256 é %2, e o publicado é %3.</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later; if this persists, the download is being tampered with.</source>
        <translation>Nada foi mantido. Tente novamente mais tarde; se isso persistir, o download está sendo adulterado.</translation>
    </message>
    <message>
        <source>Its SHA-256 matches the published sum.</source>
        <translation>O SHA-256 corresponde à soma publicada.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Free some space in %1 and try again.</source>
        <translation>Libere espaço em %1 e tente novamente.</translation>
    </message>
    <message>
        <source>The release may not be complete yet; try again later.</source>
        <translation>A versão talvez ainda não esteja completa; tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Verifique a conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>Não é possível baixar %1: %2</translation>
    </message>
    <message>
        <source>%1 did not name a release: %2</source>
        <translation>%1 não indicou nenhuma versão: %2</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 %2 is the latest release, and in use.</source>
        <translation>%1 %2 é a versão mais recente e já está em uso.</translation>
    </message>
    <message>
        <source>%1 is the latest build, and in use.</source>
        <translation>%1 é a compilação mais recente e já está em uso.</translation>
    </message>
    <message>
        <source>Fetched %1 (%2).</source>
        <translation>%1 baixado (%2).</translation>
    </message>
    <message>
        <source>The signature of yt-dlp&apos;s sums does not hold: %1.</source>
        <translation>A assinatura das somas de verificação do yt-dlp não é válida: %1.</translation>
    </message>
    <message>
        <source>The sums carry a valid signature by yt-dlp&apos;s release key.</source>
        <translation>As somas de verificação têm uma assinatura válida da chave de publicação do yt-dlp.</translation>
    </message>
    <message>
        <source>Cannot move %1 into place.</source>
        <translation>Não é possível mover %1 para o lugar.</translation>
    </message>
    <message>
        <source>Cannot unpack %1: %2</source>
        <translation>Não é possível descompactar %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later.</source>
        <translation>Nada foi mantido. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 holds no %2.</source>
        <translation>%1 não contém %2.</translation>
    </message>
    <message>
        <source>The new %1 does not run: %2</source>
        <translation>O novo %1 não funciona: %2</translation>
    </message>
    <message>
        <source>yt-dlp needs python3 3.10 or later; the copy before stays in use.</source>
        <translation>O yt-dlp precisa do python3 3.10 ou mais recente; a cópia anterior continua em uso.</translation>
    </message>
    <message>
        <source>The copy before stays in use.</source>
        <translation>A cópia anterior continua em uso.</translation>
    </message>
    <message>
        <source>It answers: %1</source>
        <translation>Ele responde: %1</translation>
    </message>
    <message>
        <source>Cannot put the new %1 in place: %2</source>
        <translation>Não é possível colocar o novo %1 no lugar: %2</translation>
    </message>
    <message>
        <source>%1 %2 is installed and in use: %3</source>
        <translation>%1 %2 está instalado e em uso: %3</translation>
    </message>
    <message>
        <source>%1 %2 stays in use.</source>
        <translation>%1 %2 continua em uso.</translation>
    </message>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is installed again.</source>
        <translation>O %1 %2 próprio do Quorvane está danificado: seus arquivos não são os que foram instalados. Ele é instalado de novo.</translation>
    </message>
    <message>
        <source>%1 is not installed: gpgv, which checks that it is signed by %1&apos;s release key, is missing, and Quorvane does not install %1 unchecked.</source>
        <translation>O %1 não foi instalado: o gpgv, que verifica se ele é assinado pela chave de lançamento do %1, está faltando, e o Quorvane não instala o %1 sem verificação.</translation>
    </message>
    <message>
        <source>Install Quorvane again.</source>
        <translation>Instale o Quorvane novamente.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Show Quorvane</source>
        <translation>&amp;Mostrar o Quorvane</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Interromper</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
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
        <translation>Não foi possível ler a resposta do baixador.</translation>
    </message>
    <message>
        <source>This address is a playlist or a channel, not one video.</source>
        <translation>Este endereço é uma playlist ou um canal, não um vídeo.</translation>
    </message>
    <message>
        <source>The downloader lists no formats for this video.</source>
        <translation>O baixador não lista formatos para este vídeo.</translation>
    </message>
</context>
<context>
    <name>VideoQuestion</name>
    <message>
        <source>The downloader could not start: %1</source>
        <translation>O baixador não pôde iniciar: %1</translation>
    </message>
    <message>
        <source>The downloader did not answer within %1 seconds.</source>
        <translation>O baixador não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>The downloader ended with status %1.</source>
        <translation>O baixador terminou com o status %1.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a zip archive</source>
        <translation>%1 não é um arquivo zip</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 está danificado</translation>
    </message>
    <message>
        <source>%1 holds an entry that would land outside its folder: %2</source>
        <translation>%1 contém uma entrada que ficaria fora da sua pasta: %2</translation>
    </message>
    <message>
        <source>%1 holds a link or another special file: %2</source>
        <translation>%1 contém um link ou outro arquivo especial: %2</translation>
    </message>
    <message>
        <source>%1 unpacks to more than a release can</source>
        <translation>%1 fica maior ao ser descompactado do que uma versão pode ser</translation>
    </message>
    <message>
        <source>cannot unpack %1: %2</source>
        <translation>não é possível descompactar %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 está danificado (%2)</translation>
    </message>
</context>
</TS>
