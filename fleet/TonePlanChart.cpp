/*
 * Draws a tone plan as one horizontal lane per pager, with each call tone a mark spanning the
 * decoder window around it on a zoomable frequency axis. setPlan rebuilds a flat list of marks in
 * row order, flags the calls named in the check's findings as overlapping or shared, refits the
 * view and restores the previously selected row. Painting, hit testing, tooltips and keyboard
 * moves compute rectangles on demand from plotArea and the current low and high bounds, which are
 * only ever set through setRange; that function clamps them and emits rangeChanged. Clicking a
 * mark, or pressing Enter or Space on the selection, emits rowChosen with the mark's row.
 */
#include "fleet/TonePlanChart.h"

#include "window/QtText.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace {

// The narrowest range and the outer bounds a zoom may reach.
constexpr double kNarrowestHz = 1;
// setRange keeps the view inside these bounds, and a wider request is cut down to their width.
constexpr double kOuterLowHz = 0;
constexpr double kOuterHighHz = 20000;
// Room around the plan's tones when it is shown whole.
constexpr double kWholeMargin = 0.04;
// Each wheel notch multiplies the span by this, so scrolling up narrows it and scrolling down
// widens it by 1/0.8 = 1.25; a plus key halves the span and minus doubles it.
constexpr double kWheelStep = 0.8;
constexpr double kKeyZoom = 0.5;

// Pixels: a tone's mark is never narrower than this, tick labels are about
// this far apart, lanes are this tall at most and in the size hint.
constexpr int kLeastMarkWidth = 5;
constexpr int kTickSpacing = 80;
constexpr int kTallestLane = 28;
constexpr int kHintLane = 16;
// The name column takes a quarter of the width, but never more than this.
constexpr int kMostLabelWidth = 140;

// ToneTenths counts tenths of a hertz: 6705 gives 670.5 Hz.
double toneHz(ToneTenths tenths) {
    return tenths / 10.0;
}

QString hzText(double hz) {
    return QString::number(hz, 'f', 1);
}

// The bandwidth is in tenths of a percent: 35 gives "3.5 %".
QString percentText(int tenths) {
    return QStringLiteral("%1.%2 %").arg(tenths / 10).arg(tenths % 10);
}

// A group call has a single tone and so carries no tone number; an individual call's tone index 0
// or 1 is shown as TONE1 or TONE2.
QString callName(const PlanCall& call, int tone) {
    if (call.kind == CallKind::Group) {
        return QCoreApplication::translate("TonePlanChart", "Group CALL #%1").arg(call.call);
    }
    return QCoreApplication::translate("TonePlanChart", "CALL #%1 TONE%2")
        .arg(call.call)
        .arg(tone + 1);
}

// 1, 2 or 5 times a power of ten, at least `least`.
double niceStep(double least) {
    // The magnitude is the power of ten at or below least. For least 37 it is 10, and since 10 and
    // 20 fall short, 50 is returned; for 73 even 50 falls short, so 100 is returned.
    const double magnitude = std::pow(10.0, std::floor(std::log10(least)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * magnitude >= least) {
            return multiple * magnitude;
        }
    }
    return 10 * magnitude;
}

} // namespace

TonePlanChart::TonePlanChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("TonePlanChart", "Tone plan chart"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resetZoom();
}

