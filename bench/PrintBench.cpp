// The fleet's pages as PDF: builds the printed fleet of N rows (1,000 and
// 10,000 by default, or the counts given) and writes it, printing how long
// each took.
// Usage: bench_print [ROWS...]   (offscreen unless QT_QPA_PLATFORM says)

#include "rules/PrintDocument.h"
#include "window/DocumentPrint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Rows as a workshop's sheet has them: a label of a few words, three calls
// each and some rows written and verified.
std::vector<FleetPrintRow> fleetRows(int count) {
    std::vector<FleetPrintRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        PlanPager plan{15, {}};
        for (int call = 1; call <= 3; ++call) {
            plan.calls.push_back({CallKind::Individual, call,
                                  static_cast<ToneTenths>(10000 + (10 * k + call) % 9000), 7073});
        }
        std::optional<FleetRecordLine> record;
        if (k % 3 == 0) {
            record = FleetRecordLine{
                k, "", RecordResult::Verified, "2026-12-11T09:25:47+01:00", "1.86", "", ""};
        }
        rows.push_back({k, "Kreisbrandmeister Wache " + std::to_string(k), plan, record});
    }
    return rows;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        counts.push_back(std::atoi(argv[i]));
    }
    if (counts.empty()) {
        counts = {1'000, 10'000};
    }
    QTemporaryDir folder;
    for (const int count : counts) {
        const std::vector<FleetPrintRow> rows = fleetRows(count);
        QElapsedTimer clock;
        clock.start();
        const PrintDocument document =
            fleetDocument("fleet.csv", rows, {"fleet.csv", "base.tbl", "2026-12-11 15:47"});
        const qint64 built = clock.restart();
        const QString path = folder.filePath(QStringLiteral("fleet.pdf"));
        const auto error = writePdf(document, path);
        const qint64 written = clock.elapsed();
        if (error) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%6d rows: document %5lld ms, PDF %7lld ms (%.2f ms a row), %lld kB\n", count,
                    static_cast<long long>(built), static_cast<long long>(written),
                    static_cast<double>(written) / count,
                    static_cast<long long>(QFileInfo(path).size() / 1024));
    }
    return 0;
}
