/*
 * Multiplies the difference of two lengths by the drawing scale.
 */
#include "figures/figure_ops.h"

namespace figures {

double ScaleLen(double a, double b, double scale) { return (b - a) * scale; }

}  // namespace figures