void TonePlanChart::setPlan(PagerNames pagerNames, std::span<const PlanPager> pagers,
                            const TonePlanCheck& check, const std::vector<std::string>& findings) {
    // The row is read before the marks are cleared, because selected indexes into marks and means
    // nothing once they are rebuilt.
    std::optional<int> chosenRow = selectedRow();
    names = std::move(pagerNames);
    pagerCount = static_cast<int>(pagers.size());
    marks.clear();
    selected.reset();
    // The calls in a listed finding, looked up once per call.
    const auto key = [](std::size_t pager, const PlanCall& call) {
        // Packs the pager index from bit 8 up, the group flag at bit 4 and the call number in the
        // low bits: pager 2's group call 3 gives (2<<8)|(1<<4)|3 = 0x213.
        return (static_cast<std::uint64_t>(pager) << 8) |
               (static_cast<std::uint64_t>(call.kind == CallKind::Group) << 4) |
               static_cast<std::uint64_t>(call.call);
    };
    std::unordered_set<std::uint64_t> overlapping;
    std::unordered_set<std::uint64_t> sharing;
    // Each finding names two calls, and both go into one set. Every kind other than Overlap counts
    // as sharing.
    for (const PlanFinding& f : check.findings) {
        auto& calls = f.kind == FindingKind::Overlap ? overlapping : sharing;
        calls.insert(key(f.pagerA, f.callA));
        calls.insert(key(f.pagerB, f.callB));
    }
    // Marks are pushed pager by pager, then call by call, then tone by tone, so they stay sorted
    // by row; selectRow and findMark bisect on that order.
    for (std::size_t p = 0; p < pagers.size(); ++p) {
        const PlanPager& pager = pagers[p];
        for (std::size_t c = 0; c < pager.calls.size(); ++c) {
            const PlanCall& call = pager.calls[c];
            const bool overlap = overlapping.contains(key(p, call));
            const bool shared = sharing.contains(key(p, call));
            // A group call yields one mark, from tone1; any other call yields two.
            const int tones = call.kind == CallKind::Group ? 1 : 2;
            for (int t = 0; t < tones; ++t) {
                const ToneTenths tone = t == 0 ? call.tone1 : call.tone2;
                marks.push_back({static_cast<int>(p), c, call, t, toneHz(tone), pager.bandwidth,
                                 decoderWindow(tone, pager.bandwidth), overlap, shared});
            }
        }
    }
    QStringList lines;
    for (const std::string& line : findings) {
        lines << qText(line);
    }
    // Screen readers get the findings, one per line, as the text counterpart of the marks'
    // colouring.
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    // The zoom is refitted to the new marks first. A remembered row that still exists is then
    // selected again at its first mark, which may move the view once more.
    resetZoom();
    if (chosenRow && *chosenRow < pagerCount) {
        selectRow(*chosenRow);
    }
    // The size hint depends on pagerCount, so the layout must be asked to recompute it.
    updateGeometry();
    update();
}

void TonePlanChart::setRange(double lowHz, double highHz) {
    // A reversed range, or one narrower than 1 Hz, is widened to 1 Hz about its middle: 500 to
    // 500.2 becomes 499.6 to 500.6.
    if (!(highHz - lowHz >= kNarrowestHz)) {
        const double middle = (lowHz + highHz) / 2;
        lowHz = middle - kNarrowestHz / 2;
        highHz = middle + kNarrowestHz / 2;
    }
    // The span is capped at the outer width, and the low edge is clamped so the whole range fits:
    // a request for -100 to 300 gives 0 to 400.
    const double span = std::min(highHz - lowHz, kOuterHighHz - kOuterLowHz);
    lowHz = std::clamp(lowHz, kOuterLowHz, kOuterHighHz - span);
    low = lowHz;
    high = lowHz + span;
    update();
    // The signal is emitted on every call, even when the range did not change.
    emit rangeChanged(low, high);
}

// An empty plan shows the default tone range rather than fitting to nothing.
void TonePlanChart::resetZoom() {
    if (marks.empty()) {
        setRange(kLowestToneHz, kHighestToneHz);
        return;
    }
    // The extremes start inverted, so the first mark sets both.
    double lowest = kOuterHighHz;
    double highest = kOuterLowHz;
    for (const Mark& mark : marks) {
        lowest = std::min(lowest, mark.window.lowHz);
        highest = std::max(highest, mark.window.highHz);
    }
    // The margin is 4% of the spread but at least 10 Hz: windows covering 300 to 800 Hz get a 20
    // Hz margin, giving a view of 280 to 820.
    const double margin = std::max((highest - lowest) * kWholeMargin, 10.0);
    setRange(lowest - margin, highest + margin);
}

void TonePlanChart::zoom(double factor, double aroundHz) {
    // Scaling the distances from aroundHz keeps that frequency at the same x. A factor of 0.5
    // around 600 turns 400 to 1000 into 500 to 800.
    setRange(aroundHz - (aroundHz - low) * factor, aroundHz + (high - aroundHz) * factor);
}

