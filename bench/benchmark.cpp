// Measures how close Quorvane comes to the limits of its toolkit and machine. Every figure is a
// ratio or a share taken inside one run, so that the noise of a shared machine cancels out; each
// is the median of several repetitions (one with --quick, on small inputs, as a smoke test).

#include "consoletext.h"
#include "downloadhistory.h"
#include "downloadsmodel.h"
#include "outputdecoder.h"
#include "startupreport.h"
#include "tform1.h"
#include "toolsfolder.h"
#include "tprocessex.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace {

struct Figure {
    const char* name;
    double value;
    const char* unit;
    const char* goal;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Starts the window's batch and returns once it has ended.
void RunBatch(TForm1& form) {
    QEventLoop loop;
    QObject::connect(&form, &TForm1::BatchFinished, &loop, &QEventLoop::quit);
    form.startdownClick();
    if (form.BatchRunning())
        loop.exec();
}

QString BinDir() {
    return QCoreApplication::applicationDirPath();
}
// Where the benchmark's downloads and Quorvane's logs go: a folder of its own, set by main().
QString Scratch() {
    return qEnvironmentVariable("QV_BENCH_SCRATCH");
}
QString FakeDownloader() {
    return BinDir() + QStringLiteral("/bench_fakedownloader");
}

class Benchmark {
public:
    // only: the one measurement to run (its first figure's name), for profiling; empty for all.
    // rounds: repetitions of each figure; 0 for the usual.
    Benchmark(bool quick, const QString& only, int rounds)
        : m_quick(quick)
        , m_only(only)
        , m_rounds(rounds) {}

    void Run() {
        const long bytes = m_quick ? 1'000'000 : 20'000'000;
        if (Wanted("ingest_ratio"))
            Repeat("ingest_ratio", "x", "<= 1.5", [&] { return Ingest("lines:", bytes, false); });
        if (Wanted("rss_20mb_over_rest_ratio"))
            Memory(bytes);
        if (Wanted("cr_ingest_ratio"))
            Repeat("cr_ingest_ratio", "x", "<= 1.2", [&] { return Ingest("cr:", bytes, true); });
        if (Wanted("latency_p50_ms"))
            Latency();
        if (Wanted("latency_busy_p99_ms"))
            Repeat(
                "latency_busy_p99_ms", "ms", "<= 16", [&] { return BusyLatency(); }, 3);
        if (Wanted("idle_cpu_percent"))
            Repeat("idle_cpu_percent", "%", "<= 0.5", [&] { return IdleCpu(); });
        if (Wanted("per_address_ratio"))
            Repeat("per_address_ratio", "x", "<= 1.3", [&] { return PerAddress(); });
        if (Wanted("batch_10k_per_address_ratio"))
            Repeat(
                "batch_10k_per_address_ratio", "x", "<= 1.1", [&] { return LargeBatch(); }, 3);
        if (Wanted("rss_10k_over_rest_ratio"))
            BatchMemory();
        if (Wanted("startup_widgets_ratio"))
            Startup();
        if (Wanted("startup_instructions_ratio") && !m_quick)
            StartupInstructions();
        if (Wanted("startup_10k_history_instructions_ratio") && !m_quick)
            HistoryStartupInstructions();
        Print();
    }

private:
    bool Wanted(const char* name) const {
        return m_only.isEmpty() || m_only == QLatin1String(name);
    }
    // Odd, so that the median is one measured value; enough that one disturbed run moves nothing.
    // usual: for a figure whose one run takes long.
    int Repetitions(int usual = 7) const {
        if (m_quick)
            return 1;
        return m_rounds > 0 ? m_rounds : usual;
    }

    void Repeat(const char* name, const char* unit, const char* goal,
                const std::function<double()>& measure, int usual = 7) {
        std::vector<double> values;
        for (m_round = 0; m_round < Repetitions(usual); ++m_round)
            values.push_back(measure());
        m_figures.push_back({name, Median(values), unit, goal});
    }

