// The wave-height grids of the fatigue tab and their in-place editing.
//
// FlexGrid is a grid of text cells whose left columns are fixed: they stay
// in view while the other columns scroll and can never become the current
// cell. The grid itself takes no typing: the keys typed on it, a double
// click and its gaining the focus are reported to CellEditor, which opens a
// floating text box over the current cell and commits its text back into
// that cell, rounded by the cell's row and written "0.000".
//
// Rows and columns count from 0, as the cells are addressed everywhere:
// cell (row, col), Row() and Col() the current cell.
//
// A column is never narrower than the texts it holds: a text wider than
// its column widens it, so no cell shows a number cut short.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace screens {

// The entries that mean "nothing": the empty text, one blank, one
// ideographic blank. Two blanks, or a blank before a digit, are not blank.
bool IsBlankEntry(const std::string& text);

class CellEditor;
class FixedColumnsView;
class MovingColumnsView;

class FlexGrid : public QFrame {
    Q_OBJECT

public:
    // A grid of rows × cols cells, the first fixedCols of them fixed; its
    // size in twips as laid out.
    FlexGrid(int rows = 1, int cols = 1, int fixedCols = 0, QWidget* parent = nullptr);
    ~FlexGrid() override;

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return 0; }
    int FixedCols() const { return fixedCols_; }

    // The current cell; it is never in a fixed column.
    int Row() const;
    int Col() const;
    void SetRow(int row);
    void SetCol(int col);
    // The first rank column and the top row scrolled into the top left.
    void SetLeftCol(int col);
    void SetTopRow(int row);

    std::string TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const std::string& text);
    void SetCellBackColor(int row, int col, const QColor& colour);
    void SetCellCentred(int row, int col);
    // The width of a column in twips, or wider where a text of the column
    // needs it.
    void SetColWidth(int col, int twips);
    int ColWidth(int col) const;  // in pixels
    // The column widened, if need be, to show `text` whole.
    void WidenColumn(int col, const std::string& text);
    // The width in pixels a cell needs to show `text` whole.
    int CellWidth(const std::string& text) const;
    // Neighbouring cells of one column that hold the same text shown as one.
    void MergeEqualCells(int col);

    // The current cell's rectangle in the coordinates of `in`.
    QRect CellRect(QWidget* in) const;
    // Whether the cell is wholly in view (scrolled in, not under the fixed
    // columns).
    bool IsCellVisible(int row, int col) const;

    // The part that scrolls: it takes the focus for the grid.
    QTableView* View() const;

    // The floating edit box `box` (a child of the grid's parent) made the
    // grid's editor; see CellEditor.
    CellEditor& AttachEditor(QLineEdit* box, std::function<double(int row)> unitOfRow,
                             std::function<bool(int row, int col)> readOnly);
    // The editor, nullptr before one is attached.
    CellEditor* Editor() const { return editor_.get(); }

    // What the grid reports.
    // A key typed on the grid: its code as a character (13 Enter, 8
    // Backspace, 27 Esc, 32 blank) and its text.
    std::function<void(int keyAscii, const QString& text)> onKeyPress;
    std::function<void()> onDblClick;
    // The current cell has moved; (row, col) is the cell left.
    std::function<void(int row, int col)> onLeaveCell;
    // The edit box has committed another text into cell (row, col).
    std::function<void(int row, int col)> onCellEdited;

private:
    void SyncRowHeights();
    void SetColPixels(int col, int px);

    int rows_;
    int cols_;
    int fixedCols_;
    QStandardItemModel* model_ = nullptr;
    FixedColumnsView* fixed_ = nullptr;
    MovingColumnsView* moving_ = nullptr;
    std::unique_ptr<CellEditor> editor_;
};

// The floating edit box of one grid. Its text is committed into the cell
// over which it was opened, whichever cell is current by then.
class CellEditor {
public:
    // `unitOfRow` gives the rounding unit of a committed value by row;
    // `readOnly` tells the cells that can't be edited.
    CellEditor(FlexGrid* grid, QLineEdit* box, std::function<double(int row)> unitOfRow,
               std::function<bool(int row, int col)> readOnly);

    bool IsOpen() const;
    // Opens the box over the current cell from the key typed (0..32: the
    // cell's own text; any other: that character). Enter commits at once
    // and moves on.
    void MSFlexGridEdit(int keyAscii, const QString& text);
    // A key pressed in the box: Esc, Enter, Up, Down (Qt key codes). True
    // when the key was handled.
    bool EditKeyCode(int qtKey);
    // The box's text into its cell (blank texts leave the cell), the box
    // hidden. Nothing when no edit is open.
    void Commit();

    // The text a committed value shows: "" for a blank text (the cell
    // keeps its own), otherwise the number rounded to `unit`, "0.000".
    static std::string CommitText(const std::string& typed, double unit);

    // Where a commit sends the note of a text read as a number it does not
    // spell ("" for any other text), with the cell's place in `at`.
    std::function<void(const std::string& note, QWidget* at, const QRect& cell)> onNote;

private:
    void MoveAfterEnter();

    QPointer<FlexGrid> grid_;
    QPointer<QLineEdit> box_;
    std::function<double(int)> unitOfRow_;
    std::function<bool(int, int)> readOnly_;
    int row_ = 0;  // the cell of the open edit
    int col_ = 0;
};

}  // namespace screens