std::optional<int> TonePlanChart::selectedRow() const {
    if (!selected) {
        return std::nullopt;
    }
    return marks[*selected].row;
}

// Marks come in row order: a row's first is found by bisection.
void TonePlanChart::selectRow(int row) {
    // A row without marks, such as a pager with no calls, leaves the selection as it was.
    const auto first = std::ranges::lower_bound(marks, row, {}, &Mark::row);
    if (first != marks.end() && first->row == row) {
        select(static_cast<std::size_t>(first - marks.begin()));
    }
}

QRect TonePlanChart::markRect(int row, std::size_t call, int tone) const {
    // Looks a mark up by row, call index and tone. The rectangle is clipped to the plot, so it is
    // empty for a missing mark or one out of view.
    const auto mark = findMark(row, call, tone);
    if (!mark) {
        return {};
    }
    return rectOf(marks[*mark]).intersected(plotArea());
}

QString TonePlanChart::markText(int row, std::size_t call, int tone) const {
    const auto mark = findMark(row, call, tone);
    return mark ? textOf(marks[*mark]) : QString();
}

QSize TonePlanChart::sizeHint() const {
    // Only up to 20 lanes count, so a large fleet does not ask for a huge height: 16 pixels a
    // lane, plus two text lines and 8 pixels.
    const int lanes = std::clamp(pagerCount, 1, 20);
    return {480, lanes * kHintLane + 2 * fontMetrics().height() + 8};
}

QSize TonePlanChart::minimumSizeHint() const {
    return {160, 4 * fontMetrics().height()};
}

QRect TonePlanChart::plotArea() const {
    const int line = fontMetrics().height();
    // Names beside the lanes when the lanes are tall enough to hold them.
    const bool named = pagerCount > 0 && height() - line - 8 >= pagerCount * line;
    // paintEvent treats a left edge beyond 4 pixels as meaning that this name column exists.
    const int left = named ? std::min(width() / 4, kMostLabelWidth) : 4;
    // The axis right under the lanes, however tall the widget.
    const int room = height() - line - 12;
    // Lanes grow to at most 28 pixels each, so a small fleet is not stretched. For 3 pagers in a
    // tall widget the plot is 84 pixels high, with the axis right under it.
    const int lanes = pagerCount > 0 ? std::min(room, pagerCount * kTallestLane) : room;
    return QRect(left, 4, width() - 8 - left, lanes);
}

double TonePlanChart::laneHeight(const QRect& plot) const {
    // The max keeps an empty plan from dividing by zero.
    return plot.height() / static_cast<double>(std::max(pagerCount, 1));
}

double TonePlanChart::xOf(double hz, const QRect& plot) const {
    // The map is linear in hertz; setRange guarantees that high exceeds low by at least 1 Hz.
    return plot.left() + (hz - low) / (high - low) * plot.width();
}

QRect TonePlanChart::rectOf(const Mark& mark) const {
    return rectOf(mark, plotArea());
}

// The plot's area is passed in where many marks are placed at once: it asks
// the font for its height.
QRect TonePlanChart::rectOf(const Mark& mark, const QRect& plot) const {
    const double lane = laneHeight(plot);
    // A mark takes the middle 70% of its lane, starting 15% down, and is at least 2 pixels tall.
    const double top = plot.top() + mark.row * lane + lane * 0.15;
    const double left = xOf(mark.window.lowHz, plot);
    const double right = xOf(mark.window.highHz, plot);
    const double centre = (left + right) / 2;
    // A window narrower than 5 pixels is widened about its centre so that it stays visible and
    // clickable.
    const double half = std::max((right - left) / 2, kLeastMarkWidth / 2.0);
    return QRectF(QPointF(centre - half, top), QSizeF(2 * half, std::max(lane * 0.7, 2.0)))
        .toAlignedRect();
}

