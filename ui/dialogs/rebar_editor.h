// Form1 "配筋編集": the rebar editor. After a calculation the engineer
// changes the bars of one rebar location check cell by check cell and sees
// every check of the cell redone at once.
//
// The opener (the location button cmd_TS of the rebar-edit tab) sets
// Work.MemberNo, MemberTblNo, EditDivCnt, EditCellCnt and Inp.Threshold and
// calls ShowRebarEditor. The editor writes every assignment straight into
// the shared result arrays through the cell checks of the design method
// (Get_Mud1 and Get_W1, or Get_σ1). OK keeps the edits (EditFlg = 1, the
// modified calculation enabled, the location's button recoloured); Cancel,
// Esc and the close box put back everything the editor and its checks
// wrote since it opened (RebarEditSnapshot) and run no check.
//
// Controls keep the program's names as object names, a control-array
// element "Name(index)": the grid cells lbl_1(10 × (section − 1) +
// (point − 1)), the selectors lbl_2(0, 10, .. 40, 60) and lbl_3(0 .. 8), the
// bar buttons opt_1(i) and chk_1(i), Chk倍, cmd_ok, Command2, the panels
// fra_gj (limit state) and fra_ko (allowable stress) with their value
// labels lbl_a1, lbl_a2, lbl_a3 and lbl_a, LblPw, LblPb75, the legends L1
// and L2. Positions are the program's twips divided by 15.
//
// The footing (MemberNo 0) is edited in its own grids: the frames fra_fug
// (limit state) and fra_fu (allowable stress) stand at the grid's place;
// LoadFooting fills them when the editor opens.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialogs/rebar_edit_snapshot.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ui {

// What the editor asks of the main window.
class RebarEditorHost {
public:
    virtual ~RebarEditorHost() = default;
    // Enables the calculation with the modified arrangement (menu item
    // mnuKeiChou(2) and button 7 of Toolbar2).
    virtual void EnableModifiedCalc() = 0;
    // Colours the location button cmd_TS(button) for a check status
    // (0 passes, 1 fails, 2 above the threshold).
    virtual void SetLocationStatus(int button, int status) = 0;
};

// A label of the editor that answers clicks and double clicks as the
// program's labels do: Click on the release of a single click, then, for a
// double click, DblClick (and no second Click).
class EditorLabel;
class FootingFrames;

class Form1 : public QDialog {
public:
    Form1(QWidget* owner, RebarEditorHost& host);
    ~Form1() override;

    // The bar choice.
    void opt_1_Click(int index);
    void chk_1_Click(int index);
    void Chk倍_Click();
    // Selection and details of the wall and slab grid.
    void lbl_1_Click(int index);
    void lbl_2_Click(int index);
    void lbl_3_Click(int index);
    // Bar assignment with the re-check.
    void lbl_1_DblClick(int index);
    void lbl_2_DblClick(int index);
    void lbl_3_DblClick(int index);
    // OK and Cancel.
    void cmd_ok_Click();
    void Command2_Click();

    // Editor state, for the footing grid and the tests.
    int JFlg() const { return jFlg_; }
    int lb1_no() const { return lb1No_; }
    const std::string& t_kin1() const { return tKin1_; }
    const std::string& t_kin2() const { return tKin2_; }
    // The footing grids: lbl_5 (limit state), lbl_4 (allowable stress),
    // Cmd補 and the selected footing cell lb5_no.
    FootingFrames& Footing() { return *footing_; }

    // The text colour of a label for a check status: 1 red, 2 green, else black.
    static void SetCellColor(int status, QLabel& label);

protected:
    // Esc and the close box cancel.
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    // Building the window (the layout, before anything is read).
    void BuildWindow();
    void BuildBarChoice();
    void BuildGrid();
    void BuildLimitStatePanel();
    void BuildAllowableStressPanel();
    void BuildFootingFrames();

    // Form_Load.
    void Form_Load();
    void SetUpBarChoice();
    void ShowFramesByMethod();
    void ShowColumnsAndRows();
    void SetLimitStateHeadings();
    void LoadCells();
    // The footing's grids (fra_fug, fra_fu), its captions, statuses and
    // org_fkin1/2, when MemberNo is 0.
    void LoadFooting();

    // One grid cell: caption, font, status colour and mark.
    void ShowCellBars(int index);
    void ShowCellStatus(int index, bool strip);
    // The detail panel of the active method for cell `index`. `click`:
    // a click, which first works out the partition pull-out for the cell's
    // area; an assignment shows the values its checks just stored.
    void FillPanel(int index, bool click);
    void FillLimitStatePanel(int p, int s, bool click);
    void FillAllowableStressPanel(int p, int s, bool click);
    // Assigns the chosen bars to the cells, one after the other; false when
    // the pair is not in the bar-combination table (message, nothing done).
    bool AssignBars(const std::vector<int>& cells);
    void AssignCell(int index, bool single);

    void ClearSelection();
    void Paint(int index, bool selected);

    QLabel* Cell(int index) const { return lbl1_[index]; }

    RebarEditorHost& host_;
    RebarEditSnapshot snapshot_;
    std::unique_ptr<FootingFrames> footing_;
    bool closing_ = false;

    // Inputs, as the opener left them.
    int m_ = 0;
    int t_ = 0;
    int divCnt_ = 0;
    int cellCnt_ = 0;

    // Editor state.
    int jFlg_ = 0;
    std::string tKin1_;
    std::string tKin2_;
    int fkNo_ = 0;
    int lb1No_ = 0;
    std::array<std::array<int, 10>, 6> orgKin1_{};
    std::array<std::array<int, 10>, 6> orgKin2_{};
    std::array<int, 5> orgFkin1_{};
    std::array<int, 5> orgFkin2_{};
    // Cells the location shows (the strips assign to these only).
    std::array<bool, 50> shown_{};

    // Controls.
    QLabel* lblTt_ = nullptr;
    QCheckBox* chk倍_ = nullptr;
    std::array<QPushButton*, 12> opt1_{};
    std::array<QPushButton*, 12> chk1_{};
    QButtonGroup* optGroup_ = nullptr;
    QFrame* fff_[3] = {};
    QFrame* fraGj_ = nullptr;
    QFrame* fraKo_ = nullptr;
    QFrame* fraFu_ = nullptr;
    QFrame* fraFug_ = nullptr;
    QFrame* fraPw_ = nullptr;
    std::array<QLabel*, 59> lbl1_{};
    std::array<QLabel*, 61> lbl2_{};
    std::array<QLabel*, 10> lbl3_{};
    std::array<QLabel*, 13> lblKt0_{}, lblKt1_{}, lblKt2_{};
    std::array<QLabel*, 7> lblKt3_{}, lblKt4_{};
    std::array<QLabel*, 28> lblKo_{};
    std::array<QLabel*, 6> lblA1_{}, lblA2_{};
    std::array<QLabel*, 12> lblA3_{};
    std::array<QLabel*, 16> lblA_{};
    QLabel* lblPw_ = nullptr;
    QLabel* lblPb75_ = nullptr;
    QLabel* lblPb75Head_ = nullptr;
    QLabel* l1_ = nullptr;
    QLabel* l2_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* command2_ = nullptr;
};

// Shows Form1 modally over `owner` for the location the opener set.
// Returns 1 when the engineer pressed OK, 0 when the editor was cancelled
// (Cancel, Esc or the close box), -1 when the inputs name no rebar location
// (MemberNo outside 0 .. 82 or MemberTblNo outside 0 .. 1; nothing shown).
int ShowRebarEditor(QWidget* owner, RebarEditorHost& host);

}  // namespace ui