    // A main window set up to run the benchmark's downloader on the given addresses.
    static std::unique_ptr<TForm1> Window(const QString& mode, const QString& addresses) {
        qputenv("QV_BENCH_MODE", mode.toLatin1());
        if (mode.isEmpty())
            qunsetenv("QV_BENCH_MODE");
        auto form = std::make_unique<TForm1>();
        form->SetDownloader(FakeDownloader());
        // Settled: the window asks the downloader for its version a moment after it is shown, and
        // that query must not fall into a measurement.
        QEventLoop checked;
        QObject::connect(form.get(), &TForm1::DownloaderChecked, &checked, &QEventLoop::quit);
        form->show();
        checked.exec();
        // After the window is shown: on its first activation it sets the home folder.
        form->findChild<QLineEdit*>(QStringLiteral("folder_name"))->setText(Scratch());
        form->findChild<QPlainTextEdit*>(QStringLiteral("amemo"))->setPlainText(addresses);
        return form;
    }

    static QPlainTextEdit* Console(TForm1& form) {
        return form.findChild<QPlainTextEdit*>(QStringLiteral("memconsole"));
    }

    // Time for the console to take the output through the runner, over the time the same
    // widget takes to receive the same text, as a terminal shows it (carriage returns applied),
    // in one append. With `read`, the reference also reads the same bytes from the downloader's
    // pipe and decodes them first: it then differs from Quorvane only in what Quorvane does with
    // the text (the carriage returns, the progress, the failure reason, the log, the console's
    // line limit) and in appending it piece by piece.
    static double Ingest(const char* kind, long bytes, bool read) {
        const QString mode = kind + QString::number(bytes);
        auto form = Window(mode, QStringLiteral("https://youtu.be/x"));
        QElapsedTimer timer;
        timer.start();
        RunBatch(*form);
        QCoreApplication::processEvents();
        const double run = static_cast<double>(timer.nsecsElapsed());
        // Everything the downloader printed is in the address's log, after the command's line.
        QFile log(form->Downloads().index(0, 0).data(DownloadsModel::LogRole).toString());
        log.open(QIODevice::ReadOnly);
        log.readLine();
        ConsoleText terminal;
        terminal.Append(QString::fromUtf8(log.readAll()));
        const QString shown = terminal.TakeEdit().text;
        form.reset();

        auto reference = Window(QString(), QString());
        QPlainTextEdit* console = Console(*reference);
        console->clear();
        qputenv("QV_BENCH_MODE", mode.toLatin1());
        QCoreApplication::processEvents();
        timer.restart();
        if (read)
            ReadAndDecode();
        QTextCursor end(console->document());
        end.movePosition(QTextCursor::End);
        end.insertText(shown);
        console->setTextCursor(end);
        QCoreApplication::processEvents();
        const double single = static_cast<double>(timer.nsecsElapsed());
        return run / single;
    }

    // Peak resident memory after the download of `bytes` of output, over the same window's at
    // rest, each in a fresh process of its own (MemoryProbe), so that no earlier measurement's
    // peak counts.
    void Memory(long bytes) {
        const auto [peak, ratio] = Peaks(QString::number(bytes), 7);
        m_figures.push_back({"rss_20mb_output_mib", peak, "MiB", "report"});
        m_figures.push_back({"rss_20mb_over_rest_ratio", ratio, "x", "<= 1.5"});
    }

    // Peak resident memory after a batch of many addresses whose downloader exits at once, over
    // the window's at rest, as Memory().
    void BatchMemory() {
        const auto [peak, ratio] = Peaks(QStringLiteral("batch:%1").arg(LargeCount()), 3);
        m_figures.push_back({"rss_10k_mib", peak, "MiB", "report"});
        m_figures.push_back({"rss_10k_over_rest_ratio", ratio, "x", "<= 1.5"});
    }

