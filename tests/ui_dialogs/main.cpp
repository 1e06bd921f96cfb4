// One QApplication for the dialog tests.
#include "support/qt_app.h"
