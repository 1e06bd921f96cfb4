// Small drawing operations shared by the figure writers. They keep no
// state, write no file and touch no shared data.
#pragma once

namespace figures {

// A difference of two lengths in figure units: (b - a) × scale, in double
// precision. The side-wall figures take the depth of an elevation below the
// caisson top with it: ScaleLen(elevation, Level(2), scale).
double ScaleLen(double a, double b, double scale);

}  // namespace figures