    // The medians of the peak (MiB) and of its ratio to the rest, over MemoryProbe(what) runs.
    std::pair<double, double> Peaks(const QString& what, int usual) const {
        std::vector<double> ratios, peaks;
        for (int i = 0; i < Repetitions(usual); ++i) {
            // A state folder of its own: the Downloads list and the journal that earlier figures
            // left would otherwise be loaded at rest, and the rest would not be a new window's.
            QTemporaryDir scratch;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QV_BENCH_SCRATCH"), scratch.path());
            environment.insert(QStringLiteral("XDG_STATE_HOME"), scratch.path());
            QProcess probe;
            probe.setProcessEnvironment(environment);
            probe.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--memory-probe=") + what});
            probe.waitForFinished(-1);
            const QList<QByteArray> kib = probe.readAllStandardOutput().trimmed().split(' ');
            const double rest = kib.value(0).toDouble();
            const double after = kib.value(1).toDouble();
            if (rest <= 0)
                continue;
            ratios.push_back(after / rest);
            peaks.push_back(after / 1024.0);
        }
        if (ratios.empty())
            ratios.push_back(-1), peaks.push_back(-1);
        return {Median(peaks), Median(ratios)};
    }

public:
    // In a process of its own: the peak resident memory of the window at rest and after the
    // download of `what` (BYTES of output of one address, or "batch:COUNT" addresses), printed
    // as "REST AFTER" in KiB.
    static int MemoryProbe(const QString& what) {
        const bool batch = what.startsWith(QLatin1String("batch:"));
        auto form =
            batch ? Window(QString(), Addresses(what.mid(6).toInt()))
                  : Window(QStringLiteral("lines:") + what, QStringLiteral("https://youtu.be/x"));
        QCoreApplication::processEvents();
        const long rest = StartupReport::PeakRssKib();
        RunBatch(*form);
        QCoreApplication::processEvents();
        std::printf("%ld %ld\n", rest, StartupReport::PeakRssKib());
        return 0;
    }

private:
    // What the least a front end must do costs: start the downloader, read its output from the
    // pipe in pieces of the runner's size, and decode it.
    static void ReadAndDecode() {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(FakeDownloader(), {});
        OutputDecoder decoder;
        char buffer[TProcessEx::ChunkSize];
        qsizetype characters = 0;
        while (process.waitForReadyRead(-1) || process.bytesAvailable() > 0) {
            for (qint64 count; (count = process.read(buffer, sizeof buffer)) > 0;)
                characters += decoder.Decode(QByteArrayView(buffer, count)).size();
        }
        process.waitForFinished(-1);
        if (characters == 0)
            std::fprintf(stderr, "the reference read nothing\n");
    }

    // The times from the downloader writing a stamped line to the line being in the console.
    static void CollectLatencies(TForm1& form, std::vector<double>& latencies) {
        QTextDocument* document = Console(form)->document();
        QObject::connect(document, &QTextDocument::contentsChange, document,
                         [&, document](int position, int, int added) {
                             const long long now = NowNs();
                             QTextCursor cursor(document);
                             const int last = document->characterCount() - 1;
                             cursor.setPosition(qMin(position, last));
                             cursor.setPosition(qMin(position + added, last),
                                                QTextCursor::KeepAnchor);
                             const QString text = cursor.selectedText();
                             for (const QStringView line : QStringView(text).split(QChar(0x2029))) {
                                 if (line.startsWith(QLatin1String("T=")))
                                     latencies.push_back(
                                         static_cast<double>(now - line.mid(2).toLongLong()) / 1e6);
                             }
                         });
    }

