/*
 * Wraps a Fleet as a Qt table model. Each change method brackets the Fleet's own edit with the
 * matching begin/end or changed signals. It then re-checks the tone plan through checkPlan, which
 * repaints only the rows the Fleet reports and always emits planChanged. data and headerData turn
 * the Fleet's cell texts, row marks and recorded results into display text, grey italics for cells
 * that fall back to the base, icons and tooltips. sortedOrder only computes an order; reorder
 * applies one and carries the views' persistent indexes along with it.
 */
#include "fleet/FleetModel.h"

#include "rules/FieldRegistry.h"
#include "window/CoreTexts.h"
#include "window/QtText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <charconv>
#include <numeric>

namespace {

// Looked up when shown, in the language installed then.
QString overlapWords() {
    return QCoreApplication::translate("FleetModel", "overlap");
}

QString sharedWords() {
    return QCoreApplication::translate("FleetModel", "shared call");
}

// What the record says of a row, in the row's head.
QString resultWords(RecordResult result) {
    // A Base line is not a row's outcome, so it gives an empty text rather than a word.
    switch (result) {
    case RecordResult::Verified:
        return QCoreApplication::translate("FleetModel", "done");
    case RecordResult::Failed:
        return QCoreApplication::translate("FleetModel", "failed");
    case RecordResult::Skipped:
        return QCoreApplication::translate("FleetModel", "skipped");
    case RecordResult::Base:
        break;
    }
    return {};
}

// Overlap findings get the warning icon and shared calls the information icon; cells and row heads
// use the same pair.
QIcon markIcon(bool overlap) {
    return QApplication::style()->standardIcon(overlap ? QStyle::SP_MessageBoxWarning
                                                       : QStyle::SP_MessageBoxInformation);
}

// A cell's text as a number, when all of it is one.
std::optional<double> numberIn(const std::string& text) {
    // The whole text must parse as a double. "12.5" gives 12.5, but "12 kHz" stops at the space,
    // so stop != end and nothing is returned. An empty text, or one with a leading space or plus
    // sign, is no number either, so it sorts as text.
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

FleetModel::FleetModel(QObject* parent) : QAbstractTableModel(parent) {}

// A reset rather than row or column signals, because the sheet, its columns and the base all
// change at once. The plan is checked after endResetModel so the views already hold the new shape
// when rows are marked.
void FleetModel::setFleet(PagerSheet sheet, const ConfigImage& base, std::vector<RowFacts> facts) {
    beginResetModel();
    table.open(std::move(sheet), base, std::move(facts));
    endResetModel();
    checkPlan();
}

// The row head is repainted as well, since its words come from the row's mark and recorded result.
void FleetModel::setCell(int row, int column, const std::string& text) {
    table.setCell(row, column, text);
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
    emit headerDataChanged(Qt::Vertical, row, row);
    // A label holds no tone, so nothing is re-planned; only the findings' wording, which names
    // rows by label, needs refreshing.
    if (column == 0) {
        // Findings name rows by their labels.
        emit planChanged();
        return;
    }
    // Passing the row lets the Fleet re-plan just this row instead of the whole fleet.
    checkPlan(row);
}

// Row indexes shift after an insert, so the whole plan is checked again, with no changed row
// given.
void FleetModel::insertPagerRow(int at, PagerRow row) {
    beginInsertRows({}, at, at);
    table.insertRow(at, std::move(row));
    endInsertRows();
    checkPlan();
}

// As with inserting, every later row moves up, so the whole plan is re-checked. The taken row is
// returned so an undo step can put it back.
PagerRow FleetModel::takePagerRow(int at) {
    beginRemoveRows({}, at, at);
    PagerRow row = table.takeRow(at);
    endRemoveRows();
    checkPlan();
    return row;
}

// at is a view column, so it must be 1 or more; column 0 is the label.
void FleetModel::insertFieldColumn(int at, const FieldRef& ref, std::vector<std::string> cells) {
    beginInsertColumns({}, at, at);
    table.insertColumn(at, ref, cells);
    endInsertColumns();
    checkPlan();
}

// The removed cells are returned so the column can be restored with them.
std::vector<std::string> FleetModel::takeFieldColumn(int at) {
    beginRemoveColumns({}, at, at);
    std::vector<std::string> cells = table.takeColumn(at);
    endRemoveColumns();
    checkPlan();
    return cells;
}

// order must be a permutation of 0..rowCount-1. newRowOf inverts it: for order {2,0,1}, old row 2
// goes to row 0, old row 0 to row 1 and old row 1 to row 2.
void FleetModel::reorder(const std::vector<int>& order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    table.reorder(order);
    std::vector<int> newRowOf(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        newRowOf[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    // Persistent indexes, such as the current cell and the selection, are moved between the two
    // layout signals. A view therefore keeps the same pager selected after the sort.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& old : before) {
        after << index(newRowOf[static_cast<std::size_t>(old.row())], old.column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    checkPlan();
}

// A new base can change every shown value in the field columns, so columns 1 onward of all rows
// are reported. Labels in column 0 stay as they are. The guard keeps the range valid when only the
// label column exists.
void FleetModel::setBase(const ConfigImage& base) {
    table.setBase(base);
    if (rowCount() > 0 && columnCount() > 1) {
        emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1));
    }
    checkPlan();
}

// Keys are built once per row from the shown text, so the comparator does no conversion.
std::vector<int> FleetModel::sortedOrder(int column, Qt::SortOrder order) const {
    struct Key {
        std::optional<double> number;
        QString text;
    };
    std::vector<Key> keys;
    keys.reserve(table.rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        const std::string shown = shownText(row, column);
        keys.push_back({numberIn(shown), qText(shown)});
    }
    // Numbers first, by value; then texts as the user's language sorts them.
    const auto before = [](const Key& a, const Key& b) {
        if (a.number && b.number) {
            return *a.number < *b.number;
        }
        if (a.number || b.number) {
            return a.number.has_value();
        }
        return QString::localeAwareCompare(a.text, b.text) < 0;
    };
    std::vector<int> rows(table.rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    // The stable sort keeps rows with equal keys in their old order, in either direction.
    std::ranges::stable_sort(rows, [&](int a, int b) {
        const Key& ka = keys[static_cast<std::size_t>(a)];
        const Key& kb = keys[static_cast<std::size_t>(b)];
        return order == Qt::AscendingOrder ? before(ka, kb) : before(kb, ka);
    });
    return rows;
}

// The record feeds only the row heads' words, so only the vertical header is refreshed, not the
// cells.
void FleetModel::setRecord(const std::vector<FleetRecordLine>& lines) {
    table.setRecord(lines);
    if (rowCount() > 0) {
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

// The Fleet returns the rows whose findings changed. Each one is repainted across every column and
// in its head. planChanged is sent even when no row changed, so the findings list always redraws.
void FleetModel::checkPlan(std::optional<int> changedRow) {
    for (const int row : table.checkPlan(changedRow)) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, row, row);
    }
    emit planChanged();
}

QString FleetModel::markText(int row) const {
    const Fleet::RowMark& mark = table.mark(row);
    // An overlap outranks a shared call: a row with both shows only "overlap".
    return mark.overlap ? overlapWords() : mark.shared ? sharedWords() : QString();
}

int FleetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table.rowCount());
}

int FleetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table.columnCount());
}

