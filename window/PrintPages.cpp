/*
 * Lays a PrintDocument out on a paged device: title, optional subtitle, notes, tables and an
 * optional closing, with a "Page n of m" footer. paintDocument runs Pages twice over identical
 * decisions: once without a painter to count pages, then again with one to draw, because the
 * footer needs the total. Column widths are fixed once in the constructor from word widths
 * (WordWidths) and fitWidths. TextBlock measures and draws each text, and table() keeps a table's
 * start together and repeats its heading row after page breaks. Progress is reported as rows done
 * out of twice the row count, spanning both runs, and a false answer stops the print.
 */
#include "window/PrintPages.h"

#include "window/QtText.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// Sizes in points; fonts take them directly, while the spacing constants go through points() to
// become device units.
constexpr double kTitlePoints = 16;
constexpr double kNotePoints = 10;
constexpr double kHeadingPoints = 11;
constexpr double kTextPoints = 9;
constexpr double kFootPoints = 8;
constexpr double kPaddingPoints = 2.5;
constexpr double kRulePoints = 0.5;
constexpr double kTableSpacePoints = 10;
constexpr double kHeadingSpacePoints = 3;
// Room above the line to sign, for a hand's writing.
constexpr double kSignatureSpacePoints = 36;
// Rows between two reports of progress, few enough to cost nothing.
constexpr int kProgressRows = 50;

// Without ligatures, so the PDF's text reads as typed ("fi", not one glyph)
// for a search or a screen reader.
QFont printFont(double points, bool bold) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A font with its measures on the page's device, in the device's units.
struct TextStyle {
    // Metrics are built on the device, so widths and heights come in the same units as
    // device.width() and device.height().
    TextStyle(double points, bool bold, QPaintDevice& device)
        : font(printFont(points, bold)), metrics(font, &device) {}
    // font is declared before metrics, so it is constructed first and metrics can measure it.
    QFont font;
    QFontMetricsF metrics;
};

// Text from a sheet, a file or the pager, its line breaks as a layout
// takes them.
QString pageText(const std::string& text) {
    QString shown = qText(text);
    // "\r\n" is replaced first so that a Windows break becomes one separator, not two: "a\r\nb"
    // becomes "a\nb", then "a" LineSeparator "b".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

// A text in a given width: one line drawn as it stands where it fits, else
// lines broken between words (within a word only where the word alone is
// wider than the width).
class TextBlock {
public:
    TextBlock(QString text, const TextStyle& style, QPaintDevice& device, double width,
              bool breakWords)
        : text(std::move(text)), style(style) {
        // The common case: a single line that fits needs no QTextLayout, and its height is one
        // line of the style.
        if (!this->text.contains(QChar::LineSeparator) &&
            style.metrics.horizontalAdvance(this->text) <= width) {
            tall = style.metrics.height();
            return;
        }
        // Otherwise each line is set to the full width and placed directly below the one before;
        // tall ends as the sum of the line heights.
        layout = std::make_unique<QTextLayout>(this->text, style.font, &device);
        QTextOption option;
        option.setWrapMode(breakWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                      : QTextOption::WordWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, tall));
            tall += line.height();
        }
        layout->endLayout();
    }

    double height() const { return tall; }

    void draw(QPainter& painter, QPointF at) const {
        if (layout) {
            layout->draw(&painter, at);
            return;
        }
        painter.setFont(style.font);
        // drawText places the baseline, so the ascent is added to put the text's top at at.y().
        painter.drawText(QPointF(at.x(), at.y() + style.metrics.ascent()), text);
    }

private:
    QString text;
    // Held by reference, so the TextStyle must outlive the block; in Pages the styles are members.
    const TextStyle& style;
    std::unique_ptr<QTextLayout> layout;
    double tall = 0;
};

// Where a table's columns stand across the page.
struct Columns {
    std::vector<double> left;
    std::vector<double> width;
    // Some word is wider than any column could be.
    bool breakWords = false;
};

// The widest word of each text, measured once per word.
class WordWidths {
public:
    explicit WordWidths(const TextStyle& style) : style(style) {}

