/*
 * FlexGrid is a grid of text cells backed by one QStandardItemModel, shown through two views. The
 * fixed view shows only the first fixedCols columns and the moving view shows the rest, with their
 * vertical scroll bars linked both ways so rows stay aligned. The moving view holds focus and the
 * current cell, and passes typing keys, double clicks and cell changes to the grid's callbacks.
 * CellEditor sets those callbacks. It lays a QLineEdit over the current cell and commits the typed
 * value, rounded to the row's unit, when the cell is left or Enter, Up or Down is pressed; a
 * change is reported through onCellEdited. Column widths only grow to fit their text.
 */
#include "ui/screens/fatigue_grid.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/colours.h"

namespace screens {

using plat::qt::FromQ;
using plat::qt::ToQ;

// The fixed columns: shown beside the moving part, never current.
class FixedColumnsView : public QTableView {
public:
    // Without focus or selection, the current cell always lies in the moving view. The vertical
    // position is driven from the moving view's scroll bar.
    explicit FixedColumnsView(QWidget* parent) : QTableView(parent) {
        setFocusPolicy(Qt::NoFocus);
        setSelectionMode(QAbstractItemView::NoSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
};

// The columns that scroll: the grid's keys, clicks and current cell.
class MovingColumnsView : public QTableView {
public:
    // The horizontal bar is always shown, because the fixed side reserves exactly its height below
    // the fixed view.
    MovingColumnsView(FlexGrid* grid, QWidget* parent) : QTableView(parent), grid_(grid) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setTabKeyNavigation(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Keys that move (code -1) keep the default navigation. Typing keys go to onKeyPress and
        // are accepted even when no callback is set.
        const int code = KeyAscii(e);
        if (code < 0) {
            QTableView::keyPressEvent(e);
            return;
        }
        if (grid_->onKeyPress) grid_->onKeyPress(code, e->text());
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QTableView::mouseDoubleClickEvent(e);
        // The callback runs only when the double click lands on a cell.
        if (indexAt(e->position().toPoint()).isValid() && grid_->onDblClick) grid_->onDblClick();
    }
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        // Fires after the current index has moved and passes the cell that was left. The editor
        // commits on it.
        if (previous.isValid() && previous != current && grid_->onLeaveCell)
            grid_->onLeaveCell(previous.row(), previous.column());
    }

private:
    // The character code of a key that types (13 Enter, 8 Backspace, 27
    // Esc, a character's code, 0x100 for any character beyond one byte);
    // -1 for a key that moves or does nothing here.
    static int KeyAscii(const QKeyEvent* e) {
        // Enter, Backspace and Esc are checked before the modifier test, so Ctrl+Enter still gives
        // 13. Examples: "a" gives 97, a kana gives 0x100, Ctrl+C gives -1.
        switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: return 13;
            case Qt::Key_Backspace: return 8;
            case Qt::Key_Escape: return 27;
            default: break;
        }
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return -1;
        const QString t = e->text();
        if (t.isEmpty() || !t.at(0).isPrint()) return -1;
        const char16_t c = t.at(0).unicode();
        return c < 0x80 ? c : 0x100;
    }

    FlexGrid* grid_;
};

FlexGrid::FlexGrid(int rows, int cols, int fixedCols, QWidget* parent)
    : QFrame(parent), rows_(rows), cols_(cols), fixedCols_(fixedCols) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    model_ = new QStandardItemModel(rows, cols, this);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            auto* item = new QStandardItem();
            // Items are never edited in place. Typed values reach a cell only through CellEditor
            // and SetTextMatrix.
            item->setEditable(false);
            if (c < fixedCols) {
                item->setBackground(VbColor(kButtonFace));
            } else {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);  // numbers
            }
            model_->setItem(r, c, item);
        }
    }
    fixed_ = new FixedColumnsView(this);
    moving_ = new MovingColumnsView(this, this);
    for (QTableView* v : {static_cast<QTableView*>(fixed_), static_cast<QTableView*>(moving_)}) {
        v->setModel(model_);
        v->setFrameShape(QFrame::NoFrame);
        v->horizontalHeader()->hide();
        v->verticalHeader()->hide();
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->horizontalHeader()->setMinimumSectionSize(1);
    }
    for (int c = 0; c < cols; ++c) {
        // Each column is hidden in exactly one of the two views.
        fixed_->setColumnHidden(c, c >= fixedCols);
        moving_->setColumnHidden(c, c < fixedCols);
    }
    SyncRowHeights();
    // The fixed part keeps the rows of the moving part in line; below it
    // lies the place of the moving part's horizontal scroll bar.
    auto* left = new QVBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(fixed_);
    // Matches the bottom of the fixed view to the bottom of the moving viewport, which sits above
    // its horizontal bar.
    left->addSpacing(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    row->addLayout(left);
    row->addWidget(moving_);
    // setValue emits valueChanged only when the value changes, so the two-way link does not loop.
    connect(moving_->verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, moving_->verticalScrollBar(),
            &QScrollBar::setValue);
    // Focusing the grid focuses the moving view, where the keys are handled.
    setFocusProxy(moving_);
    // The first current cell is row 0 in the first moving column.
    moving_->setCurrentIndex(model_->index(0, fixedCols));
}