    // The same while the window is busy otherwise: at start it reads a 150 MB copy of its own
    // tools whole (a Deno whose time changed since its install), and meanwhile it puts the
    // diagnostic report together, whose ffmpeg takes 3 s to answer.
    double BusyLatency() const {
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir folder(Scratch() + QStringLiteral("/busy-XXXXXX"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
        const QString bin = folder.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QFile ffmpeg(bin + QStringLiteral("/ffmpeg"));
        if (ffmpeg.open(QIODevice::WriteOnly))
            ffmpeg.write("#!/bin/sh\nsleep 3\necho ffmpeg version 0-slow\n");
        ffmpeg.close();
        ffmpeg.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(bin) + ':' + path);
        const ToolsFolder tools;
        const QString staged = tools.NewStaging(nullptr);
        QFile deno(staged + QLatin1Char('/') + ToolsFolder::ProgramName(Tool::Deno));
        if (deno.open(QIODevice::WriteOnly)) {
            const QByteArray megabyte(1024 * 1024, 'd');
            for (int i = 0; i < (m_quick ? 10 : 150); ++i)
                deno.write(megabyte);
        }
        deno.close();
        tools.Install(Tool::Deno, QStringLiteral("v2.9.6"), staged, nullptr);
        QFile installed(tools.Current(Tool::Deno)->program);
        if (installed.open(QIODevice::ReadWrite))
            installed.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime);
        installed.close();

        qputenv("QV_BENCH_MODE", m_quick ? "stamps:500:500" : "stamps:3000:500");
        TForm1 form;
        form.SetDownloader(FakeDownloader());
        form.show();
        // Its first activation sets the home folder, and the look at start follows.
        QCoreApplication::processEvents();
        form.findChild<QLineEdit*>(QStringLiteral("folder_name"))->setText(Scratch());
        form.findChild<QPlainTextEdit*>(QStringLiteral("amemo"))
            ->setPlainText(QStringLiteral("https://youtu.be/x"));
        std::vector<double> latencies;
        CollectLatencies(form, latencies);
        QTimer::singleShot(1000, &form, [&form] { form.MenuItem20Click(); });
        RunBatch(form);
        QEventLoop shown;
        QObject::connect(&form, &TForm1::ReportShown, &shown, &QEventLoop::quit);
        QTimer::singleShot(10000, &shown, &QEventLoop::quit);
        shown.exec();
        qputenv("XDG_DATA_HOME", data);
        qputenv("PATH", path);
        if (latencies.empty())
            return -1;
        return Percentile(latencies, 0.99);
    }

    // Time from the downloader writing a line to the line being in the console.
    void Latency() {
        const int count = m_quick ? 100 : 2000;
        auto form = Window(QStringLiteral("stamps:%1:200").arg(count),
                           QStringLiteral("https://youtu.be/x"));
        std::vector<double> latencies;
        CollectLatencies(*form, latencies);
        RunBatch(*form);
        if (latencies.empty())
            latencies.push_back(-1);
        m_figures.push_back({"latency_p50_ms", Percentile(latencies, 0.5), "ms", "<= 1"});
        m_figures.push_back({"latency_p99_ms", Percentile(latencies, 0.99), "ms", "<= 5"});
    }

    // The program's CPU time while its downloader runs silently, as a share of that time.
    double IdleCpu() const {
        const int ms = m_quick ? 500 : 5000;
        // The downloader is silent a moment longer on either side of the measured span, so that
        // starting it and reaping it, which are not silence, stay outside.
        const int margin = 500;
        auto form = Window(QStringLiteral("silent:%1").arg(ms + 2 * margin),
                           QStringLiteral("https://youtu.be/x"));
        QElapsedTimer timer;
        double cpu = 0;
        double share = 0;
        QTimer::singleShot(margin, form.get(), [&] {
            cpu = CpuSeconds();
            timer.start();
        });
        QTimer::singleShot(margin + ms, form.get(), [&] {
            share =
                100.0 * (CpuSeconds() - cpu) / (static_cast<double>(timer.nsecsElapsed()) / 1e9);
        });
        RunBatch(*form);
        return share;
    }

    static QString Addresses(int count) {
        QStringList addresses;
        for (int i = 0; i < count; ++i)
            addresses << QStringLiteral("https://youtu.be/v%1").arg(i);
        return addresses.join(QLatin1Char('\n'));
    }

