// Typing into a control as a person does: an ASCII text key by key, a text
// beyond ASCII (full-width digits, kana) committed whole, as an input
// method commits it.
#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>
#include <QWidget>

#include <string>

#include "platform/qt/qt_platform.h"

namespace testsupport {

inline void TypeText(QWidget* w, const std::string& text) {
    const QString q = plat::qt::ToQ(text);
    bool ascii = true;
    for (QChar c : q) ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(w, q);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(q);
    QApplication::sendEvent(w, &commit);
}

}  // namespace testsupport