FlexGrid::~FlexGrid() {
    // The views report no more cell changes while the grid goes.
    onLeaveCell = nullptr;
}

CellEditor& FlexGrid::AttachEditor(QLineEdit* box, std::function<double(int row)> unitOfRow,
                                   std::function<bool(int row, int col)> readOnly) {
    // A new editor replaces any earlier one and takes over onKeyPress, onDblClick and onLeaveCell.
    editor_ = std::make_unique<CellEditor>(this, box, std::move(unitOfRow), std::move(readOnly));
    return *editor_;
}

void FlexGrid::SyncRowHeights() {
    // The font height plus 4, never below 16 px. Both views get the same height so their rows stay
    // in line.
    const int h = std::max(16, fontMetrics().height() + 4);
    fixed_->verticalHeader()->setDefaultSectionSize(h);
    moving_->verticalHeader()->setDefaultSectionSize(h);
}

int FlexGrid::Row() const { return moving_->currentIndex().row(); }
int FlexGrid::Col() const { return moving_->currentIndex().column(); }

void FlexGrid::SetRow(int row) {
    if (row < 0 || row >= rows_) return;
    // A current column that is missing (-1) or fixed becomes fixedCols_. For example, with 2 fixed
    // columns and no current cell, the grid moves to column 2.
    moving_->setCurrentIndex(model_->index(row, std::max(Col(), fixedCols_)));
}

void FlexGrid::SetCol(int col) {
    if (col < fixedCols_ || col >= cols_) return;
    // Fixed columns are refused. A missing current row (-1) becomes row 0.
    moving_->setCurrentIndex(model_->index(std::max(Row(), 0), col));
}

void FlexGrid::SetLeftCol(int col) {
    if (col < fixedCols_ || col >= cols_) return;
    // Scrolling is per pixel, so the bar is set to the column's pixel position. QScrollBar clamps
    // to its maximum, so the last columns may stop short of the left edge.
    moving_->horizontalScrollBar()->setValue(moving_->horizontalHeader()->sectionPosition(col));
}

void FlexGrid::SetTopRow(int row) {
    if (row < 0 || row >= rows_) return;
    moving_->verticalScrollBar()->setValue(moving_->verticalHeader()->sectionPosition(row));
}

std::string FlexGrid::TextMatrix(int row, int col) const {
    const QStandardItem* item = model_->item(row, col);
    // Out-of-range cells have no item and read as an empty string.
    return item ? FromQ(item->text()) : "";
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
    QStandardItem* item = model_->item(row, col);
    if (!item) return;
    item->setText(ToQ(text));
    // Writing text can widen the column but never narrows it.
    WidenColumn(col, text);
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor& colour) {
    if (QStandardItem* item = model_->item(row, col)) item->setBackground(colour);
}

void FlexGrid::SetCellCentred(int row, int col) {
    if (QStandardItem* item = model_->item(row, col)) item->setTextAlignment(Qt::AlignCenter);
}

void FlexGrid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) return;
    int px = static_cast<int>(TwipsToPixels(twips));
    // The converted width is raised to fit the widest text already in the column, so a narrow
    // setting never clips existing text.
    for (int r = 0; r < rows_; ++r) px = std::max(px, CellWidth(TextMatrix(r, col)));
    SetColPixels(col, px);
}

void FlexGrid::WidenColumn(int col, const std::string& text) {
    if (col < 0 || col >= cols_ || text.empty()) return;
    const int px = CellWidth(text);
    // Only widens. Empty text and out-of-range columns leave the width unchanged.
    if (px > ColWidth(col)) SetColPixels(col, px);
}