std::optional<std::size_t> TonePlanChart::markAt(const QPoint& point) const {
    const QRect plot = plotArea();
    if (!plot.contains(point)) {
        return std::nullopt;
    }
    // The narrowest mark under the point: a tone inside a wide window stays
    // reachable.
    std::optional<std::size_t> found;
    // Every mark is tested on each hover or click, and on a tie of widths the earlier mark is
    // kept.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const QRect rect = rectOf(marks[i], plot);
        if (rect.contains(point) &&
            (!found || rect.width() < rectOf(marks[*found], plot).width())) {
            found = i;
        }
    }
    return found;
}

std::optional<std::size_t> TonePlanChart::findMark(int row, std::size_t call, int tone) const {
    const auto first = std::ranges::lower_bound(marks, row, {}, &Mark::row);
    // Only the row's own marks are scanned, starting at its first one.
    for (auto at = first; at != marks.end() && at->row == row; ++at) {
        if (at->callIndex == call && at->tone == tone) {
            return static_cast<std::size_t>(at - marks.begin());
        }
    }
    return std::nullopt;
}

QString TonePlanChart::textOf(const Mark& mark) const {
    // Without a naming function, pagers are called by their 1-based position.
    const QString name =
        names ? qText(names(static_cast<std::size_t>(mark.row)))
              : QCoreApplication::translate("TonePlanChart", "pager %1").arg(mark.row + 1);
    QString text =
        QCoreApplication::translate("TonePlanChart", "%1: %2 %3 Hz, answered from %4 to %5 Hz (%6)")
            .arg(name, callName(mark.call, mark.tone), hzText(mark.hz), hzText(mark.window.lowHz),
                 hzText(mark.window.highHz), percentText(mark.bandwidth));
    // An overlap is reported in preference to sharing when a call has both.
    if (mark.overlap) {
        text += QCoreApplication::translate("TonePlanChart", "; overlaps another pager's call");
    } else if (mark.shared) {
        text += QCoreApplication::translate("TonePlanChart", "; shared with another pager");
    }
    return text;
}

void TonePlanChart::select(std::size_t mark) {
    selected = mark;
    // A chosen tone out of view brings the view to it.
    const Mark& chosen = marks[mark];
    // A tone already in view leaves the view alone; one outside it recentres the view with the
    // same span.
    if (chosen.hz < low || chosen.hz > high) {
        const double span = high - low;
        setRange(chosen.hz - span / 2, chosen.hz + span / 2);
    }
    update();
}

std::optional<std::size_t> TonePlanChart::besideInLane(int step) const {
    // Requires a selection. The row's marks are sorted by frequency, with the index breaking ties
    // so that equal tones keep a fixed order, and the step moves one place; past either end
    // nothing is returned.
    const int row = marks[*selected].row;
    std::vector<std::size_t> lane;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i].row == row) {
            lane.push_back(i);
        }
    }
    std::ranges::sort(lane, [this](std::size_t a, std::size_t b) {
        return marks[a].hz != marks[b].hz ? marks[a].hz < marks[b].hz : a < b;
    });
    const auto at = std::ranges::find(lane, *selected) - lane.begin();
    const auto next = at + step;
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(lane.size())) {
        return std::nullopt;
    }
    return lane[static_cast<std::size_t>(next)];
}

std::optional<std::size_t> TonePlanChart::inNextLane(int step) const {
    const Mark& from = marks[*selected];
    // Walks rows in the step's direction, skipping rows without marks, and picks the mark closest
    // in hertz to the current one; on a tie the lower index wins.
    for (int row = from.row + step; row >= 0 && row < pagerCount; row += step) {
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i].row == row &&
                (!best || std::abs(marks[i].hz - from.hz) < std::abs(marks[*best].hz - from.hz))) {
                best = i;
            }
        }
        if (best) {
            return best;
        }
    }
    return std::nullopt;
}

