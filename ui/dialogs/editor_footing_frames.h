// The footing frames of the rebar editor Form1: fra_fug (limit-state
// method) and fra_fu (allowable-stress method), each a grid of four cells
// (upper and lower face by sea and land side) with the buttons "補強筋の設定"
// that open Form3, and below the grid the shear boxes (lbl_a5) or the
// bending, shear and shear-reinforcement values (lbl_a4).
//
// Controls keep the program's names: cells lbl_5(i) and lbl_4(i) (cell
// numbering of ui/dialogs/editor_footing.h), buttons Cmd補(0), Cmd補(1)
// (limit state, sea and land side) and Cmd補(2), Cmd補(3) (allowable
// stress), headings lbl_ft(n), values lbl_a5(0 .. 11), lbl_a4(0 .. 11) and
// the allowable stresses lbl_a(13 .. 15) under lbl_ko(31 .. 34).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/dialogs/editor_footing.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {

class EditorLabel;

class FootingFrames {
public:
    // What the frames read of the editor: the bar choice (t_kin1, t_kin2)
    // and JFlg.
    struct EditorState {
        std::function<std::string()> kin1;
        std::function<std::string()> kin2;
        std::function<int()> jflg;
    };

    // Builds the controls of the two frames. `window` is the editor, whose
    // limit-state panel (lbl_a1 .. lbl_a3), LblPw and legend L2 the footing
    // fills by name.
    FootingFrames(QWidget* window, QFrame* fraFug, QFrame* fraFu, EditorState state);

    // When the editor opens on the footing: row headings, the cells of the
    // sides present with their bars, fonts, colours and marks, the missing
    // side disabled, the allowable stresses; org1 and org2 take the bars
    // each cell opened with (org_fkin1, org_fkin2).
    void Load(std::array<int, 5>& org1, std::array<int, 5>& org2);

    // Click and double click of the limit-state and the allowable-stress
    // grid, and the shear-reinforcement buttons.
    void lbl_5_Click(int index);
    void lbl_5_DblClick(int index);
    void lbl_4_Click(int index);
    void lbl_4_DblClick(int index);
    void Cmd補_Click(int index);

    // The selected cell.
    int lb5_no() const { return lb5No_; }

private:
    void BuildLimitStateFrame(QFrame* f);
    void BuildAllowableStressFrame(QFrame* f);
    // The grid cells of the active method.
    EditorLabel* Cell(int i) const;
    void Click(int index);
    void DblClick(int index);
    // Shows the details of a cell and colours it by its status.
    void Show(const footing::CellDetails& details, int index);
    void Select(int index);

    QWidget* window_;
    QFrame* fraFug_;
    QFrame* fraFu_;
    EditorState state_;
    bool limitState_ = false;
    int lb5No_ = 0;
    std::array<EditorLabel*, 4> lbl5_{};
    std::array<EditorLabel*, 4> lbl4_{};
    std::array<QPushButton*, 4> cmd補_{};
    std::array<QLabel*, 2> rowHead5_{};
    std::array<QLabel*, 2> rowHead4_{};
    std::array<QLabel*, 3> allow_{};  // lbl_a(13) σca, (14) σsa, (15) τa
    std::vector<QLabel*> seismicBox_;
};

}  // namespace ui