    int LargeCount() const { return m_quick ? 200 : 10'000; }

    // Time per address of a large batch whose downloader exits at once over that of a small
    // one, each in a window of its own: whatever grows with the batch shows here.
    double LargeBatch() const {
        const auto perAddress = [](int count) {
            auto form = Window(QString(), Addresses(count));
            QElapsedTimer timer;
            timer.start();
            RunBatch(*form);
            QCoreApplication::processEvents();
            return static_cast<double>(timer.nsecsElapsed()) / count;
        };
        const int small = m_quick ? 20 : 100;
        if (m_round % 2 == 0) {
            const double few = perAddress(small);
            return perAddress(LargeCount()) / few;
        }
        const double many = perAddress(LargeCount());
        return many / perAddress(small);
    }

    // Time per address of a batch whose downloader exits at once, over the time per start and
    // wait of the same downloader in a bare QProcess loop.
    double PerAddress() const {
        const int count = m_quick ? 20 : 300;
        auto form = Window(QString(), Addresses(count));
        const auto batch = [&] {
            QElapsedTimer timer;
            timer.start();
            RunBatch(*form);
            return static_cast<double>(timer.nsecsElapsed());
        };
        const auto bare = [&] {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < count; ++i) {
                QProcess process;
                process.setProcessChannelMode(QProcess::MergedChannels);
                process.start(FakeDownloader(),
                              {QStringLiteral("-o"), Scratch() + QStringLiteral("/x"),
                               QStringLiteral("https://youtu.be/v%1").arg(i)});
                process.waitForFinished(-1);
                process.readAll();
            }
            return static_cast<double>(timer.nsecsElapsed());
        };
        // Each goes first every other round, so that a machine growing busier or quieter in the
        // middle of a round favours neither.
        if (m_round % 2 == 0) {
            const double ours = batch();
            return ours / bare();
        }
        const double reference = bare();
        return batch() / reference;
    }

    // Whole-process time and peak memory of Quorvane's start-up, to its first idle moment,
    // against a program showing the same window's widgets without Quorvane's logic and, for
    // information, against a minimal Qt program showing an empty main window.
    void Startup() {
        const int runs = m_quick ? 1 : 15;
        std::vector<double> widgetTimes, widgetRss, emptyTimes, emptyRss;
        const QStringList programs{QStringLiteral("bench_startupprobe"),
                                   QStringLiteral("bench_widgetswindow"),
                                   QStringLiteral("bench_minimalwindow")};
        for (int i = 0; i < runs; ++i) {
            // The three in turn, each run starting with the next, so that none is always the one
            // that finds the caches cold or the machine busy.
            std::array<std::pair<double, double>, 3> measured;
            for (int k = 0; k < 3; ++k) {
                const int which = (i + k) % 3;
                measured[which] = Launch(BinDir() + QLatin1Char('/') + programs[which]);
            }
            const auto [ourTime, ourRss] = measured[0];
            const auto [widgetsTime, widgetsRss] = measured[1];
            const auto [emptyTime, emptyRssKib] = measured[2];
            widgetTimes.push_back(ourTime / widgetsTime);
            widgetRss.push_back(ourRss / widgetsRss);
            emptyTimes.push_back(ourTime / emptyTime);
            emptyRss.push_back(ourRss / emptyRssKib);
        }
        m_figures.push_back({"startup_widgets_ratio", Median(widgetTimes), "x", "<= 1.1"});
        m_figures.push_back({"rss_widgets_ratio", Median(widgetRss), "x", "<= 1.05"});
        m_figures.push_back({"startup_ratio", Median(emptyTimes), "x", "info"});
        m_figures.push_back({"rss_ratio", Median(emptyRss), "x", "info"});
    }

    // The same start-ups' instruction counts under callgrind, which a busy machine does not
    // change: one run each is enough. Left out where valgrind is not installed.
    void StartupInstructions() {
        const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
        if (valgrind.isEmpty()) {
            std::printf("startup_instructions_ratio: valgrind is not installed, left out\n");
            return;
        }
        const double ours = Instructions(valgrind, QStringLiteral("bench_startupprobe"));
        const double widgets = Instructions(valgrind, QStringLiteral("bench_widgetswindow"));
        m_figures.push_back({"startup_instructions_ratio", ours / widgets, "x", "<= 1.1"});
        m_figures.push_back({"startup_instructions_m", ours / 1e6, "M", "info"});
        m_figures.push_back({"startup_widgets_instr_m", widgets / 1e6, "M", "info"});
    }