bool TonePlanChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Passing the mark's rectangle makes Qt hide the tip once the pointer leaves that mark.
        // Off any mark the tip is hidden and the event ignored, but still reported as handled.
        if (const auto mark = markAt(help->pos())) {
            QToolTip::showText(help->globalPos(), plainToolTip(textOf(marks[*mark])), this,
                               rectOf(marks[*mark]));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void TonePlanChart::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect plot = plotArea();
    painter.fillRect(rect(), palette().base());
    const double lane = laneHeight(plot);
    // Lanes thinner than a line of text carry no name, and thinner than two
    // pixels no shading: a large fleet is drawn as its tones alone.
    const bool named = plot.left() > 4 && lane >= fontMetrics().height() * 0.8;
    const bool shaded = lane >= 2;
    const QRect dirty = event->rect();
    // Maps a y coordinate to a lane index clamped to 0 through pagerCount, so only the lanes
    // inside the dirty area are shaded and named.
    const auto rowAt = [&](int y) {
        return lane > 0 ? static_cast<int>(std::clamp((y - plot.top()) / lane, 0.0,
                                                      static_cast<double>(pagerCount)))
                        : 0;
    };
    // With no pagers, last is -1 and no lane is painted.
    const int last = std::min(rowAt(dirty.bottom()), pagerCount - 1);
    for (int row = rowAt(dirty.top()); (named || shaded) && row <= last; ++row) {
        const QRectF band(plot.left(), plot.top() + row * lane, plot.width(), lane);
        if (shaded && row % 2 == 1) {
            painter.fillRect(band, palette().alternateBase());
        }
        if (named && names) {
            const QRectF name(0, band.top(), plot.left() - 4, lane);
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(name, Qt::AlignRight | Qt::AlignVCenter,
                             fontMetrics().elidedText(qText(names(static_cast<std::size_t>(row))),
                                                      Qt::ElideRight,
                                                      static_cast<int>(name.width())));
        }
    }
    paintAxis(painter, plot);
    painter.setClipRect(plot);
    // The brushes and pens are built once per paint rather than once per mark.
    const MarkStyle style{palette()};
    // Many rows share a pixel row in a large fleet: a mark is drawn once
    // where it looks the same.
    std::unordered_set<std::uint64_t> drawn;
    const QRect visible = plot.intersected(dirty);
    for (const Mark& mark : marks) {
        const QRect area = rectOf(mark, plot);
        if (!area.intersects(visible)) {
            continue;
        }
        // Keys on the rectangle's left, top and width in 16 bits each, its height in 14 bits and
        // both flags. A later mark with the same key is skipped.
        const auto look = (static_cast<std::uint64_t>(area.left() & 0xFFFF) << 48) |
                          (static_cast<std::uint64_t>(area.top() & 0xFFFF) << 32) |
                          (static_cast<std::uint64_t>(area.width() & 0xFFFF) << 16) |
                          (static_cast<std::uint64_t>(area.height() & 0x3FFF) << 2) |
                          (mark.overlap ? 2U : 0U) | (mark.shared ? 1U : 0U);
        if (drawn.insert(look).second) {
            paintMark(painter, mark, area, plot, style);
        }
    }
    if (selected) {
        QPen pen(palette().color(QPalette::Text), hasFocus() ? 3 : 1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The selection is outlined 2 pixels outside its mark, 3 pixels thick while the widget has
        // focus, and clipped to the plot.
        painter.drawRect(rectOf(marks[*selected]).adjusted(-2, -2, 2, 2));
    }
}

void TonePlanChart::paintAxis(QPainter& painter, const QRect& plot) const {
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const double span = high - low;
    // The span is divided into as many slots as 80-pixel gaps fit, then rounded up to a nice step:
    // 1000 Hz over 800 pixels gives 10 slots and a 100 Hz step. Steps below 1 Hz get one decimal.
    const double step = niceStep(span / std::max(1, plot.width() / kTickSpacing));
    const int decimals = step < 1 ? 1 : 0;
    const int line = fontMetrics().height();
    const QString unit = QCoreApplication::translate("TonePlanChart", "Hz");
    const int unitWidth = fontMetrics().horizontalAdvance(unit);
    // Under the names where they are shown, else at the axis' end.
    const QRect unitArea =
        plot.left() - 4 >= unitWidth
            ? QRect(plot.left() - 4 - unitWidth, plot.bottom() + 5, unitWidth, line)
            : QRect(plot.right() + 8 - unitWidth, plot.bottom() + 5, unitWidth, line);
    painter.drawText(unitArea, Qt::AlignRight | Qt::AlignVCenter, unit);
    // Ticks start at the first multiple of the step at or above low. A label that would collide
    // with the unit is dropped, but its tick is still drawn.
    for (double hz = std::ceil(low / step) * step; hz <= high; hz += step) {
        const int x = static_cast<int>(std::lround(xOf(hz, plot)));
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 4);
        const QString label = QString::number(hz, 'f', decimals);
        const int half = fontMetrics().horizontalAdvance(label) / 2;
        const QRect area(x - half - 2, plot.bottom() + 5, 2 * half + 4, line);
        if (!area.intersects(unitArea)) {
            painter.drawText(area, Qt::AlignCenter, label);
        }
    }
}