// The text, the item's margin on either side of it (as the views paint
// their cells) and the grid line at the cell's right.
int FlexGrid::CellWidth(const std::string& text) const {
    if (text.empty()) return 0;
    const int margin = moving_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, moving_) + 1;
    const double advance = QFontMetricsF(moving_->font()).horizontalAdvance(ToQ(text));
    // For example, an advance of 30.2 px with a margin of 2 gives 31 + 4 + 1 = 36 px.
    return static_cast<int>(std::ceil(advance)) + 2 * margin + 1;
}

void FlexGrid::SetColPixels(int col, int px) {
    // Both views get the width, although each shows the column in only one of them. The fixed view
    // is then resized to the sum of its columns plus one, so it never needs a horizontal scroll
    // bar.
    fixed_->setColumnWidth(col, px);
    moving_->setColumnWidth(col, px);
    int fixedWidth = 0;
    for (int c = 0; c < fixedCols_; ++c) fixedWidth += fixed_->columnWidth(c);
    fixed_->setFixedWidth(fixedWidth + 1);
}

int FlexGrid::ColWidth(int col) const {
    return col < fixedCols_ ? fixed_->columnWidth(col) : moving_->columnWidth(col);
}

void FlexGrid::MergeEqualCells(int col) {
    QTableView* v = col < fixedCols_ ? static_cast<QTableView*>(fixed_) : moving_;
    v->clearSpans();
    int start = 0;
    // The loop runs to rows_ inclusive so the last run is closed. For rows "A", "A", "B": r=2 ends
    // a run of length 2 and spans rows 0..1; r=3 ends a run of length 1, which gets no span.
    for (int r = 1; r <= rows_; ++r) {
        if (r < rows_ && TextMatrix(r, col) == TextMatrix(start, col)) continue;
        if (r - start > 1) v->setSpan(start, col, r - start, 1);
        start = r;
    }
}

QRect FlexGrid::CellRect(QWidget* in) const {
    const QRect r = moving_->visualRect(moving_->currentIndex());
    // The rectangle of the current cell is mapped from viewport coordinates into those of `in`, so
    // a box parented elsewhere can cover the cell exactly.
    return QRect(moving_->viewport()->mapTo(in, r.topLeft()), r.size());
}

bool FlexGrid::IsCellVisible(int row, int col) const {
    const QRect r = moving_->visualRect(model_->index(row, col));
    // Only a cell that lies wholly inside the viewport counts as visible.
    return moving_->viewport()->rect().contains(r);
}

QTableView* FlexGrid::View() const { return moving_; }

// ---- CellEditor ------------------------------------------------------------

bool IsBlankEntry(const std::string& text) { return text.empty() || text == " " || text == "　"; }