    // Start-up with a history of 10,000 rows kept against one with none, by instructions: the
    // history is read when the Downloads window is first shown, so a start pays nothing for it.
    void HistoryStartupInstructions() {
        const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
        if (valgrind.isEmpty()) {
            std::printf("startup_10k_history_instructions_ratio: valgrind is not installed, left "
                        "out\n");
            return;
        }
        const QString none = Scratch() + QStringLiteral("/state-no-history");
        const QString kept = Scratch() + QStringLiteral("/state-10k-history");
        QDir().mkpath(none + QStringLiteral("/Quorvane"));
        QDir().mkpath(kept + QStringLiteral("/Quorvane"));
        QFile history(kept + QStringLiteral("/Quorvane/history.jsonl"));
        if (!history.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        const QDateTime start = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < 10000; ++i) {
            DownloadHistory::Row row;
            row.entry.address = QStringLiteral("https://youtu.be/v%1").arg(i);
            row.entry.state = DownloadState::Downloaded;
            row.entry.title = QStringLiteral("A video of the benchmark, number %1").arg(i);
            row.entry.choice = QStringLiteral("Video, MP4-720-p");
            row.entry.folder = Scratch();
            row.entry.files << Scratch() + QStringLiteral("/A video %1.mp4").arg(i);
            row.entry.size = 12'345'678;
            row.ended = start.addSecs(i);
            row.run = QStringLiteral("1-bench");
            history.write(DownloadHistory::Line(row) + '\n');
        }
        history.close();
        const auto in = [](const QString& state) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
            return environment;
        };
        const double with = Instructions(valgrind, QStringLiteral("bench_startupprobe"), in(kept));
        const double without =
            Instructions(valgrind, QStringLiteral("bench_startupprobe"), in(none));
        m_figures.push_back(
            {"startup_10k_history_instructions_ratio", with / without, "x", "<= 1.01"});
    }

    static double Instructions(
        const QString& valgrind, const QString& program,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(valgrind, {QStringLiteral("--tool=callgrind"),
                                 QStringLiteral("--callgrind-out-file=/dev/null"),
                                 BinDir() + QLatin1Char('/') + program});
        process.waitForFinished(-1);
        // "==PID== Collected : N" on valgrind's standard error.
        const QByteArray err = process.readAllStandardError();
        const qsizetype at = err.indexOf("Collected : ");
        return at < 0 ? 0 : err.mid(at + 12, err.indexOf('\n', at) - at - 12).trimmed().toDouble();
    }

    static std::pair<double, double> Launch(const QString& program) {
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        process.waitForFinished(-1);
        const double time = static_cast<double>(timer.nsecsElapsed());
        const QByteArray out = process.readAllStandardOutput();
        const double rss = out.mid(out.indexOf("rss_kib=") + 8).trimmed().toDouble();
        return {time, rss};
    }

    void Print() const {
        std::printf("\n%-40s %12s  %-4s  %s\n", "figure", "value", "unit", "goal");
        for (const Figure& f : m_figures)
            std::printf("%-40s %12.3f  %-4s  %s\n", f.name, f.value, f.unit, f.goal);
        std::printf("\n");
        for (const Figure& f : m_figures)
            std::printf("bench: %s=%.3f\n", f.name, f.value);
    }

    bool m_quick;
    QString m_only;
    int m_rounds;
    int m_round = 0; // the repetition under way
    std::vector<Figure> m_figures;
};

} // namespace

int main(int argc, char* argv[]) {
    // Downloads, logs and journals in a folder of the benchmark's own, never the person's.
    QTemporaryDir scratch;
    if (!qEnvironmentVariableIsSet("QV_BENCH_SCRATCH")) {
        qputenv("QV_BENCH_SCRATCH", scratch.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", scratch.path().toLocal8Bit());
    }
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString only = arguments.filter(QStringLiteral("--only=")).value(0).mid(7);
    const QString probe = arguments.filter(QStringLiteral("--memory-probe=")).value(0);
    if (!probe.isEmpty())
        return Benchmark::MemoryProbe(probe.mid(15));
    const int rounds = arguments.filter(QStringLiteral("--rounds=")).value(0).mid(9).toInt();
    Benchmark(arguments.contains(QStringLiteral("--quick")), only, rounds).Run();
    return 0;
}