    // Splits at whitespace; i runs one past the end so that the last word is closed too. "ab  cde"
    // yields "ab" and "cde"; the empty span between the two spaces is skipped by i > start.
    double widest(const QString& text) {
        double most = 0;
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !text[i].isSpace()) {
                continue;
            }
            if (i > start) {
                const QString word = text.mid(start, i - start);
                auto known = measured.constFind(word);
                // The cache lives as long as this object; fitColumns makes one per style per
                // table, so a word repeated across rows is measured once.
                if (known == measured.constEnd()) {
                    known = measured.insert(word, style.metrics.horizontalAdvance(word));
                }
                most = std::max(most, *known);
            }
            start = i + 1;
        }
        return most;
    }

private:
    const TextStyle& style;
    QHash<QString, double> measured;
};

// Column widths as asked, each at least as wide as its longest word; the
// columns that need no more share the rest in their asked proportions.
std::vector<double> fitWidths(const std::vector<double>& asked, const std::vector<double>& least,
                              double total) {
    // Columns whose proportional share falls below their least width are pinned to it, and the
    // rest is shared again among the others until a pass pins none; each new pass pins at least
    // one more, so it ends. Example: asked {1,3}, least {40,10}, total 100: the first pass gives
    // 25 and 75 and pins column 0, the second gives 40 and 60. fitColumns calls this only when the
    // least widths fit in total.
    const std::size_t count = asked.size();
    std::vector<bool> atLeast(count, false);
    std::vector<double> width(count, 0);
    for (bool grew = true; grew;) {
        grew = false;
        double room = total;
        double share = 0;
        for (std::size_t c = 0; c < count; ++c) {
            if (atLeast[c]) {
                room -= least[c];
            } else {
                share += asked[c];
            }
        }
        for (std::size_t c = 0; c < count; ++c) {
            // When no unpinned column asks for anything, share is 0 and they get 0, so any of them
            // with a least width is pinned on that pass.
            width[c] = atLeast[c] ? least[c] : (share > 0 ? asked[c] * room / share : 0);
            if (!atLeast[c] && width[c] < least[c]) {
                atLeast[c] = true;
                grew = true;
            }
        }
    }
    return width;
}

// Lays the document out on pages, and paints them when given a painter.
class Pages {
public:
    // bottom keeps two footer-line heights free at the foot of each page. The columns are computed
    // once here and serve both runs.
    Pages(const PrintDocument& document, QPagedPaintDevice& device, const PrintProgress& progress)
        : document(document), device(device), progress(progress), title(kTitlePoints, true, device),
          note(kNotePoints, false, device), heading(kHeadingPoints, true, device),
          head(kTextPoints, true, device), body(kTextPoints, false, device),
          foot(kFootPoints, false, device), padding(points(kPaddingPoints)), width(device.width()),
          bottom(device.height() - 2 * foot.metrics.height()) {
        for (const PrintTable& table : document.tables) {
            columns.push_back(fitColumns(table));
            rows += static_cast<int>(table.rows.size());
        }
    }

    // The first run counts the pages, the second paints them.
    bool run(QPainter* painter) {
        // Every counter is reset so that the painting run makes the same page breaks as the
        // counting run.
        paint = painter;
        page = 1;
        y = 0;
        // The painting run starts counting at rows, so its progress continues from halfway.
        done = paint == nullptr ? 0 : rows;
        block(document.title, title, 0);
        if (!document.subtitle.empty()) {
            block(document.subtitle, note, 0);
        }
        for (const std::string& line : document.notes) {
            block(line, note, 0);
        }
        for (std::size_t t = 0; t < document.tables.size(); ++t) {
            if (!table(document.tables[t], columns[t])) {
                return false;
            }
        }
        if (!document.closing.empty()) {
            block(document.closing, note, points(kSignatureSpacePoints));
        }
        footer();
        // Read by footer during the painting run; in the counting run footer returns before using
        // it.
        pageCount = page;
        return true;
    }

private:
    // 72 points per inch: at 300 dpi, 2.5 points become about 10.4 units.
    double points(double value) const { return value * device.logicalDpiY() / 72.0; }