QVariant FleetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    // A field cell left empty shows the base's value. The label column never takes a value from
    // the base.
    const bool fromBase = column > 0 && table.cellText(row, column).empty();
    const bool marked = table.cellInFinding(row, column);
    // A field's value in the window's language (a pick-list's item); a
    // label as it stands.
    const auto shown = [&] {
        // Field values go through coreText, so pick-list items appear in the window's language.
        // EditRole below keeps the raw text, so an editor starts from the stored value.
        return column > 0 ? coreText(displayText(row, column)) : qText(displayText(row, column));
    };
    switch (role) {
    case Qt::DisplayRole:
        return shown();
    case Qt::EditRole:
        return qText(displayText(row, column));
    case Qt::AccessibleTextRole:
        return shown() + (fromBase ? QStringLiteral(", ") +
                                         QCoreApplication::translate("FleetModel", "from the base")
                                   : QString());
    case Qt::ForegroundRole:
        if (fromBase) {
            return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        }
        return {};
    case Qt::FontRole:
        if (fromBase) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    case Qt::DecorationRole:
        if (marked) {
            return markIcon(table.mark(row).overlap);
        }
        return {};
    case Qt::ToolTipRole:
    // The note about the base and the finding's words are joined into one tooltip. A plain cell
    // gets none.
    case Qt::AccessibleDescriptionRole: {
        QStringList words;
        if (fromBase) {
            words << QCoreApplication::translate("FleetModel",
                                                 "The value of the base: the cell is empty.");
        }
        if (marked) {
            words << markText(row);
        }
        return words.isEmpty() ? QVariant() : QVariant(words.join(QLatin1Char(' ')));
    }
    default:
        return {};
    }
}

QVariant FleetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount()) {
            return {};
        }
        const QString mark = markText(section);
        switch (role) {
        case Qt::DisplayRole: {
            QStringList words;
            if (const auto result = recordedResult(section)) {
                words << resultWords(*result);
            }
            if (!mark.isEmpty()) {
                words << mark;
            }
            // Row heads are numbered from 1. A head with words reads like "3 done, overlap"; one
            // without reads "3".
            return words.isEmpty() ? QString::number(section + 1)
                                   : QStringLiteral("%1 %2")
                                         .arg(section + 1)
                                         .arg(words.join(QStringLiteral(", ")));
        }
        case Qt::DecorationRole:
            if (!mark.isEmpty()) {
                return markIcon(table.mark(section).overlap);
            }
            return {};
        default:
            return {};
        }
    }
    // A first click on a column head sorts it ascending, whatever the style.
    if (role == Qt::InitialSortOrderRole) {
        return static_cast<int>(Qt::AscendingOrder);
    }
    if (section == 0) {
        return role == Qt::DisplayRole
                   ? QVariant(QCoreApplication::translate("FleetModel", "Label"))
                   : QVariant();
    }
    // A section that is not a field column gives no header data.
    const auto ref = fieldOf(section);
    if (!ref) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole: {
        return fieldCaptionText(*ref);
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // The tooltip gives the field's name, with its unit in parentheses when the field has one.
        QString name = qText(fieldRefName(*ref));
        if (!ref->def->unit.empty()) {
            name += QStringLiteral(" (%1)").arg(fieldUnitText(*ref->def));
        }
        return name;
    }
    default:
        return {};
    }
}

Qt::ItemFlags FleetModel::flags(const QModelIndex& index) const {
    // Every valid cell can be edited, labels included.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                           : Qt::NoItemFlags;
}