namespace {

// Esc, Enter, Up and Down in the box.
class EditKeys : public QObject {
public:
    EditKeys(CellEditor* editor, QObject* parent) : QObject(parent), editor_(editor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key is swallowed only when EditKeyCode handles it. All other keys type into the box as
        // usual.
        if (event->type() == QEvent::KeyPress && editor_->EditKeyCode(static_cast<QKeyEvent*>(event)->key()))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    CellEditor* editor_;
};

}  // namespace

CellEditor::CellEditor(FlexGrid* grid, QLineEdit* box, std::function<double(int row)> unitOfRow,
                       std::function<bool(int row, int col)> readOnly)
    : grid_(grid), box_(box), unitOfRow_(std::move(unitOfRow)), readOnly_(std::move(readOnly)) {
    box->setText("-999.999");
    // The box starts hidden with red text. The filter is parented to the box and goes with it.
    SetForeColor(box, VbColor(0xFF0000));
    box->hide();
    box->installEventFilter(new EditKeys(this, box));
    grid->onKeyPress = [this](int key, const QString& text) { MSFlexGridEdit(key, text); };
    // A double click opens the editor as a space key does, with the cell's existing text.
    grid->onDblClick = [this] { MSFlexGridEdit(32, QString()); };
    grid->onLeaveCell = [this](int, int) { Commit(); };
}

bool CellEditor::IsOpen() const { return box_ && !box_->isHidden(); }

void CellEditor::MSFlexGridEdit(int keyAscii, const QString& text) {
    if (!grid_ || !box_) return;
    const int row = grid_->Row();
    const int col = grid_->Col();
    // Read-only cells never open. Enter still moves on from them.
    if (readOnly_ && readOnly_(row, col)) {
        if (keyAscii == 13) MoveAfterEnter();
        return;
    }
    // Control codes and space open the box with the cell's text and the cursor at the end. A typed
    // character, including 0x100, replaces the text, so typing "5" over "1.250" opens the box with
    // "5".
    if (keyAscii >= 0 && keyAscii <= 32) {
        box_->setText(ToQ(grid_->TextMatrix(row, col)));
        box_->setCursorPosition(box_->text().size());
    } else {
        box_->setText(text.left(1));
        box_->setCursorPosition(1);
    }
    // The opened cell is remembered, so Commit writes to it even after the current cell has moved
    // away.
    row_ = row;
    col_ = col;
    grid_->View()->scrollTo(grid_->View()->currentIndex());
    box_->setGeometry(grid_->CellRect(box_->parentWidget()));
    box_->show();
    box_->raise();
    box_->setFocus();
    // Enter opens the box and commits at once, writing the cell's own text back reformatted, for
    // example "2" as "2.000". It then moves on.
    if (keyAscii == 13) EditKeyCode(Qt::Key_Return);
}

bool CellEditor::EditKeyCode(int qtKey) {
    if (!grid_ || !box_) return false;
    switch (qtKey) {
        case Qt::Key_Escape:
            // Esc closes the box without Commit, so the typed text is dropped.
            box_->hide();
            grid_->View()->setFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            grid_->View()->setFocus();
            // Commit runs before the move. The onLeaveCell that SetRow or SetCol fires then finds
            // the box hidden and does nothing.
            Commit();
            MoveAfterEnter();
            return true;
        case Qt::Key_Up:
            grid_->View()->setFocus();
            Commit();
            // Up stops at FixedRows() and Down stops at the last row. Neither wraps.
            if (grid_->Row() > grid_->FixedRows()) grid_->SetRow(grid_->Row() - 1);
            return true;
        case Qt::Key_Down:
            grid_->View()->setFocus();
            Commit();
            if (grid_->Row() < grid_->Rows() - 1) grid_->SetRow(grid_->Row() + 1);
            return true;
        default: return false;
    }
}

// Along the row to its last column, then to the first rank column of the
// next row (after the last row, the first), scrolled into the top left.
void CellEditor::MoveAfterEnter() {
    // For example, with 6 columns and 1 fixed column, Enter at column 5 goes to column 1 of the
    // next row, and the last row wraps to row 0.
    if (grid_->Col() < grid_->Cols() - 1) {
        grid_->SetCol(grid_->Col() + 1);
        return;
    }
    const int row = grid_->Row() < grid_->Rows() - 1 ? grid_->Row() + 1 : 0;
    grid_->SetRow(row);
    grid_->SetCol(grid_->FixedCols());
    grid_->SetLeftCol(grid_->Col());
    grid_->SetTopRow(grid_->Row());
}

void CellEditor::Commit() {
    if (!IsOpen() || !grid_) return;
    const std::string typed = FromQ(box_->text());
    // Without a unit function, values are rounded to 0.001.
    const std::string text = CommitText(typed, unitOfRow_ ? unitOfRow_(row_) : 0.001);
    // A blank entry leaves the cell's text unchanged, but the box still closes and the note is
    // still reported.
    const bool edited = !text.empty() && text != grid_->TextMatrix(row_, col_);
    if (!text.empty()) grid_->SetTextMatrix(row_, col_, text);
    box_->hide();
    // The note receives the typed text as read, together with the box's parent and geometry so it
    // can be placed at the cell.
    if (onNote) onNote(core::ReadAsNote(typed, core::NumberRule::Screen, text), box_->parentWidget(), box_->geometry());
    // onCellEdited runs only when the cell's text actually changed.
    if (edited && grid_->onCellEdited) grid_->onCellEdited(row_, col_);
}

std::string CellEditor::CommitText(const std::string& typed, double unit) {
    // Empty text, one ASCII space or one full-width space counts as blank and returns "".
    if (IsBlankEntry(typed)) return "";
    // Rounded to the row's unit by the project rounding rule, then formatted with three decimals,
    // so "2" becomes "2.000".
    return core::Format(core::RoundValue(core::Val(typed), unit, core::RoundProject), "0.000");
}

}  // namespace screens