    Columns fitColumns(const PrintTable& table) const {
        // The widest of the heading and all rows, so a row longer than the heading still gets
        // columns for its extra cells.
        std::size_t count = table.columns.size();
        for (const auto& row : table.rows) {
            count = std::max(count, row.size());
        }
        std::vector<double> least(count, 0);
        std::vector<double> natural(count, 0);
        WordWidths headWords(head);
        WordWidths bodyWords(body);
        const auto measure = [&](const std::vector<std::string>& cells, WordWidths& words,
                                 const TextStyle& style) {
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const QString text = pageText(cells[c]);
                // The least width is the widest word plus padding on both sides.
                least[c] = std::max(least[c], words.widest(text) + 2 * padding);
                // Natural widths, the longest line of each cell, matter only when the table gives
                // no widths of its own.
                if (table.widths.empty()) {
                    for (const QString& line : text.split(QChar::LineSeparator)) {
                        natural[c] = std::max(natural[c],
                                              style.metrics.horizontalAdvance(line) + 2 * padding);
                    }
                }
            }
        };
        measure(table.columns, headWords, head);
        for (const auto& row : table.rows) {
            measure(row, bodyWords, body);
        }
        std::vector<double> asked = natural;
        // Given widths are percentages: columns beyond them ask for 0, and widths beyond the
        // column count are ignored.
        if (!table.widths.empty()) {
            asked.assign(count, 0);
            std::transform(table.widths.begin(),
                           table.widths.begin() +
                               static_cast<std::ptrdiff_t>(std::min(count, table.widths.size())),
                           asked.begin(), [](int percent) { return double(percent); });
        }
        Columns placed;
        const double needed = std::accumulate(least.begin(), least.end(), 0.0);
        // When even the least widths exceed the page, every column is scaled by the same factor
        // and words may break anywhere: least {300,100} on a width of 200 gives {150,50}.
        if (needed > width) {
            placed.breakWords = true;
            for (const double word : least) {
                placed.width.push_back(word * width / needed);
            }
        } else {
            placed.width = fitWidths(asked, least, width);
        }
        double x = 0;
        for (const double w : placed.width) {
            placed.left.push_back(x);
            x += w;
        }
        return placed;
    }

    // The painting run finishes the current page with its footer before the device begins the
    // next; the counting run only counts.
    void newPage() {
        if (paint != nullptr) {
            footer();
            device.newPage();
        }
        ++page;
        y = 0;
    }

    void footer() {
        if (paint == nullptr) {
            return;
        }
        const QString number =
            QCoreApplication::translate("PrintPages", "Page %1 of %2").arg(page).arg(pageCount);
        const double numberWidth = foot.metrics.horizontalAdvance(number);
        // The baseline sits one descent above the device's bottom edge, so descenders stay on the
        // page.
        const double base = device.height() - foot.metrics.descent();
        paint->setPen(Qt::black);
        paint->setFont(foot.font);
        // The title is elided so that it leaves room for the page number plus one table space.
        paint->drawText(QPointF(0, base),
                        foot.metrics.elidedText(pageText(document.title), Qt::ElideRight,
                                                width - numberWidth - points(kTableSpacePoints)));
        paint->drawText(QPointF(width - numberWidth, base), number);
    }

    // A block of text kept whole on a page, `space` below what is above it.
    void block(const std::string& text, const TextStyle& style, double space) {
        const TextBlock laid(pageText(text), style, device, width, true);
        // A block that would pass bottom moves to a new page, but one at the top of a page stays
        // there even if it is taller; no space is added at a page's top.
        if (y > 0 && y + space + laid.height() > bottom) {
            newPage();
        } else if (y > 0) {
            y += space;
        }
        if (paint != nullptr) {
            paint->setPen(Qt::black);
            laid.draw(*paint, QPointF(0, y));
        }
        y += laid.height();
    }

    using Row = std::vector<TextBlock>;

    Row cells(const std::vector<std::string>& texts, const TextStyle& style,
              const Columns& at) const {
        Row row;
        row.reserve(at.width.size());
        for (std::size_t c = 0; c < at.width.size(); ++c) {
            // Missing cells are empty texts; each text's width is its column less padding on both
            // sides.
            row.emplace_back(c < texts.size() ? pageText(texts[c]) : QString(), style, device,
                             at.width[c] - 2 * padding, at.breakWords);
        }
        return row;
    }

    double heightOf(const Row& row) const {
        double most = 0;
        for (const TextBlock& cell : row) {
            most = std::max(most, cell.height());
        }
        // A row is as tall as its tallest cell plus top and bottom padding.
        return most + 2 * padding;
    }

    void drawRow(const Row& row, const Columns& at, bool headingRow) {
        const double tall = heightOf(row);
        if (paint != nullptr) {
            paint->setPen(QPen(Qt::gray, points(kRulePoints)));
            // The boxes are drawn before the texts so that the heading row's fill does not cover
            // them.
            paint->setBrush(headingRow ? QBrush(QColor(232, 232, 232)) : QBrush(Qt::NoBrush));
            for (std::size_t c = 0; c < row.size(); ++c) {
                paint->drawRect(QRectF(at.left[c], y, at.width[c], tall));
            }
            paint->setPen(Qt::black);
            for (std::size_t c = 0; c < row.size(); ++c) {
                row[c].draw(*paint, QPointF(at.left[c] + padding, y + padding));
            }
        }
        y += tall;
    }

    // The heading, the heading row and the first row start a table together;
    // a row that does not fit starts the next page, under the heading row.
    bool table(const PrintTable& table, const Columns& at) {
        const Row headingRow = cells(table.columns, head, at);
        const bool hasHeadingRow = !table.columns.empty();
        const double headingRowHeight = hasHeadingRow ? heightOf(headingRow) : 0;
        std::optional<TextBlock> caption;
        // start is the height needed to begin the table: caption with its space, heading row and
        // first row, so these are never split from each other.
        double start = headingRowHeight;
        if (!table.heading.empty()) {
            caption.emplace(pageText(table.heading), heading, device, width, true);
            start += caption->height() + points(kHeadingSpacePoints);
        }
        if (!table.rows.empty()) {
            start += heightOf(cells(table.rows.front(), body, at));
        }
        const double space = points(kTableSpacePoints);
        if (y > 0 && y + space + start > bottom) {
            newPage();
        } else if (y > 0) {
            y += space;
        }
        if (caption) {
            if (paint != nullptr) {
                paint->setPen(Qt::black);
                caption->draw(*paint, QPointF(0, y));
            }
            y += caption->height() + points(kHeadingSpacePoints);
        }
        if (hasHeadingRow) {
            drawRow(headingRow, at, true);
        }
        bool rowsOnPage = false;
        for (const auto& texts : table.rows) {
            const Row row = cells(texts, body, at);
            // The first row is never moved, since the start check already placed it; a later row
            // that does not fit goes to a new page under a repeated heading row.
            if (rowsOnPage && y + heightOf(row) > bottom) {
                newPage();
                if (hasHeadingRow) {
                    drawRow(headingRow, at, true);
                }
            }
            drawRow(row, at, false);
            rowsOnPage = true;
            // Every kProgressRows rows the callback is asked; false stops the run and the print.
            if (++done % kProgressRows == 0 && progress && !progress(done, 2 * rows)) {
                return false;
            }
        }
        return true;
    }

    const PrintDocument& document;
    QPagedPaintDevice& device;
    const PrintProgress& progress;
    const TextStyle title;
    const TextStyle note;
    const TextStyle heading;
    const TextStyle head;
    const TextStyle body;
    const TextStyle foot;
    const double padding;
    const double width;
    const double bottom;
    std::vector<Columns> columns;
    int rows = 0;
    QPainter* paint = nullptr;
    int page = 1;
    int pageCount = 1;
    int done = 0;
    double y = 0;
};

} // namespace

bool paintDocument(const PrintDocument& document, QPagedPaintDevice& device,
                   const PrintProgress& progress) {
    Pages pages(document, device, progress);
    // A cancel during the counting run returns before the painter is made, so nothing is drawn on
    // the device.
    if (!pages.run(nullptr)) {
        return false;
    }
    QPainter painter(&device);
    // The painter is not active when the device could not be started; then nothing is painted and
    // the result is false.
    return painter.isActive() && pages.run(&painter);
}
