// The explanatory pictures of the pressure-profile pages: a caisson section
// with a pressure profile drawn on its face, its points numbered from the
// top as the rows are, each with its position (位置) and intensity (作用力).
#pragma once

#include <QWidget>

namespace screens {

enum class PressureKind {
    Wave,   // wave pressure on the seaward face, still-water level marked
    Earth,  // earth pressure of the backfill on the landward face
};

class PressurePicture : public QWidget {
public:
    PressurePicture(PressureKind kind, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PressureKind kind_;
};

}  // namespace screens
