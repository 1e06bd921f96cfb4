/*
 * Qt implementations of the platform services, plus helpers for the windows: UTF-8 conversions,
 * centring, deferred tooltips, and the cursor at the start of unfocused line edits. MsgBox builds
 * a QMessageBox from the classic style number and maps the clicked button back to an answer code.
 * The file dialogs turn the classic "description|patterns" filter into Qt name filters and type
 * names. OpenDocument passes only web addresses and existing non-program files to the desktop.
 * InstallQtPlatform points the current Platform at a QtPlatform's members, so that object must
 * outlive every later use of Plat().
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QTranslator>
#include <QUrl>

namespace plat::qt {

// ---- Conversions ------------------------------------------------------------------

QString ToQ(const std::string& utf8) {
    // The explicit length keeps the whole byte string, embedded zeros included.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

QString PathToQ(const std::filesystem::path& p) {
    // Goes through the UTF-8 form so that non-ASCII paths keep their characters on every platform.
    const std::u8string s = p.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(s.data()),
                             static_cast<qsizetype>(s.size()));
}

std::filesystem::path PathFromQ(const QString& s) {
    const QByteArray b = s.toUtf8();
    // Builds the path from UTF-8 bytes for the same reason.
    return std::filesystem::path(std::u8string(b.begin(), b.end()));
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen) return;
    const QRect s = screen->availableGeometry();
    // Centres the window within the primary screen's available area. Nothing happens without a
    // window or a screen.
    window->move(s.x() + (s.width() - window->width()) / 2,
                 s.y() + (s.height() - window->height()) / 2);
}

void ShowNoteTip(QWidget* at, const QString& note, const QRect& area) {
    if (!at || note.isEmpty()) return;
    // The tip is shown by a queued call, after the current event is done. The guard skips it when
    // the widget was deleted or hidden in the meantime.
    QPointer<QWidget> guard(at);
    QMetaObject::invokeMethod(
        at,
        [guard, note, area] {
            if (!guard || !guard->isVisible()) return;
            // An empty area means the whole widget; the tip appears at the area's bottom-left
            // corner.
            const QRect r = area.isEmpty() ? guard->rect() : area;
            QToolTip::showText(guard->mapToGlobal(r.bottomLeft()), note, guard);
        },
        Qt::QueuedConnection);
}

namespace {

// The cursor moves whenever a text is set (to its end, even when the text
// is the one the box held, which changes nothing else); and leaving the
// box may keep the typed text as it was, with the cursor where typing left
// it: when the focus has gone, the cursor goes back to the start. A leave
// rule that then shows a text moves the cursor again, and so back.
class StartShownWithoutFocus : public QObject {
public:
    // Parented to the box, so the filter is deleted along with it.
    explicit StartShownWithoutFocus(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        // Every cursor move while the box is unfocused snaps the cursor back to the start.
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] { ToStart(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box being destroyed loses its focus too, when it is a line edit
        // no more.
        if (watched == box_ && event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost to a popup or to another window leaves the cursor where typing left it.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) ToStart();
        }
        // Events are never consumed.
        return false;
    }

private:
    void ToStart() {
        // Moves the cursor only when it is not already at 0, which ends the cycle through
        // cursorPositionChanged.
        if (!box_->hasFocus() && box_->cursorPosition() != 0) box_->setCursorPosition(0);
    }
    QLineEdit* box_;
};

}  // namespace

// The box owns the new object.
void ShowStartWithoutFocus(QLineEdit* box) { new StartShownWithoutFocus(box); }

namespace {

QWidget* DialogParent() {
    // Returns the active window only when a widget application exists; otherwise dialogs have no
    // parent.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                     : nullptr;
}

}  // namespace

// ---- Japanese texts of Qt's own dialogs ------------------------------------------------

bool InstallJapaneseQtTexts() {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Static, because an installed translator must stay alive.
    static QTranslator translator;  // lives as long as the program
    // Returns false when Qt's Japanese base translation is not in its translations path; the
    // default locale is still set.
    if (!translator.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

// ---- Message boxes -----------------------------------------------------------------

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& prompt, int style,
                                            const std::string& title, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    // An empty title shows appTitle.
    box->setWindowTitle(ToQ(title.empty() ? Plat().appTitle : title));
    // Plain text: paths and names in a prompt are shown as they are.
    box->setTextFormat(Qt::PlainText);
    QString text = ToQ(prompt);
    // CRLF and lone CR both become LF.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    box->setText(text);

    // Bits 0x70 pick the icon. For example, 51 & 0x70 = 48 gives the warning icon.
    switch (style & 0x70) {
    case MB_ICONSTOP: box->setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box->setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box->setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }

    std::vector<QMessageBox::StandardButton> buttons;
    switch (style & 7) {
    case MB_OKCANCEL: buttons = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case MB_YESNOCANCEL: buttons = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
    case MB_YESNO: buttons = {QMessageBox::Yes, QMessageBox::No}; break;
    default: buttons = {QMessageBox::Ok}; break;
    }
    QMessageBox::StandardButtons set;
    for (auto b : buttons) set |= b;
    box->setStandardButtons(set);

    // Bit 256 makes the second button the default and 512 the third. An index past the button list
    // falls back to the first; for example, Yes/No with 512 gives Yes.
    size_t def = 0;
    if (style & MB_DEFBUTTON2) def = 1;
    if (style & 512) def = 2;  // third button
    if (def >= buttons.size()) def = 0;
    box->setDefaultButton(buttons[def]);

    // Esc and the close box: Cancel where there is one, OK on an OK box,
    // No on a Yes/No box.
    if (set & QMessageBox::Cancel) box->setEscapeButton(QMessageBox::Cancel);
    else if (set & QMessageBox::No) box->setEscapeButton(QMessageBox::No);
    else box->setEscapeButton(QMessageBox::Ok);
    return box;
}

int AnswerOfButton(int standardButton) {
    switch (standardButton) {
    case QMessageBox::Ok: return ID_OK;
    case QMessageBox::Cancel: return ID_CANCEL;
    case QMessageBox::Yes: return ID_YES;
    case QMessageBox::No: return ID_NO;
    // Any other button answers as Cancel.
    default: return ID_CANCEL;
    }
}

int QtMessages::MsgBox(const std::string& prompt, int style, const std::string& title) {
    auto box = MakeMessageBox(prompt, style, title, DialogParent());
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    // A box closed without a click answers as its escape button.
    if (!clicked) clicked = box->escapeButton();
    return AnswerOfButton(box->standardButton(clicked));
}

// ---- File dialogs --------------------------------------------------------------------

QStringList QtNameFilters(const std::string& classicFilter) {
    const QStringList parts = ToQ(classicFilter).split('|');
    QStringList filters;
    // Reads description and pattern pairs; a trailing description without patterns is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        // Semicolons become spaces. For example, "データ(*.dov)|*.dov" stays "データ(*.dov)" and
        // "全て|*.*" becomes "全て (*.*)".
        patterns.replace(';', ' ');
        // Qt reads the patterns from the last parentheses of an entry.
        if (description.endsWith("(" + patterns + ")")) filters << description;
        else filters << description + " (" + patterns + ")";
    }
    return filters;
}

namespace {

// The type column of the file dialogs names a file by the description of
// the filter it matches ("ﾃﾞｰﾀ ﾌｧｲﾙ" for a ".dov"), not by a guess from its
// content such as "plain text document".
class FilterTypeNames : public QFileIconProvider {
public:
    explicit FilterTypeNames(const std::string& classicFilter) {
        const QStringList parts = ToQ(classicFilter).split('|');
        for (int i = 0; i + 1 < parts.size(); i += 2) {
            QString patterns = parts[i + 1].trimmed();
            patterns.replace(';', ' ');
            const QStringList list = patterns.split(' ', Qt::SkipEmptyParts);
            // Catch-all patterns are skipped, so other files keep Qt's own type name.
            if (list.contains("*.*") || list.contains("*")) continue;
            QString description = parts[i].trimmed();
            const int paren = description.lastIndexOf('(');
            // Strips a trailing parenthesis, so "データ(*.dov)" becomes "データ". A description that
            // starts with "(" is kept whole.
            if (paren > 0) description = description.left(paren).trimmed();
            types_.push_back({list, description});
        }
    }
    QString type(const QFileInfo& info) const override {
        if (info.isFile()) {
            // The first entry that matches wins.
            for (const auto& [patterns, description] : types_)
                if (QDir::match(patterns, info.fileName())) return description;
        }
        return QFileIconProvider::type(info);
    }

private:
    std::vector<std::pair<QStringList, QString>> types_;
};

bool RunFileDialog(bool save, const FileDialogRequest& req, std::filesystem::path& chosen) {
    QFileDialog dlg(DialogParent());
    FilterTypeNames typeNames(req.filter);
    // The provider is a local, but exec() returns before this function does, so it outlives the
    // dialog's use.
    dlg.setIconProvider(&typeNames);
    dlg.setWindowTitle(req.title.empty() ? (save ? QStringLiteral("名前を付けて保存")
                                                 : QStringLiteral("ファイルを開く"))
                                         : ToQ(req.title));
    const QStringList filters = QtNameFilters(req.filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // filterIndex is 1-based; an index out of range leaves Qt's own choice.
        const int index = req.filterIndex - 1;
        if (index >= 0 && index < filters.size()) dlg.selectNameFilter(filters[index]);
    }
    if (save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // Overwrite confirmation is off unless requested.
        if (!req.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(req.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    // The initial folder is used only when it exists as a directory.
    if (!req.initialDir.empty() && QFileInfo(PathToQ(req.initialDir)).isDir())
        dlg.setDirectory(PathToQ(req.initialDir));
    if (!req.fileName.empty()) dlg.selectFile(ToQ(req.fileName));

    if (dlg.exec() != QDialog::Accepted) return false;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty()) return false;
    // Returns the first selected file with native separators.
    chosen = PathFromQ(QDir::toNativeSeparators(files.first()));
    return true;
}

}  // namespace

bool QtFileDialogs::ShowOpen(const FileDialogRequest& req, std::filesystem::path& chosen) {
    return RunFileDialog(false, req, chosen);
}

bool QtFileDialogs::ShowSave(const FileDialogRequest& req, std::filesystem::path& chosen) {
    return RunFileDialog(true, req, chosen);
}

// ---- Desktop ---------------------------------------------------------------------------

bool DocumentMayBeOpened(const std::string& pathOrUrl, QString* urlOut) {
    const QString text = ToQ(pathOrUrl).trimmed();
    // An empty or blank text is refused.
    if (text.isEmpty()) return false;
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    QString localPath;
    if (scheme == "http" || scheme == "https") {
        // Web addresses must parse and name a host.
        if (!url.isValid() || url.host().isEmpty()) return false;
        if (urlOut) *urlOut = url.toString();
        return true;
    }
    if (scheme == "file") {
        localPath = url.toLocalFile();
    } else if (scheme.size() > 1) {
        return false;  // any other kind of address
    } else {
        localPath = text;  // a path (a drive letter reads as a one-letter scheme)
    }
    // Relative paths resolve against the current directory; the target must exist and be a file.
    const QFileInfo info(QDir::current(), localPath);
    if (!info.exists() || !info.isFile()) return false;
    // The desktop would start a program or a script instead of showing it.
    static const QStringList refused = {"exe", "com", "bat", "cmd", "lnk", "pif", "scr", "msi",
                                        "vbs", "vbe", "js",  "jse", "wsf", "ps1", "hta", "sh",
                                        "desktop", "jar", "appimage", "run"};
    // The extension check ignores case, so "RUN.BAT" is refused.
    if (refused.contains(info.suffix().toLower())) return false;
#ifndef _WIN32
    // Outside Windows a file with the executable bit is also refused.
    if (info.isExecutable()) return false;
#endif
    // Hands the desktop an absolute file URL.
    if (urlOut) *urlOut = QUrl::fromLocalFile(info.absoluteFilePath()).toString();
    return true;
}

bool QtDesktop::OpenDocument(const std::string& pathOrUrl) {
    QString url;
    if (!DocumentMayBeOpened(pathOrUrl, &url)) return false;
    return QDesktopServices::openUrl(QUrl(url));
}

// ---- Pointer, clock -----------------------------------------------------------------------

void QtCursor::SetBusy(bool busy) {
    // Does nothing when the state is unchanged or no GUI application exists. Tracking busy_ keeps
    // each setOverrideCursor matched by exactly one restore.
    if (busy == busy_ || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    busy_ = busy;
    if (busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

std::chrono::system_clock::time_point SystemClock::Now() {
    return std::chrono::system_clock::now();
}

// ---- Installing ------------------------------------------------------------------------------

void InstallQtPlatform(QtPlatform& q) {
    // Starts from the current Platform, so appTitle and any other settings are kept.
    Platform p = Plat();
    p.messages = &q.messages;
    p.fileDialogs = &q.fileDialogs;
    p.settings = &q.settings;
    p.processes = &q.processes;
    p.desktop = &q.desktop;
    p.cursor = &q.cursor;
    p.instance = &q.instance;
    p.clock = &q.clock;
    SetPlatform(p);
}

}  // namespace plat::qt