// A plain window in the highlight's colour; an overlap hatched in red with a
// solid red outline, a shared call with a dashed outline; the tone itself a
// line in the middle.
TonePlanChart::MarkStyle::MarkStyle(const QPalette& palette)
    : base(palette.base()), hatch(QColor(Qt::darkRed), Qt::BDiagPattern),
      overlapPen(QColor(Qt::darkRed), 2), tonePen(palette.color(QPalette::Text), 1) {
    QColor fillColour = palette.color(QPalette::Highlight);
    // The fill is translucent so that the tone line and marks lying underneath show through.
    fillColour.setAlpha(110);
    fill = QBrush(fillColour);
    const QColor outline = palette.color(QPalette::Highlight).darker();
    plainPen = QPen(outline, 1, Qt::SolidLine);
    sharedPen = QPen(outline, 1, Qt::DashLine);
}

void TonePlanChart::paintMark(QPainter& painter, const Mark& mark, const QRect& area,
                              const QRect& plot, const MarkStyle& style) const {
    if (mark.overlap) {
        // An overlap is first filled with the base colour so that its hatch lies on an opaque
        // background.
        painter.fillRect(area, style.base);
        painter.setBrush(style.hatch);
        painter.setPen(style.overlapPen);
    } else {
        painter.setBrush(style.fill);
        painter.setPen(mark.shared ? style.sharedPen : style.plainPen);
    }
    painter.drawRect(area);
    // The tone's line sits at its own frequency within the mark's rectangle.
    const int x = static_cast<int>(std::lround(xOf(mark.hz, plot)));
    painter.setPen(style.tonePen);
    painter.drawLine(x, area.top(), x, area.bottom());
}

void TonePlanChart::mousePressEvent(QMouseEvent* event) {
    // Any button takes focus so that the keys work after a click; only the left button selects.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (const auto mark = markAt(event->position().toPoint())) {
        select(*mark);
        emit rowChosen(marks[*mark].row);
    }
}

void TonePlanChart::wheelEvent(QWheelEvent* event) {
    // Wheels report 120 units per notch; high-resolution wheels give fractions, and a purely
    // horizontal scroll is passed on.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        event->ignore();
        return;
    }
    const QRect plot = plotArea();
    // The frequency under the pointer stays under it while zooming.
    const double at = low + (event->position().x() - plot.left()) / plot.width() * (high - low);
    zoom(std::pow(kWheelStep, notches), at);
    event->accept();
}

void TonePlanChart::keyPressEvent(QKeyEvent* event) {
    // Keys zoom around the selected tone, or around the middle of the view when nothing is
    // selected.
    const double middle = selected ? marks[*selected].hz : (low + high) / 2;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom(kKeyZoom, middle);
        return;
    case Qt::Key_Minus:
        zoom(1 / kKeyZoom, middle);
        return;
    case Qt::Key_0:
    case Qt::Key_Home:
        // Both 0 and Home refit the view to the whole plan.
        resetZoom();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (selected) {
            emit rowChosen(marks[*selected].row);
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (marks.empty()) {
        return;
    }
    // The first arrow press with nothing selected picks the first mark. After that, Left and Right
    // move by frequency within the lane, and Up and Down move to the nearest tone in the next lane
    // that has marks.
    if (!selected) {
        select(0);
        return;
    }
    const int step = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up ? -1 : 1;
    const bool acrossLanes = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (const auto next = acrossLanes ? inNextLane(step) : besideInLane(step)) {
        select(*next);
    }
}
