<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClipDialog</name>
    <message>
        <source>Clip</source>
        <translation>Extrait</translation>
    </message>
    <message>
        <source>&amp;Chapter:</source>
        <translation>&amp;Chapitre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;À&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Exact cut (slower: re-encodes)</source>
        <translation>Coupe &amp;exacte (plus lent&#xa0;: réencode)</translation>
    </message>
    <message>
        <source>The part of %1 to download. Asking the downloader for its chapters…</source>
        <translation>La partie de %1 à télécharger. Demande de ses chapitres au téléchargeur…</translation>
    </message>
    <message>
        <source> It lasts %1.</source>
        <translation> Il dure %1.</translation>
    </message>
    <message>
        <source>The downloader lists no chapters for this video.</source>
        <translation>Le téléchargeur n’indique aucun chapitre pour cette vidéo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n chapter(s).</source>
        <translation>
            <numerusform>%1 a %n chapitre.</numerusform>
            <numerusform>%1 a %n chapitres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Times of my own</source>
        <translation>Mes propres temps</translation>
    </message>
    <message>
        <source>Chapters are not known: %1</source>
        <translation>Chapitres inconnus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Times as h:mm:ss, m:ss or seconds.</source>
        <translation>Temps au format h:mm:ss, m:ss ou en secondes.</translation>
    </message>
    <message>
        <source>To comes after From.</source>
        <translation>À vient après De.</translation>
    </message>
    <message>
        <source>The video ends at %1.</source>
        <translation>La vidéo se termine à %1.</translation>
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
        <translation>Utilisation: quorvane [ADDRESS...]
Télécharge des vidéos et leur son depuis des adresses web avec yt-dlp.

Les adresses données sont ajoutées à la fin de la liste d’adresses. Si Quorvane est déjà lancé, elles vont à sa fenêtre et ce lancement s’arrête.

Options:
  -h, --help     Affiche cette aide et s’arrête.
  -v, --version  Affiche la version et s’arrête.
</translation>
    </message>
    <message>
        <source>quorvane: %1
Try &quot;quorvane --help&quot; to see what it takes.
</source>
        <translation>quorvane&#xa0;: %1
Essayez «&#xa0;quorvane --help&#xa0;» pour voir ce qu’il accepte.
</translation>
    </message>
</context>
<context>
    <name>ConsoleWriter</name>
    <message>
        <source>(Earlier lines are in the Downloads window, in the output of this address.)</source>
        <translation>(Les lignes précédentes se trouvent dans la fenêtre «&#xa0;Téléchargements&#xa0;», dans la sortie de cette adresse.)</translation>
    </message>
</context>
<context>
    <name>CookieLineMask</name>
    <message>
        <source> [the rest of this line of the cookies file is hidden]</source>
        <translation> [la suite de cette ligne du fichier de cookies est masquée]</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookies.txt file.</source>
        <translation>%1 est trop volumineux pour être un fichier cookies.txt.</translation>
    </message>
    <message>
        <source>%1 holds cookies exported as JSON. Export them again in the Netscape format (cookies.txt).</source>
        <translation>%1 contient des cookies exportés au format JSON. Exportez-les à nouveau au format Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>%1 holds no cookie in the Netscape format (cookies.txt).</source>
        <translation>%1 ne contient aucun cookie au format Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>Lines of %1 that are not in the Netscape format are left out: %2.</source>
        <translation>Les lignes de %1 qui ne sont pas au format Netscape sont ignorées&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>Done: %1 of %2 downloaded</source>
        <translation>Terminé&#xa0;: %1 sur %2 téléchargé(s)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>could not start</source>
        <translation>n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non démarré</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Error ! </source>
        <translation>Erreur&#xa0;! </translation>
    </message>
    <message>
        <source>the downloader ended without an error, but %1 is not there</source>
        <translation>le téléchargeur s&apos;est terminé sans erreur, mais %1 est absent</translation>
    </message>
    <message>
        <source>the downloader ended without an error, but named no file it made</source>
        <translation>le téléchargeur s&apos;est terminé sans erreur, mais n&apos;a indiqué aucun fichier créé</translation>
    </message>
    <message>
        <source>a private copy of the cookies file could not be made in %1</source>
        <translation>impossible de créer une copie privée du fichier de cookies dans %1</translation>
    </message>
    <message>
        <source>No cookies are sent: this yt-dlp is older than %1 and could send them to another site. About &gt; Update downloader brings a current one.</source>
        <translation>Aucun cookie n&apos;est envoyé&#xa0;: ce yt-dlp est antérieur à %1 et pourrait les envoyer à un autre site. À propos &gt; Mettre à jour le téléchargeur en installe un récent.</translation>
    </message>
    <message>
        <source>No cookies are sent: the downloader did not tell which version it is, and only yt-dlp %1 or later keeps cookies to their own site. About &gt; Update downloader brings a current one.</source>
        <translation>Aucun cookie n&apos;est envoyé&#xa0;: le téléchargeur n&apos;a pas indiqué sa version, et seul yt-dlp %1 ou plus récent réserve les cookies à leur propre site. À propos &gt; Mettre à jour le téléchargeur en installe un récent.</translation>
    </message>
    <message>
        <source>subtitles in every language</source>
        <translation>sous-titres dans toutes les langues</translation>
    </message>
    <message>
        <source>subtitles %1, automatic ones too</source>
        <translation>sous-titres %1, automatiques aussi</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>sous-titres %1</translation>
    </message>
    <message>
        <source>title and cover</source>
        <translation>titre et pochette</translation>
    </message>
    <message>
        <source>Options &gt; Subtitles</source>
        <translation>Options &gt; Sous-titres</translation>
    </message>
    <message>
        <source>Subtitles &gt; Also automatic ones</source>
        <translation>Sous-titres &gt; Automatiques aussi</translation>
    </message>
    <message>
        <source>Options &gt; Title, artist and cover in the file</source>
        <translation>Options &gt; Titre, artiste et pochette dans le fichier</translation>
    </message>
    <message>
        <source>Left out, as this yt-dlp is too old for it: %1. About &gt; Update downloader brings a current one.</source>
        <translation>Laissé de côté, car ce yt-dlp est trop ancien pour cela : %1. À propos &gt; Mettre à jour le téléchargeur en installe un récent.</translation>
    </message>
    <message>
        <source>title, no cover</source>
        <translation>titre, sans pochette</translation>
    </message>
    <message>
        <source>Opus files got their title and artist but no cover: the downloader&apos;s Python lacks mutagen. Install python3-mutagen.</source>
        <translation>Les fichiers Opus ont leur titre et leur artiste, mais pas de pochette : il manque mutagen au Python du téléchargeur. Installez python3-mutagen.</translation>
    </message>
    <message numerus="yes">
        <source>not started: its %Ln videos were not wanted</source>
        <translation>
            <numerusform>non commencée : sa %Ln vidéo n&apos;était pas voulue</numerusform>
            <numerusform>non commencée : ses %Ln vidéos n&apos;étaient pas voulues</numerusform>
        </translation>
    </message>
    <message>
        <source>the downloader listed no videos</source>
        <translation>le téléchargeur n&apos;a listé aucune vidéo</translation>
    </message>
    <message>
        <source>%1 could not be listed; its videos are left out.</source>
        <translation>%1 n’a pas pu être listé&#xa0;; ses vidéos sont omises.</translation>
    </message>
    <message>
        <source>%1 of the listing&apos;s entries could not be read.</source>
        <translation>%1 des entrées de la liste n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep are left out.</source>
        <translation>Les playlists imbriquées sur plus de %1 niveaux sont omises.</translation>
    </message>
    <message>
        <source>could not start: %1</source>
        <translation>n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>tried again after clearing the downloader&apos;s cache</source>
        <translation>réessayé après avoir vidé le cache du téléchargeur</translation>
    </message>
    <message>
        <source>The site refused the video&apos;s data (HTTP Error 403): trying once more with the downloader&apos;s cache cleared.</source>
        <translation>Le site a refusé les données de la vidéo (HTTP Error 403)&#xa0;: nouvel essai avec le cache du téléchargeur vidé.</translation>
    </message>
    <message>
        <source>The site limits how many videos it gives in a while.</source>
        <translation>Le site limite le nombre de vidéos qu’il donne en un temps donné.</translation>
    </message>
    <message>
        <source>The network is gone.</source>
        <translation>Le réseau a disparu.</translation>
    </message>
    <message>
        <source>the network did not come back within %1 minutes</source>
        <translation>le réseau n’est pas revenu en %1 minutes</translation>
    </message>
    <message>
        <source>yt-dlp %1 could not read the site: trying once more with the previous yt-dlp %2.</source>
        <translation>yt-dlp %1 n’a pas pu lire le site&#xa0;: nouvel essai avec le yt-dlp précédent %2.</translation>
    </message>
    <message>
        <source>The previous yt-dlp %1 downloaded it: it runs the rest of the batch.</source>
        <translation>Le yt-dlp précédent %1 l’a téléchargé&#xa0;: il sert pour le reste du lot.</translation>
    </message>
    <message>
        <source>The batch stopped: %1. Download failed again takes the addresses not downloaded.</source>
        <translation>Le lot s’est arrêté&#xa0;: %1. «&#xa0;Relancer les échecs&#xa0;» reprend les adresses non téléchargées.</translation>
    </message>
    <message>
        <source>%1 tried again after clearing the downloader&apos;s cache</source>
        <translation>%1 réessayée(s) après avoir vidé le cache du téléchargeur</translation>
    </message>
    <message>
        <source>waited %1 once for the site&apos;s limit</source>
        <translation>attendu %1 une fois pour la limite du site</translation>
    </message>
    <message>
        <source>waited %1 for the site&apos;s limit, %2 times</source>
        <translation>attendu %1 pour la limite du site, %2 fois</translation>
    </message>
    <message>
        <source>waited %1 for the network</source>
        <translation>attendu %1 le réseau</translation>
    </message>
    <message>
        <source>took the cookies from %1 when the site asked to sign in</source>
        <translation>pris les cookies de %1 quand le site a demandé de se connecter</translation>
    </message>
    <message>
        <source>ran the previous yt-dlp %1 where %2 could not read the site</source>
        <translation>lancé le yt-dlp précédent %1 là où %2 n’a pas pu lire le site</translation>
    </message>
    <message>
        <source>What Quorvane did: %1.</source>
        <translation>Ce que Quorvane a fait&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>%1 n’accepte pas l’écriture</translation>
    </message>
    <message>
        <source>the disk of %1 is full: %2 free</source>
        <translation>le disque de %1 est plein&#xa0;: %2 libres</translation>
    </message>
    <message>
        <source>sponsors as chapters</source>
        <translation>sponsors en chapitres</translation>
    </message>
    <message>
        <source>sponsors cut out</source>
        <translation>sponsors coupés</translation>
    </message>
    <message>
        <source>Options &gt; SponsorBlock</source>
        <translation>Options &gt; SponsorBlock</translation>
    </message>
    <message>
        <source>named %1</source>
        <translation>nommé %1</translation>
    </message>
    <message>
        <source>already there, not downloaded again: %1</source>
        <translation>déjà là, pas téléchargé de nouveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>format %1</source>
        <translation>format %1</translation>
    </message>
    <message>
        <source>format %1 (%2)</source>
        <translation>format %1 (%2)</translation>
    </message>
    <message>
        <source>sound in %1</source>
        <translation>son en %1</translation>
    </message>
    <message>
        <source>merged into %1</source>
        <translation>fusionné en %1</translation>
    </message>
    <message>
        <source>clip %1–%2, exact cut</source>
        <translation>extrait %1–%2, coupe exacte</translation>
    </message>
    <message>
        <source>clip %1–%2</source>
        <translation>extrait %1–%2</translation>
    </message>
    <message>
        <source>Clip (the whole video was downloaded)</source>
        <translation>Extrait (la vidéo entière a été téléchargée)</translation>
    </message>
    <message>
        <source>Done: %1 of %2 downloaded, %3 downloaded before and skipped</source>
        <translation>Terminé : %1 sur %2 téléchargés, %3 déjà téléchargés auparavant et ignorés</translation>
    </message>
    <message>
        <source>downloaded before, skipped (Options &gt; Skip videos already downloaded)</source>
        <translation>déjà téléchargé auparavant, ignoré (Options &gt; Ignorer les vidéos déjà téléchargées)</translation>
    </message>
    <message>
        <source>— Now showing %1; the other downloads go on (Downloads &gt; Show downloads has each one&apos;s whole log) —</source>
        <translation>— Affiché maintenant : %1 ; les autres téléchargements continuent (Téléchargements &gt; Afficher les téléchargements contient le journal complet de chacun) —</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Échec : %1 : %2</translation>
    </message>
</context>
<context>
    <name>DownloadHistory</name>
    <message numerus="yes">
        <source>%n damaged lines in the history were skipped.</source>
        <translation>
            <numerusform>%n ligne endommagée de l&apos;historique a été ignorée.</numerusform>
            <numerusform>%n lignes endommagées de l&apos;historique ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be read and was set aside as %1; a new one is begun.</source>
        <translation>L&apos;historique n&apos;a pas pu être lu et a été mis de côté sous %1 ; un nouveau est commencé.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être lu : %1</translation>
    </message>
    <message numerus="yes">
        <source>Only the newest %Ln rows of the history are shown.</source>
        <translation>
            <numerusform>Seule la ligne la plus récente (%Ln) de l&apos;historique est affichée.</numerusform>
            <numerusform>Seules les %Ln lignes les plus récentes de l&apos;historique sont affichées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadOptions</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n seconds</source>
        <translation>
            <numerusform>&amp;%n seconde</numerusform>
            <numerusform>&amp;%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>A &amp;cookies.txt file…</source>
        <translation>Un fichier &amp;cookies.txt…</translation>
    </message>
    <message>
        <source>Cookies need yt-dlp %1 or later, which sends them to their own site only: About &gt; Update downloader</source>
        <translation>Les cookies nécessitent yt-dlp %1 ou plus récent, qui ne les envoie qu&apos;à leur propre site&#xa0;: À propos &gt; Mettre à jour le téléchargeur</translation>
    </message>
    <message>
        <source>Cookies from %1 (Options &gt; Cookies from).</source>
        <translation>Cookies de %1 (Options &gt; Source des cookies).</translation>
    </message>
    <message>
        <source>Cookies from a cookies.txt file</source>
        <translation>Cookies d&apos;un fichier cookies.txt</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Fichiers de cookies (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is…</source>
        <translation>Demande de sa version au téléchargeur…</translation>
    </message>
    <message>
        <source>The downloader has not told which version it is: cookies go only to yt-dlp %1 or later, once it does</source>
        <translation>Le téléchargeur n&apos;a pas indiqué sa version&#xa0;: les cookies ne vont qu&apos;à yt-dlp %1 ou plus récent, une fois qu&apos;il l&apos;indique</translation>
    </message>
    <message>
        <source>1&amp;0 MB/s</source>
        <translation>1&amp;0 Mo/s</translation>
    </message>
    <message>
        <source>&amp;%1 MB/s</source>
        <translation>&amp;%1 Mo/s</translation>
    </message>
    <message>
        <source>In the &amp;window&apos;s language (%1)</source>
        <translation>Dans la langue de la &amp;fenêtre (%1)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>A&amp;nglais</translation>
    </message>
    <message>
        <source>Also &amp;automatic ones (one language)</source>
        <translation>Les a&amp;utomatiques aussi (une langue)</translation>
    </message>
    <message>
        <source>Every written &amp;language</source>
        <translation>&amp;Toutes les langues écrites</translation>
    </message>
    <message>
        <source>yt-dlp then reads your own configuration file (~/.config/yt-dlp/config and the others), whose options can change the format, the file names or how a download ends, and make downloads fail</source>
        <translation>yt-dlp lit alors votre propre fichier de configuration (~/.config/yt-dlp/config et les autres), dont les options peuvent changer le format, les noms de fichiers ou la fin d’un téléchargement, et faire échouer les téléchargements</translation>
    </message>
    <message>
        <source>For YouTube videos: yt-dlp asks SponsorBlock&apos;s public server for the video&apos;s segments (with the first characters of a hash of the video&apos;s id, not the id itself). Needs ffmpeg.</source>
        <translation>Pour les vidéos YouTube&#xa0;: yt-dlp demande au serveur public de SponsorBlock les segments de la vidéo (avec les premiers caractères d’un hachage de l’identifiant de la vidéo, pas l’identifiant lui-même). Nécessite ffmpeg.</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>&amp;Mark segments as chapters</source>
        <translation>&amp;Marquer les segments comme chapitres</translation>
    </message>
    <message>
        <source>&amp;Remove sponsor segments</source>
        <translation>&amp;Retirer les segments de sponsors</translation>
    </message>
    <message>
        <source>Needs ffmpeg, which was not found: install it (on Windows, About &gt; Update downloader gets it)</source>
        <translation>Nécessite ffmpeg, introuvable&#xa0;: installez-le (sous Windows, À propos &gt; Mettre à jour le téléchargeur l’obtient)</translation>
    </message>
    <message>
        <source>Title-&amp;id</source>
        <translation>Titre-&amp;id</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <source>&amp;Date Title</source>
        <translation>&amp;Date Titre</translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Personnalisé…</translation>
    </message>
    <message>
        <source>&amp;Custom: %1…</source>
        <translation>&amp;Personnalisé&#xa0;: %1…</translation>
    </message>
    <message>
        <source>A yt-dlp output template of your own</source>
        <translation>Un modèle de sortie yt-dlp à vous</translation>
    </message>
    <message>
        <source>How many downloads run at the same time. More than 2 at once makes YouTube&apos;s limits likelier; a speed limit is shared among them.</source>
        <translation>Combien de téléchargements ont lieu en même temps. Plus de 2 à la fois rendent les limites de YouTube plus probables ; une limite de vitesse est partagée entre eux.</translation>
    </message>
    <message>
        <source>Videos downloaded before with this option on are not downloaded again (one record for Video, one for Audio; not for clips or a format chosen for one video)</source>
        <translation>Les vidéos téléchargées auparavant avec cette option ne sont pas téléchargées à nouveau (un registre pour Vidéo, un pour Audio ; pas pour les extraits ni pour un format choisi pour une vidéo)</translation>
    </message>
</context>
<context>
    <name>DownloaderCheck</name>
    <message>
        <source>Downloader: asking which version…</source>
        <translation>Téléchargeur&#xa0;: demande de la version…</translation>
    </message>
    <message>
        <source>Downloader: %1 %2</source>
        <translation>Téléchargeur&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Downloader: not found at %1</source>
        <translation>Téléchargeur&#xa0;: introuvable à l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>Downloader: cannot be run (%1)</source>
        <translation>Téléchargeur&#xa0;: impossible à exécuter (%1)</translation>
    </message>
    <message>
        <source>Downloader: did not answer (%1)</source>
        <translation>Téléchargeur&#xa0;: pas de réponse (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The downloader (%1 %2) is %n days old; sites change often, and an old downloader fails on them.</source>
        <translation>
            <numerusform>Le téléchargeur (%1 %2) date de %n jour&#xa0;; les sites changent souvent, et un téléchargeur ancien n&apos;y fonctionne plus.</numerusform>
            <numerusform>Le téléchargeur (%1 %2) date de %n jours&#xa0;; les sites changent souvent, et un téléchargeur ancien n&apos;y fonctionne plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Update it: About &gt; Update downloader, or see &quot;When downloads fail&quot; in the README.</source>
        <translation>Mettez-le à jour&#xa0;: À propos &gt; Mettre à jour le téléchargeur, ou consultez «&#xa0;When downloads fail&#xa0;» dans le README.</translation>
    </message>
    <message>
        <source>There is no downloader at %1: downloads cannot start.</source>
        <translation>Aucun téléchargeur à l&apos;emplacement %1&#xa0;: les téléchargements ne peuvent pas démarrer.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run.</source>
        <translation>Le téléchargeur à l&apos;emplacement %1 ne peut pas être exécuté.</translation>
    </message>
    <message>
        <source>The downloader at %1 cannot be run: %2</source>
        <translation>Le téléchargeur à l&apos;emplacement %1 ne peut pas être exécuté&#xa0;: %2</translation>
    </message>
    <message>
        <source>The downloader at %1 did not answer when asked for its version, and was stopped.</source>
        <translation>Le téléchargeur à l&apos;emplacement %1 n&apos;a pas répondu quand sa version lui a été demandée, et a été arrêté.</translation>
    </message>
    <message>
        <source>Downloader: Quorvane&apos;s own %1 %2</source>
        <translation>Téléchargeur&#xa0;: %1 %2 propre à Quorvane</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a current yt-dlp of Quorvane&apos;s own; see &quot;When downloads fail&quot; in the README.</source>
        <translation>À propos &gt; Mettre à jour le téléchargeur récupère une copie récente de yt-dlp propre à Quorvane&#xa0;; voir «&#xa0;When downloads fail&#xa0;» dans le README.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader gets a yt-dlp of Quorvane&apos;s own; or reinstall yt-dlp, or make it executable; see &quot;When downloads fail&quot; in the README.</source>
        <translation>À propos &gt; Mettre à jour le téléchargeur récupère une copie de yt-dlp propre à Quorvane&#xa0;; ou réinstallez yt-dlp, ou rendez-le exécutable&#xa0;; voir «&#xa0;When downloads fail&#xa0;» dans le README.</translation>
    </message>
    <message>
        <source>It may hang on every download: About &gt; Update downloader gets a current one; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Il risque de se bloquer à chaque téléchargement&#xa0;: À propos &gt; Mettre à jour le téléchargeur en récupère un récent&#xa0;; voir «&#xa0;When downloads fail&#xa0;» dans le README.</translation>
    </message>
</context>
<context>
    <name>DownloaderUpdate</name>
    <message>
        <source>Install a current yt-dlp for your user with pipx (pipx install yt-dlp) and run scripts/run; see &quot;When downloads fail&quot; in the README.</source>
        <translation>Installez pour votre utilisateur un yt-dlp récent avec pipx (pipx install yt-dlp) et lancez scripts/run&#xa0;; voir «&#xa0;When downloads fail&#xa0;» dans le README.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager or pip and cannot update itself.</source>
        <translation>Ce yt-dlp a été installé par un gestionnaire de paquets ou par pip et ne peut pas se mettre à jour lui-même.</translation>
    </message>
    <message>
        <source>yt-dlp could not find out its newest version: there is no internet connection, or this yt-dlp cannot update itself.</source>
        <translation>yt-dlp n&apos;a pas pu déterminer sa version la plus récente&#xa0;: il n&apos;y a pas de connexion Internet, ou ce yt-dlp ne peut pas se mettre à jour lui-même.</translation>
    </message>
    <message>
        <source>The update failed; what yt-dlp said is above.</source>
        <translation>La mise à jour a échoué&#xa0;; la sortie de yt-dlp figure ci-dessus.</translation>
    </message>
</context>
<context>
    <name>DownloadsModel</name>
    <message>
        <source>not finished last time</source>
        <translation>non terminé la dernière fois</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>downloading, %1%</source>
        <translation>téléchargement en cours, %1&#xa0;%</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>téléchargé</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non démarré</translation>
    </message>
    <message>
        <source>incorrect address</source>
        <translation>adresse incorrecte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Kind and quality</source>
        <translation>Type et qualité</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message numerus="yes">
        <source>playlist: %Ln videos</source>
        <translation>
            <numerusform>playlist : %Ln vidéo</numerusform>
            <numerusform>playlist : %Ln vidéos</numerusform>
        </translation>
    </message>
    <message>
        <source>already there</source>
        <translation>déjà là</translation>
    </message>
    <message>
        <source>already downloaded</source>
        <translation>déjà téléchargé</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DownloadsWindow</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded.</source>
        <translation>La dernière fois, Quorvane s&apos;est arrêté avant que ces adresses soient téléchargées.</translation>
    </message>
    <message>
        <source>&amp;Put them back in the list</source>
        <translation>&amp;Les remettre dans la liste</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ou&amp;vrir</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Copy address</source>
        <translation>&amp;Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>&amp;Download again</source>
        <translation>&amp;Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Show the &amp;output</source>
        <translation>Afficher la &amp;sortie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search titles, addresses and file names</source>
        <translation>Rechercher dans les titres, adresses et noms de fichier</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargées</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échouées</translation>
    </message>
    <message>
        <source>C&amp;lear history…</source>
        <translation>&amp;Effacer l&apos;historique…</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Lecture de l&apos;historique…</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Remove the addresses of earlier runs from this list and empty the history on the disk? The downloaded files stay. This run&apos;s addresses stay in the list until Quorvane ends.</source>
        <translation>Retirer de cette liste les adresses des exécutions précédentes et vider l&apos;historique sur le disque ? Les fichiers téléchargés restent. Les adresses de cette exécution restent dans la liste jusqu&apos;à la fin de Quorvane.</translation>
    </message>
    <message>
        <source>The history is cleared.</source>
        <translation>L&apos;historique est effacé.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>check the folder: free space, and the right to write there</source>
        <translation>vérifiez le dossier&#xa0;: espace libre et droit d&apos;y écrire</translation>
    </message>
    <message>
        <source>install ffmpeg</source>
        <translation>installez ffmpeg</translation>
    </message>
    <message>
        <source>the downloader is probably out of date: update it (About &gt; Update downloader)</source>
        <translation>le téléchargeur est probablement obsolète&#xa0;: mettez-le à jour (À propos &gt; Mettre à jour le téléchargeur)</translation>
    </message>
    <message>
        <source>the video is not available</source>
        <translation>la vidéo n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>check the internet connection</source>
        <translation>vérifiez la connexion Internet</translation>
    </message>
    <message>
        <source>yt-dlp needs a JavaScript runtime for this site: About &gt; Update downloader gets Deno (and a current yt-dlp)</source>
        <translation>yt-dlp a besoin d&apos;un environnement d&apos;exécution JavaScript pour ce site&#xa0;: À propos &gt; Mettre à jour le téléchargeur récupère Deno (et un yt-dlp récent)</translation>
    </message>
    <message>
        <source>the browser&apos;s cookies could not be read: choose another browser or a cookies.txt file under Options &gt; Cookies from</source>
        <translation>les cookies du navigateur n&apos;ont pas pu être lus&#xa0;: choisissez un autre navigateur ou un fichier cookies.txt dans Options &gt; Source des cookies</translation>
    </message>
    <message>
        <source>wait a while, or set a pause (Options &gt; Pause between downloads)</source>
        <translation>patientez un moment, ou définissez une pause (Options &gt; Pause entre les téléchargements)</translation>
    </message>
    <message>
        <source>choose Options &gt; Cookies from (Firefox works on every system)</source>
        <translation>choisissez une source dans Options &gt; Source des cookies (Firefox fonctionne sur tous les systèmes)</translation>
    </message>
    <message>
        <source>%1; or, if the video needs you signed in: %2</source>
        <translation>%1&#xa0;; ou, si la vidéo exige d&apos;être connecté&#xa0;: %2</translation>
    </message>
    <message>
        <source>yt-dlp knows no video at this address: open the video&apos;s own page and copy its address, or update the downloader, which learns new sites (About &gt; Update downloader)</source>
        <translation>yt-dlp ne connaît aucune vidéo à cette adresse&#xa0;: ouvrez la page propre de la vidéo et copiez son adresse, ou mettez à jour le téléchargeur, qui apprend de nouveaux sites (À propos &gt; Mettre à jour le téléchargeur)</translation>
    </message>
    <message>
        <source>covers of m4a and opus files need Python&apos;s mutagen: install python3-mutagen, or turn off Options &gt; Title, artist and cover in the file</source>
        <translation>les pochettes des fichiers m4a et opus nécessitent mutagen de Python : installez python3-mutagen, ou désactivez Options &gt; Titre, artiste et pochette dans le fichier</translation>
    </message>
    <message>
        <source>open the site in that browser and sign in (the cookies of an account share its limits)</source>
        <translation>ouvrez le site dans ce navigateur et connectez-vous (les cookies d’un compte partagent ses limites)</translation>
    </message>
    <message>
        <source>sign in to the site again and choose a freshly exported cookies.txt (the cookies of an account share its limits)</source>
        <translation>reconnectez-vous au site et choisissez un cookies.txt fraîchement exporté (les cookies d’un compte partagent ses limites)</translation>
    </message>
</context>
<context>
    <name>FetchLoader</name>
    <message>
        <source>Quorvane&apos;s fetching module cannot be loaded (%1): %2.</source>
        <translation>Le module de récupération de Quorvane ne peut pas être chargé (%1) : %2.</translation>
    </message>
    <message>
        <source>it is not Quorvane&apos;s</source>
        <translation>il n&apos;appartient pas à Quorvane</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <source>File names</source>
        <translation>Noms des fichiers</translation>
    </message>
    <message>
        <source>A yt-dlp output template, such as %(uploader)s - %(title)s.%(ext)s. The file lands in the chosen folder.</source>
        <translation>Un modèle de sortie yt-dlp, comme %(uploader)s - %(title)s.%(ext)s. Le fichier arrive dans le dossier choisi.</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Par exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>Asking yt-dlp for the name…</source>
        <translation>Demande du nom à yt-dlp…</translation>
    </message>
</context>
<context>
    <name>FileNamePattern</name>
    <message>
        <source>The pattern is empty.</source>
        <translation>Le modèle est vide.</translation>
    </message>
    <message>
        <source>The pattern may not hold / or \: files land in the chosen folder.</source>
        <translation>Le modèle ne peut contenir ni / ni \&#xa0;: les fichiers arrivent dans le dossier choisi.</translation>
    </message>
    <message>
        <source>The pattern may not hold &quot;..&quot;: files land in the chosen folder.</source>
        <translation>Le modèle ne peut contenir «&#xa0;..&#xa0;»&#xa0;: les fichiers arrivent dans le dossier choisi.</translation>
    </message>
    <message>
        <source>The pattern may not be an absolute path: files land in the chosen folder.</source>
        <translation>Le modèle ne peut être un chemin absolu&#xa0;: les fichiers arrivent dans le dossier choisi.</translation>
    </message>
    <message>
        <source>The pattern may not hold ~, $NAME or %NAME%: yt-dlp would put in what they stand for.</source>
        <translation>Le modèle ne peut contenir ~, $NAME ou %NAME%&#xa0;: yt-dlp les remplacerait par ce qu’ils désignent.</translation>
    </message>
    <message>
        <source>The pattern must hold %(ext)s, which yt-dlp fills with the file&apos;s type.</source>
        <translation>Le modèle doit contenir %(ext)s, que yt-dlp remplit avec le type du fichier.</translation>
    </message>
</context>
<context>
    <name>FileNamePreview</name>
    <message>
        <source>No name: the video&apos;s description could not be written.</source>
        <translation>Pas de nom&#xa0;: la description de la vidéo n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>No name: the downloader could not start: %1</source>
        <translation>Pas de nom&#xa0;: le téléchargeur n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>No name: the downloader gave none.</source>
        <translation>Pas de nom&#xa0;: le téléchargeur n’en a donné aucun.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>Choisir le format</translation>
    </message>
    <message>
        <source>Video (its best sound is joined to a video without one)</source>
        <translation>Vidéo (une vidéo sans son reçoit son meilleur son)</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Formats vidéo</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Audio seul</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Formats audio</translation>
    </message>
    <message>
        <source>Sound &amp;language:</source>
        <translation>&amp;Langue du son&#xa0;:</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Asking the downloader what %1 offers…</source>
        <translation>Demande au téléchargeur de ce que propose %1…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Best first, as the downloader sorts them.</source>
        <translation>Le meilleur d’abord, dans l’ordre du téléchargeur.</translation>
    </message>
    <message>
        <source>%1: best first, as the downloader sorts them.</source>
        <translation>%1&#xa0;: le meilleur d’abord, dans l’ordre du téléchargeur.</translation>
    </message>
    <message>
        <source>The best one</source>
        <translation>La meilleure</translation>
    </message>
    <message>
        <source>The downloader could not say what this video offers: %1</source>
        <translation>Le téléchargeur n’a pas pu dire ce que propose cette vidéo&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GpgvLocation</name>
    <message>
        <source>Install gpgv, GnuPG&apos;s signature checker (on Debian and Ubuntu the package gpgv: sudo apt install gpgv), then try again.</source>
        <translation>Installez gpgv, le vérificateur de signatures de GnuPG (sous Debian et Ubuntu, le paquet gpgv&#xa0;: sudo apt install gpgv), puis réessayez.</translation>
    </message>
    <message>
        <source>gpgv.exe, which comes with Quorvane, is missing from %1: install Quorvane again from its installer or zip, then try again.</source>
        <translation>gpgv.exe, fourni avec Quorvane, manque dans %1&#xa0;: réinstallez Quorvane depuis son installateur ou son zip, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not an HTTPS address</source>
        <translation>%1 n&apos;est pas une adresse HTTPS</translation>
    </message>
    <message>
        <source>the server sent %1 on to an address that is not HTTPS: %2</source>
        <translation>le serveur a redirigé %1 vers une adresse qui n&apos;est pas en HTTPS&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is larger than any file of a release</source>
        <translation>%1 est plus volumineux que tout fichier d&apos;une version publiée</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the server answered %2 %3</source>
        <translation>%1&#xa0;: le serveur a répondu %2 %3</translation>
    </message>
    <message>
        <source>%1 did not lead to a release</source>
        <translation>%1 n&apos;a mené à aucune version publiée</translation>
    </message>
    <message>
        <source>%1 arrived incomplete: %2 of %3 bytes</source>
        <translation>%1 est arrivé incomplet&#xa0;: %2 octets sur %3</translation>
    </message>
</context>
<context>
    <name>LineChoices</name>
    <message>
        <source>Choose &amp;format…</source>
        <translation>Choisir le &amp;format…</translation>
    </message>
    <message>
        <source>C&amp;lip…</source>
        <translation>E&amp;xtrait…</translation>
    </message>
    <message>
        <source>&amp;Batch&apos;s choices for this video</source>
        <translation>Choix du &amp;lot pour cette vidéo</translation>
    </message>
    <message>
        <source>Put the caret on a line with a video&apos;s address.</source>
        <translation>Placez le curseur sur une ligne portant l’adresse d’une vidéo.</translation>
    </message>
    <message>
        <source>Not for a playlist or a channel: its videos are downloaded with the batch&apos;s choices.</source>
        <translation>Pas pour une playlist ni une chaîne&#xa0;: leurs vidéos sont téléchargées avec les choix du lot.</translation>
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
        <translation>, son en %1</translation>
    </message>
    <message>
        <source>, merged into %1</source>
        <translation>, fusionné en %1</translation>
    </message>
    <message>
        <source>Clip %1–%2, exact cut</source>
        <translation>Extrait %1–%2, coupe exacte</translation>
    </message>
    <message>
        <source>Clip %1–%2</source>
        <translation>Extrait %1–%2</translation>
    </message>
</context>
<context>
    <name>LogWriter</name>
    <message>
        <source>Quorvane: %1 bytes of output are left out of this log here: the disk took them slower than the downloader printed them.</source>
        <translation>Quorvane&#xa0;: %1 octets de la sortie sont omis ici dans ce journal&#xa0;: le disque les a reçus plus lentement que le téléchargeur ne les a écrits.</translation>
    </message>
</context>
<context>
    <name>OpenableFile</name>
    <message>
        <source>%1 is no longer there; its folder is shown instead.</source>
        <translation>%1 n&apos;est plus là&#xa0;; son dossier est affiché à la place.</translation>
    </message>
    <message>
        <source>%1 is not inside the folder the download went to (%2), so it is shown in its folder rather than opened.</source>
        <translation>%1 n&apos;est pas dans le dossier du téléchargement (%2)&#xa0;; il est donc affiché dans son dossier au lieu d&apos;être ouvert.</translation>
    </message>
    <message>
        <source>%1 is a program or a script, which opening would run, so it is shown in its folder instead.</source>
        <translation>%1 est un programme ou un script, que l&apos;ouverture exécuterait&#xa0;; il est donc affiché dans son dossier à la place.</translation>
    </message>
    <message>
        <source>%1 is not a video, audio, subtitle or picture file, so it is shown in its folder rather than opened.</source>
        <translation>%1 n’est pas un fichier vidéo, audio, de sous-titres ou d’image&#xa0;; il est donc affiché dans son dossier au lieu d’être ouvert.</translation>
    </message>
</context>
<context>
    <name>OutputWindow</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Output of %1</source>
        <translation>Sortie de %1</translation>
    </message>
    <message>
        <source>The output of this address is not kept any more (%1).</source>
        <translation>La sortie de cette adresse n&apos;est plus conservée (%1).</translation>
    </message>
    <message>
        <source>none was written</source>
        <translation>aucune n&apos;a été écrite</translation>
    </message>
    <message>
        <source>(The first part of the output is left out here; the whole is in %1.)</source>
        <translation>(Le début de la sortie est omis ici&#xa0;; la sortie complète se trouve dans %1.)</translation>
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
        <translation>MP3-5-(meilleure qualité)</translation>
    </message>
    <message>
        <source>MP3-7-(medium quality)</source>
        <translation>MP3-7-(qualité moyenne)</translation>
    </message>
    <message>
        <source>AAC-5-(best quality)</source>
        <translation>AAC-5-(meilleure qualité)</translation>
    </message>
    <message>
        <source>AAC-7-(medium quality)</source>
        <translation>AAC-7-(qualité moyenne)</translation>
    </message>
    <message>
        <source>OPUS-5-(best quality)</source>
        <translation>OPUS-5-(meilleure qualité)</translation>
    </message>
    <message>
        <source>OPUS-7-(medium quality)</source>
        <translation>OPUS-7-(qualité moyenne)</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Diagnostic report</source>
        <translation>Rapport de diagnostic</translation>
    </message>
    <message>
        <source>This report is on the clipboard: paste it into your problem report. It holds no cookie, and your home folder is written as ~.</source>
        <translation>Ce rapport est dans le presse-papiers : collez-le dans votre signalement de problème. Il ne contient aucun cookie, et votre dossier personnel y est écrit ~.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>gpgv n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the release key built into Quorvane cannot be read</source>
        <translation>la clé de publication intégrée à Quorvane ne peut pas être lue</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>gpgv did not answer</source>
        <translation>gpgv n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>the signature is not valid, or not made with yt-dlp&apos;s release key</source>
        <translation>la signature n&apos;est pas valide, ou n&apos;a pas été faite avec la clé de publication de yt-dlp</translation>
    </message>
    <message>
        <source>gpgv is missing</source>
        <translation>gpgv est absent</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter video &amp;urls, one url per line:</source>
        <translation>Saisissez les &amp;URL des vidéos, une URL par ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Enter video urls, one url per line</source>
        <translation>Saisissez les URL des vidéos, une URL par ligne</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Lancer le téléchargement</translation>
    </message>
    <message>
        <source>Sa&amp;ve as : </source>
        <translation>&amp;Type&#xa0;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>&amp;Quality :</source>
        <translation>&amp;Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Save &amp;to : </source>
        <translation>&amp;Dossier&#xa0;: </translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ou&amp;vrir</translation>
    </message>
    <message>
        <source>Download &amp;failed again</source>
        <translation>&amp;Relancer les échecs</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Qu&amp;itter</translation>
    </message>
    <message>
        <source>&amp;Remember folder and choices</source>
        <translation>&amp;Mémoriser le dossier et les choix</translation>
    </message>
    <message>
        <source>About &amp;software</source>
        <translation>À propos du &amp;logiciel</translation>
    </message>
    <message>
        <source>&amp;Check for new version</source>
        <translation>&amp;Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>&amp;Update downloader</source>
        <translation>&amp;Mettre à jour le téléchargeur</translation>
    </message>
    <message>
        <source>&amp;Report error/problem</source>
        <translation>&amp;Signaler une erreur/un problème</translation>
    </message>
    <message>
        <source>incorrect url </source>
        <translation>URL incorrecte </translation>
    </message>
    <message>
        <source>%1 — %2 of %3</source>
        <translation>%1 — %2 sur %3</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n échec</numerusform>
            <numerusform>%n échecs</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>A download is running. Stop it and exit?</source>
        <translation>Un téléchargement est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>yt-dlp %1 is out: About &gt; Update downloader installs it.</source>
        <translation>yt-dlp %1 est sorti&#xa0;: À propos &gt; Mettre à jour le téléchargeur l&apos;installe.</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>Téléc&amp;hargements</translation>
    </message>
    <message>
        <source>&amp;Show downloads</source>
        <translation>&amp;Afficher les téléchargements</translation>
    </message>
    <message>
        <source>&amp;Put back unfinished addresses</source>
        <translation>&amp;Remettre les adresses inachevées</translation>
    </message>
    <message>
        <source>A journal of an earlier batch could not be read and was set aside: %1</source>
        <translation>Le journal d&apos;un lot précédent n&apos;a pas pu être lu et a été mis de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quorvane ended last time before these addresses were downloaded: %1. Downloads &gt; Put back unfinished addresses adds them to the list.</source>
        <translation>La dernière fois, Quorvane s&apos;est arrêté avant que ces adresses soient téléchargées&#xa0;: %1. Téléchargements &gt; Remettre les adresses inachevées les ajoute à la liste.</translation>
    </message>
    <message>
        <source>&amp;Cookies from</source>
        <translation>Source des &amp;cookies</translation>
    </message>
    <message>
        <source>&amp;Pause between downloads</source>
        <translation>&amp;Pause entre les téléchargements</translation>
    </message>
    <message>
        <source>Choose another under Options &gt; Cookies from, or None.</source>
        <translation>Choisissez-en une autre dans Options &gt; Source des cookies, ou «&#xa0;Aucune&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%1 — waiting %n s</source>
        <translation>
            <numerusform>%1 — attente de %n s</numerusform>
            <numerusform>%1 — attente de %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n seconds before the next download (Options &gt; Pause between downloads).</source>
        <translation>
            <numerusform>Attente de %n seconde avant le prochain téléchargement (Options &gt; Pause entre les téléchargements).</numerusform>
            <numerusform>Attente de %n secondes avant le prochain téléchargement (Options &gt; Pause entre les téléchargements).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (test build)</source>
        <translation>%1 (version de test)</translation>
    </message>
    <message>
        <source>%1 — asking the downloader</source>
        <translation>%1 — interrogation du téléchargeur</translation>
    </message>
    <message>
        <source>Asking the downloader which version it is before it gets cookies: only yt-dlp %1 or later keeps them to their own site.</source>
        <translation>Demande de sa version au téléchargeur avant de lui donner des cookies&#xa0;: seul yt-dlp %1 ou plus récent les réserve à leur propre site.</translation>
    </message>
    <message>
        <source>Copy &amp;diagnostic report</source>
        <translation>Copier le rapport de &amp;diagnostic</translation>
    </message>
    <message>
        <source>Downloader notice</source>
        <translation>Avis sur le téléchargeur</translation>
    </message>
    <message>
        <source>&amp;Not now</source>
        <translation>I&amp;gnorer</translation>
    </message>
    <message>
        <source>&amp;Keep the downloader current</source>
        <translation>&amp;Garder le téléchargeur à jour</translation>
    </message>
    <message>
        <source>Kept current in the background: %1 in use from the next batch on.</source>
        <translation>Mis à jour en arrière-plan : %1, utilisé à partir du prochain lot.</translation>
    </message>
    <message>
        <source>Keeping the downloader current failed: %1 The copy in use stays; About &gt; Update downloader tries again.</source>
        <translation>La mise à jour du téléchargeur en arrière-plan a échoué : %1 La copie utilisée reste en place ; À propos &gt; Mettre à jour le téléchargeur réessaie.</translation>
    </message>
    <message>
        <source>&amp;Limit download speed</source>
        <translation>&amp;Limiter la vitesse de téléchargement</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>&amp;Sous-titres</translation>
    </message>
    <message>
        <source>&amp;Other sites too</source>
        <translation>&amp;Autres sites aussi</translation>
    </message>
    <message>
        <source>&amp;Add copied addresses</source>
        <translation>A&amp;jouter les adresses copiées</translation>
    </message>
    <message>
        <source>&amp;Title, artist and cover in the file</source>
        <translation>&amp;Titre, artiste et pochette dans le fichier</translation>
    </message>
    <message>
        <source>Options &gt; Other sites too would take %1.</source>
        <translation>Options &gt; Autres sites aussi accepterait %1.</translation>
    </message>
    <message numerus="yes">
        <source>Playlist &quot;%1&quot;: %Ln videos</source>
        <translation>
            <numerusform>Playlist « %1 » : %Ln vidéo</numerusform>
            <numerusform>Playlist « %1 » : %Ln vidéos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — listing a playlist</source>
        <translation>%1 — liste d&apos;une playlist en cours</translation>
    </message>
    <message numerus="yes">
        <source>Download all %Ln videos of &quot;%1&quot;?</source>
        <translation>
            <numerusform>Télécharger la %Ln vidéo de « %1 » ?</numerusform>
            <numerusform>Télécharger les %Ln vidéos de « %1 » ?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Use my yt-dlp configuration file</source>
        <translation>&amp;Utiliser mon fichier de configuration de yt-dlp</translation>
    </message>
    <message>
        <source>Copied addresses of other sites are taken only with Options &gt; Other sites too.</source>
        <translation>Les adresses copiées d’autres sites ne sont prises qu’avec Options &gt; Autres sites aussi.</translation>
    </message>
    <message>
        <source>Waiting %1, then trying again (Continue now or Stop below this console).</source>
        <translation>Attente de %1, puis nouvel essai (Continuer maintenant ou Arrêter sous cette console).</translation>
    </message>
    <message>
        <source>&amp;Continue now</source>
        <translation>&amp;Continuer maintenant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1 — waiting %2</source>
        <translation>%1 — attente %2</translation>
    </message>
    <message>
        <source>Trying again in %1.</source>
        <translation>Nouvel essai dans %1.</translation>
    </message>
    <message>
        <source>The site asks you to sign in before it gives this video. Use your cookies from %1?</source>
        <translation>Le site demande de vous connecter avant de donner cette vidéo. Utiliser vos cookies de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Spo&amp;nsorBlock</source>
        <translation>Spo&amp;nsorBlock</translation>
    </message>
    <message>
        <source>&amp;File names</source>
        <translation>Noms des &amp;fichiers</translation>
    </message>
    <message>
        <source>&amp;Downloads at once</source>
        <translation>Télécharg&amp;ements simultanés</translation>
    </message>
    <message>
        <source>Skip &amp;videos already downloaded</source>
        <translation>Ignorer les &amp;vidéos déjà téléchargées</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n running, %2 of %3 done</source>
        <translation>
            <numerusform>%1 — %n en cours, %2 sur %3 terminés</numerusform>
            <numerusform>%1 — %n en cours, %2 sur %3 terminés</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a web address, left out: %1</source>
        <translation>Pas une adresse web, laissée de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not an address, left out: %1</source>
        <translation>Pas une adresse, laissée de côté&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>More addresses were handed over than are taken at once (%n at most); the rest were left out.</source>
        <translation>
            <numerusform>Plus d’adresses ont été transmises qu’il n’en est pris à la fois (%n au plus)&#xa0;; les autres ont été laissées de côté.</numerusform>
            <numerusform>Plus d’adresses ont été transmises qu’il n’en est pris à la fois (%n au plus)&#xa0;; les autres ont été laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep downloading in the tray</source>
        <translation>&amp;Continuer le téléchargement dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version&#xa0;: </translation>
    </message>
    <message>
        <source>A desktop front end for yt-dlp.</source>
        <translation>Une interface de bureau pour yt-dlp.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane developers</source>
        <translation>Copyright © 2026 Les développeurs de Quorvane</translation>
    </message>
    <message>
        <source>Our website : </source>
        <translation>Notre site web&#xa0;: </translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>version %1 (test build)</source>
        <translation>version %1 (version de test)</translation>
    </message>
</context>
<context>
    <name>TProcess</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>Échec de l&apos;exécution de %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TProcessEx</name>
    <message>
        <source>Executing: %1 (working dir: %2)</source>
        <translation>Exécution&#xa0;: %1 (dossier de travail&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Invalid directory: %1</source>
        <translation>Dossier non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exception calling %1 %2</source>
        <translation>Exception lors de l&apos;appel de %1 %2</translation>
    </message>
    <message>
        <source>Details: %1/%2</source>
        <translation>Détails&#xa0;: %1/%2</translation>
    </message>
</context>
<context>
    <name>ToolsCheck</name>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is not used.</source>
        <translation>Le %1 %2 propre à Quorvane est endommagé&#xa0;: ses fichiers ne sont plus ceux qui ont été installés. Il n’est pas utilisé.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again; until then downloads use %1.</source>
        <translation>À propos &gt; Mettre à jour le téléchargeur le réinstalle&#xa0;; d’ici là, les téléchargements utilisent %1.</translation>
    </message>
    <message>
        <source>About &gt; Update downloader installs it again.</source>
        <translation>À propos &gt; Mettre à jour le téléchargeur le réinstalle.</translation>
    </message>
</context>
<context>
    <name>ToolsFolder</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the version &quot;%1&quot; is not a plain name</source>
        <translation>la version «&#xa0;%1&#xa0;» n&apos;est pas un nom simple</translation>
    </message>
    <message>
        <source>cannot move the new copy into %1</source>
        <translation>impossible de déplacer la nouvelle copie dans %1</translation>
    </message>
    <message>
        <source>cannot write %1 to the disk</source>
        <translation>impossible d’écrire %1 sur le disque</translation>
    </message>
    <message>
        <source>signature by %1&apos;s release key</source>
        <translation>signature par la clé de publication de %1</translation>
    </message>
    <message>
        <source>checksum of the same release</source>
        <translation>somme de contrôle de la même version</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non enregistré</translation>
    </message>
    <message>
        <source>%1 checked at install: %2</source>
        <translation>%1 vérifié à l&apos;installation&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ToolsNotice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>The downloader is %n days old.</source>
        <translation>
            <numerusform>Le téléchargeur date de %n jour.</numerusform>
            <numerusform>Le téléchargeur date de %n jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no downloader.</source>
        <translation>Il n’y a aucun téléchargeur.</translation>
    </message>
    <message>
        <source>The downloader cannot be run.</source>
        <translation>Le téléchargeur ne peut pas être lancé.</translation>
    </message>
    <message>
        <source>The downloader does not answer.</source>
        <translation>Le téléchargeur ne répond pas.</translation>
    </message>
    <message>
        <source>YouTube needs a JavaScript runtime, and there is none.</source>
        <translation>YouTube a besoin d’un moteur JavaScript, et il n’y en a aucun.</translation>
    </message>
    <message>
        <source>&amp;Get %1</source>
        <translation>O&amp;btenir %1</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from its release page; its checksum checked.</source>
        <translation>%1 %2, environ %3 Mo depuis sa page de publication ; sa somme de contrôle est vérifiée.</translation>
    </message>
    <message>
        <source>%1 %2, about %3 MB from their release pages; yt-dlp&apos;s signature checked, and kept current.</source>
        <translation>%1 %2, environ %3 Mo depuis leurs pages de publication ; la signature de yt-dlp est vérifiée, et il est tenu à jour.</translation>
    </message>
</context>
<context>
    <name>ToolsUpdate</name>
    <message>
        <source>Another Quorvane is updating the tools in %1.</source>
        <translation>Une autre instance de Quorvane met à jour les outils dans %1.</translation>
    </message>
    <message>
        <source>Try again once it is done.</source>
        <translation>Réessayez une fois qu&apos;elle aura terminé.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Looking for the latest %1: %2</source>
        <translation>Recherche de la dernière version de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the tools folder: %1</source>
        <translation>Impossible de préparer le dossier des outils&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check that %1 can be written to.</source>
        <translation>Vérifiez qu&apos;il est possible d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>Fetching %1 %2: %3</source>
        <translation>Téléchargement de %1 %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The release&apos;s sums (%1) do not name %2.</source>
        <translation>Les sommes de contrôle de la version (%1) ne mentionnent pas %2.</translation>
    </message>
    <message>
        <source>%1 is not the file the release published: its SHA-256 is %2, the published one %3.</source>
        <translation>%1 n&apos;est pas le fichier publié avec la version&#xa0;: son SHA-256 est %2, celui publié est %3.</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later; if this persists, the download is being tampered with.</source>
        <translation>Rien n&apos;en a été conservé. Réessayez plus tard&#xa0;; si cela persiste, le téléchargement est falsifié.</translation>
    </message>
    <message>
        <source>Its SHA-256 matches the published sum.</source>
        <translation>Son SHA-256 correspond à la somme publiée.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Free some space in %1 and try again.</source>
        <translation>Libérez de l&apos;espace dans %1 et réessayez.</translation>
    </message>
    <message>
        <source>The release may not be complete yet; try again later.</source>
        <translation>La version n&apos;est peut-être pas encore complète&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Vérifiez la connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>Impossible de télécharger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 did not name a release: %2</source>
        <translation>%1 n&apos;a indiqué aucune version&#xa0;: %2</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Réessayez plus tard.</translation>
    </message>
    <message>
        <source>%1 %2 is the latest release, and in use.</source>
        <translation>%1 %2 est la dernière version, et elle est déjà utilisée.</translation>
    </message>
    <message>
        <source>%1 is the latest build, and in use.</source>
        <translation>%1 est la dernière compilation, et elle est déjà utilisée.</translation>
    </message>
    <message>
        <source>Fetched %1 (%2).</source>
        <translation>%1 téléchargé (%2).</translation>
    </message>
    <message>
        <source>The signature of yt-dlp&apos;s sums does not hold: %1.</source>
        <translation>La signature des sommes de contrôle de yt-dlp n&apos;est pas valable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The sums carry a valid signature by yt-dlp&apos;s release key.</source>
        <translation>Les sommes de contrôle portent une signature valide de la clé de publication de yt-dlp.</translation>
    </message>
    <message>
        <source>Cannot move %1 into place.</source>
        <translation>Impossible de mettre %1 en place.</translation>
    </message>
    <message>
        <source>Cannot unpack %1: %2</source>
        <translation>Impossible de décompresser %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>Nothing of it was kept. Try again later.</source>
        <translation>Rien n&apos;en a été conservé. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>%1 holds no %2.</source>
        <translation>%1 ne contient pas %2.</translation>
    </message>
    <message>
        <source>The new %1 does not run: %2</source>
        <translation>Le nouveau %1 ne fonctionne pas&#xa0;: %2</translation>
    </message>
    <message>
        <source>yt-dlp needs python3 3.10 or later; the copy before stays in use.</source>
        <translation>yt-dlp nécessite python3 3.10 ou plus récent&#xa0;; la copie précédente reste utilisée.</translation>
    </message>
    <message>
        <source>The copy before stays in use.</source>
        <translation>La copie précédente reste utilisée.</translation>
    </message>
    <message>
        <source>It answers: %1</source>
        <translation>Il répond&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot put the new %1 in place: %2</source>
        <translation>Impossible de mettre en place le nouveau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 %2 is installed and in use: %3</source>
        <translation>%1 %2 est installé et utilisé&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 %2 stays in use.</source>
        <translation>%1 %2 reste utilisé.</translation>
    </message>
    <message>
        <source>Quorvane&apos;s own %1 %2 is damaged: its files are not those that were installed. It is installed again.</source>
        <translation>Le %1 %2 propre à Quorvane est endommagé&#xa0;: ses fichiers ne sont plus ceux qui ont été installés. Il est réinstallé.</translation>
    </message>
    <message>
        <source>%1 is not installed: gpgv, which checks that it is signed by %1&apos;s release key, is missing, and Quorvane does not install %1 unchecked.</source>
        <translation>%1 n&apos;est pas installé&#xa0;: gpgv, qui vérifie qu&apos;il est signé par la clé de publication de %1, est absent, et Quorvane n&apos;installe pas %1 sans vérification.</translation>
    </message>
    <message>
        <source>Install Quorvane again.</source>
        <translation>Réinstallez Quorvane.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Show Quorvane</source>
        <translation>&amp;Afficher Quorvane</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Qu&amp;itter</translation>
    </message>
    <message>
        <source>%1 — %2 of %3: %4</source>
        <translation>%1 — %2 sur %3 : %4</translation>
    </message>
</context>
<context>
    <name>VideoFormats</name>
    <message>
        <source>The downloader&apos;s answer could not be read.</source>
        <translation>La réponse du téléchargeur est illisible.</translation>
    </message>
    <message>
        <source>This address is a playlist or a channel, not one video.</source>
        <translation>Cette adresse est une playlist ou une chaîne, pas une vidéo.</translation>
    </message>
    <message>
        <source>The downloader lists no formats for this video.</source>
        <translation>Le téléchargeur n’indique aucun format pour cette vidéo.</translation>
    </message>
</context>
<context>
    <name>VideoQuestion</name>
    <message>
        <source>The downloader could not start: %1</source>
        <translation>Le téléchargeur n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>The downloader did not answer within %1 seconds.</source>
        <translation>Le téléchargeur n’a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>The downloader ended with status %1.</source>
        <translation>Le téléchargeur s’est terminé avec le code %1.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a zip archive</source>
        <translation>%1 n&apos;est pas une archive zip</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 est endommagé</translation>
    </message>
    <message>
        <source>%1 holds an entry that would land outside its folder: %2</source>
        <translation>%1 contient une entrée qui atterrirait hors de son dossier&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds a link or another special file: %2</source>
        <translation>%1 contient un lien ou un autre fichier spécial&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 unpacks to more than a release can</source>
        <translation>%1 occupe une fois décompressé plus qu&apos;une version ne le peut</translation>
    </message>
    <message>
        <source>cannot unpack %1: %2</source>
        <translation>impossible de décompresser %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is damaged (%2)</source>
        <translation>%1 est endommagé (%2)</translation>
    </message>
</context>
</TS>
